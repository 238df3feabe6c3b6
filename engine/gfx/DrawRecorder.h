#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/FrameDigest.h"
#include "engine/gfx/Renderer.h"

namespace engine {

// A renderer that draws nothing and keeps, for every draw of a frame, what it drew (as one
// number, with the opacity and clip it was drawn under) and where it can reach, so that
// two frames can be compared draw by draw. Text is measured by the real renderer.
class DrawRecorder final : public Renderer {
public:
    struct Item {
        std::uint64_t key = 0;  // the draw, its state and its bounds
        Rect bounds;            // design units, cut to the clip; the whole target for a clear
        bool everywhere = false;
        // For pictures: their own size, to tell a scaled or turned copy from a 1:1 one.
        int picture_w = 0, picture_h = 0;
        bool turned = false;
        Rect dst;  // where the picture is drawn, uncut
    };

    explicit DrawRecorder(Renderer& measure) : m_measure(measure), m_item(measure) {}

    void reset();
    const std::vector<Item>& items() const { return m_items; }
    // One number for the whole frame.
    std::uint64_t digest() const { return m_frame; }

    void clear(Color c) override;
    void fill_rect(const Rect& r, Color c, double radius = 0) override;
    void stroke_rect(const Rect& r, Color c, double width = 2, double radius = 0) override;
    void fill_circle(Vec2 center, double radius, Color c) override;
    void line(Vec2 a, Vec2 b, Color c, double width = 2) override;
    void image(const Image& image, const Rect& dst, double degrees = 0, Color tint = Color(255, 255, 255),
               bool flip_x = false) override;
    void text(const std::string& utf8, Vec2 pos, const TextStyle& style) override;
    Vec2 measure_text(const std::string& utf8, double size, bool bold = false) override;
    const Renderer* measurer() const override { return m_measure.measurer(); }
    void push_clip(const Rect& r) override;
    void pop_clip() override;
    void set_opacity(double opacity) override;

private:
    // Starts an item: the digest of one draw under the current state.
    void begin_item();
    Item& end_item(const Rect& bounds, bool everywhere = false);

    Renderer& m_measure;
    FrameDigest m_item;
    std::vector<Item> m_items;
    std::vector<Rect> m_clips;
    double m_opacity = 1;
    std::uint64_t m_frame = 0;
};

}  // namespace engine
