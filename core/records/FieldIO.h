#pragma once
#include <nlohmann/json.hpp>

#include "core/records/Fields.h"
#include "core/records/RecordReader.h"

namespace game {

// Reads every field visit_fields names; a field that is missing or of the wrong kind keeps
// the record's default and is reported by the reader.
class FieldReader final : public FieldVisitor {
public:
    FieldReader(const nlohmann::json& in, RecordReader& reader) : m_in(in), m_reader(reader) {}
    void number(std::string_view key, int& value, FieldRange range) override;
    void number(std::string_view key, double& value, FieldRange range) override;
    void text(std::string_view key, std::string& value) override;
    void optional_text(std::string_view key, std::optional<std::string>& value) override;
    // Absent: the default stays and nothing is reported.
    void optional_number(std::string_view key, int& value, FieldRange range, int absent) override;
    void optional_number(std::string_view key, double& value, FieldRange range, double absent) override;

private:
    bool has(std::string_view key) const;

    const nlohmann::json& m_in;
    RecordReader& m_reader;
};

// Writes every field over the keys the record was read with and the game does not know.
// Whole numbers stay whole and other numbers go through json_number.
class FieldWriter final : public FieldVisitor {
public:
    explicit FieldWriter(nlohmann::json& out) : m_out(out) {}
    void number(std::string_view key, int& value, FieldRange range) override;
    void number(std::string_view key, double& value, FieldRange range) override;
    void text(std::string_view key, std::string& value) override;
    void optional_text(std::string_view key, std::optional<std::string>& value) override;
    // Left out while it holds `absent`.
    void optional_number(std::string_view key, int& value, FieldRange range, int absent) override;
    void optional_number(std::string_view key, double& value, FieldRange range, double absent) override;

private:
    nlohmann::json& m_out;
};

template <class R>
R read_fields(const nlohmann::json& in, RecordReader& reader) {
    R record;
    if (!reader.expect_object(in)) {
        return record;
    }
    FieldReader fields(in, reader);
    visit_fields(record, fields);
    record.extra = reader.unknown_keys(in);
    return record;
}

template <class R>
nlohmann::json write_fields(const R& record) {
    nlohmann::json out = record.extra.json();
    FieldWriter fields(out);
    // The writer only reads the fields visit_fields hands it.
    visit_fields(const_cast<R&>(record), fields);
    return out;
}

}  // namespace game
