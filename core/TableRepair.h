#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/records/Fields.h"

namespace engine {
class Log;
}

namespace game {

class Tables;

// What repair_fields changed in one table.
struct FieldRepair {
    int fields = 0;   // fields replaced by the default's value
    int records = 0;  // records that had at least one
};

// Gives every record of `save` each field of its default record (the one at the same
// position, or the last default record for records the game appended) that is missing,
// of another kind (number, text, list ...), a number that is not finite or a number
// outside its range in `ranges`. Only the "data" arrays of two table documents are touched.
FieldRepair repair_fields(nlohmann::json& save, const nlohmann::json& defaults,
                          const std::vector<KeyRange>& ranges = {});

// At start, after seeding: repairs every save table's fields from its default table. A
// table that needed it is kept aside as it was, written repaired, and logged in one line.
// Returns how many tables were repaired.
int repair_save_tables(const Tables& tables, engine::Log& log);

}  // namespace game
