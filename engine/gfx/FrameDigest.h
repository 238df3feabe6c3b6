#pragma once
#include <cstdint>
#include <string>

#include "engine/gfx/Renderer.h"

namespace engine {

// A renderer that draws nothing and sums up everything it is asked to draw into one
// number, so the window can tell a frame that looks like the last from one that does not
// and skip drawing and presenting it. Text is measured by the real renderer.
class FrameDigest final : public Renderer {
public:
    explicit FrameDigest(Renderer& measure) : m_measure(measure) {}

    void reset() { m_hash = kSeed; }
    std::uint64_t value() const { return m_hash; }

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
    static constexpr std::uint64_t kSeed = 14695981039346656037ull;
    void mix(const void* data, std::size_t size);
    void mix(double v) { mix(&v, sizeof v); }
    void mix(Color c) { mix(&c, sizeof c); }
    void mix(const Rect& r);
    void tag(char op) { mix(&op, 1); }

    Renderer& m_measure;
    std::uint64_t m_hash = kSeed;
};

}  // namespace engine
