/*
 * Paints the large backgrounds pixel by pixel and registers them as strips painted on demand. Both
 * sky painters give paint_sky a base tone per pixel, and it lays nebula and stars over that.
 * paint_surface starts from such a sky, covers the part under a curved horizon with ground, then
 * draws marks and pebbles on top. The random draws come one after another from a seeded stream, so
 * adding or moving one changes what is painted after it.
 */
#include "art/BackgroundArt.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "art/Canvas.h"
#include "art/Noise.h"
#include "art/Palette.h"
#include "art/PlanetLooks.h"
#include "art/SeedStream.h"
#include "art/Shade.h"
#include "art/Shapes.h"
#include "art/UnitBox.h"

namespace game {

using engine::Color;
using engine::Image;
using engine::Vec2;

namespace {

using std::numbers::pi;

// Noise sampled on a coarse grid and interpolated: backgrounds are large and soft.
class CoarseField {
public:
    // Runs the noise once per grid point instead of once per pixel: 375 x 667 at cell 8 takes 48 x
    // 85 = 4080 samples against 250125 pixels.
    CoarseField(int w, int h, int cell, const Noise& n, double scale, int octaves, double z)
        : m_cell(cell), m_gw(w / cell + 2), m_gh(h / cell + 2), m_v(static_cast<std::size_t>(m_gw * m_gh)) {
        for (int j = 0; j < m_gh; ++j)
            for (int i = 0; i < m_gw; ++i)
                m_v[static_cast<std::size_t>(j * m_gw + i)] = static_cast<float>(n.fbm3(i * cell * scale, j * cell * scale, z, octaves));
    }
    double at(int x, int y) const {
        const double u = double(x) / m_cell, v = double(y) / m_cell;
        // Capping at the last but one grid line keeps i + 1 and j + 1 inside the grid. At x = 374
        // and cell 8, u is 46.75, so columns 46 and 47 of 48 are mixed.
        const int i = std::min(int(u), m_gw - 2), j = std::min(int(v), m_gh - 2);
        const double fu = u - i, fv = v - j;
        auto g = [&](int a, int b) { return double(m_v[static_cast<std::size_t>(b * m_gw + a)]); };
        return (g(i, j) * (1 - fu) + g(i + 1, j) * fu) * (1 - fv) + (g(i, j + 1) * (1 - fu) + g(i + 1, j + 1) * fu) * fv;
    }

private:
    // The constructor sizes m_v from m_gw and m_gh, and members are initialised in declaration
    // order, so these must stay declared before it.
    int m_cell, m_gw, m_gh;
    std::vector<float> m_v;
};

void stars(Canvas& cv, int w, int h, SeedStream& rnd, int count, double y_max) {
    for (int i = 0; i < count; ++i) {
        const Vec2 p{rnd.range(0, w), rnd.range(0, h * y_max)};
        // One draw settles both kind and size: above 0.97 the star is a sparkle, otherwise a dot
        // whose radius grows with it up to about 1.22 pixels.
        const double big = rnd.next();
        const Color c = mix(Color(255, 255, 255), rnd.next() < 0.5 ? Color::hex(0x9fd8ff) : Color::hex(0xffe0b0), rnd.next() * 0.6);
        if (big > 0.97) sparkle(cv, p, rnd.range(3, 6), c);
        else cv.fill_circle(p, 0.35 + big * 0.9, fade(c, 0.4 + 0.6 * rnd.next()));
    }
}

}  // namespace

namespace {

// The sky's own tone at a pixel, before nebula and stars.
using SkyTone = std::function<Color(int x, int y)>;

// The tone is called during this call and not kept, so the callers' lambdas may capture their
// locals by reference.
Image paint_sky(int w, int h, std::uint64_t seed, double nebula, double sky, const SkyTone& tone) {
    Image img(w, h);
    SeedStream rnd(seed, 0x57a4u);
    const Noise n(rnd.next_u64());
    const CoarseField cloud(w, h, 8, n, 0.006, 4, 0.5), tint(w, h, 12, n, 0.003, 2, 7.5);
    const Color neb_a = Color::hex(0x5a2a9a), neb_b = Color::hex(0x1f6a9a);
    auto& px = img.pixels();
    // Rounded up and capped at h: 667 rows at sky 0.32 give 214.
    const int rows = std::min(h, static_cast<int>(std::ceil(h * sky)));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < w; ++x) {
            Color& p = px[static_cast<std::size_t>(y * w + x)];
            const Color row = tone(x, y);
            const double v = cloud.at(x, y);
            if (v <= 0.45 || nebula <= 0) { p = row; continue; }
            // Cloud fades in from 0.45 and is full at 0.85. Halfway, at v = 0.65 with nebula 1, k
            // is 0.5 * 0.55 = 0.275, so the tone still dominates.
            const double k = smoothstep(0.45, 0.85, v) * nebula * 0.55;
            const double t = tint.at(x, y);
            auto ch = [&](std::uint8_t r0, std::uint8_t a, std::uint8_t b) {
                const double n = a + (b - a) * t;
                return static_cast<std::uint8_t>(std::min(255.0, r0 + (n - r0) * k + 0.5));
            };
            p = Color(ch(row.r, neb_a.r, neb_b.r), ch(row.g, neb_a.g, neb_b.g), ch(row.b, neb_a.b, neb_b.b));
        }
    }
    Canvas cv(img);
    // One star per 500 sky pixels: 500 for a full 375 x 667 picture, 160 at sky 0.32. They are
    // drawn after the clouds, which would otherwise tint them.
    stars(cv, w, h, rnd, static_cast<int>(w * h * sky / 500), sky);
    return img;
}

}  // namespace

Image paint_star_field(int w, int h, std::uint64_t seed, double nebula, double sky) {
    const Color top = palette::navy_deep, bottom = Color::hex(0x14204a);
    // The gradient spans the full height even when fewer rows are painted, so at sky 0.32 the
    // lowest painted row is about a third of the way to the bottom colour.
    return paint_sky(w, h, seed, nebula, sky, [&](int, int y) { return mix(top, bottom, double(y) / h); });
}

Image paint_turning_field(int side, std::uint64_t seed, double nebula) {
    // Lighter at the middle and the same all round, so no gradient sweeps past as it turns.
    const Color middle = Color::hex(0x16234e), rim = palette::navy_deep;
    const double half = side / 2.0;
    return paint_sky(side, side, seed, nebula, 1.0, [&](int x, int y) {
        // Measured from pixel centres, r is about 1 at the middle of a side and 1.41 in a corner;
        // the cap gives the corners the plain rim tone.
        const double r = std::hypot(x + 0.5 - half, y + 0.5 - half) / half;
        return mix(middle, rim, smoothstep(0.0, 1.0, std::min(1.0, r)));
    });
}

namespace {

// A jagged line wandering across the ground from `from` by `steps` strides, turning by up
// to `turn` radians a stride.
std::vector<Vec2> wander(SeedStream& rnd, Vec2 from, double heading, int steps, double stride, double turn = 0.7) {
    std::vector<Vec2> pts{from};
    for (int i = 0; i < steps; ++i) {
        // Each turn adds to the last heading, so the line bends gradually; halving the vertical
        // travel lays it flat on the ground.
        heading += rnd.range(-turn, turn);
        from += Vec2{std::cos(heading) * stride, std::sin(heading) * stride * 0.5};
        pts.push_back(from);
    }
    return pts;
}

// Ripples alternate the ground's light tone and its accent.
Color k_ripple(const PlanetLook& look, int i) { return i % 2 ? shade(look.high, 0.2) : look.accent; }

void craters(Canvas& cv, SeedStream& rnd, int w, int h, Color lo, Color hi, int count) {
    for (int i = 0; i < count; ++i) {
        const Vec2 c{rnd.range(0, w), rnd.range(h * 0.32, h * 0.98)};
        // Craters grow towards the bottom of the screen, which reads as nearer: the factor is 0.82
        // for the highest and 1.48 for the lowest.
        const double r = rnd.range(8, 34) * (0.5 + c.y / h);
        cv.fill_ellipse(c, r * 1.05, r * 0.45, Color(0, 0, 0, 60));
        cv.fill_ellipse({c.x, c.y - r * 0.05}, r, r * 0.4, fade(shade(lo, -0.3), 0.9));
        cv.stroke_ellipse({c.x, c.y - r * 0.02}, r, r * 0.4, 2.0, fade(shade(hi, 0.25), 0.6));
    }
}

// What lies on the ground besides pebbles: craters, pools, cracks, dunes, a chasm, motes.
void ground_marks(Canvas& cv, SeedStream& rnd, const PlanetLook& look, Color lo, Color hi) {
    // Marks are placed by the fixed background size, so the canvas must have that size.
    const int w = background_width, h = background_height;
    switch (look.kind) {
        case PlanetKind::Rock: craters(cv, rnd, w, h, lo, hi, 14); break;
        case PlanetKind::Ocean:
            for (int i = 0; i < 9; ++i) {
                const Vec2 c{rnd.range(0, w), rnd.range(h * 0.34, h * 0.98)};
                const double r = rnd.range(14, 46) * (0.5 + c.y / h);
                cv.fill_ellipse(c, r * 1.08, r * 0.46, fade(look.accent, 0.7));
                cv.fill_ellipse(c, r, r * 0.4, Paint::vertical({c.x - r, c.y - r * 0.4, 2 * r, r * 0.8}, shade(look.low, 0.25), shade(look.low, -0.2)));
                cv.fill_ellipse({c.x - r * 0.3, c.y - r * 0.15}, r * 0.35, r * 0.08, Color(255, 255, 255, 50));
            }
            break;
        case PlanetKind::Ice:
        case PlanetKind::Lava: {
            const bool lava = look.kind == PlanetKind::Lava;
            for (int i = 0; i < 7; ++i) {
                const auto crack = wander(rnd, {rnd.range(0, w), rnd.range(h * 0.35, h)}, rnd.range(0, 2 * pi), 7, rnd.range(14, 26));
                // The wide faint stroke goes under the bright core, so a lava crack seems to glow;
                // ice gets the core alone, thinner and fainter.
                if (lava) cv.stroke_polyline(crack, 7, fade(look.accent, 0.25));
                cv.stroke_polyline(crack, lava ? 3.0 : 2.0, fade(lava ? look.accent : shade(look.accent, 0.3), lava ? 0.95 : 0.7));
            }
            if (!lava) craters(cv, rnd, w, h, lo, hi, 5);
            break;
        }
        case PlanetKind::Gas:
        case PlanetKind::Toxic:
            // Dune ripples, rows of soft waves.
            for (int i = 0; i < 16; ++i) {
                const double y0 = rnd.range(h * 0.34, h), amp = rnd.range(2, 5), len = rnd.range(60, 160);
                const double x0 = rnd.range(-40, w);
                std::vector<Vec2> wave;
                for (int k = 0; k <= 12; ++k) wave.push_back({x0 + len * k / 12, y0 + std::sin(k * 0.9) * amp});
                cv.stroke_polyline(wave, 2.5, fade(k_ripple(look, i), 0.45));
            }
            break;
    }
    if (look.rift) {
        // Starts left of the screen and heads nearly level; 16 strides of 375 / 12 = 31.25 make
        // 500 pixels, which leaves room for bends on the way across.
        const auto chasm = wander(rnd, {-10, rnd.range(h * 0.5, h * 0.75)}, -0.1, 16, w / 12.0, 0.25);
        cv.stroke_polyline(chasm, 22, fade(shade(lo, -0.4), 0.8));
        cv.stroke_polyline(chasm, 12, Color(5, 4, 10));
    }
    if (look.glow > 0)
        for (int i = 0; i < 22; ++i) {
            const Vec2 c{rnd.range(0, w), rnd.range(h * 0.34, h)};
            cv.glow(c, rnd.range(4, 9), fade(look.accent, 0.5 + look.glow), 1.6);
        }
}

}  // namespace

Image paint_surface(const PlanetLook& look, int index, std::uint64_t seed) {
    const int w = background_width, h = background_height;
    // The index enters both this stream and the sky's seed, so two backgrounds with the same look
    // still differ.
    SeedStream rnd(seed, 0x5eafu + static_cast<std::uint64_t>(index) * 7u);
    Image img = paint_star_field(w, h, seed + static_cast<std::uint64_t>(index), 0.6, 0.32);
    const Noise n(rnd.next_u64());
    const CoarseField ground(w, h, 5, n, 0.012, 4, 1.5), detail(w, h, 4, n, 0.05, 2, 3.5);
    // A sea world's ground is its land; the sea lies in pools on it.
    const bool sea = look.kind == PlanetKind::Ocean;
    // A little muted, so the mines and their labels stand out on any ground.
    auto muted = [](Color c) { return scale_rgb(mix(c, Color(to_byte(luminance(c) * 255), to_byte(luminance(c) * 255), to_byte(luminance(c) * 255)), 0.2), 0.9); };
    const Color lo = muted(sea ? shade(look.high, -0.3) : look.low), hi = muted(look.high);
    const Color rim = look.air;
    // Horizon: a wide arc of the planet's limb near the top.
    const double R = w * 2.2, cx = w / 2.0, cy = h * 0.2 + R;
    auto& px = img.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // d is the depth in pixels inside the horizon's arc, negative in the sky. The arc
            // peaks near row 133 and falls to about row 155 at the sides; the sky is painted down
            // to row 214, so it reaches behind the whole edge.
            const double d = R - std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
            if (d < -14) continue;
            Color& p = px[static_cast<std::size_t>(y * w + x)];
            if (d < 0) {  // atmosphere glow over the sky
                p = mix(p, rim, (1 + d / 14) * (1 + d / 14) * 0.55);
                continue;
            }
            const double g = ground.at(x, y), f = detail.at(x, y);
            const double tg = smoothstep(0.3, 0.75, g);
            const double depth = std::min(1.0, d / (h * 0.12));
            // Darker towards the top edge of the ground and the bottom of the screen.
            const double light = (1 + (f - 0.5) * 0.25) * (0.55 + 0.45 * depth - 0.25 * smoothstep(0.7, 1.0, double(y) / h));
            // The air colour tints the first ten pixels of ground. cover smooths the boundary: at
            // d = 0 half of the sky pixel shows through, from d = 0.5 none.
            const double edge = std::max(0.0, 1 - d / 10) * 0.6, cover = std::min(1.0, d + 0.5);
            auto ch = [&](std::uint8_t a, std::uint8_t b, std::uint8_t r, std::uint8_t under) {
                double v = (a + (b - a) * tg) * light;
                v += (r - v) * edge;
                v = under + (v - under) * cover;
                // The 0.5 rounds to nearest; added after the clamp, it makes at most 255.5, which
                // is cut to 255 and cannot wrap.
                return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0) + 0.5);
            };
            p = Color(ch(lo.r, hi.r, rim.r, p.r), ch(lo.g, hi.g, rim.g, p.g), ch(lo.b, hi.b, rim.b, p.b));
        }
    Canvas cv(img);
    ground_marks(cv, rnd, look, lo, hi);
    for (int i = 0; i < 30; ++i) {
        const Vec2 c{rnd.range(0, w), rnd.range(h * 0.3, h)};
        const double r = rnd.range(2, 6) * (0.5 + c.y / h);
        cv.fill_ellipse(c, r, r * 0.7, shade(hi, 0.1));
        cv.fill_ellipse({c.x + r * 0.2, c.y + r * 0.25}, r * 0.8, r * 0.4, fade(shade(lo, -0.5), 0.6));
    }
    return img;
}

void add_backgrounds(engine::Atlas& out, const std::vector<std::string>& names, const std::vector<int>& looks, std::uint64_t seed) {
    // The painters copy what they need, because they run later, when the arguments of this call
    // may be gone.
    out.add_painted_strip("main", 1, [seed](int) { return share(paint_star_field(background_width, background_height, seed, 1.0)); });
    out.add_painted_strip("galaxy", 1, [seed](int) { return share(paint_turning_field(576, seed + 11, 1.3)); });
    out.add_painted_strip("battle", 1, [seed](int) {
        PlanetLook field{PlanetKind::Rock, Color::hex(0x3e4a44), Color::hex(0x7e8a84), Color::hex(0x2a302c), Color::hex(0xc8d8ff)};
        return share(paint_surface(field, 97, seed));
    });
    for (std::size_t i = 0; i < names.size(); ++i) {
        // texture chooses the look and i the random details, so names that share a texture get
        // different ground.
        const int texture = i < looks.size() ? looks[i] : int(i);
        if (!out.has_strip(names[i]))
            out.add_painted_strip(names[i], 1, [i, texture, seed](int) { return share(paint_surface(planet_look(texture, 1), int(i), seed)); });
    }
}

}  // namespace game
