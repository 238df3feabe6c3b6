/*
 * Compares saved tables with their shipped defaults field by field and copies in the default value
 * where the saved one cannot be used. repair_save_tables loads both documents and repair_fields
 * edits the save in memory. The file is written again only if something changed and a copy of the
 * old one was kept. Fields that the default record lacks are left alone.
 */
#include "core/TableRepair.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/SaveStore.h"
#include "core/Tables.h"
#include "core/records/TableInfo.h"
#include "core/records/TableRanges.h"
#include "engine/platform/FileIO.h"

namespace game {

namespace {
enum class Kind { number, text, boolean, list, object, none };

// Whole and fractional numbers are one kind, so a saved 3 matches a default of 3.5. Null ends up
// as none.
Kind kind_of(const nlohmann::json& v) {
    if (v.is_number()) return Kind::number;
    if (v.is_string()) return Kind::text;
    if (v.is_boolean()) return Kind::boolean;
    if (v.is_array()) return Kind::list;
    if (v.is_object()) return Kind::object;
    return Kind::none;
}

const FieldRange* range_of(const std::vector<KeyRange>& ranges, const std::string& key) {
    for (const KeyRange& r : ranges)
        if (r.key == key) return &r.range;
    return nullptr;
}

// The kind is compared before the value is read, so the finite and range tests only ever see a
// number. A null range leaves just the finite test.
bool needs_default(const nlohmann::json& record, const std::string& key, const nlohmann::json& wanted,
                   const FieldRange* range) {
    auto it = record.find(key);
    if (it == record.end()) return true;
    if (kind_of(*it) != kind_of(wanted)) return true;
    if (!it->is_number()) return false;
    const double value = it->get<double>();
    return !std::isfinite(value) || (range && !range->holds(value));
}
}  // namespace

FieldRepair repair_fields(nlohmann::json& save, const nlohmann::json& defaults, const std::vector<KeyRange>& ranges) {
    FieldRepair repair;
    if (!save.is_object() || !defaults.is_object()) return repair;
    auto data = save.find("data");
    auto def = defaults.find("data");
    // An empty default list must stop here too, because def->back() below needs an element.
    if (data == save.end() || !data->is_array() || def == defaults.end() || !def->is_array() || def->empty())
        return repair;
    for (std::size_t i = 0; i < data->size(); ++i) {
        nlohmann::json& record = (*data)[i];
        // With 3 default records and 5 saved ones, saved records 0 to 2 use the default at their
        // own position and records 3 and 4 both use the last.
        const nlohmann::json& model = i < def->size() ? (*def)[i] : def->back();
        if (!record.is_object() || !model.is_object()) continue;
        int fixed = 0;
        for (auto field = model.begin(); field != model.end(); ++field) {
            // Records of earlier versions lack it on purpose: the daily reset stamps them.
            if (field.key() == "game_version" && !record.contains("game_version")) continue;
            if (!needs_default(record, field.key(), field.value(), range_of(ranges, field.key()))) continue;
            record[field.key()] = field.value();
            ++fixed;
        }
        repair.fields += fixed;
        // The comparison adds 1 for a record with any fix and 0 otherwise, however many fields
        // were replaced.
        repair.records += fixed > 0;
    }
    return repair;
}

int repair_save_tables(const Tables& tables, engine::Log& log) {
    int repaired = 0;
    for (const TableInfo& info : table_infos()) {
        const std::string file(info.file_name);
        const std::string save = tables.paths().path_of(file);
        auto doc = tables.store().load_json_file(save);
        auto defaults = tables.store().load_json_file(tables.paths().shipped_path_of(file));
        if (!doc || !defaults) continue;
        const FieldRepair r = repair_fields(*doc, *defaults, table_field_ranges(file));
        if (r.fields == 0) continue;
        const std::string aside = engine::keep_aside(save);
        // An empty name means the old file could not be kept; the save is then not attempted, so
        // the only copy is not overwritten.
        if (aside.empty() || !tables.store().save_json_file(save, *doc)) {
            log.line("save table " + save + ": " + std::to_string(r.fields) +
                           " fields are missing, of the wrong kind or out of range and could not be repaired");
            continue;
        }
        ++repaired;
        log.line("save table " + save + ": " + std::to_string(r.fields) + " fields in " +
                       std::to_string(r.records) + " records were missing, of the wrong kind or out of range; repaired from the default (old file kept as " +
                       aside + ")");
    }
    return repaired;
}

}  // namespace game
