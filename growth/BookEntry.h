#pragma once
#include <functional>
#include <string>

#include "core/ListDrag.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"

namespace game {

class Ledger;
class SoundManager;
struct ArtSet;
struct HubEvents;

// What a card of the book shows from and raises on.
struct BookParts {
    HubEvents& events;
    Ledger& ledger;
    const ArtSet& art;
    SoundManager& sound;
};

// One card of the collection book: a found or masked record with its one-time reward.
// While a finger rests on the card it tells the book through `list_drag()`, which scrolls
// the list along; `drag_tag` names the list in the hub's `drag` and `stop_drag`.
class BookEntry : public engine::Panel {
public:
    static constexpr engine::Vec2 card_size{200, 252};
    using Claim = std::function<void(BookEntry&)>;

    BookEntry(const BookParts& parts, std::string name, std::string drag_tag, int id, Claim on_claim);
    ~BookEntry() override;
    const char* type_name() const override { return "BookEntry"; }

    int id() const { return m_id; }
    bool is_found() const { return m_found; }
    bool is_reward_shown() const { return m_reward->visible; }
    engine::Button* reward_button() const { return m_reward; }
    // Where the star dust starts its flight, in design space.
    engine::Vec2 anchor_position() const;
    // The reward is paid: the name takes the button's place.
    virtual void show_claimed();
    // A finger resting on the card (true) or gone from it (false).
    engine::Sink<bool> list_drag() { return m_drag.changed(); }

    void process(double dt) override;
    void describe(nlohmann::json& out) const override;

protected:
    // Found entries glow in their grade colour; masked ones stay dim.
    void set_found(bool found, engine::Color grade);
    void set_reward_shown(bool shown);
    virtual void show_name(bool shown) = 0;

private:
    bool pointer_on_card() const;

    ListDrag m_drag;
    int m_id;
    bool m_found = false;
    engine::Panel* m_photo_back = nullptr;
    engine::Button* m_reward = nullptr;
    engine::Node* m_anchor = nullptr;
};

}  // namespace game
