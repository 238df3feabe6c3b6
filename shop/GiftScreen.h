#pragma once
#include <vector>

#include "engine/scene/Task.h"
#include "engine/ui/Control.h"
#include "shop/BoxRules.h"
#include "shop/GiftLayout.h"
#include "shop/ShopParts.h"

namespace game {

class PrizeCard;

// The box screen `GiftScreen`, made by the main menu and removed when left. The player
// picks a kind (`BoxButton1`..3 or the arrows) and opens up to ten of its boxes at once
// (`OpenButton`, `AgainButton`). An opening pays every prize and the box score in one commit
// once the box animation is over, then reveals the prizes as cards `Prize<n>` from the last
// draw back to the first; `QuikeShadow` skips to the end. A full score claims the level's
// bonus (`MaxRewardButton`). `EnterDescButton` shows the published odds of every kind.
class GiftScreen : public engine::Control {
public:
    static constexpr double slide_seconds = 0.2;

    explicit GiftScreen(const ShopParts& parts);
    const char* type_name() const override { return "GiftScreen"; }

    void select(int kind);
    int selected_kind() const { return m_kind; }
    // Boxes the next opening takes (0 when there are none).
    int boxes_to_open() const { return m_n; }
    bool is_revealing() const { return m_revealing; }
    const std::vector<Prize>& results() const { return m_results; }
    const GiftWidgets& widgets() const { return m_w; }

    void process(double dt) override;
    void on_enter_tree() override;
    void describe(nlohmann::json& out) const override;

private:
    void wire();
    void slide_in();
    void refresh();
    void refresh_main_view();
    void show_box_at_rest();
    void lock(bool locked);
    engine::Task opening();
    void reveal_next();
    engine::Task skip_rest();
    void finish_reveal();
    void add_card(int index, bool animated);
    bool card_on_show_opened() const;
    // What the prizes still to reveal add to `currency`: not on show yet.
    double unseen(int currency) const;
    void close_reward();
    void again();
    void skip();
    void leave();
    void fill_odds();

    ShopParts m_parts;
    GiftWidgets m_w;
    int m_kind = 1;
    int m_n = 0;
    std::vector<Prize> m_results;
    int m_left = 0;          // results still to reveal
    bool m_busy = false;     // from the press that opens until the last card is shown
    bool m_revealing = false;
    bool m_skipping = false;
    bool m_ready = false;    // the score has reached the level's target
    double m_ready_time = 0;
    PrizeCard* m_card_on_show = nullptr;
    engine::Life m_card_on_show_life;
    engine::ScopedConnection m_press_connection;
};

}  // namespace game
