#pragma once
#include <vector>

#include "core/SlideInPanel.h"

namespace game {

class ExchangeRow;
class Mining;

// The star-coin exchange `Exchange`, opened from the shop's `ExchangeButton`: one row per
// exchange offer, each priced in hours of the live output, the price shown as it is now.
class ExchangePanel : public SlideInPanel {
public:
    explicit ExchangePanel(Mining& hub);
    const char* type_name() const override { return "ExchangePanel"; }

private:
    void on_opened() override;
    void build();

    Mining& m_hub;
    std::vector<ExchangeRow*> m_rows;
};

}  // namespace game
