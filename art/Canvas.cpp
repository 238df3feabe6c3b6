/*
 * Draws antialiasable shapes, glows and scaled images into an RGBA image. Most shapes are
 * described to fill_sdf by a bounding rectangle and a distance function that is negative inside,
 * zero on the edge and positive outside; a stroke is the absolute distance to an outline minus
 * half its width. glow and draw_image instead loop over pixels themselves and blend through put.
 * The canvas opacity and blend mode are shared state that put applies, so a caller who changes
 * them affects later drawing until they are set back.
 */
#include "art/Canvas.h"

#include "art/Shade.h"

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

using std::numbers::pi;

// Projects the point on the segment and clamps to its ends, so beyond them the distance is to the
// end point. For a = (0, 0), b = (10, 0) and the point (13, 4), t goes from 1.3 to 1 and the
// result is 5. A segment of no length gives t = 0, the distance to a.
double segment_distance(double px, double py, Vec2 a, Vec2 b, double* t_out = nullptr) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    if (t_out) *t_out = t;
    return len2d(px - (a.x + dx * t), py - (a.y + dy * t));
}

Rect bounds_of(const std::vector<Vec2>& pts, double pad) {
    if (pts.empty()) return {};
    double x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (auto& p : pts) {
        x0 = std::min(x0, p.x); y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x); y1 = std::max(y1, p.y);
    }
    return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}

// Turns the point into the ellipse's own axes, then estimates the distance from the scaled radius
// k0 and its gradient. It is zero on the outline and exact on the axes: with radii 20 and 10, the
// point (30, 0) gives 1.5 * 0.5 / 0.075 = 10. Both radii must be above zero.
double ellipse_sdf(double px, double py, Vec2 c, double rx, double ry, double ca, double sa) {
    const double dx = px - c.x, dy = py - c.y;
    const double lx = dx * ca + dy * sa, ly = -dx * sa + dy * ca;
    const double k0 = len2d(lx / rx, ly / ry);
    const double k1 = len2d(lx / (rx * rx), ly / (ry * ry));
    // At the centre k1 is zero and the quotient undefined; the nearest edge is the smaller radius
    // away.
    if (k1 < 1e-9) return -std::min(rx, ry);
    return k0 * (k0 - 1.0) / k1;
}

double round_rect_sdf(double px, double py, const Rect& r, double radius) {
    const double hx = r.w / 2, hy = r.h / 2;
    // A radius over half the shorter side would make the corners overlap, so it is capped there
    // and the shape becomes a capsule or circle.
    radius = std::min({radius, hx, hy});
    const double qx = std::fabs(px - (r.x + hx)) - hx + radius;
    const double qy = std::fabs(py - (r.y + hy)) - hy + radius;
    // The first term handles points beyond the inner core, the second those within it. For a 20 by
    // 10 rectangle at the origin with radius 4, the point (25, 5) gives qx = 9, qy = -1 and 9 - 4
    // = 5.
    const double outside = len2d(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double angle_in_arc(double a, double a0, double a1) {
    // Distance-free test: is angle a between a0 and a1 going clockwise (increasing)?
    const double span = a1 - a0;
    // fmod keeps the sign of its first argument, hence the correction below. For an arc from pi to
    // 2 pi and a = -pi/4, rel is -5 pi/4, then 3 pi/4, which is inside. An a1 below a0 gives a
    // negative span that matches nothing.
    double rel = std::fmod(a - a0, 2 * pi);
    if (rel < 0) rel += 2 * pi;
    return rel <= span ? 1.0 : 0.0;
}

}  // namespace

// Blends one pixel with straight, not premultiplied, alpha. Positions outside the image are
// ignored, so callers need not clip for memory's sake.
void Canvas::put(int x, int y, Color c, double coverage) {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    const float sa = float(c.a) * (1.0f / 255.0f) * float(coverage * m_opacity);
    if (sa <= 0.0f) return;
    Color& d = m_image.pixels()[static_cast<std::size_t>(y * width() + x)];
    // An opaque source simply replaces the pixel, which skips the divisions below. Add mode can't
    // take this path because it needs the old colour.
    if (sa >= 0.999f && m_blend == Blend::Normal) { d = c.with_alpha(255); return; }
    const float da = float(d.a) * (1.0f / 255.0f);
    auto byte = [](float v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v + 0.5f); };
    // Adds the alpha-weighted colours and caps alpha at 1. On an opaque pixel of 100, a source of
    // 200 at alpha 0.5 gives 200; on an empty pixel it stays 200 with alpha 0.5. The byte clamp
    // catches sums above 255.
    if (m_blend == Blend::Add) {
        const float oa = std::min(1.0f, da + sa);
        if (oa <= 0) return;
        const float inv = 1.0f / oa;
        d = Color(byte((d.r * da + c.r * sa) * inv), byte((d.g * da + c.g * sa) * inv), byte((d.b * da + c.b * sa) * inv),
                  byte(oa * 255));
        return;
    }
    // Source over destination: the old pixel keeps the share the source doesn't cover. With both
    // at alpha 0.5, 200 over 100 gives keep 0.25, alpha 0.75 and (100 + 25) / 0.75, about 167.
    const float keep = da * (1 - sa), oa = sa + keep;
    if (oa <= 0) return;
    const float inv = 1.0f / oa;
    d = Color(byte((c.r * sa + d.r * keep) * inv), byte((c.g * sa + d.g * keep) * inv), byte((c.b * sa + d.b * keep) * inv),
              byte(oa * 255));
}

void Canvas::fill(PaintArg p) { fill_rect({0, 0, double(width()), double(height())}, p); }

void Canvas::fill_rect(const Rect& r, PaintArg p) {
    fill_sdf(r, [&](double x, double y) {
        const double dx = std::max(r.x - x, x - (r.x + r.w));
        const double dy = std::max(r.y - y, y - (r.y + r.h));
        return std::max(dx, dy);
    }, p, true);
}

void Canvas::fill_circle(Vec2 c, double radius, PaintArg p) {
    fill_sdf({c.x - radius, c.y - radius, 2 * radius, 2 * radius},
             [&](double x, double y) { return len2d(x - c.x, y - c.y) - radius; }, p, true);
}

void Canvas::stroke_circle(Vec2 c, double radius, double w, PaintArg p) {
    const double o = radius + w / 2;
    fill_sdf({c.x - o, c.y - o, 2 * o, 2 * o},
             [&](double x, double y) { return std::fabs(len2d(x - c.x, y - c.y) - radius) - w / 2; }, p, true);
}

void Canvas::fill_ellipse(Vec2 c, double rx, double ry, PaintArg p, double angle) {
    if (rx <= 0 || ry <= 0) return;
    // A square of the larger radius holds the ellipse at any angle, so the bounds needn't follow
    // the rotation.
    const double ca = std::cos(angle), sa = std::sin(angle), m = std::max(rx, ry);
    fill_sdf({c.x - m, c.y - m, 2 * m, 2 * m},
             [&](double x, double y) {
                 // The ellipse distance is approximate; halve it far out so the row skip stays safe.
                 const double d = ellipse_sdf(x, y, c, rx, ry, ca, sa);
                 return d > 2 ? std::max(1.0, d * 0.5) : d;
             }, p, true);
}

void Canvas::stroke_ellipse(Vec2 c, double rx, double ry, double w, PaintArg p, double angle) {
    if (rx <= 0 || ry <= 0) return;
    const double ca = std::cos(angle), sa = std::sin(angle), m = std::max(rx, ry) + w;
    fill_sdf({c.x - m, c.y - m, 2 * m, 2 * m},
             [&](double x, double y) {
                 const double d = std::fabs(ellipse_sdf(x, y, c, rx, ry, ca, sa)) - w / 2;
                 return d > 2 ? std::max(1.0, d * 0.5) : d;
             }, p, true);
}

void Canvas::fill_round_rect(const Rect& r, double radius, PaintArg p) {
    fill_sdf(r, [&](double x, double y) { return round_rect_sdf(x, y, r, radius); }, p, true);
}

void Canvas::stroke_round_rect(const Rect& r, double radius, double w, PaintArg p) {
    // The stroke lies half inside and half outside r and reaches out w / 2. The box grows by w,
    // which leaves a margin around it.
    const Rect b{r.x - w, r.y - w, r.w + 2 * w, r.h + 2 * w};
    fill_sdf(b, [&](double x, double y) { return std::fabs(round_rect_sdf(x, y, r, radius)) - w / 2; }, p, true);
}

void Canvas::fill_polygon(const std::vector<Vec2>& pts, PaintArg p) {
    if (pts.size() < 3) return;
    const std::size_t n = pts.size();
    fill_sdf(bounds_of(pts, 1), [&](double x, double y) {
        double dmin = 1e18;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is included and the caller
        // need not repeat the first point.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Vec2 a = pts[j], b = pts[i];
            dmin = std::min(dmin, segment_distance(x, y, a, b));
            // Each edge crossed to the right of the point flips inside, so where a polygon
            // overlaps itself twice there is a hole. The first test rejects horizontal edges,
            // which also keeps the division from being by zero.
            if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) inside = !inside;
        }
        return inside ? -dmin : dmin;
    }, p, true);
}

void Canvas::stroke_polyline(const std::vector<Vec2>& pts, double w, PaintArg p, bool closed) {
    if (pts.size() < 2) return;
    const std::size_t n = pts.size();
    fill_sdf(bounds_of(pts, w), [&](double x, double y) {
        double dmin = 1e18;
        // Taking the nearest segment gives round joins and ends, and treats the whole line as one
        // shape, so a translucent colour does not double up where segments meet.
        for (std::size_t i = 0; i + 1 < n; ++i) dmin = std::min(dmin, segment_distance(x, y, pts[i], pts[i + 1]));
        if (closed) dmin = std::min(dmin, segment_distance(x, y, pts[n - 1], pts[0]));
        return dmin - w / 2;
    }, p, true);
}

void Canvas::line(Vec2 a, Vec2 b, double w, PaintArg p) { tapered_line(a, b, w, w, p); }

void Canvas::tapered_line(Vec2 a, Vec2 b, double wa, double wb, PaintArg p) {
    const double pad = std::max(wa, wb);
    const Rect r = bounds_of({a, b}, pad);
    fill_sdf(r, [&](double x, double y) {
        double t = 0;
        const double d = segment_distance(x, y, a, b, &t);
        // The width is interpolated along the segment and halved, as wa and wb are full widths.
        // From 9 to 1, the middle is 5 wide.
        return d - (wa + (wb - wa) * t) / 2;
    }, p, true);
}

void Canvas::arc(Vec2 c, double radius, double a0, double a1, double w, PaintArg p) {
    const Vec2 e0{c.x + std::cos(a0) * radius, c.y + std::sin(a0) * radius};
    const Vec2 e1{c.x + std::cos(a1) * radius, c.y + std::sin(a1) * radius};
    const double o = radius + w;
    fill_sdf({c.x - o, c.y - o, 2 * o, 2 * o}, [&](double x, double y) {
        const double a = std::atan2(y - c.y, x - c.x);
        if (angle_in_arc(a, a0, a1) > 0) return std::fabs(len2d(x - c.x, y - c.y) - radius) - w / 2;
        // Pixels outside the angular range are measured to the nearer end point, which gives the
        // arc round caps.
        return std::min(len2d(x - e0.x, y - e0.y), len2d(x - e1.x, y - e1.y)) - w / 2;
    }, p, true);
}

void Canvas::fill_sector(Vec2 c, double radius, double a0, double a1, PaintArg p) {
    std::vector<Vec2> pts{c};
    // One step per 6 pixels of arc, with at least 3: a quarter turn at radius 60 gives 15. The
    // loop includes the last step so that the edge ends exactly at a1.
    const int steps = std::max(3, static_cast<int>((a1 - a0) * radius / 6));
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + (a1 - a0) * i / steps;
        pts.push_back({c.x + std::cos(a) * radius, c.y + std::sin(a) * radius});
    }
    fill_polygon(pts, p);
}

void Canvas::glow(Vec2 c, double radius, Color colour, double falloff) {
    const int x0 = std::max(0, int(c.x - radius)), x1 = std::min(width(), int(c.x + radius) + 1);
    const int y0 = std::max(0, int(c.y - radius)), y1 = std::min(height(), int(c.y + radius) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double t = len2d(x + 0.5 - c.x, y + 0.5 - c.y) / radius;
            if (t >= 1) continue;
            // Cheap stand-in for pow(q, falloff) over the 1..3 range the art uses.
            const double q = 1 - t, q15 = q * std::sqrt(q), q2 = q * q;
            // Blends between q, q^1.5, q^2 and q^3, matching pow at falloff 1, 1.5, 2 and 3. For q
            // = 0.25 and falloff 1.6 it gives 0.1125 where pow gives about 0.109. Above 3 the
            // curve stays cubic.
            const double k = falloff <= 1.5 ? q + (q15 - q) * (falloff - 1) * 2
                           : falloff <= 2.0 ? q15 + (q2 - q15) * (falloff - 1.5) * 2
                                            : q2 + (q2 * q - q2) * std::min(1.0, falloff - 2.0);
            put(x, y, colour, k);
        }
}

void Canvas::draw_image(const engine::Image& src, const Rect& dst, double opacity) {
    if (src.empty() || dst.w <= 0 || dst.h <= 0) return;
    // Source texels per canvas pixel on each axis; above 1 the image is being shrunk.
    const double sx = src.width() / dst.w, sy = src.height() / dst.h;
    const auto& px = src.pixels();
    const int sw = src.width(), sh = src.height();
    const int x0 = std::max(0, int(std::floor(dst.x))), x1 = std::min(width(), int(std::ceil(dst.x + dst.w)));
    const int y0 = std::max(0, int(std::floor(dst.y))), y1 = std::min(height(), int(std::ceil(dst.y + dst.h)));
    const double saved = m_opacity;
    // put multiplies by m_opacity, so the image's opacity is folded in here and the saved value is
    // restored after the loops. A return added between them would leave the canvas dimmed.
    m_opacity = std::clamp(saved * opacity, 0.0, 1.0);
    const bool shrink = sx > 1.0 || sy > 1.0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Premultiplied accumulation so transparent texels do not darken edges.
            double r = 0, g = 0, b = 0, a = 0, weight = 0;
            auto take = [&](int tx, int ty, double w) {
                const Color& c = px[static_cast<std::size_t>(ty * sw + tx)];
                const double ka = c.a * w;
                r += c.r * ka; g += c.g * ka; b += c.b * ka; a += ka;
            };
            if (shrink) {
                // Area average of the texels under this pixel's footprint.
                const double u0 = (x - dst.x) * sx, u1 = u0 + sx, v0 = (y - dst.y) * sy, v1 = v0 + sy;
                const int iu0 = std::max(0, int(u0)), iu1 = std::min(sw - 1, int(std::ceil(u1)) - 1);
                const int iv0 = std::max(0, int(v0)), iv1 = std::min(sh - 1, int(std::ceil(v1)) - 1);
                for (int ty = iv0; ty <= iv1; ++ty) {
                    const double wy = std::min(v1, ty + 1.0) - std::max(v0, double(ty));
                    for (int tx = iu0; tx <= iu1; ++tx) {
                        const double wx = std::min(u1, tx + 1.0) - std::max(u0, double(tx));
                        take(tx, ty, wx * wy);
                    }
                }
                // The full footprint, even where part of it lies off the source, so pixels on the
                // border get less alpha and the edge comes out soft.
                weight = sx * sy;
            } else {
                // The half offsets line up pixel and texel centres. Enlarging twice, the first
                // pixel lands at -0.25, and the clamps below then repeat the edge texel instead of
                // reading outside.
                const double u = (x + 0.5 - dst.x) * sx - 0.5, v = (y + 0.5 - dst.y) * sy - 0.5;
                const int iu = int(std::floor(u)), iv = int(std::floor(v));
                const double fu = u - iu, fv = v - iv;
                const int ua = std::clamp(iu, 0, sw - 1), ub = std::clamp(iu + 1, 0, sw - 1);
                const int va = std::clamp(iv, 0, sh - 1), vb = std::clamp(iv + 1, 0, sh - 1);
                take(ua, va, (1 - fu) * (1 - fv));
                take(ub, va, fu * (1 - fv));
                take(ua, vb, (1 - fu) * fv);
                take(ub, vb, fu * fv);
                weight = 1;
            }
            // Skips fully transparent results, which would also divide by zero below.
            if (a <= 1e-6) continue;
            // Dividing by a undoes the premultiplication. Alpha was summed on the 0 to 255 scale,
            // so a / weight is already a byte value, and put gets full coverage.
            const Color c(to_byte(r / a), to_byte(g / a), to_byte(b / a), to_byte(a / weight));
            put(x, y, c, 1.0);
        }
    }
    m_opacity = saved;
}

}  // namespace game
