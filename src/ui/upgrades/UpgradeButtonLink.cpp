/*
 * Ties an upgrade button to the upgrades controller in both directions. A press that the button
 * accepts becomes a purchase of the link's own type, while the controller's offers and free-state
 * events become calls on the button, after those that concern another type are dropped.
 * LinkUpgradeButtons puts one link on each of the bar's four buttons.
 */
#include "ui/upgrades/UpgradeButtonLink.h"

#include "train/upgrades/UpgradesController.h"
#include "ui/upgrades/UpgradeBar.h"

namespace sawline {

UpgradeButtonLink::UpgradeButtonLink(UpgradeButton& button, UpgradesController& upgrades, UpgradeType type)
    : button(button), upgrades(upgrades), type(type)
{
}

void UpgradeButtonLink::OnCreate()
{
    button->OnInteraction.Subscribe(*this, [this](const PointerEvent& pointer) {
        // Stored before the purchase, so that a free state used up within Buy is finished with
        // this press and not with an earlier one.
        lastPress = pointer;
        upgrades->Buy(type);
    });
    upgrades->OnOfferChanged.Subscribe(*this, [this](UpgradeType changed, const UpgradeOffer& offer) {
        if (changed == type)
            Show(offer);
    });
    Listen(upgrades->OnFreeStateStarted, [this] { button->StartFreeState(); });
    Listen(upgrades->OnFreeStateRenewed, [this] { button->BreakFinishFreeState(); });
    // The refresh waits in the completion callback, so that a new offer is asked for only when the
    // button has finished its free state.
    Listen(upgrades->OnFreeStateUsed,
           [this] { button->FinishFreeState(lastPress, [this] { upgrades->RefreshButton(type); }); });
}

void UpgradeButtonLink::Listen(Event<UpgradeType>& event, std::function<void()> reaction)
{
    event.Subscribe(*this, [this, reaction = std::move(reaction)](UpgradeType concerned) {
        if (concerned == type)
            reaction();
    });
}

void UpgradeButtonLink::Show(const UpgradeOffer& offer) const
{
    button->SetPrice(offer.price);
    // An offer without a level leaves the level text alone, as a button may have no field for it.
    if (offer.level)
        button->SetLevel(*offer.level);

    offer.isMax ? button->ShowMaxField() : button->HideMaxField();
    offer.isFree ? button->ShowFreeField() : button->HideFreeField();
    // The price gives way to either of the other two fields, so it shows only for an upgrade that
    // is neither at its maximum nor free.
    offer.isMax || offer.isFree ? button->HidePriceField() : button->ShowPriceField();
    offer.isAllowed ? button->AllowInteraction() : button->ForbidInteracton();
}

void LinkUpgradeButtons(const UpgradeBar& bar, UpgradesController& upgrades)
{
    const auto link = [&](UpgradeButton& button, UpgradeType type) {
        button.Object().Add<UpgradeButtonLink>(button, upgrades, type);
    };
    link(bar.addWagon, UpgradeType::AddWagon);
    link(bar.mergeWagons, UpgradeType::MergeWagons);
    link(bar.increaseSpeed, UpgradeType::IncreaseSpeed);
    link(bar.increaseCapacity, UpgradeType::IncreaseCapacity);
}

} // namespace sawline
