#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/Log.h"

namespace game {

// One field that could not be read as the table expects, kept for the validator.
struct ReadIssue {
    std::string table;
    int record = -1;  // -1: the table as a whole
    std::string field;    // empty when the record or table as a whole is wrong
    std::string problem;  // "is not a number"
    std::string fallback; // what the reader used instead, as text: "0"
};

// Reads the fields of one table's records leniently. A field that is missing or of the
// wrong kind keeps the value the record already has (its default) and one line is logged:
//   "planet.json: record 3: field planet_lv is not a number; using 0"
// The reader notes which keys it read, so that unknown_keys() can keep the rest.
class RecordReader {
public:
    RecordReader(std::string table_name, int record_index, engine::Log& log,
                 std::vector<ReadIssue>* issues = nullptr);

    const std::string& table_name() const { return m_table; }
    int record_index() const { return m_index; }
    // Moves on to another record and forgets the keys read so far.
    void set_record_index(int index);

    // False (and one line logged) when the record is not a JSON object.
    bool expect_object(const nlohmann::json& record);

    void read(const nlohmann::json& record, const std::string& key, int& out);
    void read(const nlohmann::json& record, const std::string& key, long long& out);
    void read(const nlohmann::json& record, const std::string& key, double& out);
    void read(const nlohmann::json& record, const std::string& key, std::string& out);
    // A text that may be absent: absence is not reported, a wrong kind is.
    void read(const nlohmann::json& record, const std::string& key, std::optional<std::string>& out);

    // The keys of the record that no read() asked for, as an object. Call once per record,
    // after its reads.
    nlohmann::json unknown_keys(const nlohmann::json& record) const;

    // Logs "<table>: record <i>: field <field> <problem>; using <fallback>" and keeps it as
    // an issue. A negative record index leaves the record out, an empty field the field.
    void report(const std::string& field, const std::string& problem, const std::string& fallback);

private:
    template <class Int>
    void read_whole(const nlohmann::json& record, const std::string& key, Int& out);
    const nlohmann::json* find(const nlohmann::json& record, const std::string& key, const std::string& shown_default);

    std::string m_table;
    int m_index;
    engine::Log& m_log;
    std::vector<ReadIssue>* m_issues;
    std::set<std::string> m_read_keys;
};

// Reads one record of type R; each record type defines its specialisation.
template <class R>
R read_record(const nlohmann::json& in, RecordReader& reader);

}  // namespace game
