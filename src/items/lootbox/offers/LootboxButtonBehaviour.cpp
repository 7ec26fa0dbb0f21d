/*
 * Decides how a click on a lootbox's button is paid, and keeps the shown price in step with that.
 * Create picks a class by the box's type and shows the first price; later clicks run through
 * TryClaim and TryBuy, which open the box by the offer's callback. The small and the big box also
 * refresh on events of their timer, and the small one on a changed number of keys.
 */
#include "items/lootbox/offers/LootboxButtonBehaviour.h"

#include "engine/math/Format.h"
#include "items/lootbox/offers/LootboxPriceController.h"
#include "items/lootbox/offers/LootboxTimer.h"
#include "persistence/wallet/Inventory.h"

namespace sawline {

namespace {

using enum LootboxPriceController::LootboxPriceContentType;

// The ways to get a box. Each opens it and says so, or does nothing.
class LootboxButtonBehaviour : public ILootboxButtonBehaviour, public Tracked {
public:
    explicit LootboxButtonBehaviour(LootboxOffer offer) : offer(std::move(offer)) {}

protected:
    // Gives "Small_lootbox_purchase" for a small box, for example.
    virtual std::string CurrencyChangesSource() const { return KindName() + "_lootbox_purchase"; }
    std::string KindName() const { return ToText(offer.lootboxConfig.lootboxType); }
    int Price() const { return offer.lootboxConfig.lootboxPrice; }

    // UpdateLastClaimTime ends the free claim, so a refresh after this already shows the next
    // price. While the callback runs, the claim still counts as open.
    bool TryClaim() const
    {
        if (!offer.timer->CanClaimLootbox())
            return false;
        offer.openLootboxCallback();
        offer.timer->UpdateLastClaimTime();
        return true;
    }

    // The box opens only once the counter has given up the price. False means that nothing was
    // opened, which lets callers chain several ways to pay with ||.
    bool TryBuy(LongtermGenericCounterInt& counter, int price) const
    {
        if (!counter.TrySpend(price, CurrencyChangesSource()))
            return false;
        offer.openLootboxCallback();
        return true;
    }

    // A copy of the offer, but the config in it is a reference and must outlive the behaviour.
    const LootboxOffer offer;
    Inventory& inventory = Inventory::Shared();
};

class SmallLootboxButtonBehaviour : public LootboxButtonBehaviour {
public:
    explicit SmallLootboxButtonBehaviour(const LootboxOffer& offer) : LootboxButtonBehaviour(offer)
    {
        offer.timer->OnLootboxReadyToClaim.Subscribe(*this, &SmallLootboxButtonBehaviour::RefreshPriceContents);
        inventory.lootboxKeys.OnValueChanged.Subscribe(*this, &SmallLootboxButtonBehaviour::RefreshPriceContents);
    }

    void RefreshPriceContents() override
    {
        // Keep the order of HandleLootboxClick, or the button would show one price and take
        // another. For keys it shows how many the player holds: with 3 keys it reads 3, though a
        // click takes 1.
        if (offer.timer->CanClaimLootbox())
            offer.priceController->RefreshPriceContents(FreeClaim);
        else if (const int keys = inventory.lootboxKeys.Value(); keys > 0)
            offer.priceController->RefreshPriceContents(Keys, keys);
        else
            offer.priceController->RefreshPriceContents(Gems, Price());
    }

    void HandleLootboxClick() override
    {
        // Stops at the first way that works, so a click is paid once. The refresh is needed
        // because neither a claim nor spent gems raise an event that this class listens to.
        if (TryClaim() || TryBuy(inventory.lootboxKeys, 1) || TryBuy(inventory.gems, Price()))
            RefreshPriceContents();
        else
            offer.insufficientGemsCallback();
    }
};

class BigLootboxButtonBehaviour : public LootboxButtonBehaviour {
public:
    explicit BigLootboxButtonBehaviour(const LootboxOffer& offer) : LootboxButtonBehaviour(offer)
    {
        offer.timer->OnLootboxReadyToClaim.Subscribe(*this, &BigLootboxButtonBehaviour::RefreshPriceContents);
    }

    void RefreshPriceContents() override
    {
        // The price goes along with FreeClaim too, where the price controller ignores it.
        offer.priceController->RefreshPriceContents(offer.timer->CanClaimLootbox() ? FreeClaim : Gems, Price());
    }

    void HandleLootboxClick() override
    {
        if (TryClaim() || TryBuy(inventory.gems, Price()))
            RefreshPriceContents();
        else
            offer.insufficientGemsCallback();
    }
};

class MultipleLootboxButtonBehaviour : public LootboxButtonBehaviour {
public:
    using LootboxButtonBehaviour::LootboxButtonBehaviour;

    void RefreshPriceContents() override { offer.priceController->RefreshPriceContents(Gems, Price()); }

    void HandleLootboxClick() override
    {
        // Needs no refresh after buying, since this box costs the same gems each time.
        if (!TryBuy(inventory.gems, Price()))
            offer.insufficientGemsCallback();
    }
};

class TutorialLootboxButtonBehaviour : public LootboxButtonBehaviour {
public:
    using LootboxButtonBehaviour::LootboxButtonBehaviour;

    // Must stay empty: Create calls it for this kind too, which has no price to show.
    void RefreshPriceContents() override {}
    // The result is dropped, so with too few keys a click does nothing and brings up no notice
    // about gems.
    void HandleLootboxClick() override { TryBuy(inventory.lootboxKeys, Price()); }

private:
    std::string CurrencyChangesSource() const override { return KindName() + "_lootbox_tutorial_purchase"; }
};

std::unique_ptr<ILootboxButtonBehaviour> BehaviourOf(const LootboxOffer& offer)
{
    switch (offer.lootboxConfig.lootboxType) {
    case LootboxType::Small:
        return std::make_unique<SmallLootboxButtonBehaviour>(offer);
    case LootboxType::Big:
        return std::make_unique<BigLootboxButtonBehaviour>(offer);
    case LootboxType::Bigx10:
        return std::make_unique<MultipleLootboxButtonBehaviour>(offer);
    case LootboxType::Tutorial:
        break;
    }
    return std::make_unique<TutorialLootboxButtonBehaviour>(offer);
}

} // namespace

std::unique_ptr<ILootboxButtonBehaviour> LootboxBehaviourFactory::Create(const LootboxOffer& offer)
{
    std::unique_ptr<ILootboxButtonBehaviour> behaviour = BehaviourOf(offer);
    // The constructors only subscribe; without this call a price would first appear on an event or
    // a click.
    behaviour->RefreshPriceContents();
    return behaviour;
}

} // namespace sawline
