/*
 * Turns marked-up text into coloured runs, lays them out in lines and draws as many characters as
 * are to be shown. Setting the text parses it at once and drops the cached layout; the lines are
 * made at the next draw and kept until one of their inputs changes. Text is held as UTF-32, so
 * counts, the typing budget and piece positions are all in code points, and it goes back to UTF-8
 * for measuring and drawing.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

std::u32string utf8_to_u32(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        int extra = 0;
        // The lead byte's high bits tell how many bytes follow, and each of those adds six bits:
        // E3 81 82 gives 0x3, then 0xC1, then 0x3042. A byte that fits no pattern is skipped
        // alone.
        if (c < 0x80) { cp = c; }
        else if ((c >> 5) == 6) { cp = c & 0x1f; extra = 1; }
        else if ((c >> 4) == 14) { cp = c & 0x0f; extra = 2; }
        else if ((c >> 3) == 30) { cp = c & 0x07; extra = 3; }
        else { ++i; continue; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + static_cast<std::size_t>(k) >= s.size()) { ok = false; break; }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3f);
        }
        // A sequence cut short by the end of the string is dropped; nothing can follow it.
        if (!ok) break;
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string u32_to_utf8(const std::u32string& s) {
    std::string out;
    for (char32_t cp : s) {
        if (cp < 0x80) out.push_back(static_cast<char>(cp));
        else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        }
    }
    return out;
}

RichText::RichText(std::string name, std::string bbcode, double font_size) : Control(std::move(name)) {
    style.size = font_size;
    set_bbcode(bbcode);
}

void RichText::set_bbcode(const std::string& bbcode) {
    m_bbcode = bbcode;
    // The runs take the base colour here, so a later change to style.color shows only once the
    // text is set again.
    m_runs = parse(bbcode, style.color);
    // The text is not among the compared layout inputs, so the cache has to be dropped by hand.
    m_laid_for.reset();
}

namespace {
// Takes exactly '#' and six hex digits of either case, and writes `out` only on success.
bool parse_hex_color(const std::string& hex, Color& out) {
    if (hex.size() != 7 || hex[0] != '#') return false;
    unsigned v = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        char c = hex[i];
        v <<= 4;
        if (c >= '0' && c <= '9') v |= unsigned(c - '0');
        else if (c >= 'a' && c <= 'f') v |= unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') v |= unsigned(c - 'A' + 10);
        else return false;
    }
    out = Color::hex(v);
    return true;
}
}  // namespace

// Collects plain bytes until a known tag, which closes the run so far before it changes the state.
// "a[color=#ff0000]b[/color]c" gives three runs: base, red, base.
std::vector<RichText::Run> RichText::parse(const std::string& bbcode, Color base) {
    std::vector<Run> runs;
    // The base colour stays at the bottom of the stack, so colors.back() is valid even after
    // surplus closing tags.
    std::vector<Color> colors{base};
    int center = 0;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        // Brackets are ASCII and never occur inside a multi-byte UTF-8 character, so splitting the
        // bytes at tags cuts no character in two.
        runs.push_back({utf8_to_u32(pending), colors.back(), center > 0});
        pending.clear();
    };
    for (std::size_t i = 0; i < bbcode.size();) {
        if (bbcode[i] == '[') {
            auto close = bbcode.find(']', i);
            if (close != std::string::npos) {
                std::string tag = bbcode.substr(i + 1, close - i - 1);
                Color c;
                bool known = true;
                if (tag.rfind("color=", 0) == 0 && parse_hex_color(tag.substr(6), c)) {
                    flush();
                    colors.push_back(c);
                } else if (tag == "/color") {
                    flush();
                    if (colors.size() > 1) colors.pop_back();
                } else if (tag == "center") {
                    flush();
                    ++center;
                } else if (tag == "/center") {
                    flush();
                    center = std::max(0, center - 1);
                } else {
                    // An unknown tag or a malformed colour stays as literal text. Only its '[' is
                    // taken below and the scan goes on right behind it, so in "[x[center]" the
                    // inner tag is still found.
                    known = false;
                }
                if (known) { i = close + 1; continue; }
            }
        }
        pending.push_back(bbcode[i]);
        ++i;
    }
    flush();
    return runs;
}

std::string RichText::plain_text() const {
    std::u32string all;
    for (auto& r : m_runs) all += r.text;
    return u32_to_utf8(all);
}

int RichText::total_characters() const {
    int n = 0;
    for (auto& r : m_runs) n += static_cast<int>(r.text.size());
    return n;
}

double RichText::visible_ratio() const {
    int total = total_characters();
    // Empty text counts as fully shown, which also keeps the division from a zero total.
    if (visible_characters < 0 || total == 0) return 1.0;
    return std::min(1.0, double(visible_characters) / total);
}

const std::vector<TextLine>& RichText::lines(Renderer& r, double width, double size) const {
    const LayoutInputs inputs{r.measurer(), width, size, style.bold, wrap_phrases};
    if (m_laid_for == inputs) return m_lines;
    m_lines = lay_out_text(
        m_runs, width,
        [&r, size, bold = style.bold](const std::u32string& t) { return r.measure_text(u32_to_utf8(t), size, bold).x; },
        wrap_phrases);
    m_laid_for = inputs;
    return m_lines;
}

void RichText::draw(Renderer& r) const {
    const Rect g = global_rect();
    // Width and size are both in global units here, so lines wrap at the same places the drawing
    // uses.
    const double size = style.size * global_scale().y;
    const double line_h = size * line_spacing;
    const std::size_t budget = static_cast<std::size_t>(visible_characters < 0 ? total_characters() : visible_characters);
    double y = g.y;
    for (const TextLine& line : lines(r, g.w, size)) {
        double x = line.center ? g.x + (g.w - line.width) / 2 : g.x;
        for (const TextPiece& p : line.pieces) {
            // p.first counts from the start of the whole text. With a budget of 5, a piece of 4
            // characters starting at 3 shows 2 of them, and the next piece ends the drawing.
            if (p.first >= budget) return;
            TextStyle st = style;
            st.size = size;
            st.color = p.color;
            st.align = TextAlign::Left;
            const bool whole = p.first + p.text.size() <= budget;
            r.text(u32_to_utf8(whole ? p.text : p.text.substr(0, budget - p.first)), {x, y + (line_h - size) / 2}, st);
            x += p.width;
        }
        y += line_h;
    }
}

void RichText::describe(nlohmann::json& out) const {
    Control::describe(out);
    out["text"] = plain_text();
    out["bbcode"] = m_bbcode;
    out["value"] = visible_characters;
    out["max"] = total_characters();
}

}  // namespace engine
