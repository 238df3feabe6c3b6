#include "engine/ui/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ubrk.h>
#include <unicode/unistr.h>

#include <memory>

namespace engine {

namespace {

bool valid_code_point(char32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

// One iterator per thread, made on first use: making one loads the rules.
icu::BreakIterator* line_iterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(icu::Locale("zh"), status));
        if (U_FAILURE(status)) made.reset();
        return made;
    }();
    return iterator.get();
}

bool is_digit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'\uFF10' && c <= U'\uFF19'); }
bool is_ideograph(char32_t c) { return (c >= U'\u4E00' && c <= U'\u9FFF') || (c >= U'\u3400' && c <= U'\u4DBF'); }

// Tailoring for Chinese: a number keeps the unit or measure word after it ("1小时", "3次").
bool splits_number_from_unit(const std::u32string& text, std::size_t at) {
    return at > 0 && at < text.size() && is_digit(text[at - 1]) && is_ideograph(text[at]);
}

// Without ICU's rules: any character may end a line, a newline must.
std::vector<LineBreak> every_character(const std::u32string& text) {
    std::vector<LineBreak> out;
    for (std::size_t i = 1; i <= text.size(); ++i) out.push_back({i, text[i - 1] == U'\n'});
    return out;
}

}  // namespace

std::vector<LineBreak> line_breaks(const std::u32string& text) {
    if (text.empty()) return {};
    icu::BreakIterator* it = line_iterator();
    if (!it) return every_character(text);

    // ICU counts UTF-16 units; remember which character each unit starts.
    icu::UnicodeString units;
    std::vector<std::size_t> char_at_unit;
    char_at_unit.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t cp = valid_code_point(text[i]) ? text[i] : U'\uFFFD';
        units.append(static_cast<UChar32>(cp));
        while (char_at_unit.size() < static_cast<std::size_t>(units.length())) char_at_unit.push_back(i);
    }
    char_at_unit.push_back(text.size());

    it->setText(units);
    std::vector<LineBreak> out;
    for (int32_t unit = it->next(); unit != icu::BreakIterator::DONE; unit = it->next()) {
        const int32_t status = it->getRuleStatus();
        const bool hard = status >= UBRK_LINE_HARD && status < UBRK_LINE_HARD_LIMIT;
        const std::size_t at = char_at_unit[static_cast<std::size_t>(unit)];
        if (!hard && splits_number_from_unit(text, at)) continue;
        out.push_back({at, hard});
    }
    return out;
}

}  // namespace engine
