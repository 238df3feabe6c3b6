#pragma once
#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace game {

class AdService;

// One feature's rewarded-video request. A request initialises the ad service (unless told
// not to), makes its tag the video in flight and loads a video. The feature hears only
// results while its request is awaiting one and the tag in flight is its own; the first 200 shows
// the video, 500 and 204 toast and end the wait, 205 grants once and ends the wait. So a late
// or repeated 205 never grants twice. A grant's payout stages the video's count into its
// commit (`VideoResults::stage_count`).
class AdRequest {
public:
    struct Handlers {
        std::function<void()> on_result;    // any result under this tag (re-enable the button)
        std::function<void()> on_reward;    // 205
        std::function<void(int)> on_failed; // 500 or 204, after the toast
    };

    // `owner`: the node the request belongs to; it hears results while both it and this
    // request live.
    AdRequest(AdService& ads, engine::Node& owner, Handlers handlers);

    // `init` false: the shop initialises the service itself when it opens.
    void request(const std::string& tag, bool init = true);
    bool awaiting() const { return m_awaiting; }
    const std::string& tag() const { return m_tag; }
    // Forget an outstanding request (the feature went away or was reset).
    void cancel() { m_awaiting = false; }

private:
    void on_result(int code);

    AdService& m_ads;
    Handlers m_handlers;
    std::string m_tag;
    bool m_awaiting = false;
    engine::ScopedConnection m_hearing;
};

}  // namespace game
