/*
 * Narrows the shared stream of video results to one feature's request. request() notes the tag and
 * the wait, then asks for the load; on_result() reacts only while both still match. A 200 leaves
 * the wait on, because the reward or failure code arrives later.
 */
#include "core/AdRequest.h"

#include "core/AdService.h"

namespace game {

AdRequest::AdRequest(AdService& ads, engine::Node& owner, Handlers handlers) : m_ads(ads), m_handlers(std::move(handlers)) {
    m_hearing = ads.results().connect(owner.life(), [this](int code) { on_result(code); });
}

void AdRequest::request(const std::string& tag, bool init) {
    const engine::AdConfig settings = m_ads.settings();
    if (init) m_ads.init(settings);
    m_tag = tag;
    // Set before load(), so a result raised during that call is already accepted.
    m_awaiting = true;
    m_ads.load(tag, settings);
}

void AdRequest::on_result(int code) {
    if (!m_awaiting || m_ads.tag_in_flight() != m_tag) return;
    if (m_handlers.on_result) m_handlers.on_result();
    switch (code) {
        case 200:
            m_ads.show();
            break;
        case 500:
            m_awaiting = false;
            m_ads.toast("广告加载失败");
            if (m_handlers.on_failed) m_handlers.on_failed(code);
            break;
        case 204:
            m_awaiting = false;
            m_ads.toast("广告播放出错");
            if (m_handlers.on_failed) m_handlers.on_failed(code);
            break;
        case 205:
            // Cleared before the handler runs, so a request() made inside it keeps its new wait.
            m_awaiting = false;
            if (m_handlers.on_reward) m_handlers.on_reward();
            break;
        default:
            break;
    }
}

}  // namespace game
