#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "growth/GuideArt.h"
#include "growth/GuideLessons.h"

namespace engine {
class Log;
class Label;
class RichText;
}

namespace game {

class Ledger;
class SoundManager;
struct ArtSet;
class GuidePointer;

// The new-player guide `NewGuide`: seven lessons typed out one after another in the guide
// box `MainGuide`, five of them with the pointer `CurTip` on a part of the main menu.
// Shown only to a player who has never left the game (`exit_time` 0 or less, read once at
// creation). `NextTip`, or a press anywhere on the overlay, goes to the next step; the
// press after the seventh lesson closes the guide, as does `CloseGuideButton` at any step.
// A press while a lesson is still typing shows the rest of it at once.
class NewGuide : public engine::Control {
public:
    static constexpr int lesson_count = 7;
    // Where a lesson's pointer goes: the target's place in design space, or nothing when
    // the main screen has no such place (for the mining lesson: no built mine on show).
    using TargetLocator = std::function<std::optional<engine::Rect>(GuideTarget)>;

    NewGuide(Ledger& ledger, const ArtSet& art, SoundManager& sound, engine::Log& log);
    const char* type_name() const override { return "NewGuide"; }

    int step() const { return m_step; }
    bool is_typing() const { return m_typing; }
    bool is_closed() const { return m_closed; }
    // Handed over by the assembly once the menu exists.
    void set_target_locator(TargetLocator locate) { m_locate = std::move(locate); }
    // Adds one to the step and presents it; past the last lesson the guide closes.
    void next();
    void close();

    void process(double dt) override;
    void describe(nlohmann::json& out) const override;

private:
    void build();
    void build_box();
    void present(int step);
    void finish_typing();
    void on_blank_press();
    // The point a lesson's pointer goes to, in design space.
    engine::Vec2 target_point(GuideTarget target);
    void move_box_to(double y);

    const ArtSet& m_looks;
    SoundManager& m_sound;
    engine::Log& m_log;
    GuideArt m_art;
    int m_step = 1;
    bool m_closed = false;
    bool m_typing = false;
    double m_typing_elapsed = 0;
    double m_typing_seconds = 0;
    double m_blink = 0;
    TargetLocator m_locate;
    bool m_missing_logged = false;

    engine::Button* m_shadow = nullptr;
    engine::Panel* m_box = nullptr;
    engine::RichText* m_content = nullptr;
    engine::Button* m_next = nullptr;
    engine::Label* m_next_label = nullptr;
    engine::Button* m_close = nullptr;
    GuidePointer* m_pointer = nullptr;
};

}  // namespace game
