/*
 * Paints planets as lit spheres with procedural surfaces, along with their level badges, and
 * registers both as atlas strips. paint_planet turns texture and grade into a Look, samples
 * surface() on a coarse grid of the turned sphere, then lights each pixel from the blended
 * samples. Rings are drawn in two passes around the sphere. The random values come from one seeded
 * stream, so the order of the draws is part of the result.
 */
#include "art/PlanetArt.h"

#include <numbers>
#include <cmath>
#include <vector>

#include "art/Canvas.h"
#include "art/Glyphs.h"
#include "art/ImageOps.h"
#include "art/Noise.h"
#include "art/Palette.h"
#include "art/PlanetLooks.h"
#include "art/SeedStream.h"
#include "art/Shade.h"
#include "art/Shapes.h"
#include "art/UnitBox.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

using std::numbers::pi;

using Kind = PlanetKind;

// Centre close to the unit sphere, in the same turned space as the points given to surface(); the
// radius is measured as a straight chord.
struct Crater {
    double x, y, z, radius;
};

struct Look {
    Kind kind;
    Color a, b, c;  // low, high, accent
    Color rim;
    bool ringed;
    double ring_tilt;
    double band_freq;
    bool rift, rainbow;
    double glow, clouds;
    std::vector<Crater> craters;
};

struct V3 {
    double x, y, z;
};

// Passes through `b` at the middle: t = 0.25 is halfway from a to b, and t = 0.75 halfway from b
// to c.
Color lerp3(Color a, Color b, Color c, double t) {
    return t < 0.5 ? mix(a, b, t * 2) : mix(b, c, (t - 0.5) * 2);
}

Look look_for(int texture, int grade, SeedStream& rnd) {
    const PlanetLook p = planet_look(texture, grade);
    Look l{};
    l.kind = p.kind;
    l.a = p.low;
    l.b = p.high;
    l.c = p.accent;
    // The grade shows in the atmosphere; the surface keeps the colours its description gives.
    l.rim = grade <= 1 ? p.air : mix(p.air, palette::quality_body(grade), 0.35);
    l.ringed = p.ringed;
    l.rift = p.rift;
    l.rainbow = p.rainbow;
    l.glow = p.glow;
    l.clouds = p.clouds;
    // Tilt and band frequency are drawn for every kind, even where unused. The caller goes on with
    // the same stream, so an added or removed draw here changes the noise, spin and tilt that
    // follow.
    l.ring_tilt = rnd.range(-0.45, 0.1);
    l.band_freq = rnd.range(7, 13);
    if (l.kind == Kind::Rock || l.kind == Kind::Ice || l.kind == Kind::Lava) {
        const int n = 7 + rnd.below(7);
        for (int i = 0; i < n; ++i) {
            // A uniform height with a uniform angle spreads points evenly over a sphere; `s` is
            // the circle's radius at that height. The z is then folded to run from 0.1 to 1.
            const double u = rnd.range(-1, 1), t = rnd.range(0, 2 * pi);
            const double s = std::sqrt(1 - u * u);
            l.craters.push_back({s * std::cos(t), u, std::fabs(s * std::sin(t)) * 0.9 + 0.1, rnd.range(0.08, 0.26)});
        }
    }
    return l;
}

// A chasm along a great circle, ragged at its edges.
Color with_rift(const Look& l, const Noise& n, V3 p, Color c) {
    if (!l.rift) return c;
    // The three factors form a nearly unit normal, so the sum is the distance from a plane through
    // the centre. Subtracting the half width, roughened by noise, makes d negative inside the
    // chasm.
    const double d = std::fabs(p.x * 0.78 + p.y * 0.5 + p.z * 0.38) - 0.05 - 0.05 * n.fbm3(p.x * 6, p.y * 6, p.z * 6, 2);
    if (d > 0.04) return c;
    if (d > 0) return mix(c, shade(c, -0.5), 1 - d / 0.04);
    // Just inside the edge 30% of the surface colour remains, fading to near black at d = -0.03.
    return mix(Color(5, 4, 10), c, std::clamp(1 + d / 0.03, 0.0, 0.3));
}

// Surface colour and emissive part at a point of the unit sphere (already turned).
Color surface(const Look& l, const Noise& n, V3 p, double& emissive, double& gloss) {
    // Reset first, because the branches below set only the outputs they need. Gas, Toxic and Ocean
    // return early and never reach the crater loop.
    emissive = 0;
    gloss = 0;
    switch (l.kind) {
        case Kind::Gas: {
            const double warp = n.fbm3(p.x * 2.2, p.y * 2.2, p.z * 2.2, 3);
            // Stripes follow height; the noise shifts the sine's phase so that they wobble.
            const double band = 0.5 + 0.5 * std::sin(p.y * l.band_freq + warp * 5.0);
            // p.y * 160 can fall to -160 and fmod keeps the sign, hence the added 360: height -1
            // with warp 0.5 gives hue 320.
            Color c = l.rainbow ? hsv(std::fmod(p.y * 160 + warp * 240 + 360, 360), 0.55, 0.95) : lerp3(l.a, l.b, l.c, band);
            emissive = l.glow;
            // A storm eye.
            const double ex = p.x - 0.35, ey = p.y - 0.25;
            const double e = ex * ex / 0.02 + ey * ey / 0.008;
            // A column through x and y meets the sphere twice; the z test keeps one eye.
            if (e < 1 && p.z > 0) c = mix(c, shade(l.c, 0.2), 0.7 * (1 - e));
            return c;
        }
        case Kind::Toxic: {
            const double warp = n.fbm3(p.x * 3, p.y * 3, p.z * 3, 3);
            const double band = 0.5 + 0.5 * std::sin(p.y * l.band_freq * 0.7 + p.x * 3 + warp * 7.0);
            // Stripes above 0.8 glow by up to 0.35, with the planet's own glow as the floor.
            emissive = std::max(l.glow, smoothstep(0.8, 1.0, band) * 0.35);
            return with_rift(l, n, p, lerp3(l.a, l.c, l.b, band));
        }
        case Kind::Ocean: {
            const double h = n.fbm3(p.x * 1.8 + 3, p.y * 1.8, p.z * 1.8, 4);
            Color c;
            // Heights below 0.5 are water, 0.5 to 0.53 a shore in the accent colour, and the rest
            // land that darkens as it rises.
            if (h < 0.5) {
                c = mix(shade(l.a, -0.25), l.a, h / 0.5);
                gloss = 1;
            } else {
                c = h < 0.53 ? l.c : mix(l.b, shade(l.b, -0.35), (h - 0.53) * 3);
            }
            const double cl = n.fbm3(p.x * 3 + 11, p.y * 5, p.z * 3, 3);
            const double cloud = std::min(1.0, smoothstep(0.52, 0.7, cl) * l.clouds);
            // Cloud hides the water's highlight as well as its colour.
            if (cloud > 0) gloss *= 1 - cloud;
            return mix(c, Color(250, 252, 255), cloud * 0.9);
        }
        default: break;
    }
    // Rocky kinds: height noise plus craters.
    const double h = n.fbm3(p.x * 2.5, p.y * 2.5, p.z * 2.5, 4);
    Color c = mix(l.a, l.b, smoothstep(0.3, 0.7, h));
    if (l.kind == Kind::Ice) {
        // Ridge noise: the value peaks where the noise crosses 0.5, which gives thin lines. The
        // 0.88 threshold keeps noise between 0.44 and 0.56.
        const double r = 1 - std::fabs(n.fbm3(p.x * 4, p.y * 4, p.z * 4, 2) * 2 - 1);
        c = mix(c, l.c, smoothstep(0.88, 0.98, r) * 0.8);
        gloss = 0.4;
        emissive = l.glow * smoothstep(0.5, 0.9, h);
    }
    if (l.kind == Kind::Lava) {
        const double r = 1 - std::fabs(n.fbm3(p.x * 3.5, p.y * 3.5, p.z * 3.5, 3) * 2 - 1);
        // The same mask colours the cracks and makes them glow, so the two stay aligned.
        emissive = smoothstep(0.82, 0.97, r);
        c = mix(c, l.c, emissive);
    }
    for (const auto& cr : l.craters) {
        const double dot = p.x * cr.x + p.y * cr.y + p.z * cr.z;
        // A cheap early out that loses nothing: at 0.5 the chord is 1, while the widest rim
        // reaches 0.26 * 1.25 = 0.325.
        if (dot < 0.5) continue;
        // Chord length from the dot product, in crater radii. The max guards the root, as the dot
        // can slightly exceed 1.
        const double d = std::sqrt(std::max(0.0, 2 - 2 * dot)) / cr.radius;
        if (d > 1.25) continue;
        if (d < 1.0) {
            // Bowl darker towards the lit rim, floor flat.
            const double side = (p.x - cr.x) * -0.6 + (p.y - cr.y) * -0.6;
            c = mix(c, shade(c, side > 0 ? -0.35 : 0.1), smoothstep(0.2, 0.95, d) * 0.8 + 0.1);
        } else {
            // Raised rim outside the bowl, from strength 0.625 at d = 1 down to 0 at 1.25.
            c = mix(c, shade(c, 0.25), (1.25 - d) * 2.5);
        }
    }
    return with_rift(l, n, p, c);
}

// Paints one half of the ring, so it must run once with `front` false before the sphere and once
// with true after it.
void draw_ring(engine::Image& img, const Look& l, double cx, double cy, double R, bool front) {
    Canvas cv(img);
    const double ca = std::cos(l.ring_tilt), sa = std::sin(l.ring_tilt);
    const double rx0 = R * 1.3, rx1 = R * 1.85, flat = 0.28;
    const Color base = mix(l.b, Color(255, 255, 255), 0.2);
    const double m = rx1 + 2;
    cv.fill_sdf({cx - m, cy - m, 2 * m, 2 * m}, [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        // Turns into the ring's own axes and undoes the squash, so the ellipse can be tested as a
        // circle.
        const double lx = dx * ca + dy * sa, ly = (-dx * sa + dy * ca) / flat;
        if ((ly > 0) != front) return 1.0;
        const double r = std::sqrt(lx * lx + ly * ly);
        // Half-pixel band edges in screen space: scale the radial distance by the squash.
        const double d = std::max(rx0 - r, r - rx1) * (std::fabs(ly) / (r + 1e-9) * (flat - 1) + 1);
        return d;
    }, Paint::solid(fade(base, 0.8)));
    // Faint gaps in the ring.
    cv.fill_sdf({cx - m, cy - m, 2 * m, 2 * m}, [&](double x, double y) {
        const double dx = x - cx, dy = y - cy;
        const double lx = dx * ca + dy * sa, ly = (-dx * sa + dy * ca) / flat;
        if ((ly > 0) != front) return 1.0;
        const double r = std::sqrt(lx * lx + ly * ly);
        // A dark line from 1.57 R to 1.63 R, within the band of 1.3 R to 1.85 R.
        return std::fabs(r - R * 1.6) - R * 0.03;
    }, Paint::solid(Color(20, 20, 40, 120)));
}

}  // namespace

engine::Image paint_planet(int texture, int grade, int size, std::uint64_t seed) {
    SeedStream rnd(seed, 0x9a11e7u + static_cast<std::uint64_t>(texture) * 131u);
    const Look look = look_for(texture, grade, rnd);
    const Noise noise(rnd.next_u64());
    engine::Image img(size, size);
    const double cx = size / 2.0, cy = size / 2.0;
    // A ringed planet is smaller so that its ring fits: 1.85 * 0.27 is just under half the image.
    const double R = size * (look.ringed ? 0.27 : 0.42);
    if (look.ringed) draw_ring(img, look, cx, cy, R, false);

    const double spin = rnd.range(0, 2 * pi), tilt = rnd.range(-0.4, 0.4);
    const double cs = std::cos(spin), ss = std::sin(spin), ct = std::cos(tilt), st = std::sin(tilt);
    // Close to unit length, as the plain dot product for diffuse light needs. It points to the
    // upper left and towards the viewer.
    const V3 light{-0.55, -0.6, 0.58};
    const double atmo = R * 0.07;

    // The surface is smooth enough to sample on a half-resolution grid; lighting and the
    // edge stay per pixel.
    struct Sample { double r, g, b, emissive, gloss; };
    // At size 168 without a ring, R is 70.56 and the grid has 73 samples for a disc 141 pixels
    // wide.
    const int grid = static_cast<int>(std::ceil(R)) + 2;  // samples per axis over 2R
    std::vector<Sample> samples(static_cast<std::size_t>(grid * grid));
    const double step = 2.0 / (grid - 1);
    for (int j = 0; j < grid; ++j)
        for (int i = 0; i < grid; ++i) {
            const double dx = -1 + i * step, dy = -1 + j * step;
            // Grid corners lie outside the disc; the clamp gives them z = 0 and a usable colour,
            // which blending at the edge relies on.
            const double r2 = std::min(1.0, dx * dx + dy * dy);
            const double nz = std::sqrt(1 - r2);
            // Spin about the vertical axis, then tilt. Only the surface point is turned; the
            // lighting below uses the unturned position, so the light stays fixed on screen.
            const double tx = dx * cs + nz * ss, tz = -dx * ss + nz * cs;
            const V3 p{tx, dy * ct - tz * st, dy * st + tz * ct};
            Sample& sm = samples[static_cast<std::size_t>(j * grid + i)];
            const Color c = surface(look, noise, p, sm.emissive, sm.gloss);
            sm.r = c.r; sm.g = c.g; sm.b = c.b;
        }
    auto sample_at = [&](double dx, double dy) {
        // Stopping short of the last index keeps iu + 1 and iv + 1 in range: with 73 samples, u
        // ends at 71.999 and the neighbour is 72.
        const double u = std::clamp((dx + 1) / step, 0.0, grid - 1.001), v = std::clamp((dy + 1) / step, 0.0, grid - 1.001);
        const int iu = int(u), iv = int(v);
        const double fu = u - iu, fv = v - iv;
        const Sample& a = samples[static_cast<std::size_t>(iv * grid + iu)];
        const Sample& b = samples[static_cast<std::size_t>(iv * grid + iu + 1)];
        const Sample& c = samples[static_cast<std::size_t>((iv + 1) * grid + iu)];
        const Sample& d = samples[static_cast<std::size_t>((iv + 1) * grid + iu + 1)];
        auto bl = [&](double Sample::*m) {
            return (a.*m * (1 - fu) + b.*m * fu) * (1 - fv) + (c.*m * (1 - fu) + d.*m * fu) * fv;
        };
        return Sample{bl(&Sample::r), bl(&Sample::g), bl(&Sample::b), bl(&Sample::emissive), bl(&Sample::gloss)};
    };

    Canvas cv(img);
    // One range serves both axes because the image is square and the planet centred.
    const int x0 = std::max(0, int(cx - R - atmo - 2)), x1 = std::min(size, int(cx + R + atmo + 2));
    for (int y = x0; y < x1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const double dx = (x + 0.5 - cx) / R, dy = (y + 0.5 - cy) / R;
            const double r2 = dx * dx + dy * dy;
            const double r = std::sqrt(r2);
            if (r > 1.0 + atmo / R) continue;
            if (r * R > R + 0.5) {
                // Thin atmosphere halo, brighter on the lit side.
                const double t = (r * R - R) / atmo;
                const double lit = 0.55 + 0.45 * std::clamp(-(dx * 0.7 + dy * 0.7) / r, 0.0, 1.0);
                // The halo fades with the square of the distance: halfway out, on the lit side,
                // opacity is about 0.15.
                cv.put(x, y, look.rim, (1 - t) * (1 - t) * 0.6 * lit);
                continue;
            }
            const double nz = std::sqrt(std::max(0.0, 1 - r2));
            const Sample sm = sample_at(dx, dy);
            Color c(to_byte(sm.r), to_byte(sm.g), to_byte(sm.b));
            const double diffuse = std::max(0.0, dx * light.x + dy * light.y + nz * light.z);
            const double lit = 0.1 + 0.95 * smoothstep(-0.1, 0.9, diffuse);
            // Emission fills in mostly where light is missing, so lava cracks stand out on the
            // night side and barely change in full light.
            c = scale_rgb(c, lit + sm.emissive * (1 - lit) * 1.2);
            if (sm.gloss > 0.01) {
                const double h = std::max(0.0, dx * -0.35 + dy * -0.4 + nz * 0.85);
                double h8 = h * h; h8 *= h8; h8 *= h8;
                // Three squarings give h to the 8th and this product the 32nd, for a small, tight
                // highlight.
                c = mix(c, Color(255, 255, 255), h8 * h8 * h8 * h8 * 0.55 * sm.gloss);
            }
            // Zero at the centre and one at the limb, so the air colour gathers at the edge, more
            // strongly on the lit side.
            const double fres = (1 - nz) * (1 - nz) * std::sqrt(1 - nz);
            c = mix(c, look.rim, fres * (0.35 + 0.5 * diffuse));
            // Coverage falls from 1 to 0 between R - 0.5 and R + 0.5, meeting the start of the
            // halo. The opaque colour leaves the edge to coverage alone.
            cv.put(x, y, c.with_alpha(255), std::clamp(R - r * R + 0.5, 0.0, 1.0));
        }
    }
    if (look.ringed) draw_ring(img, look, cx, cy, R, true);
    return img;
}

engine::Image paint_planet_level(int frame, int size) {
    engine::Image img(size, size);
    Canvas cv(img);
    const UnitBox b{0, 0, double(size)};
    // Frames 0 to 5 show the digits 1 to 6; any other gets a grey "?". Frame 5 asks for quality 6,
    // which is the red.
    const bool unknown = frame < 0 || frame >= 6;
    const Color c = unknown ? Color::hex(0x7b849c) : (frame == 0 ? Color::hex(0xd8e2f0) : palette::quality(frame + 1));
    auto hex = regular_polygon(b(0.5, 0.5), b.len(0.46), 6, pi / 6);
    cv.fill_polygon(hex, palette::outline);
    cv.fill_polygon(regular_polygon(b(0.5, 0.5), b.len(0.4), 6, pi / 6),
                    Paint::vertical(b.rect(0, 0.1, 1, 0.8), shade(c, 0.35), shade(c, -0.45)));
    cv.fill_polygon(regular_polygon(b(0.5, 0.5), b.len(0.3), 6, pi / 6),
                    Paint::vertical(b.rect(0, 0.2, 1, 0.6), shade(c, -0.55), shade(c, -0.25)));
    const std::string label = unknown ? "?" : std::string(1, char('1' + frame));
    draw_label(cv, label, b(0.5, 0.52), b.len(0.34), Color(255, 255, 255), fade(palette::outline, 0.9));
    shine(cv, b(0.38, 0.24), b.len(0.14), b.len(0.05), 0.35, -0.3);
    return img;
}

void add_planet_strips(engine::Atlas& atlas, const ArtCounts& counts, std::uint64_t seed) {
    // Captures by value, so the painter holds no reference to the caller's counts.
    atlas.add_painted_strip("planet", counts.planet_textures, [counts, seed](int t) {
        const int grade = ArtCounts::level_of(counts.planet_grades, t, counts.planet_textures, 6);
        return share(paint_planet(t, grade, 168, seed));
    });
    atlas.add_derived_strip("planet_mask", "planet",
                            [](const engine::Image& planet) { return share(silhouette(planet, palette::silhouette)); });
    atlas.add_derived_strip("little_planet", "planet",
                            [](const engine::Image& planet) { return share(scaled(planet, 96, 96)); });
    // Seven frames: six levels, and frame 6 for the unknown badge.
    atlas.add_painted_strip("planet_level", 7, [](int f) { return share(paint_planet_level(f, 56)); });
}

}  // namespace game
