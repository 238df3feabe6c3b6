/*
 * Two visitors carry a record's fields between JSON and the struct: the reader passes each key to
 * RecordReader, and the writer stores each value in the output object. Both are driven by the same
 * visit_fields, so a field keeps one key in both directions. The writer's object starts out with
 * the record's unknown keys, and the known fields are laid over them.
 */
#include "core/records/FieldIO.h"

#include "core/records/JsonNumber.h"

namespace game {

// The range is left unused on reading; judging the value is RangeCheck's work.
void FieldReader::number(std::string_view key, int& value, FieldRange) { m_reader.read(m_in, std::string(key), value); }

void FieldReader::number(std::string_view key, double& value, FieldRange) { m_reader.read(m_in, std::string(key), value); }

void FieldReader::text(std::string_view key, std::string& value) { m_reader.read(m_in, std::string(key), value); }

void FieldReader::optional_text(std::string_view key, std::optional<std::string>& value) {
    m_reader.read(m_in, std::string(key), value);
}

bool FieldReader::has(std::string_view key) const { return m_in.is_object() && m_in.contains(std::string(key)); }

// The absent value is ignored here: the field keeps what the record was built with, so that
// default must equal the absent value passed to visit_fields.
void FieldReader::optional_number(std::string_view key, int& value, FieldRange range, int) {
    if (has(key)) number(key, value, range);
}

void FieldReader::optional_number(std::string_view key, double& value, FieldRange range, double) {
    if (has(key)) number(key, value, range);
}

void FieldWriter::number(std::string_view key, int& value, FieldRange) { m_out[std::string(key)] = value; }

void FieldWriter::number(std::string_view key, double& value, FieldRange) { m_out[std::string(key)] = json_number(value); }

void FieldWriter::text(std::string_view key, std::string& value) { m_out[std::string(key)] = value; }

void FieldWriter::optional_text(std::string_view key, std::optional<std::string>& value) {
    if (value) {
        m_out[std::string(key)] = *value;
    } else {
        // Erased rather than skipped, so that no value already under this key in the output
        // survives.
        m_out.erase(std::string(key));
    }
}

void FieldWriter::optional_number(std::string_view key, int& value, FieldRange range, int absent) {
    // A cost_type_1 of 0 with absent 0 is dropped, while 2 is written as usual.
    if (value == absent) m_out.erase(std::string(key));
    else number(key, value, range);
}

void FieldWriter::optional_number(std::string_view key, double& value, FieldRange range, double absent) {
    if (value == absent) m_out.erase(std::string(key));
    else number(key, value, range);
}

}  // namespace game
