/*
 * Plays the new-player lessons over a dimmed screen with a text box and a pointer. present() loads
 * a lesson and starts the typing, process() reveals the text by elapsed time, and finish_typing()
 * ends it, either when the time is up or when the player presses early. The next button appears
 * only then, and next() presents the following step until the last is passed and close() runs.
 * m_typing and m_closed decide what a press or a frame does. Closing only hides the control, so
 * its step and state can still be read.
 */
#include "growth/NewGuide.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Ledger.h"
#include "core/SoundManager.h"
#include "core/UiStyle.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextureRect.h"
#include "growth/GuidePointer.h"

namespace game {

namespace {
constexpr engine::Vec2 screen{750, 1334};
constexpr engine::Vec2 box_size{690, 236};
constexpr double box_x = (screen.x - box_size.x) / 2;
// Holds only until a lesson moves the box: lessons without a target, other than the last, leave it
// where it is.
constexpr double box_start_y = 430;
constexpr double box_middle_y = (screen.y - box_size.y) / 2;
// The box's top stands this far above the pointer, so the pointer stays in sight below it.
constexpr double box_above_pointer = 300;
constexpr double box_move_seconds = 0.25;
// Where the home planet's first mine stands (bottom left): the mining lesson points there
// when the main screen shows no built mine to point at.
constexpr engine::Vec2 mining_spot{130, 854};
// 300 above that spot the box would hide the first planet's built mine (bottom left, its name
// from y 765): the mining lesson's box stands above it instead.
constexpr double mining_box_y = 765 - box_size.y - 19;
constexpr const char* next_text = "点击继续";
constexpr const char* last_next_text = "点击空白位置关闭";

}  // namespace

NewGuide::NewGuide(Ledger& ledger, const ArtSet& art, SoundManager& sound, engine::Log& log)
    : engine::Control("NewGuide", screen), m_looks(art), m_sound(sound), m_log(log), m_art(paint_guide_art()) {
    // Over the menu and the currency bar, under the toast and the reward banner.
    canvas_layer = 25;
    build();
    if (ledger.player().exit_time <= 0) {
        // This runs inside the constructor, before a target locator can be set, so a first lesson
        // with a target would get target_point()'s fallback.
        present(1);
    } else {
        // The widgets were built all the same, so the member pointers are set; m_closed keeps
        // process() and next() from touching them.
        visible = false;
        m_closed = true;
    }
}

void NewGuide::build() {
    auto* dim = add<engine::Panel>("GuideDim", screen, engine::Color(2, 6, 20, 140));
    dim->radius = 0;
    dim->edge = engine::Color(0, 0, 0, 0);
    // Spans the whole screen to take the presses that advance the guide from outside the box.
    m_shadow = add<engine::Button>("GuideShadow", "", screen);
    m_shadow->skin.flat = true;
    m_shadow->focusable = false;
    m_shadow->pressed.connect(life(), [this] { on_blank_press(); });

    m_pointer = add<GuidePointer>(m_art.ring, m_art.finger);
    m_pointer->visible = false;
    build_box();
}

void NewGuide::build_box() {
    m_box = add<engine::Panel>("MainGuide", box_size);
    style_panel(*m_box);
    m_box->fill = engine::Color(16, 30, 70);
    m_box->edge = palette::accent.with_alpha(170);
    m_box->edge_width = 3;
    m_box->radius = 28;
    m_box->position = {box_x, box_start_y};

    auto* halo = m_box->add<engine::Panel>("SeerHalo", engine::Vec2{150, 150}, engine::Color(40, 90, 70, 220));
    // Halo, portrait and name tag share one vertical axis at x = 89: 14 + 75, 1 + 88 and 21 + 68.
    // Move them together.
    halo->position = {14, -44};
    halo->radius = 75;
    halo->edge = engine::Color(0xd8, 0xff, 0x7a, 180);
    halo->edge_width = 3;
    auto* seer = m_box->add<engine::TextureRect>("GuideSeer", m_art.seer, engine::Vec2{176, 176});
    seer->position = {1, -62};
    auto* tag = m_box->add<engine::Panel>("SeerTag", engine::Vec2{136, 40}, engine::Color(60, 120, 50, 240));
    tag->position = {21, 118};
    tag->radius = 20;
    tag->edge = engine::Color(0xd8, 0xff, 0x7a, 200);
    auto* tag_label = tag->add<engine::Label>("SeerName", "虫巢先知", 24);
    tag_label->set_rect({0, 0, 136, 40});
    tag_label->style.align = engine::TextAlign::Center;
    tag_label->style.bold = true;

    m_content = m_box->add<engine::RichText>("GuideContent", "", 28);
    // Starts right of the portrait, which ends at x 177, and ends at y 180, just above the next
    // button at 184.
    m_content->set_rect({180, 30, box_size.x - 200, 150});
    m_content->style.color = palette::text;
    m_content->line_spacing = 1.4;

    m_next = m_box->add<engine::Button>("NextTip", "", engine::Vec2{250, 44});
    m_next->position = {box_size.x - 262, box_size.y - 52};
    m_next->skin.flat = true;
    // Goes straight to next() because this button is hidden while a lesson types.
    m_next->pressed.connect(life(), [this] { next(); });
    m_next_label = m_next->add<engine::Label>("NextLabel", next_text, 24);
    m_next_label->set_rect({0, 0, 250, 44});
    m_next_label->style.align = engine::TextAlign::Right;
    m_next_label->style.color = palette::accent;
    m_next_label->style.bold = true;

    m_close = m_box->add<engine::Button>("CloseGuideButton", "跳过", engine::Vec2{112, 50});
    on_back = [this] { m_close->activate(); };
    m_close->position = {box_size.x - 124, -25};
    style_plain_button(*m_close, m_looks);
    m_close->text_style.size = 24;
    m_close->pressed.connect(life(), [this] { close(); });
}

engine::Vec2 NewGuide::target_point(GuideTarget target) {
    // An unset locator counts the same as a target that has no place.
    const std::optional<engine::Rect> place = m_locate ? m_locate(target) : std::nullopt;
    if (place) return place->center();
    if (target == GuideTarget::Mining) return mining_spot;
    // Logged once per guide, however many lessons miss their target. The mining lesson has
    // returned by now, since having no built mine is an expected case.
    if (!std::exchange(m_missing_logged, true))
        m_log.line("new-player guide: a lesson's target is not on the main screen; pointing at the centre");
    return {screen.x / 2, screen.y / 2};
}

void NewGuide::move_box_to(double y) {
    // A quick press can start a new move before the last has ended; without this, two tweens would
    // drive the same position.
    m_box->kill_tweens();
    m_box->create_tween()->property(m_box, engine::Tween::Property::Position, engine::Vec2{box_x, y}, box_move_seconds,
                                    engine::Ease::QuadOut);
}

void NewGuide::present(int step) {
    m_step = step;
    // Steps count from 1 and the lesson list from 0, so this check must come before the lookup.
    // Passing the last lesson leaves m_step at 8.
    if (step > lesson_count) {
        close();
        return;
    }
    const GuideLesson& lesson = guide_lessons()[static_cast<std::size_t>(step - 1)];
    m_next->visible = false;
    // Zeroed before the new text goes in, so the lesson does not appear whole before process()
    // starts revealing it.
    m_content->visible_characters = 0;
    if (lesson.target != GuideTarget::None) {
        const engine::Vec2 at = target_point(lesson.target);
        m_pointer->aim(at, screen);
        // A target at y 800 puts the box's top at 500; one at y 200 would give -100, which is held
        // at 0.
        move_box_to(lesson.target == GuideTarget::Mining ? mining_box_y : std::max(0.0, at.y - box_above_pointer));
        m_pointer->visible = true;
        m_pointer->play_highlight();
    } else if (step == lesson_count) {
        m_pointer->visible = false;
        m_pointer->stop_highlight();
        move_box_to(box_middle_y);
    }
    m_content->set_bbcode(lesson.text);
    m_sound.play_sfx("InputText");
    m_typing = true;
    m_typing_elapsed = 0;
    m_typing_seconds = lesson.typing_seconds;
}

// Reached from process() when the time is up and from a blank press; the guard makes a second call
// harmless.
void NewGuide::finish_typing() {
    if (!m_typing) return;
    m_typing = false;
    // -1 lifts the limit, so the whole text shows whatever its length.
    m_content->visible_characters = -1;
    m_sound.stop_sfx("InputText");
    if (m_step == lesson_count) {
        m_next_label->text = last_next_text;
        m_close->visible = false;
    }
    m_next->visible = true;
    // Restarts the pulse at its brightest, as cos(0) gives an opacity of 1.
    m_blink = 0;
}

void NewGuide::on_blank_press() {
    if (m_typing) finish_typing();
    else next();
}

void NewGuide::next() {
    if (m_closed) return;
    present(m_step + 1);
}

// The typing sound is stopped here too, because closing in mid-lesson bypasses finish_typing().
void NewGuide::close() {
    if (m_closed) return;
    if (m_typing) {
        m_typing = false;
        m_sound.stop_sfx("InputText");
    }
    m_closed = true;
    m_pointer->stop_highlight();
    visible = false;
}

void NewGuide::process(double dt) {
    if (m_closed) return;
    if (m_typing) {
        m_typing_elapsed += dt;
        const int total = m_content->total_characters();
        // Tested before the division below, so a typing time of 0 shows the text at once instead
        // of dividing by zero.
        if (m_typing_elapsed >= m_typing_seconds) {
            finish_typing();
        } else {
            // With 40 characters over 2 seconds, 0.5 seconds in shows 10.
            m_content->visible_characters = static_cast<int>(std::floor(total * m_typing_elapsed / m_typing_seconds));
        }
    } else if (m_next->visible) {
        m_blink += dt;
        // Swings between 0.2 and 1.0, about once every 1.6 seconds.
        m_next_label->opacity = 0.6 + 0.4 * std::cos(m_blink * 4);
    }
}

void NewGuide::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    out["value"] = m_step;
    out["typing"] = m_typing;
    out["closed"] = m_closed;
}

}  // namespace game
