#pragma once
#include "engine/ui/Container.h"

namespace engine {

// Children stacked top to bottom, `spacing` apart, aligned across by `align`.
// With fit_content the height becomes the stack's; a zero width takes the widest child's.
class VBox : public Container {
public:
    explicit VBox(std::string name = {}, Vec2 size = {}) : Container(std::move(name), size) {}
    const char* type_name() const override { return "VBox"; }

    Align align = Align::Begin;

protected:
    void arrange(const std::vector<Control*>& items) override;

private:
    double m_auto_width = -1;
};

}  // namespace engine
