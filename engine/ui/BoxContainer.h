#pragma once
#include "engine/ui/Container.h"

namespace engine {

// Children in a line along `axis` (a row left to right, a column top to bottom), `spacing`
// apart, aligned across the line by `align`. With fit_content the length becomes the
// line's; a zero cross size takes the largest child's.
class BoxContainer : public Container {
public:
    enum class Axis { Row, Column };

    explicit BoxContainer(std::string name = {}, Vec2 size = {}, Axis axis = Axis::Column);
    // The driver has always named the two kinds apart.
    const char* type_name() const override { return axis == Axis::Row ? "HBox" : "VBox"; }

    Axis axis;
    Align align;  // a row starts centred, a column at the start

protected:
    void arrange(const std::vector<Control*>& items) override;

private:
    double m_auto_cross = -1;
};

}  // namespace engine
