#pragma once
#include "engine/sdk/StoreSdk.h"

namespace engine {

// Answers nothing by itself: a script delivers every result (the headless driver, tests).
class ScriptedSdk final : public StoreSdk {
public:
    bool logged_in = false;
    int login_requests = 0, age_checks = 0, ad_inits = 0, ad_loads = 0, ad_shows = 0;
    std::string last_reward_name;
    AdConfig last_ad_config;
    long long last_slot_id = 0;

    bool is_logged_in() override { return logged_in; }
    void start_login() override { ++login_requests; }
    void quick_age_check() override { ++age_checks; }
    void init_ad(const AdConfig& config) override {
        ++ad_inits;
        last_ad_config = config;
    }
    void load_rewarded_video(long long slot_id, const std::string& reward_name, const std::string&,
                             const std::string&) override {
        ++ad_loads;
        last_slot_id = slot_id;
        last_reward_name = reward_name;
        ad_requested.emit(reward_name);
    }
    void show_rewarded_video() override { ++ad_shows; }
};

}  // namespace engine
