#include "core/records/FieldIO.h"

#include "core/records/JsonNumber.h"

namespace game {

void FieldReader::number(std::string_view key, int& value, FieldRange) { m_reader.read(m_in, std::string(key), value); }

void FieldReader::number(std::string_view key, double& value, FieldRange) { m_reader.read(m_in, std::string(key), value); }

void FieldReader::text(std::string_view key, std::string& value) { m_reader.read(m_in, std::string(key), value); }

void FieldReader::optional_text(std::string_view key, std::optional<std::string>& value) {
    m_reader.read(m_in, std::string(key), value);
}

void FieldWriter::number(std::string_view key, int& value, FieldRange) { m_out[std::string(key)] = value; }

void FieldWriter::number(std::string_view key, double& value, FieldRange) { m_out[std::string(key)] = json_number(value); }

void FieldWriter::text(std::string_view key, std::string& value) { m_out[std::string(key)] = value; }

void FieldWriter::optional_text(std::string_view key, std::optional<std::string>& value) {
    if (value) {
        m_out[std::string(key)] = *value;
    } else {
        m_out.erase(std::string(key));
    }
}

}  // namespace game
