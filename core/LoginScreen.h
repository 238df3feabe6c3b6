#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/SaveSeeding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace engine {
class Clock;
class StoreSdk;
}

namespace game {

class Ledger;
struct ArtSet;

// What the login screen signs in through, seeds and resets the save with, and looks like.
struct LoginParts {
    engine::StoreSdk& sdk;
    SeedingParts seeding;
    Ledger& ledger;
    engine::Clock& clock;
    const ArtSet& art;
    std::string os_name;
};

// The first screen. On Android the player signs in and passes the age check through the
// store SDK; elsewhere a press admits at once. Admission happens once: it seeds the save
// tables, runs the daily reset, fills the loading bar over 2 s, then puts the main scene
// beside this screen and frees this screen.
class LoginScreen : public engine::Control {
public:
    static constexpr double loading_seconds = 2.0;
    using SceneFactory = std::function<std::unique_ptr<engine::Node>()>;

    LoginScreen(const LoginParts& parts, SceneFactory make_main_scene, std::function<void()> after_seeding = {});
    const char* type_name() const override { return "LoginScreen"; }

    void on_login_pressed();
    void on_login_result(int code);
    void on_age_check_result(int code);
    bool admitted() const { return m_admitted; }
    void draw(engine::Renderer& r) const override;

private:
    void show_tip(const std::string& text);
    void admit();
    engine::Task load_and_enter();

    LoginParts m_parts;
    SceneFactory m_make_main_scene;
    std::function<void()> m_after_seeding;
    engine::Button* m_button;
    engine::Label* m_tip;
    engine::ProgressBar* m_bar;
    bool m_admitted = false;
    bool m_failure_shown = false;  // the tip says the age check failed
};

}  // namespace game
