/*
 * Builds the login page and drives it from a press to the main scene through callbacks. On Android
 * a press starts a login or goes straight to the age check, and a successful login leads to that
 * same check; the answer either admits the player or gives the button back. Admission prepares the
 * save in a fixed order, then a coroutine runs the loading bar and swaps the scenes. Once
 * m_admitted is set, later presses and answers are ignored.
 */
#include "core/LoginScreen.h"

#include "art/ArtSet.h"
#include "core/DailyReset.h"
#include "core/Ledger.h"
#include "core/SaveSeeding.h"
#include "core/UiStyle.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/sdk/StoreSdk.h"

namespace game {

LoginScreen::LoginScreen(const LoginParts& parts, SceneFactory make_main_scene, std::function<void()> after_seeding)
    : engine::Control("LoginScreen", {750, 1334}),
      m_parts(parts),
      m_make_main_scene(std::move(make_main_scene)),
      m_after_seeding(std::move(after_seeding)) {
    mouse_filter = MouseFilter::Stop;
    auto* title = add<engine::Label>("Title", "星巢", 140);
    title->set_rect({0, 300, 750, 200});
    title->style.align = engine::TextAlign::Center;
    title->style.bold = true;
    title->style.color = engine::Color(0x9f, 0xef, 0xff);
    title->style.outline = engine::Color(10, 40, 90, 255);
    auto* subtitle = add<engine::Label>("Subtitle", "虫群之主 · 征服星海", 40);
    subtitle->set_rect({0, 500, 750, 70});
    subtitle->style.align = engine::TextAlign::Center;
    subtitle->style.color = engine::Color(200, 220, 255, 220);

    m_button = add<engine::Button>("LoginButton", "进入游戏", engine::Vec2{360, 110});
    m_button->position = {195, 900};
    style_accent_button(*m_button, parts.art);
    m_button->text_style.size = 42;
    m_button->pressed.connect(life(), [this] { on_login_pressed(); });

    m_tip = add<engine::Label>("Tip", "", 34);
    m_tip->set_rect({0, 1040, 750, 60});
    m_tip->style.align = engine::TextAlign::Center;
    m_tip->style.color = engine::Color(255, 226, 140);

    m_bar = add<engine::ProgressBar>("LoadingBar", engine::Vec2{520, 34});
    m_bar->position = {115, 1130};
    m_bar->visible = false;
    m_bar->show_percent = false;

    // Tied to this screen's life, so an answer that comes after the screen is freed finds no
    // listener.
    parts.sdk.login_result.connect(life(), [this](int code, std::string) { on_login_result(code); });
    parts.sdk.age_check_result.connect(life(), [this](int code) { on_age_check_result(code); });
}

void LoginScreen::draw(engine::Renderer& r) const {
    if (auto bg = m_parts.art.backgrounds.frame("main", 0)) r.image(*bg, global_rect());
    else r.fill_rect(global_rect(), engine::Color(6, 10, 30));
}

void LoginScreen::on_login_pressed() {
    // A disabled button means an answer is pending, so a direct call cannot start a second
    // request.
    if (m_admitted || m_button->is_disabled()) return;
    if (m_parts.os_name == "Android") {
        // The last failure no longer stands while the new answer is awaited.
        show_tip("");
        // Disabled before the SDK is called: if the answer came during the call, disabling
        // afterwards would undo the handler's re-enabling and leave the player stuck.
        m_button->set_disabled(true);
        if (m_parts.sdk.is_logged_in()) m_parts.sdk.quick_age_check();
        else m_parts.sdk.start_login();
        return;
    }
    // Feeds in the admitting code, so both platforms enter through the same handler.
    on_age_check_result(500);
}

void LoginScreen::on_login_result(int code) {
    if (m_admitted) return;
    if (code == 200) {
        show_tip("登录成功");
        // Stays disabled: the age check's answer is pending.
        m_button->set_disabled(true);
        m_parts.sdk.quick_age_check();
    } else {
        m_button->set_disabled(false);
        show_tip("登录失败");
    }
}

void LoginScreen::on_age_check_result(int code) {
    if (m_admitted) return;
    if (code == 500) {
        admit();
        return;
    }
    show_tip(code == 1030 ? "未成年玩家当前无法进行游戏" : "实名认证失败");
    // Must follow show_tip, which clears the flag for every tip it shows.
    m_failure_shown = true;
    // Whatever came before, the player may try again.
    m_button->set_disabled(false);
}

void LoginScreen::show_tip(const std::string& text) {
    m_tip->text = text;
    m_failure_shown = false;
    // A short pop that replays for every tip.
    m_tip->kill_tweens();
    m_tip->position.y = 1060;
    m_tip->opacity = 0;
    auto* t = m_tip->create_tween();
    t->property(m_tip, engine::Tween::Property::Position, engine::Vec2{0, 1040}, 0.25, engine::Ease::BackOut)
        .parallel()
        .property(m_tip, engine::Tween::Property::Opacity, 1.0, 0.2);
}

void LoginScreen::admit() {
    // Set before anything else, so an SDK answer arriving during the steps below cannot admit
    // twice and seed or load again.
    m_admitted = true;
    // An answer that admits without a new press must not load under an earlier refusal.
    if (m_failure_shown) show_tip("");
    m_button->set_disabled(true);
    // Seeding comes first because the reset and the rounding work on the tables it fills.
    seed_save_tables(m_parts.seeding);
    if (m_after_seeding) m_after_seeding();
    daily_reset(m_parts.seeding.tables, m_parts.ledger, m_parts.clock.now(), VersionStamp::Stamp);
    m_parts.ledger.round_counted_balances();
    start(load_and_enter());
}

// The bar follows a timer, not real work: the save is ready before this starts, and the main scene
// is made after the bar is full.
engine::Task LoginScreen::load_and_enter() {
    m_button->visible = false;
    m_bar->visible = true;
    m_bar->value = 0;
    auto* t = create_tween();
    t->value(0, 100, loading_seconds, [this](double v) { m_bar->value = v; });
    co_await engine::next(t->finished);
    engine::Node* parent = this->parent();
    // The new scene joins the parent before this screen asks to be freed, so one of them is there
    // throughout. Without a parent or a factory, the screen just goes.
    if (parent && m_make_main_scene) parent->add_child(m_make_main_scene());
    queue_free();
}

}  // namespace game
