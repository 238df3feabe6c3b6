/*
 * Hands the hub's data folder and log to the save-table check.
 */
#include "game/StartupCheck.h"

#include "core/Mining.h"
#include "core/validate/Validate.h"

namespace game {

void log_save_table_findings(Mining& hub) { log_save_findings(hub.data_dir(), hub.log()); }

}  // namespace game
