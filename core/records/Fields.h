#pragma once
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The values a number field can mean. The validator reports a value outside it, and the
// start-up repair puts the default record's value in its place.
struct FieldRange {
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    bool above_lo = false;  // lo itself is outside: "above 0"

    bool holds(double value) const;
    bool limits_anything() const;
    // Why `value` is refused: "7 is outside 1..5", "-1 is below 0", "0 is not above 0".
    std::string refusal(double value) const;
};

// A number as a person writes it: 3, 2.5, -0.25.
std::string plain_number(double value);

constexpr FieldRange any_number() { return FieldRange{}; }
constexpr FieldRange at_least(double lo) { return FieldRange{lo, std::numeric_limits<double>::infinity(), false}; }
constexpr FieldRange above(double lo) { return FieldRange{lo, std::numeric_limits<double>::infinity(), true}; }
constexpr FieldRange between(double lo, double hi) { return FieldRange{lo, hi, false}; }

// Walks one record's fields in table order, each with its key in the table. Each record
// type has one visit_fields(record, visitor); reading, writing and the range checks are
// visitors, so a field is named in one place only.
class FieldVisitor {
public:
    virtual void number(std::string_view key, int& value, FieldRange range) = 0;
    virtual void number(std::string_view key, double& value, FieldRange range) = 0;
    virtual void text(std::string_view key, std::string& value) = 0;
    // A text that records of earlier versions may lack.
    virtual void optional_text(std::string_view key, std::optional<std::string>& value) = 0;
    // A number that records of earlier versions lack: absent reads as `absent`, which is
    // also the record's default, and that value is not written, so such records stay as
    // they were until the field is used.
    virtual void optional_number(std::string_view key, int& value, FieldRange range, int absent) {
        (void)absent;
        number(key, value, range);
    }
    virtual void optional_number(std::string_view key, double& value, FieldRange range, double absent) {
        (void)absent;
        number(key, value, range);
    }

protected:
    ~FieldVisitor() = default;
};

// One number field whose value lies outside its range.
struct OutOfRange {
    std::string key;
    double value = 0;
    FieldRange range;
};

// The range of a number field that has one, by key.
struct KeyRange {
    std::string key;
    FieldRange range;
};

// Collects the number fields with a range and those of them whose value lies outside it.
class RangeCheck final : public FieldVisitor {
public:
    void number(std::string_view key, int& value, FieldRange range) override;
    void number(std::string_view key, double& value, FieldRange range) override;
    void text(std::string_view, std::string&) override {}
    void optional_text(std::string_view, std::optional<std::string>&) override {}

    std::vector<KeyRange> ranges;
    std::vector<OutOfRange> outside;
};

// visit_fields takes a record it may change so that the reader can fill it; these visitors
// only look, so a const record is safe to hand over.
template <class R>
std::vector<OutOfRange> out_of_range(const R& record) {
    RangeCheck check;
    visit_fields(const_cast<R&>(record), check);
    return std::move(check.outside);
}

template <class R>
std::vector<KeyRange> field_ranges() {
    R record;
    RangeCheck check;
    visit_fields(record, check);
    return std::move(check.ranges);
}

}  // namespace game
