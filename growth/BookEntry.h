#pragma once
#include <functional>
#include <string>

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
// While a finger rests on the card it raises `drag` with its list's tag, and `stop_drag`
// when it lifts or leaves, so the book can scroll the list along.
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

    void process(double dt) override;
    void describe(nlohmann::json& out) const override;

protected:
    // Found entries glow in their grade colour; masked ones stay dim.
    void set_found(bool found, engine::Color grade);
    void set_reward_shown(bool shown);
    virtual void show_name(bool shown) = 0;

    HubEvents& m_events;

private:
    bool pointer_on_card() const;

    std::string m_drag_tag;
    int m_id;
    bool m_found = false;
    bool m_dragging = false;
    engine::Panel* m_photo_back = nullptr;
    engine::Button* m_reward = nullptr;
    engine::Node* m_anchor = nullptr;
};

}  // namespace game
