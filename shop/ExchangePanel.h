#pragma once
#include <vector>

#include "core/SlideInPanel.h"
#include "shop/ShopParts.h"

namespace game {

class ExchangeRow;

// The star-coin exchange `Exchange`, opened from the shop's `ExchangeButton`: one row per
// exchange offer, each priced in hours of the live output, the price shown as it is now.
class ExchangePanel : public SlideInPanel {
public:
    explicit ExchangePanel(const ShopParts& parts);
    const char* type_name() const override { return "ExchangePanel"; }

private:
    void on_opened() override;
    void build();

    ShopParts m_parts;
    std::vector<ExchangeRow*> m_rows;
};

}  // namespace game
