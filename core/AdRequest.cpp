#include "core/AdRequest.h"

#include "core/AdSettings.h"
#include "core/Mining.h"
#include "engine/sdk/StoreSdk.h"

namespace game {

AdRequest::AdRequest(Mining& hub, engine::Node& owner, Handlers handlers) : m_hub(hub), m_handlers(std::move(handlers)) {
    m_hearing = hub.videos.result.connect(owner.life(), [this](int code) { on_result(code); });
}

void AdRequest::init_service(Mining& hub) { hub.sdk().init_ad(ad_settings(hub)); }

void AdRequest::request(const std::string& tag, bool init) {
    const engine::AdConfig settings = ad_settings(m_hub);
    if (init) m_hub.sdk().init_ad(settings);
    m_tag = tag;
    m_awaiting = true;
    m_hub.ad_reward = tag;
    m_hub.sdk().load_rewarded_video(settings.slot_id, tag, "", m_hub.device_id());
}

void AdRequest::on_result(int code) {
    if (!m_awaiting || m_hub.ad_reward != m_tag) return;
    if (m_handlers.on_result) m_handlers.on_result();
    switch (code) {
        case 200:
            m_hub.sdk().show_rewarded_video();
            break;
        case 500:
            m_awaiting = false;
            m_hub.events.toast.emit("广告加载失败");
            if (m_handlers.on_failed) m_handlers.on_failed(code);
            break;
        case 204:
            m_awaiting = false;
            m_hub.events.toast.emit("广告播放出错");
            if (m_handlers.on_failed) m_handlers.on_failed(code);
            break;
        case 205:
            m_awaiting = false;
            if (m_handlers.on_reward) m_handlers.on_reward();
            break;
        default:
            break;
    }
}

}  // namespace game
