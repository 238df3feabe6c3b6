#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/Geometry.h"

namespace engine {

// A stretch of text in one colour, as markup gives it.
struct TextRun {
    std::u32string text;
    Color color;
    bool center = false;
};

// What a line shows of one run: its characters, their width and where they start in the
// whole text (so a typed-out text can stop part way).
struct TextPiece {
    std::u32string text;
    Color color;
    double width = 0;
    std::size_t first = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    double width = 0;  // without the spaces it ends with
    bool center = false;
};

// What a laid-out text depends on besides its characters: the layout is kept while these stay.
struct LayoutInputs {
    const void* renderer = nullptr;  // which measures
    double width = 0, size = 0;
    bool bold = false;
    bool phrases = false;
    bool operator==(const LayoutInputs&) const = default;
};

// Width of a piece of text in design units.
using MeasureText = std::function<double(const std::u32string&)>;

// The runs in lines no wider than `width` (0 or less: only newlines end lines). Lines end
// only where Unicode's line-breaking rules allow, so a number keeps its "%" and a Latin word
// stays whole; a word wider than the whole width is cut between its characters. Newlines are
// not part of any piece.
// With `phrases`, lines end after a space or a punctuation mark (or at a newline) where they
// can, so a list like "战斗奖励、资源箱、商店" breaks between its items and a sentence
// between its clauses; a phrase wider than the line breaks as it would without.
// A paragraph never ends on a line of one character (with its closing mark) where the
// piece before it can go down too without adding a line.
std::vector<TextLine> lay_out_text(const std::vector<TextRun>& runs, double width, const MeasureText& measure,
                                   bool phrases = false);

}  // namespace engine
