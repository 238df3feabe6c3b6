#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "core/AdRequest.h"
#include "core/InputGuard.h"
#include "core/records/Planet.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Task.h"
#include "engine/ui/Control.h"
#include "explore/ExploreLayout.h"
#include "explore/ExploreParts.h"

namespace game {

class TableCommit;

// The exploration screen, made by the main menu on each visit and removed when left. Each
// exploration spends an explore point and rolls a planet or an event; the outcome is drawn
// and saved at once, and shown when the roll animation is over. An event not yet answered
// is shown again when the screen opens. A found planet can be taken
// for gas (`TakePlanet`) or, at the planet limit, put in place of a held one (`ReplacePlanet`,
// `ReplaceSelect`, `EnsureReplace`); an event is answered by `Choice1`..`Choice3`.
class ExploreScreen : public engine::Control {
public:
    // Announces a planet just taken and adds its view to the main scene, with the other
    // views; false when it could not. Handed over by the assembly.
    using AddPlanetView = std::function<bool(const Planet&)>;
    // Star coins per second the built mines of a held planet earn now, buffs included.
    using PlanetOutput = std::function<double(int planet_id)>;

    static constexpr double slide_seconds = 0.2;
    static constexpr double quick_slide_seconds = 0.1;
    static constexpr double type_seconds = 2.0;
    static constexpr double galaxy_radians_per_second = 0.07;
    static constexpr double base_planet_rate = 0.17;
    static constexpr const char* insight_tag = "洞察矿物";

    // Without `planet_output` a warning counts the mines' output before buffs.
    ExploreScreen(const ExploreParts& parts, AddPlanetView add_planet_view, PlanetOutput planet_output = {});
    const char* type_name() const override { return "ExploreScreen"; }

    // The explore and explore-again buttons' action.
    void explore();
    // Back to the mines: the return button, and the end of a take or a replacement.
    void close();

    double planet_rate() const { return m_planet_rate; }
    double reward_factor() const { return m_reward_factor; }
    bool is_rolling() const { return m_phase == Phase::Rolling || m_phase == Phase::RollingAgain || m_phase == Phase::RevealingResult; }
    const std::optional<Planet>& drawn_planet() const { return m_planet; }
    std::optional<std::size_t> drawn_event() const { return m_event; }
    const ExploreWidgets& widgets() const { return m_w; }

    void process(double dt) override;
    void on_enter_tree() override;
    bool clip_rect(engine::Rect& out) const override;
    void describe(nlohmann::json& out) const override;

private:
    // Where the screen stands between its buttons and its result card.
    enum class Phase {
        Choosing,         // the explore and return buttons up, the galaxy turning
        Rolling,          // the buttons away and the roll playing, the galaxy still turning
        RollingAgain,     // a roll from the result card: the galaxy stays still
        RevealingResult,  // the result card sliding in
        ShowingResult,    // the result card up
        ClosingResult,    // the result card sliding away, the buttons coming back
        Closed,           // left; gone at the end of the frame
    };
    // Every change of phase but the one to Closed, which nothing leaves.
    void set_phase(Phase next);
    bool galaxy_turns() const { return m_phase == Phase::Choosing || m_phase == Phase::Rolling; }
    // A roll can start, and the result card can be closed (when it is up).
    bool is_settled() const { return m_phase == Phase::Choosing || m_phase == Phase::ShowingResult; }
    // The result's own buttons act: no roll is under way and the screen is still open.
    bool result_takes_presses() const { return !is_rolling() && m_phase != Phase::Closed; }
    bool acts_on_planet() const { return m_planet && result_takes_presses(); }

    struct Outcome {
        bool is_planet = false;
        std::optional<Planet> planet;
        std::optional<std::size_t> event;
    };

    void wire();
    void slide_buttons_in();
    // The event drawn on an earlier visit and not answered yet.
    void show_result_again(std::size_t event);
    Outcome draw_outcome(bool planet, TableCommit& tx);
    engine::Task roll(Outcome outcome);
    engine::Task close_result();
    void slide_result(bool in);
    void show_planet(const std::optional<Planet>& planet);
    void show_event(std::optional<std::size_t> position);
    void show_no_event();
    void type_out(int from, int to, std::function<void()> then);
    void stop_typing();
    void on_choice(int choice);
    void turn_away_event();
    void on_take();
    void on_replace_pressed();
    void on_ensure_replace();
    void replace_with(int given_up);
    void hide_replace_choice();
    void on_insight_pressed();
    void reveal_ores();
    void add_planet_view(const Planet& planet);
    void refresh_rate();
    void refresh_factor();
    void show_points(double time_left);

    ExploreParts m_parts;
    AddPlanetView m_add_planet_view;
    PlanetOutput m_planet_output;
    ExploreWidgets m_w;
    std::unique_ptr<AdRequest> m_ad;
    engine::Node* m_typer = nullptr;  // owns the typing tweens, so they stop on their own
    double m_planet_rate = base_planet_rate;
    double m_reward_factor = 1;
    Phase m_phase = Phase::Choosing;
    InputGuard::Hold m_guard;
    bool m_typing = false;
    bool m_answered = false;
    bool m_revealed = false;
    std::string m_last_animation;
    std::optional<Planet> m_planet;
    std::optional<std::size_t> m_event;
    engine::ScopedConnection m_press_connection;
};

}  // namespace game
