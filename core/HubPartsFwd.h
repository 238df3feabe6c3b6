#pragma once
// The hub's parts by name, for the headers that list which of them a subsystem's screens take.
namespace engine {
class Clock;
class Log;
class Random;
class StoreSdk;
}

namespace game {

class AdService;
class Backups;
class Ledger;
class Preferences;
class SoundManager;
class Tables;
class VideoResults;
struct ArtSet;
struct HubEvents;
struct RunState;

}  // namespace game
