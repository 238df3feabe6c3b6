#pragma once
#include "core/records/Planet.h"
#include "growth/BookEntry.h"

namespace engine {
class Label;
class TextureRect;
}

namespace game {

// A planet of the book, `PlanetEntry<planet_id>`. Found means held (2) or given up (3);
// a planet only offered in an exploration (1) is still a silhouette.
class BookPlanetEntry : public BookEntry {
public:
    static constexpr const char* drag_tag = "achieve1";

    BookPlanetEntry(const BookParts& parts, int planet_id, const Planet& planet, Claim on_claim);
    const char* type_name() const override { return "PlanetEntry"; }

    static bool counts_as_found(const Planet& planet) { return planet.is_unlock == 2 || planet.is_unlock == 3; }

protected:
    void show_name(bool shown) override;

private:
    engine::TextureRect* m_photo = nullptr;
    engine::TextureRect* m_mini = nullptr;
    engine::TextureRect* m_level = nullptr;
    engine::Label* m_name = nullptr;
};

}  // namespace game
