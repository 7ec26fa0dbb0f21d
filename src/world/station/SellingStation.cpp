/*
 * Takes the cargo wagon's whole load, pays for it and then shows it being shredded. A stay call
 * without input, or with auto drop on, moves the collectables to the shredder's pile and adds up
 * their values. The coins are added in the same call, while gold, texts and shredding follow in a
 * routine. As long as that routine runs, no further load is taken.
 */
#include "world/station/SellingStation.h"

#include "core/audio/AudioService.h"
#include "core/decor/SimpleRotation.h"
#include "core/helpers/Delays.h"
#include "core/input/InputService.h"
#include "core/text/NumberTexts.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Model.h"
#include "persistence/wallet/Inventory.h"
#include "progression/events/SellingStationEventBus.h"
#include "progression/stats/StatModifiersProvider.h"
#include "targeting/ads/ADS.h"
#include "targeting/analytics/AnalyticsEventsLibrary.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "train/cargo/WagonCargo.h"
#include "train/loot/LootParticlesEmitter.h"
#include "train/movement/TrainMovementController.h"
#include "ui/effects/FloatingTextEmitter.h"
#include "world/buildings/ResponsiveBorder.h"
#include "world/collectables/CollectableResource.h"
#include "world/collectables/CollectableResourcesAnimator.h"
#include "world/station/Shredder.h"

namespace sawline {

namespace {

constexpr int batchSize = 24;
constexpr float goldParticlesAmountLogarithmBase = 1.05f;
constexpr float highlightedTextRadius = 0.5f;
const Vec3 goldParticlesOffset{1.55f, 0, -1.15f};

// The batches of a load follow each other ever more closely.
float DelayOfBatch(int batch, float spacing)
{
    // Batches 0 and 1 both wait 0, as the lower bound of 1 keeps log10 away from 0. With a spacing
    // of 0.2, batch 2 waits 0.06 and batch 10 waits 0.2.
    return spacing * std::log10(static_cast<float>(std::max(batch, 1)));
}

} // namespace

// A collectable lands in one of two places, the highlighted sum or the sum of its unit price,
// while price takes in both.
void SellingStation::Load::Add(const std::shared_ptr<CollectableResource>& collectable)
{
    (collectable->IsHighlighted ? highlightedTotalPrice : uniquePricesComulative[collectable->Price]) +=
        collectable->Value();
    price += collectable->Value();
    ++count;
    last = collectable;
}

const std::type_info& SellingStation::InteractionSenderType() const
{
    // The cast in HandleOnTriggerStay relies on this type.
    return typeid(WagonCargo);
}

void SellingStation::HandleOnTriggerEnter(BaseTrackUser&, bool)
{
    SellingStationEventBus::Shared().TriggerWagonCargoEnterEvent();
}

void SellingStation::HandleOnTriggerExit(BaseTrackUser&, bool)
{
    SellingStationEventBus::Shared().TriggerWagonCargoCancelEvent();
}

void SellingStation::HandleOnTriggerStay(BaseTrackUser& rider)
{
    if (InputService::Instance->IsReceivingInput() && !isCollectablesAutoDropEnabled)
        return;
    LoadCollectableResources(static_cast<WagonCargo&>(rider));
    if (isCollectablesAutoDropEnabled)
        TrainMovementController::Instance->SimulateMovementStart();
}

void SellingStation::LoadCollectableResources(WagonCargo& source)
{
    // An empty load must not get past here: its last would be null, and ShowSale reads it.
    if (IsProcessingResources() || source.UtilizedCapacity() == 0)
        return;
    AudioService::Instance->PlaySfx(SfxTypeID::Whoosh1);
    Load load = Unload(source);

    // Listeners may still raise the modifier.
    SellingStationEventBus::Shared().TriggerSellResourcesEvent(GetTransform().Position(), load.price);
    const float modifier = StatModifiersProvider::Shared().GetStatModifier(StatType::Income).GetBaseValueModifier();
    // A price of 200 with a modifier of 0.5 pays 300.
    const double income = load.price + load.price * modifier;

    SellResources(income);
    source.UpdateCapacityScale();
    // From here on IsProcessingResources holds back the next load. The coins are already paid, so
    // they do not depend on the show reaching its end.
    shreddingShow.RestartTask(*this, ShowSale(std::move(load), income));
}

SellingStation::Load SellingStation::Unload(WagonCargo& source)
{
    Pile& pile = shredder->GetPile();
    Load load;
    while (source.Pile()->Count() > 0) {
        // Counted before Add, so collectables 1 to 24 are batch 0 and 25 to 48 are batch 1.
        const int batch = load.count / batchSize;
        load.Add(source.Pile()->Pull());
        pile.Push(load.last);
        // The collectable is already in the pile, so Count() - 1 is its own place.
        CollectableResourcesAnimator::Instance->JumpToPile(load.last, pile, pile.Count() - 1,
                                                           DelayOfBatch(batch, 0.2f));

        // One sound for each full batch: 30 collectables give one, fewer than 24 give none.
        if (load.count % batchSize == 0)
            CallWithDelay(*this, DelayOfBatch(batch, 0.3f),
                          [] { AudioService::Instance->PlaySfx(SfxTypeID::PushCollectableResource); });
    }
    return load;
}

void SellingStation::SellResources(double income)
{
    // Added first, so that listeners of OnResoucesSold find the coins already paid.
    Inventory::Shared().coins.Add(income);
    OnResoucesSold.Raise(income);
    AnalyticsHandler::ReportResourceSold(isCollectablesAutoDropEnabled);
    ADS::Instance->TryShowInterstitial(AnalyticsEventsLibrary::resourcesSold);
}

Routine SellingStation::ShowSale(Load load, double income)
{
    // Delays never shrink from batch to batch, so the last collectable is among the last to set
    // off.
    co_await Until([&] { return !load.last->IsAnimating(); });
    SpawnGoldParticles(load.count, income);
    // Reads a collectable from the pile, so it must come before Shred empties it.
    GenerateFloatingText(load);
    co_await shredder->Shred();
}

int SellingStation::GoldParticlesAmount(int soldCount)
{
    // The base is added inside the logarithm, so the result starts at 1 for 0 sold and grows ever
    // more slowly: 1 and 100 both give 2, 2000 gives 15.
    const double argument = static_cast<float>(soldCount) / 2000 + goldParticlesAmountLogarithmBase;
    return CeilToInt(static_cast<float>(std::log(argument) / std::log(double{goldParticlesAmountLogarithmBase})));
}

void SellingStation::SpawnGoldParticles(int soldCount, double income)
{
    AudioService::Instance->PlaySfx(SfxTypeID::GrinderDropCoins);
    const Vec3 origin = GetTransform().TransformPoint(goldParticlesOffset);
    LootParticlesEmitter::Instance->Emit({LootParticlePresetType::SellingStation,
                                          GetTransform().Rotation(),
                                          origin,
                                          {{LootType::Gold, GoldParticlesAmount(soldCount)}}});
    SellingStationEventBus::Shared().TriggerDropGoldEvent(GetTransform(), origin, income);
}

void SellingStation::GenerateFloatingText(const Load& load) const
{
    FloatingTextEmitter& texts = *FloatingTextEmitter::Instance;
    const Vec3 position = shredder->GetPile().Peek()->GetWorldPosition();
    const auto pricesCount = static_cast<float>(load.uniquePricesComulative.size());

    float index = 0;
    // Three prices pass 0, 1/3 and 2/3. With only highlighted cargo the map is empty and nothing
    // is divided by 0.
    for (const auto& [unitPrice, value] : load.uniquePricesComulative)
        texts.Spawn(position, "+" + Helpers::GetDoubleWithPostfix(value), index++ / pricesCount);
    if (load.highlightedTotalPrice > 0)
        texts.Spawn(FloatingTextType::Highlighted, position,
                    "+" + Helpers::GetDoubleWithPostfix(load.highlightedTotalPrice), highlightedTextRadius);
}

SellingStation& BuildSellingStation(SceneObject& parent, Vec2Int insideCell)
{
    auto& station = parent.AddChildWith<SellingStation>("SellingStation");
    station.originCoords = insideCell;
    station.GetTransform().SetForward(Axis::left);

    SceneObject& model = Model::Load("buildings/station").Build(station.Object());
    model.GetDescendant("Coin").Add<SimpleRotation>(Vec3(0, 80, 0));
    model.GetDescendant("Border").Add<ResponsiveBorder>(station);

    // Shredder::OnCreate builds its pile on the container, so that must be set before it runs.
    auto& shredder = station.Object().Add<Shredder>();
    shredder.building = model.GetDescendant("Building").GetTransform();
    shredder.grinder = model.GetDescendant("Grinder").GetTransform();
    shredder.container = model.GetDescendant("Pile").GetTransform();
    shredder.meshRenderer = model.GetDescendant("Building").Get<MeshRenderer>();
    shredder.destructionParticles = BuildParticles(model.GetDescendant("Grinder"), "buildings/Shredding");
    station.shredder = shredder;
    return station;
}

} // namespace sawline
