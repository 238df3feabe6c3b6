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
    m_runs = parse(bbcode, style.color);
}

namespace {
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

std::vector<RichText::Run> RichText::parse(const std::string& bbcode, Color base) {
    std::vector<Run> runs;
    std::vector<Color> colors{base};
    int center = 0;
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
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
    if (visible_characters < 0 || total == 0) return 1.0;
    return std::min(1.0, double(visible_characters) / total);
}

namespace {
bool closes_phrase(char32_t ch) {
    static const std::u32string marks = U"。，、．！？；：）」』】》〉”’…,.!?;:)]";
    return marks.find(ch) != std::u32string::npos;
}
}  // namespace

void RichText::draw(Renderer& r) const {
    Rect g = global_rect();
    const double size = style.size * global_scale().y;
    const double line_h = size * line_spacing;
    int budget = visible_characters < 0 ? total_characters() : visible_characters;

    // Lay out into lines of pieces; CJK text may break between any two characters.
    struct Piece { std::string text; Color color; double width; };
    struct Line { std::vector<Piece> pieces; double width = 0; bool center = false; };
    std::vector<Line> lines(1);
    auto add_char = [&](char32_t ch, const Run& run) {
        if (ch == U'\n') { lines.push_back({}); lines.back().center = run.center; return; }
        std::string s = u32_to_utf8(std::u32string(1, ch));
        double w = r.measure_text(s, size, style.bold).x;
        Line* line = &lines.back();
        // Closing punctuation never starts a line: it may stand past the edge instead.
        if (line->width + w > g.w && line->width > 0 && g.w > 0 && !closes_phrase(ch)) {
            lines.push_back({});
            line = &lines.back();
        }
        if (line->pieces.empty()) line->center = run.center;
        if (!line->pieces.empty() && line->pieces.back().color == run.color) {
            line->pieces.back().text += s;
            line->pieces.back().width += w;
        } else {
            line->pieces.push_back({s, run.color, w});
        }
        line->width += w;
    };
    for (auto& run : m_runs)
        for (char32_t ch : run.text) {
            if (budget <= 0) break;
            add_char(ch, run);
            --budget;
        }
    double y = g.y;
    for (auto& line : lines) {
        double x = line.center ? g.x + (g.w - line.width) / 2 : g.x;
        for (auto& p : line.pieces) {
            TextStyle st = style;
            st.size = size;
            st.color = p.color;
            st.align = TextAlign::Left;
            r.text(p.text, {x, y + (line_h - size) / 2}, st);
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
