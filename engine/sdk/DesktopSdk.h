#pragma once
#include "engine/sdk/StoreSdk.h"

namespace engine {

// The desktop stand-in: always logged in, every age check passes, and a rewarded video is
// a short simulated showing (`video_playing`, `video_time_left` for an overlay) that then
// pays. STARHIVE_AD_RESULT=500 or 204 makes loads or showings fail, to see those paths.
class DesktopSdk final : public StoreSdk {
public:
    explicit DesktopSdk(double video_seconds = 5.0);

    bool is_logged_in() override { return true; }
    void start_login() override { m_pending_login = true; }
    void quick_age_check() override { m_pending_age = true; }
    void init_ad(const AdConfig&) override {}
    void load_rewarded_video(long long slot_id, const std::string& reward_name, const std::string& extra,
                             const std::string& user_id) override;
    void show_rewarded_video() override;
    void update(double dt) override;

    bool showing_video() const override { return m_video_left > 0; }
    double video_time_left() const override { return m_video_left; }
    double video_length() const { return m_video_seconds; }
    // 0: behave normally; 500 or 204: fail loads or showings with that code.
    void set_forced_result(int code) { m_forced = code; }

private:
    double m_video_seconds;
    double m_video_left = 0;
    bool m_pending_login = false, m_pending_age = false, m_pending_load = false, m_loaded = false;
    int m_forced = 0;
};

}  // namespace engine
