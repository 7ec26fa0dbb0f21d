#include "engine/canvas/Canvas.h"
#include "engine/canvas/InterfaceView.h"
#include "engine/canvas/controls/Control.h"
#include "engine/math/Format.h"
#include "engine/platform/Screen.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Bot.h"
#include "train/cargo/WagonCargo.h"
#include "train/locomotive/Locomotive.h"
#include "train/movement/TrainMovementController.h"
#include "train/tnt/TNTLauncher.h"
#include "train/upgrades/UpgradesController.h"
#include "train/wagons/WagonsController.h"
#include "ui/nitro/NitroButton.h"
#include "ui/tutorials/hints/PointingHand.h"
#include "ui/upgrades/UpgradeButton.h"
#include "world/collectables/CollectableResourcesConfig.h"
#include "world/kiosk/TNTBuyStation.h"
#include "world/station/SellingStation.h"

// What the bot does. A feature that needs more of it adds one function here and names it in a list at the end.
namespace sawline::playtest {
namespace {

// How long the bot watches something unknown that covers the world before it tries its controls.
constexpr double patience = 6;
constexpr double readingTime = 0.5; // of a tutorial's hint

constexpr size_t worthwhileBlast = 4; // tiles

bool GoOnOrClose(Bot& bot)
{
    return bot.SecondsCovered() > 0 &&
           std::ranges::any_of(std::array{"Next", "Continue", "Collect", "Claim", "OK", "Close"},
                               [&](const char* name) { return bot.TryTap(name); });
}

bool AnswerPrompts(Bot& bot)
{
    return bot.SecondsCovered() > 0 && (bot.TryTap("Accept") || bot.TryTap("Later"));
}

// Taps where a tutorial's hand points, if a finger there would reach the control that it means.
bool FollowHand(Bot& bot)
{
    if (bot.SecondsCovered() < readingTime)
        return false;
    for (const Canvas* canvas : Canvas::Roots())
        for (const PointingHand* hand : canvas->Object().AllInChildren<PointingHand>()) {
            const Control* reached = Control::AtOrAbove(WidgetStack().HitTest(hand->Fingertip()));
            if (reached && &reached->Object() == &hand->Target() && reached->IsInteractable()) {
                bot.TapAt(hand->Fingertip());
                return true;
            }
        }
    return false;
}

bool TryAnything(Bot& bot)
{
    if (bot.SecondsCovered() < patience)
        return false;
    const std::vector<InterfaceView::Target> targets = InterfaceView().TappableControls();
    const int pick = bot.session.random.Range(0, static_cast<int>(targets.size()));
    bot.TapAt(targets.empty() ? Vec2(Screen::Size()) * 0.5f : targets[pick].point);
    return true;
}

// How many times a wagon's price the upgrade is worth just now.
double WorthOf(UpgradeType type)
{
    switch (type) {
    case UpgradeType::AddWagon:
        return 1;
    case UpgradeType::MergeWagons:
        return WagonsController::Instance->GetMergeState().IsMergePossible ? 2 : 0;
    case UpgradeType::IncreaseSpeed:
        return 4;
    case UpgradeType::IncreaseCapacity:
        return CollectableResourcesConfig::Shared().CapacityOnTrack() > WagonCargo::Instance->PileCapacity() ? 8 : 1;
    }
    return 0;
}

bool TryBuy(Bot& bot, UpgradeType type)
{
    return bot.TryTap(ToText(type),
                      [](Control& control) { return control.Object().Get<UpgradeButton>().IsInteractable(); });
}

// Takes what is free, and otherwise saves up for the best bargain.
bool BuyUpgrade(Bot& bot)
{
    if (!UpgradesController::Instance)
        return false;

    std::optional<UpgradeType> best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (const UpgradeType type : allUpgradeTypes) {
        const UpgradeOffer offer = UpgradesController::Instance->OfferOf(type);
        const double worth = offer.isMax ? 0 : WorthOf(type);
        const double cost = offer.isFree ? 0 : offer.price;
        if (worth > 0 && cost / worth < bestCost) {
            bestCost = cost / worth;
            best = type;
        }
    }
    return best && UpgradesController::Instance->OfferOf(*best).isAllowed && TryBuy(bot, *best);
}

// Only at a block that is worth it, and not while the last one is still in the air.
bool ThrowTNT(Bot& bot)
{
    if (!TNTLauncher::Instance || Inventory::Shared().tnt.Value() == 0 || Scenes::FindFirst<TNT>())
        return false;
    const ExplosionData blast =
        GetResourceTilesInExplosionRadius(Locomotive::Instance->Grid(), TNTLauncher::Instance->Aim(), {});
    return blast.ExplodedTiles.size() >= worthwhileBlast && bot.TryTap("TNT");
}

bool BurnNitro(Bot& bot)
{
    return NitroButton::Instance && !NitroButton::Instance->IsNitroActive() &&
           Inventory::Shared().nitroFuel.Value() > 0 && bot.TryTap("Nitro");
}

bool StopAtStation(Bot& bot)
{
    const Ref<SellingStation> station = SellingStation::Instance;
    if (!station || !station->IsInteracting() || station->IsProcessingResources() ||
        WagonCargo::Instance->UtilizedCapacity() == 0)
        return false;
    bot.LetGo();
    bot.session.Frame();
    return true;
}

// Only for the free pack with which the tutorial opens TNT.
bool StopAtKiosk(Bot& bot)
{
    const Ref<TNTBuyStation> kiosk = TNTBuyStation::Instance;
    if (!kiosk || !kiosk->IsInteracting() || TNTBuyStation::IsDisplayable())
        return false;
    bot.LetGo();
    bot.session.Frame();
    return true;
}

bool Drive(Bot& bot)
{
    if (!TrainMovementController::Instance)
        return false;
    // Only a new touch starts the train.
    if (!TrainMovementController::Instance->IsAccelerating())
        bot.LetGo();
    bot.HoldWorld();
    return true;
}

constexpr AutoplayRule interfaceRules[] = {AnswerPrompts, FollowHand, GoOnOrClose, BuyUpgrade,
                                           ThrowTNT,      BurnNitro,  TryAnything};
constexpr AutoplayRule drivingRules[] = {StopAtStation, StopAtKiosk, Drive};

} // namespace

std::span<const AutoplayRule> InterfaceRules()
{
    return interfaceRules;
}

std::span<const AutoplayRule> DrivingRules()
{
    return drivingRules;
}

} // namespace sawline::playtest
