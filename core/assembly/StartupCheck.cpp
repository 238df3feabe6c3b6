#include "core/assembly/StartupCheck.h"

#include "core/Mining.h"

namespace game {

void log_save_table_findings(Mining& hub) {
    // Filled in with the table validator.
    (void)hub;
}

}  // namespace game
