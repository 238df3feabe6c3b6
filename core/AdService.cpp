/*
 * Passes the features' ad calls to the store SDK and keeps the tag of the current video in the
 * shared run state. A second load() replaces that tag, after which an AdRequest waiting under a
 * different one ignores the results. Results return through the video results' signal, and toasts
 * leave through the hub events.
 */
#include "core/AdService.h"

#include "core/AdSettings.h"
#include "core/HubEvents.h"
#include "core/HubServices.h"
#include "core/RunState.h"
#include "core/TablePaths.h"
#include "core/VideoResults.h"

namespace game {

namespace {
constexpr const char* file_name = "ad_service.json";
}

AdService::AdService(const HubServices& services, const TablePaths& paths, RunState& state, VideoResults& videos,
                     HubEvents& events)
    : m_sdk(services.sdk),
      m_log(services.log),
      m_state(state),
      m_videos(videos),
      m_events(events),
      m_user_file(paths.path_of(file_name)),
      m_shipped_file(services.resource_dir + "/config/" + file_name),
      m_device_id(services.device_id) {}

engine::AdConfig AdService::settings() const { return ad_settings(m_user_file, m_shipped_file, m_log); }

void AdService::init(const engine::AdConfig& config) const { m_sdk.init_ad(config); }

void AdService::load(const std::string& tag, const engine::AdConfig& config) {
    // Stored before the SDK call, so a result raised during it is matched against the new tag.
    m_state.ad_reward = tag;
    m_sdk.load_rewarded_video(config.slot_id, tag, "", m_device_id);
}

void AdService::show() const { m_sdk.show_rewarded_video(); }

const std::string& AdService::tag_in_flight() const { return m_state.ad_reward; }

engine::Signal<int>& AdService::results() const { return m_videos.result; }

void AdService::toast(const std::string& text) const { m_events.toast.emit(text); }

}  // namespace game
