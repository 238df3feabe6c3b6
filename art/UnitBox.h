#pragma once
#include <memory>

#include "engine/gfx/Geometry.h"
#include "engine/gfx/Image.h"

namespace game {

// Square drawing area addressed in 0..1 units, so one painter serves every icon size.
struct UnitBox {
    double x = 0, y = 0, size = 1;

    engine::Vec2 operator()(double u, double v) const { return {x + u * size, y + v * size}; }
    double len(double d) const { return d * size; }
    engine::Rect rect(double u, double v, double w, double h) const {
        return {x + u * size, y + v * size, w * size, h * size};
    }
    static UnitBox of(const engine::Image& img) { return {0, 0, double(std::min(img.width(), img.height()))}; }
};

inline engine::ImagePtr share(engine::Image&& img) {
    return std::make_shared<const engine::Image>(std::move(img));
}

}  // namespace game
