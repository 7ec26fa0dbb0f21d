#pragma once

#include "engine/canvas/UIImage.h"
#include "engine/canvas/text/Text.h"
#include "ui/kit/Theme.h"

namespace sawline {

// Lights a card of the shop up, to show the player where they have been led.
class ShopProductHighlighter : public Component {
public:
    std::vector<Ref<UIImage>> icons;
    std::vector<Ref<Text>> texts;
    Ref<UIImage> highLight;

    // From 0, as usual, to 1.
    void UpdateHighLight(float value) const;
};

// A card with its light. The icons and texts that join in are the caller's to list.
ShopProductHighlighter& AddHighlightedCard(Parent parent, Tone tone, const Place& place);

} // namespace sawline
