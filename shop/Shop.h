#pragma once
#include <functional>

#include "core/SlideInPanel.h"
#include "shop/ShopParts.h"

namespace engine { class Grid; }

namespace game {

class VideoTierPanel;

// The shop `Shop`, a fixed panel of the main screen opened by `enter_shop` and closed by a
// press on its shadow. It rebuilds the six offer tiles `Offer<k>` at every opening and keeps
// the daily-total panel up to date. It counts every rewarded video watched in the game,
// open or not.
class Shop : public SlideInPanel {
public:
    explicit Shop(const ShopParts& parts);
    const char* type_name() const override { return "Shop"; }

    void rebuild_offers();
    // What the title's `ExchangeButton` opens: the star-coin exchange.
    void set_open_exchange(std::function<void()> open) { m_open_exchange = std::move(open); }

private:
    ShopParts m_parts;
    void on_opened() override;
    void build();

    engine::Grid* m_grid = nullptr;
    VideoTierPanel* m_tiers = nullptr;
    std::function<void()> m_open_exchange;
};

}  // namespace game
