#pragma once
#include "engine/scene/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game {

class InputGuard;
class Tables;
struct HubEvents;

// One-click collect `OneCollection`: harvests every planet at once, then rests until the
// current period of `CollectionTimer` (the type-6 buff, in minutes) ends. Hidden until a
// type-6 buff is bought; once shown it stays for the run.
class OneCollection : public engine::Button {
public:
    static constexpr const char* ready_text = "一键领取";

    OneCollection(HubEvents& events, Tables& tables, const InputGuard& input_guard, engine::ImagePtr picture);
    const char* type_name() const override { return "OneCollection"; }

    bool is_collected() const { return m_collected; }
    engine::Timer* timer() const { return m_timer; }
    engine::Label* label() const { return m_label; }

    void process(double dt) override;
    void draw(engine::Renderer& r) const override;
    void describe(nlohmann::json& out) const override;

private:
    void apply_cooldown_buff();
    void collect();
    void refresh();

    HubEvents& m_events;
    Tables& m_tables;
    const InputGuard& m_input_guard;
    engine::Timer* m_timer = nullptr;
    engine::Label* m_label = nullptr;
    bool m_collected = false;
};

}  // namespace game
