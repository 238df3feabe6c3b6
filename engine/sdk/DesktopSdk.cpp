/*
 * Simulates a store's login, age check and rewarded videos. Requests set a flag or a countdown,
 * which update() turns into result signals, so it must run between loading and showing a video and
 * until the showing ends.
 */
#include "engine/sdk/DesktopSdk.h"

#include <cstdlib>

namespace engine {

DesktopSdk::DesktopSdk(double video_seconds) : m_video_seconds(video_seconds) {
    if (const char* forced = std::getenv("STARHIVE_AD_RESULT")) m_forced = std::atoi(forced);
}

void DesktopSdk::load_rewarded_video(long long, const std::string& reward_name, const std::string&,
                                     const std::string&) {
    ad_requested.emit(reward_name);
    m_pending_load = true;
}

void DesktopSdk::show_rewarded_video() {
    // Each successful load pays for one showing; without one the call does nothing.
    if (!m_loaded) return;
    m_loaded = false;
    m_video_left = m_video_seconds;
}

void DesktopSdk::update(double dt) {
    // Answers come a frame later, never inside the request, as a real SDK's would.
    if (m_pending_login) { m_pending_login = false; login_result.emit(200, "{}"); }
    if (m_pending_age) { m_pending_age = false; age_check_result.emit(500); }
    if (m_pending_load) {
        // Cleared before the signal, so a listener can request another load from inside it.
        m_pending_load = false;
        if (m_forced == 500) {
            ad_result.emit(500);
        } else {
            m_loaded = true;
            ad_result.emit(200);
        }
    }
    if (m_video_left > 0) {
        m_video_left -= dt;
        if (m_video_left <= 0) {
            m_video_left = 0;
            ad_result.emit(m_forced == 204 ? 204 : 205);
        }
    }
}

}  // namespace engine
