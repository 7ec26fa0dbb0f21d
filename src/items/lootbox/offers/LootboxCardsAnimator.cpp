/*
 * Runs one endless task for each card, started 0.6 seconds apart so that they move out of step.
 */
#include "items/lootbox/offers/LootboxCardsAnimator.h"

#include "core/motion/Progress.h"

namespace sawline {

namespace {

constexpr float stagger = 0.6f;
// One way only: up and down again takes 3.6 seconds.
constexpr float legDuration = 1.8f;

} // namespace

Routine LootboxCardsAnimator::StartCards()
{
    for (const Card& card : lootboxCards) {
        StartTask(Float(card));
        co_await Seconds(stagger);
    }
}

// Takes the card by value, since the task outlives the loop that started it.
Routine LootboxCardsAnimator::Float(Card card)
{
    Vec2 from = card.rect->AnchoredPosition();
    Vec2 to = from + Vec2(0, card.movingAmount);
    while (true) {
        for (float time : Phase(legDuration)) {
            card.rect->SetAnchoredPosition(Lerp(from, to, time));
            co_await NextFrame();
        }
        std::swap(from, to);
    }
}

} // namespace sawline
