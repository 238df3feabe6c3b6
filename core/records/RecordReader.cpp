/*
 * Converts the JSON values of one record at a time into typed fields, keeping the caller's value
 * wherever the JSON does not fit. The required reads go through find(), which notes the key and
 * reports an absence; each then checks the kind and value before it assigns. Problems end in
 * report(), which writes the log line and, if a list was given, an issue. For each record the
 * order is set_record_index(), the reads, then unknown_keys().
 */
#include "core/records/RecordReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/records/JsonNumber.h"

namespace game {

// The log and the issue list are borrowed, so both must outlive the reader. With a null list,
// problems are only logged.
RecordReader::RecordReader(std::string table_name, int record_index, engine::Log& log,
                           std::vector<ReadIssue>* issues)
    : m_table(std::move(table_name)), m_index(record_index), m_log(log), m_issues(issues) {}

void RecordReader::set_record_index(int index) {
    m_index = index;
    // Without this, keys read from the previous record would count as read in this one and be
    // missing from its unknown_keys().
    m_read_keys.clear();
}

bool RecordReader::expect_object(const nlohmann::json& record) {
    if (record.is_object()) {
        return true;
    }
    report("", "is not an object", "defaults");
    return false;
}

// With index -1 and an empty field, read_table's complaint comes out as the table name, then: has
// no "data" array; using no records.
void RecordReader::report(const std::string& field, const std::string& problem, const std::string& fallback) {
    std::string line = m_table + ": ";
    if (m_index >= 0) {
        line += "record " + std::to_string(m_index) + ": ";
    }
    if (!field.empty()) {
        line += "field " + field + " ";
    }
    line += problem + "; using " + fallback;
    m_log.line(line);
    if (m_issues) {
        m_issues->push_back(ReadIssue{m_table, m_index, field, problem, fallback});
    }
}

const nlohmann::json* RecordReader::find(const nlohmann::json& record, const std::string& key,
                                         const std::string& shown_default) {
    // Noted before any check, so a key that is absent or of the wrong kind still counts as known
    // and its bad value is not kept among the extra keys.
    m_read_keys.insert(key);
    // Silent, because expect_object() is what reports a record that is not an object. Looking up a
    // key in it below would not be valid.
    if (!record.is_object()) {
        return nullptr;
    }
    auto it = record.find(key);
    if (it == record.end()) {
        report(key, "is missing", shown_default);
        return nullptr;
    }
    // Points into the record itself, so it holds only while the record lives unchanged.
    return &*it;
}

// Shared by the int and long long overloads. Assigns out only once the value is known to fit, so
// each early return leaves the default in place.
template <class Int>
void RecordReader::read_whole(const nlohmann::json& record, const std::string& key, Int& out) {
    // Taken while out still holds its default, which is what the report names as the value used.
    const std::string shown = std::to_string(out);
    const nlohmann::json* value = find(record, key, shown);
    if (!value) {
        return;
    }
    constexpr long double lo = static_cast<long double>(std::numeric_limits<Int>::min());
    constexpr long double hi = static_cast<long double>(std::numeric_limits<Int>::max());
    // is_number_integer() is true for unsigned values as well. They are sent to the next branch,
    // since one above the long long maximum would not survive get<long long>().
    if (value->is_number_integer() && !value->is_number_unsigned()) {
        const long long v = value->get<long long>();
        if (v < lo || v > hi) {
            report(key, "is out of range", shown);
            return;
        }
        out = static_cast<Int>(v);
        return;
    }
    if (value->is_number_unsigned()) {
        const unsigned long long v = value->get<unsigned long long>();
        // For an int, 3000000000 exceeds 2147483647 and is reported instead of wrapping to a
        // negative number.
        if (static_cast<long double>(v) > hi) {
            report(key, "is out of range", shown);
            return;
        }
        out = static_cast<Int>(v);
        return;
    }
    if (value->is_number_float()) {
        const double v = value->get<double>();
        if (!std::isfinite(v)) {
            report(key, "is not a finite number", shown);
            return;
        }
        // 3.0 is accepted as 3, while 3.5 is reported and not rounded.
        if (std::floor(v) != v) {
            report(key, "is not a whole number", shown);
            return;
        }
        // hi + 1 is exact as a long double; hi itself may not be as a double.
        if (static_cast<long double>(v) < lo || static_cast<long double>(v) >= hi + 1.0L) {
            report(key, "is out of range", shown);
            return;
        }
        out = static_cast<Int>(v);
        return;
    }
    report(key, "is not a number", shown);
}

void RecordReader::read(const nlohmann::json& record, const std::string& key, int& out) {
    read_whole(record, key, out);
}

void RecordReader::read(const nlohmann::json& record, const std::string& key, long long& out) {
    read_whole(record, key, out);
}

void RecordReader::read(const nlohmann::json& record, const std::string& key, double& out) {
    // Through json_number(), so that a default of 0 is shown as 0 and not 0.0, as it would be
    // written to a table.
    const std::string shown = json_number(out).dump();
    const nlohmann::json* value = find(record, key, shown);
    if (!value) {
        return;
    }
    if (!value->is_number()) {
        report(key, "is not a number", shown);
        return;
    }
    // Integers are accepted here too and converted to double.
    const double v = value->get<double>();
    if (!std::isfinite(v)) {
        report(key, "is not a finite number", shown);
        return;
    }
    out = v;
}

void RecordReader::read(const nlohmann::json& record, const std::string& key, std::string& out) {
    // dump() puts the text in quotes, which keeps an empty default visible in the log line.
    const std::string shown = nlohmann::json(out).dump();
    const nlohmann::json* value = find(record, key, shown);
    if (!value) {
        return;
    }
    if (!value->is_string()) {
        report(key, "is not a text", shown);
        return;
    }
    out = value->get<std::string>();
}

// Does not use find(), which would report the absence. Unlike the other overloads, a wrong kind
// clears out instead of keeping its value.
void RecordReader::read(const nlohmann::json& record, const std::string& key, std::optional<std::string>& out) {
    m_read_keys.insert(key);
    if (!record.is_object()) {
        return;
    }
    auto it = record.find(key);
    if (it == record.end()) {
        return;
    }
    if (!it->is_string()) {
        report(key, "is not a text", "none");
        out.reset();
        return;
    }
    out = it->get<std::string>();
}

// If a record holds a, b and c and only a and b were read, the result is an object with c alone.
// Called before the reads, it would return every key.
nlohmann::json RecordReader::unknown_keys(const nlohmann::json& record) const {
    nlohmann::json extra = nlohmann::json::object();
    if (!record.is_object()) {
        return extra;
    }
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (!m_read_keys.count(it.key())) {
            extra[it.key()] = it.value();
        }
    }
    return extra;
}

}  // namespace game
