/*
 * Draws the coin rate of a simulation over time into an image and saves it as a PNG.
 * progress_chart first finds the range of positive rates, then builds two mappings from time and
 * rate to pixels that every later step shares. Grid and labels are painted first, then axes,
 * milestone ticks and the curve, so later layers cover earlier ones. Text and lines are set pixel
 * by pixel by the small helpers, which clip at the image edge.
 */
#include "tools/simulate/ProgressChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/gfx/Png.h"

namespace game::sim {

namespace {

constexpr int width = 960, height = 540;
// The margins hold the labels and leave a plot of 870 by 470 pixels.
constexpr int left = 70, right = 20, top = 20, bottom = 50;
const engine::Color background(14, 18, 34), grid(44, 52, 84), axis(150, 160, 190), line(250, 196, 60),
    label(190, 198, 220), milestone(96, 200, 140);

// Digits and the few letters the labels need, 3 x 5 pixels, top row first.
const char* glyph(char c) {
    switch (c) {
        case '0': return "111101101101111";
        case '1': return "010110010010111";
        case '2': return "111001111100111";
        case '3': return "111001111001111";
        case '4': return "101101111001001";
        case '5': return "111100111001111";
        case '6': return "111100111101111";
        case '7': return "111001001001001";
        case '8': return "111101111101111";
        case '9': return "111101111001111";
        case '.': return "000000000000010";
        case '-': return "000000111000000";
        case 'e': return "000111111100111";
        case 'h': return "100100111101101";
        case 'd': return "001001111101111";
        case 'm': return "000101111111101";
        // Other characters come out blank but still take up their width.
        default: return "000000000000000";
    }
}

void draw_text(engine::Image& img, int x, int y, const std::string& text, engine::Color c, int scale = 2) {
    for (char ch : text) {
        const char* g = glyph(ch);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (g[row * 3 + col] == '1')
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx) {
                            const int px = x + col * scale + dx, py = y + row * scale + dy;
                            if (px >= 0 && py >= 0 && px < img.width() && py < img.height()) img.set(px, py, c);
                        }
        // Three columns and one of space: 8 pixels a character at the default scale, a width the
        // label positions in progress_chart rely on.
        x += 4 * scale;
    }
}

// Paints a square of side 2r + 1, so r = 0 is a single pixel and r = 1 a 3 by 3 block.
void dot(engine::Image& img, int x, int y, engine::Color c, int r = 1) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (x + dx >= 0 && y + dy >= 0 && x + dx < img.width() && y + dy < img.height()) img.set(x + dx, y + dy, c);
}

// Bresenham's line with both ends included. dy is held negative, so one error term serves both
// axes and every direction. From (0,0) to (4,2) it visits (1,1), (2,1), (3,2) and (4,2).
void draw_line(engine::Image& img, int x0, int y0, int x1, int y1, engine::Color c, int r = 1) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (int guard = 0; guard < 100000; ++guard) {
        dot(img, x0, y0, c, r);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Powers 0 to 5 are written out, so 3 gives "1000"; larger ones turn to "1e6" to fit the left
// margin.
std::string decade_label(int power) {
    if (power >= 0 && power <= 5) {
        std::string s = "1";
        for (int i = 0; i < power; ++i) s += '0';
        return s;
    }
    if (power == -1) return "0.1";
    if (power == -2) return "0.01";
    return "1e" + std::to_string(power);
}

// A round step for the time marks: minutes, hours or days.
double time_step(double span) {
    // The first step that divides the span into 12 parts or fewer is used: 7200 seconds gives 600,
    // a mark every ten minutes.
    const double steps[] = {60, 300, 600, 1800, 3600, 7200, 4 * 3600, 6 * 3600, 12 * 3600, 86400, 2 * 86400, 7 * 86400};
    for (double s : steps)
        if (span / s <= 12) return s;
    return 30 * 86400;
}

std::string time_label(double t) {
    char buf[32];
    // %g drops trailing zeros, so 21600 reads "6h" and 5400 reads "1.5h".
    if (t >= 86400) std::snprintf(buf, sizeof buf, "%gd", t / 86400);
    else if (t >= 3600) std::snprintf(buf, sizeof buf, "%gh", t / 3600);
    else std::snprintf(buf, sizeof buf, "%gm", t / 60);
    return buf;
}

}  // namespace

engine::Image progress_chart(const SimResult& result) {
    engine::Image img(width, height, background);
    const int plot_w = width - left - right, plot_h = height - top - bottom;
    // At least a minute, so a run of no length does not divide by zero in the time mapping.
    const double span = std::max(60.0, result.game_seconds);

    double lo = 1e300, hi = 0;
    for (const ProgressSample& s : result.samples)
        if (s.coin_rate > 0) {
            lo = std::min(lo, s.coin_rate);
            hi = std::max(hi, s.coin_rate);
        }
    // With no positive rate at all, the range falls back to the single value 1 and an empty grid
    // is still drawn.
    if (!(hi > 0)) lo = hi = 1;
    // The range widens to whole powers of ten: rates from 3 to 450 give 0 to 3. The upper power is
    // at least one above the lower, so px_y cannot divide by zero when all the rates are equal.
    const int p_lo = static_cast<int>(std::floor(std::log10(lo))), p_hi = std::max(p_lo + 1, static_cast<int>(std::ceil(std::log10(hi))));
    // Long runs put time on a log scale too, or the first hours would be a vertical line.
    const bool log_time = span >= 6 * 3600;
    // The left edge of the log scale in seconds; earlier times are pinned to it, which also keeps
    // 0 away from the logarithm.
    const double t0 = 10;
    auto px_x = [&](double t) {
        // On the log scale with a span of 100000, t = 1000 gives 2 / 4 = 0.5, the middle of the
        // plot at x = 505.
        const double f = log_time ? std::log10(std::max(t, t0) / t0) / std::log10(span / t0) : t / span;
        return left + static_cast<int>(std::lround(f * plot_w));
    };
    auto px_y = [&](double rate) {
        const double f = (std::log10(rate) - p_lo) / (p_hi - p_lo);
        // Image rows grow downwards, so the fraction is subtracted from the bottom edge: p_lo
        // lands at 490 and p_hi at 20.
        return top + plot_h - static_cast<int>(std::lround(f * plot_h));
    };

    for (int p = p_lo; p <= p_hi; ++p) {
        const int y = px_y(std::pow(10.0, p));
        draw_line(img, left, y, left + plot_w, y, grid, 0);
        const std::string text = decade_label(p);
        // Shifted left by the text's full width plus a gap of 8, which lines the labels up on the
        // right; 5 is half the glyph height.
        draw_text(img, left - 8 - static_cast<int>(text.size()) * 8, y - 5, text, label);
    }
    std::vector<double> marks;
    if (log_time) {
        for (double t : {60.0, 600.0, 3600.0, 6 * 3600.0, 86400.0, 7 * 86400.0, 30 * 86400.0, 365 * 86400.0})
            if (t <= span + 1e-6) marks.push_back(t);
    } else {
        const double step = time_step(span);
        // The small tolerance keeps the mark at the very end of the span from being lost to
        // rounding.
        for (double t = 0; t <= span + 1e-6; t += step) marks.push_back(t);
    }
    for (double t : marks) {
        const int x = px_x(t);
        draw_line(img, x, top, x, top + plot_h, grid, 0);
        const std::string text = time_label(t);
        // Half of 8 pixels per character centres the label under its mark.
        draw_text(img, x - static_cast<int>(text.size()) * 4, top + plot_h + 10, text, label);
    }
    draw_line(img, left, top, left, top + plot_h, axis, 0);
    draw_line(img, left, top + plot_h, left + plot_w, top + plot_h, axis, 0);

    for (const Milestone& m : result.milestones.all())
        if (m.time) {
            const int x = px_x(*m.time);
            draw_line(img, x, top + plot_h - 14, x, top + plot_h, milestone, 1);
        }

    bool have_last = false;
    int lx = 0, ly = 0;
    for (const ProgressSample& s : result.samples) {
        // Skipped samples leave no break: the line runs from the last positive sample to the next
        // one.
        if (!(s.coin_rate > 0)) continue;
        const int x = px_x(s.time), y = px_y(s.coin_rate);
        // The first point has nothing to join to, so it is set as a dot and shows even if it is
        // the only one.
        if (have_last) draw_line(img, lx, ly, x, y, line, 1);
        else dot(img, x, y, line, 1);
        lx = x;
        ly = y;
        have_last = true;
    }
    return img;
}

bool write_progress_chart(const SimResult& result, const std::string& path, std::string& error) {
    return engine::save_png(progress_chart(result), path, error);
}

}  // namespace game::sim
