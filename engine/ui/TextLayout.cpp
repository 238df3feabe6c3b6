#include "engine/ui/TextLayout.h"

#include "engine/ui/LineBreaks.h"

#include <algorithm>

namespace engine {

namespace {

bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool ends_line(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == U'\u0085' || c == U'\u2028' || c == U'\u2029';
}

// A place after which a phrase ends: a space, or a punctuation mark, CJK or Latin.
bool ends_phrase(char32_t c) {
    if (is_space(c)) return true;
    static const std::u32string marks = U"、，。；：！？）」』】,.;:!?)";
    return marks.find(c) != std::u32string::npos;
}

// Fills lines segment by segment, a segment being the text between two break opportunities.
class LineFitter {
public:
    LineFitter(const std::vector<TextRun>& runs, double width, const MeasureText& measure, bool phrases)
        : m_runs(runs), m_width(width), m_measure(measure), m_phrases(phrases) {
        for (std::size_t r = 0; r < runs.size(); ++r)
            for (char32_t c : runs[r].text) {
                m_text.push_back(c);
                m_run_of.push_back(r);
            }
        m_lines.emplace_back();
    }

    std::vector<TextLine> lay_out() {
        std::size_t start = 0;
        std::vector<std::size_t> inner;  // of the phrase being gathered, its other breaks
        for (const LineBreak& b : line_breaks(m_text)) {
            if (m_phrases && !b.mandatory && b.at < m_text.size() && !ends_phrase(m_text[b.at - 1])) {
                inner.push_back(b.at);
                continue;
            }
            std::size_t end = b.at;
            if (b.mandatory)
                while (end > start && ends_line(m_text[end - 1])) --end;
            place_phrase(start, end, inner);
            inner.clear();
            if (b.mandatory && b.at < m_text.size()) new_line();
            start = b.at;
        }
        return std::move(m_lines);
    }

private:
    bool wraps() const { return m_width > 0; }
    TextLine& line() { return m_lines.back(); }

    void new_line() {
        m_lines.emplace_back();
        m_advance = 0;
    }

    double measure(std::size_t begin, std::size_t end) const {
        return begin < end ? m_measure(m_text.substr(begin, end - begin)) : 0.0;
    }

    // A phrase goes whole onto this line or the next; one wider than a line is placed by
    // the breaks inside it.
    void place_phrase(std::size_t begin, std::size_t end, const std::vector<std::size_t>& inner) {
        if (inner.empty() || !wraps() || ink_width(begin, end) <= m_width) {
            place(begin, std::max(begin, end));
            return;
        }
        std::size_t from = begin;
        for (std::size_t at : inner) {
            place(from, at);
            from = at;
        }
        place(from, std::max(from, end));
    }

    double ink_width(std::size_t begin, std::size_t end) const {
        std::size_t ink_end = end;
        while (ink_end > begin && is_space(m_text[ink_end - 1])) --ink_end;
        return measure(begin, ink_end);
    }

    void place(std::size_t begin, std::size_t end) {
        if (begin >= end) return;
        std::size_t ink_end = end;
        while (ink_end > begin && is_space(m_text[ink_end - 1])) --ink_end;
        // One measurement per run the segment crosses (a colour may change inside a word).
        struct Part { std::size_t begin, end; double width; };
        std::vector<Part> parts;
        double advance = 0;
        for (std::size_t a = begin; a < end;) {
            std::size_t b = a;
            while (b < end && m_run_of[b] == m_run_of[a]) ++b;
            parts.push_back({a, b, measure(a, b)});
            advance += parts.back().width;
            a = b;
        }
        const double ink = advance - measure(ink_end, end);

        if (wraps() && !line().pieces.empty() && m_advance + ink > m_width) new_line();
        if (wraps() && ink > m_width && end - begin > 1) {
            for (std::size_t i = begin; i < end; ++i) place(i, i + 1);
            return;
        }
        for (const Part& p : parts) append(p.begin, p.end, p.width);
        if (ink_end > begin) line().width = m_advance + ink;
        m_advance += advance;
    }

    void append(std::size_t begin, std::size_t end, double width) {
        const TextRun& run = m_runs[m_run_of[begin]];
        TextLine& l = line();
        if (l.pieces.empty()) l.center = run.center;
        if (!l.pieces.empty()) {
            TextPiece& last = l.pieces.back();
            if (last.color == run.color && last.first + last.text.size() == begin) {
                last.text.append(m_text, begin, end - begin);
                last.width += width;
                return;
            }
        }
        l.pieces.push_back({m_text.substr(begin, end - begin), run.color, width, begin});
    }

    const std::vector<TextRun>& m_runs;
    double m_width;
    const MeasureText& m_measure;
    bool m_phrases;
    std::u32string m_text;
    std::vector<std::size_t> m_run_of;
    std::vector<TextLine> m_lines;
    double m_advance = 0;  // of the line being filled, its spaces included
};

}  // namespace

std::vector<TextLine> lay_out_text(const std::vector<TextRun>& runs, double width, const MeasureText& measure,
                                   bool phrases) {
    return LineFitter(runs, width, measure, phrases).lay_out();
}

}  // namespace engine
