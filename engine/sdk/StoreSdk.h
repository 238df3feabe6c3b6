#pragma once
#include <string>

#include "engine/scene/Signal.h"

namespace engine {

struct AdConfig {
    long long media_id = 0;
    std::string media_name;
    std::string media_key;
    long long slot_id = 0;
};

// The store platform: account login, a quick age check and rewarded video. Every answer
// arrives later through one of the result signals, on the main thread.
class StoreSdk {
public:
    virtual ~StoreSdk() = default;

    virtual bool is_logged_in() = 0;
    virtual void start_login() = 0;
    virtual void quick_age_check() = 0;

    virtual void init_ad(const AdConfig& config) = 0;
    virtual void load_rewarded_video(long long slot_id, const std::string& reward_name,
                                     const std::string& extra, const std::string& user_id) = 0;
    virtual void show_rewarded_video() = 0;

    // Called once a frame; a stand-in answers from here.
    virtual void update(double dt) {}
    // A stand-in that plays its own simulated video says so here, for an overlay to show it.
    virtual bool showing_video() const { return false; }
    virtual double video_time_left() const { return 0; }

    Signal<int, std::string> login_result;   // code, payload
    Signal<int> age_check_result;            // 500 admitted, 1030 minor, others failed
    Signal<int> ad_result;                   // 200 loaded, 500 load failed, 204 playback error, 205 rewarded
    // Told of every load request (the driver logs ad requests by tag).
    Signal<std::string> ad_requested;
};

}  // namespace engine
