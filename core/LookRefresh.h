#pragma once

namespace engine { class Log; }

namespace game {

class Tables;

// Fields that only say how a record looks: a planet's sphere and ground, an event's icon, a
// star's name on the map. A save keeps what the version that wrote it shipped, so an old
// player would see an earlier look; at load they follow the shipped tables, record by record
// (matched by id where the table has one). Players never change these fields. Each table
// that changed is written once and logged in one line. Returns how many were written.
int refresh_looks(Tables& tables, engine::Log& log);

}  // namespace game
