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
    LineFitter(const std::vector<TextRun>& runs, double width, const MeasureText& measure, bool phrases,
               std::vector<std::size_t> held_back = {})
        : m_runs(runs), m_width(width), m_measure(measure), m_phrases(phrases), m_held_back(std::move(held_back)) {
        for (std::size_t r = 0; r < runs.size(); ++r)
            for (char32_t c : runs[r].text) {
                m_text.push_back(c);
                m_run_of.push_back(r);
            }
        m_lines.emplace_back();
        m_line_facts.emplace_back();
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
            if (b.mandatory && b.at < m_text.size()) new_line(false);
            start = b.at;
        }
        return std::move(m_lines);
    }

    // Where the lines laid out would leave a paragraph's last line a lone character (and its
    // closing mark): the start of the piece before it, to be carried down with it.
    std::vector<std::size_t> orphan_breaks() const {
        std::vector<std::size_t> out;
        for (std::size_t i = 1; i < m_line_facts.size(); ++i) {
            const bool last_of_paragraph = i + 1 == m_line_facts.size() || !m_line_facts[i + 1].wrapped;
            const LineFacts& before = m_line_facts[i - 1];
            if (m_line_facts[i].wrapped && last_of_paragraph && m_line_facts[i].characters <= 1 &&
                before.segments.size() >= 3)
                out.push_back(before.segments.back());
        }
        return out;
    }

private:
    bool wraps() const { return m_width > 0; }
    TextLine& line() { return m_lines.back(); }

    void new_line(bool wrapped) {
        m_lines.emplace_back();
        m_line_facts.push_back({wrapped, 0, {}});
        m_advance = 0;
    }

    bool held_back(std::size_t at) const {
        return std::find(m_held_back.begin(), m_held_back.end(), at) != m_held_back.end();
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

        if (wraps() && !line().pieces.empty() && (m_advance + ink > m_width || held_back(begin))) new_line(true);
        if (wraps() && ink > m_width && end - begin > 1) {
            // Cut pieces of one word are never carried down apart.
            m_cutting = true;
            for (std::size_t i = begin; i < end; ++i) place(i, i + 1);
            m_cutting = false;
            return;
        }
        for (const Part& p : parts) append(p.begin, p.end, p.width);
        LineFacts& facts = m_line_facts.back();
        if (!m_cutting) facts.segments.push_back(begin);
        for (std::size_t i = begin; i < end; ++i)
            if (!is_space(m_text[i]) && !ends_phrase(m_text[i])) ++facts.characters;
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
    std::vector<std::size_t> m_held_back;  // segment starts that begin a new line
    // Per line: whether a wrap began it, its characters other than spaces and closing marks,
    // and where each segment on it starts.
    struct LineFacts {
        bool wrapped = false;
        std::size_t characters = 0;
        std::vector<std::size_t> segments;
    };
    std::vector<LineFacts> m_line_facts;
    std::u32string m_text;
    std::vector<std::size_t> m_run_of;
    std::vector<TextLine> m_lines;
    double m_advance = 0;  // of the line being filled, its spaces included
    bool m_cutting = false;
};

}  // namespace

std::vector<TextLine> lay_out_text(const std::vector<TextRun>& runs, double width, const MeasureText& measure,
                                   bool phrases) {
    LineFitter fitter(runs, width, measure, phrases);
    std::vector<TextLine> lines = fitter.lay_out();
    std::vector<std::size_t> orphans = fitter.orphan_breaks();
    if (orphans.empty()) return lines;
    // Carrying a piece down must not cost a line.
    std::vector<TextLine> kept = LineFitter(runs, width, measure, phrases, std::move(orphans)).lay_out();
    return kept.size() == lines.size() ? kept : lines;
}

}  // namespace engine
