#pragma once
#include <string>

#include "engine/scene/Signal.h"
#include "engine/sdk/StoreSdk.h"

namespace engine {
class Log;
}

namespace game {

class TablePaths;
class VideoResults;
struct HubEvents;
struct HubServices;
struct RunState;

// The rewarded-video service as the features ask it: set up with the ad settings, asked for
// a video under a reward tag (the run's `ad_reward`, one video in flight at a time), heard
// through the video results.
class AdService {
public:
    AdService(const HubServices& services, const TablePaths& paths, RunState& state, VideoResults& videos,
              HubEvents& events);
    AdService(const AdService&) = delete;

    // The ad settings as they stand now (`ad_settings`), read afresh each time.
    engine::AdConfig settings() const;
    // Sets the service up with the settings (the shop does so when it opens).
    void init() const { init(settings()); }
    void init(const engine::AdConfig& config) const;
    // Makes `tag` the video in flight and loads one for the settings' slot.
    void load(const std::string& tag, const engine::AdConfig& config);
    void show() const;
    const std::string& tag_in_flight() const;
    // 200, 500, 204 or 205, as the features hear them.
    engine::Signal<int>& results() const;
    void toast(const std::string& text) const;

private:
    engine::StoreSdk& m_sdk;
    engine::Log& m_log;
    RunState& m_state;
    VideoResults& m_videos;
    HubEvents& m_events;
    std::string m_user_file;
    std::string m_shipped_file;
    std::string m_device_id;
};

}  // namespace game
