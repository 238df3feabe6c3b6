#pragma once
#include <string>

#include "engine/gfx/Atlas.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture at the node's position: centred on it, or with its top-left corner there.
// It is drawn `size` large (zero: the picture's own size), times the node's global scale,
// turned by `rotation` degrees about its centre, tinted and mirrored as asked.
class Sprite : public Node {
public:
    explicit Sprite(std::string name = {}, ImagePtr image = nullptr) : Node(std::move(name)), m_image(std::move(image)) {}
    const char* type_name() const override { return "Sprite"; }

    ImagePtr image() const { return m_image; }
    // A picture that belongs to no strip.
    void set_image(ImagePtr image);
    // Shows frame `index` of `strip`; false (and nothing shown) when the atlas has no such frame.
    bool set_frame(const Atlas& atlas, const std::string& strip, int index);
    const std::string& strip() const { return m_strip; }
    int frame_index() const { return m_frame; }

    bool centered = true;
    Vec2 size{};
    Color tint = Color(255, 255, 255);
    bool flip_h = false;
    bool flip_v = false;

    // Drawn size in design units, before the node's scale.
    Vec2 drawn_size() const;
    // Global rectangle of the picture (unrotated).
    Rect global_rect() const;

    void draw(Renderer& r) const override;
    void describe(nlohmann::json& out) const override;

protected:
    void show(ImagePtr image, const std::string& strip, int index);

private:
    ImagePtr m_image;
    std::string m_strip;
    int m_frame = -1;
};

}  // namespace engine
