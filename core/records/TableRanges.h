#pragma once
#include <string_view>
#include <vector>

#include "core/records/Fields.h"

namespace game {

// The number fields of one table ("ore.json") that have a range, from its record's field
// list; none for a name that is no table.
std::vector<KeyRange> table_field_ranges(std::string_view file_name);

}  // namespace game
