#pragma once

#include "engine/canvas/RectTransform.h"

namespace sawline {

// Lets the cards behind a chest's picture rise and sink, one a little after the other.
class LootboxCardsAnimator : public Component {
public:
    struct Card {
        Ref<RectTransform> rect;
        float movingAmount = 0;
    };

    std::vector<Card> lootboxCards;

private:
    void OnFirstFrame() override { StartTask(StartCards()); }
    Routine StartCards();
    static Routine Float(Card card);
};

} // namespace sawline
