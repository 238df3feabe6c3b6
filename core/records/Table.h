#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/records/RecordReader.h"
#include "engine/platform/Log.h"

namespace game {

// Reads doc["data"] into records. A document without a "data" array gives no records and
// one logged line; a bad record or field gives its defaults and a logged line (RecordReader).
template <class R>
std::vector<R> read_table(const nlohmann::json& doc, const std::string& table_name, engine::Log& log,
                          std::vector<ReadIssue>* issues = nullptr) {
    std::vector<R> records;
    RecordReader reader(table_name, -1, log, issues);
    const nlohmann::json* data = nullptr;
    if (doc.is_object()) {
        auto it = doc.find("data");
        if (it != doc.end() && it->is_array()) {
            data = &*it;
        }
    }
    if (!data) {
        reader.report("", "has no \"data\" array", "no records");
        return records;
    }
    records.reserve(data->size());
    for (std::size_t i = 0; i < data->size(); ++i) {
        reader.set_record_index(static_cast<int>(i));
        records.push_back(read_record<R>((*data)[i], reader));
    }
    return records;
}

// The table envelope {"data": [...]}.
template <class R>
nlohmann::json write_table(const std::vector<R>& records) {
    nlohmann::json data = nlohmann::json::array();
    for (const R& record : records) {
        data.push_back(to_json(record));
    }
    return nlohmann::json{{"data", std::move(data)}};
}

}  // namespace game
