#pragma once
#include "core/records/Ore.h"
#include "growth/BookEntry.h"

namespace engine {
class RichText;
class TextureRect;
}

namespace game {

// An ore of the book, `OreEntry<ore_id>`: found once the first mine of its kind is built.
class BookOreEntry : public BookEntry {
public:
    static constexpr const char* drag_tag = "achieve2";

    BookOreEntry(const BookParts& parts, int ore_id, const Ore& ore, Claim on_claim);
    const char* type_name() const override { return "OreEntry"; }

    static bool counts_as_found(const Ore& ore) { return ore.is_unlock != 0; }

protected:
    void show_name(bool shown) override;

private:
    engine::TextureRect* m_photo = nullptr;
    engine::Panel* m_name_holder = nullptr;
    engine::RichText* m_name = nullptr;
};

}  // namespace game
