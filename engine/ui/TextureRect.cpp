/*
 * Draws an image inside a control, working out where it lands from the stretch mode. draw takes
 * its target from image_rect and clips just the modes that can spill over the control's edge.
 */
#include "engine/ui/TextureRect.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

TextureRect::TextureRect(std::string name, ImagePtr tex, Vec2 size)
    : Control(std::move(name), size), texture(std::move(tex)) {
    // The size comes from the image only when both sides are unset, so {200, 0} stays as given.
    if (texture && size.x <= 0 && size.y <= 0) this->size = {double(texture->width()), double(texture->height())};
}

Rect TextureRect::image_rect() const {
    Rect g = global_rect();
    if (!texture || texture->empty()) return g;
    const double iw = texture->width(), ih = texture->height();
    Vec2 s = global_scale();
    double w = g.w, h = g.h;
    switch (stretch) {
        case Stretch::Scale: return g;
        case Stretch::Fit:
        case Stretch::Cover: {
            // A 200x100 image in a 300x300 rectangle gives factors 1.5 and 3: Fit takes 1.5 for
            // 300x150, Cover takes 3 for 600x300.
            const double kx = g.w / iw, ky = g.h / ih;
            const double k = stretch == Stretch::Fit ? std::min(kx, ky) : std::max(kx, ky);
            w = iw * k;
            h = ih * k;
            break;
        }
        case Stretch::Keep:
            w = iw * s.x;
            h = ih * s.y;
            break;
    }
    return {g.x + (g.w - w) / 2, g.y + (g.h - h) / 2, w, h};
}

void TextureRect::draw(Renderer& r) const {
    if (!texture || texture->empty()) return;
    const Rect dst = image_rect();
    const bool crop = stretch == Stretch::Cover || stretch == Stretch::Keep;
    if (crop) r.push_clip(global_rect());
    r.image(*texture, dst, rotation, tint, flip_h);
    if (crop) r.pop_clip();
}

void TextureRect::describe(nlohmann::json& out) const {
    Control::describe(out);
    if (texture) out["image"] = {texture->width(), texture->height()};
}

}  // namespace engine
