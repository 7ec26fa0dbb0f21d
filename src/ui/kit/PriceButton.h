#pragma once

#include "ui/kit/ThemedButton.h"

namespace sawline {

// A button that costs something: the currency's icon and the price, under an optional title.
// Its `icon` is the currency and its `label` the price.
class PriceButton : public ThemedButton {
public:
    Ref<Text> title; // null without one

    // Green, or grey when it is out of reach. It stays clickable, so that it can answer a refusal.
    void ShowPrice(std::string price, bool isAffordable = true);

    // Gold, without the currency.
    void ShowFree(std::string text = "FREE");
};

struct PriceButtonOptions {
    std::string currency = "coin"; // an icon
    std::string price;
    std::string title; // needs a button about 180 high
};

PriceButton& AddPriceButton(Parent parent, std::string name, const Place& place, const PriceButtonOptions& options);

struct PriceLine {
    SceneObject& object;
    UIImage& icon;
    Text& label;
};

// A currency's icon and a price, centred on a button's face: for a button that switches between several.
PriceLine AddPriceLine(RectTransform& face, std::string_view currency, const Place& place = Place::Fill());

} // namespace sawline
