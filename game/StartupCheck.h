#pragma once

namespace game {

class Mining;

// Checks the player's save tables and logs every finding; the game goes on regardless.
void log_save_table_findings(Mining& hub);

}  // namespace game
