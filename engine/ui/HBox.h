#pragma once
#include "engine/ui/Container.h"

namespace engine {

// Children in a row left to right, `spacing` apart, aligned vertically by `align`.
// With fit_content the width becomes the row's; a zero height takes the tallest child's.
class HBox : public Container {
public:
    explicit HBox(std::string name = {}, Vec2 size = {}) : Container(std::move(name), size) {}
    const char* type_name() const override { return "HBox"; }

    Align align = Align::Center;

protected:
    void arrange(const std::vector<Control*>& items) override;

private:
    double m_auto_height = -1;
};

}  // namespace engine
