/*
 * Fills the wagon's pile from the track and keeps its capacity up to date. Each switch to a new
 * node runs GrabCollectableResources, which pulls pieces from nearby nodes through GrabFrom;
 * Repack then replaces each with new pieces sized to how full the pile is and sends them flying to
 * it. Capacity comes from the upgrade level and the Capacity stat, and changes are announced
 * through events. InitializePile must run before anything can be gathered or saved.
 */
#include "train/cargo/WagonCargo.h"

#include "core/grid/GridCells.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "persistence/cache/Cache.h"
#include "progression/stats/StatModifiersProvider.h"
#include "train/cargo/WagonCargoConfig.h"
#include "train/locomotive/Locomotive.h"
#include "world/collectables/CollectableResource.h"
#include "world/collectables/CollectableResourcesAnimator.h"
#include "world/collectables/CollectableResourcesConfig.h"
#include "world/track/TrackNode.h"

namespace sawline {

namespace {

using Tier = CollectableResourceTierConfig;

constexpr int grabbedNodesCount = 5;

GlobalStatModifier& CapacityModifier()
{
    return StatModifiersProvider::Shared().GetStatModifier(StatType::Capacity);
}

const Tier& TierOfSize(float size)
{
    // Sizes below 1, as from an empty pile's fill ratio of 0, count as 1.
    return CollectableResourcesConfig::Shared().GetClosestTier(RoundToInt(std::max(size, 1.0f)));
}

Vec3 RearEdgeOf(const TrackNode& node)
{
    // Half a node back from the centre, which is where the train enters the node.
    return node.Center() + Helpers::Vector2IntToVector3(node.DirectionToPrevNode()) * (TrackNode::Length * 0.5f);
}

} // namespace

void WagonCargo::OnEnable()
{
    OnActiveNodeSwitch.Subscribe(*this, &WagonCargo::GrabCollectableResources);
    CapacityModifier().OnValueChanged.Subscribe(*this, &WagonCargo::UpdateCapacity);
    // The stat may have changed while this was disabled and not subscribed.
    UpdateCapacity();
}

void WagonCargo::OnDisable()
{
    OnActiveNodeSwitch.Unsubscribe(*this);
    CapacityModifier().OnValueChanged.Unsubscribe(*this);
}

int WagonCargo::PileCapacityByLevel() const
{
    return RoundToInt(Config<WagonCargoConfig>().capacityOptions.At(pileCapacityLevel));
}

void WagonCargo::UpdateCapacity()
{
    const auto byLevel = static_cast<float>(PileCapacityByLevel());
    // The stat adds a share of the level's capacity, rounded down: 0.25 on a level of 50 gives
    // floor(12.5 + 50) = 62.
    pileCapacity = FloorToInt(CapacityModifier().GetBaseValueModifier() * byLevel + byLevel);
    OnCapacityChanged.Raise(pileCapacity);
}

float WagonCargo::FillRatio() const
{
    // Measured against the level's capacity without the stat, so with a bonus the ratio reaches 1
    // before the pile is full, and the clamp holds it there.
    return Clamp01(static_cast<float>(UtilizedCapacity()) / static_cast<float>(PileCapacityByLevel()));
}

void WagonCargo::InitializePile(const Cache* cache)
{
    pile.emplace(pileWidth, pileDepth, cellSize, *container, false);
    if (cache) {
        const CargoWagonState& saved = cache->trainState.cargoWagonState;
        // Must precede RestoreLoad, whose FillRatio depends on the level.
        pileCapacityLevel = saved.capacityLevel;
        // Without an active node the load is not restored, since its materials are looked up from
        // that node.
        if (saved.collectablesCount > 0 && ActiveNode())
            RestoreLoad(saved.collectablesCount, saved.collectablesTotalPrice);
    }
    UpdateCapacity();
    UpdateCapacityScale();
}

void WagonCargo::RestoreLoad(int units, double totalPrice)
{
    CollectableResourcesConfig& tiers = CollectableResourcesConfig::Shared();
    const Curve& packing = Config<WagonCargoConfig>().pileInitializePackingCurve;
    const auto materials = CollectableResource::GetNearbyMaterials(*ActiveNode());
    // The save holds just the totals, so every restored piece gets the average price: 40 units
    // worth 120 come back at 3 each.
    const double unitPrice = totalPrice / units;

    while (units > 0) {
        // The curve gives the share of the remaining units to aim for: 0.5 with 40 left looks for
        // the tier closest to 20.
        const Tier& closest = TierOfSize(packing.Evaluate(FillRatio()) * static_cast<float>(units));
        // The closest tier may be larger than what is left, which would restore more units than
        // were saved, so a tier chosen by the remaining units replaces it.
        const Tier& tier = closest.Capacity <= units ? closest : *tiers.GetMaxTierByCapacity(units);
        const auto piece = CollectableResource::Create(unitPrice, materials[units % materials.size()],
                                                       CollectableResource::ScaleType::Pile, false, tier, tiers);
        pile->Push(piece);
        pile->AddToLayer(pile->Count() - 1, *piece);
        piece->LocalPosition = pile->GetItemLocalPosition(pile->Count() - 1);
        units -= tier.Capacity;
    }
}

void WagonCargo::DeinitializePile(Cache& cache) const
{
    // Summed afresh, because the pile's running total keeps rounding errors of loads long sold.
    double totalPrice = 0;
    for (int i = 0; i < pile->Count(); ++i)
        totalPrice += pile->Peek(i)->Value();
    cache.trainState.cargoWagonState = {pileCapacityLevel, UtilizedCapacity(), totalPrice};
}

void WagonCargo::GrabCollectableResources(TrackNode& activeNode)
{
    // Node switches can arrive before the pile has been loaded.
    if (!pile || IsFull())
        return;
    TrackNode* node = activeNode.PrevNode();
    // The walk starts one node behind, so the fifth node is the third ahead of the active one. It
    // ends early where the track does.
    for (int i = 1; node && i <= grabbedNodesCount; ++i, node = node->NextNode())
        GrabFrom(*node, i == grabbedNodesCount ? std::optional(RearEdgeOf(*node)) : std::nullopt);
    UpdateCapacityScale();
}

// On the farthest node each piece waits until the zone's edge, which moves with the train, has come to it.
void WagonCargo::GrabFrom(TrackNode& node, std::optional<Vec3> grabZoneStart)
{
    const float speed = locomotive->Speed();
    // Refused pieces go back onto the node, so they are counted. The loop ends once as many were
    // refused as the node still holds, instead of pulling them again forever.
    for (int skipped = 0; !IsFull() && skipped < node.CollectableResourcesCount();) {
        const std::shared_ptr<CollectableResource> picked = node.PullCollectableResource();
        picked->OnPickUp();
        // With 45 of 50 units loaded, a piece of 10 is put back while one of 5 still fits.
        if (!isInfiniteCapacityEnabled && picked->Tier.Capacity > pileCapacity - UtilizedCapacity()) {
            node.PushCollectableResource(picked);
            ++skipped;
        } else {
            // The speed check also guards the division. A piece 2 away from the edge at speed 4
            // waits 0.5 s.
            const bool waits = grabZoneStart && speed > 0;
            Repack(*picked, waits ? glm::distance(*grabZoneStart, picked->GetWorldPosition()) / speed : 0);
        }
    }
}

// An empty pile takes the units as many small pieces and a full one as few large ones, so it always seems to grow.
void WagonCargo::Repack(CollectableResource& picked, float delay)
{
    CollectableResourcesConfig& tiers = CollectableResourcesConfig::Shared();
    int units = picked.Tier.Capacity;
    const Tier& bulk = TierOfSize(FillRatio() * static_cast<float>(units));
    // The caller's shared pointer keeps the object alive, so its price, material and position can
    // still be read below.
    picked.Destroy();

    // The bulk tier takes what it can and the smallest tier takes the rest. With tiers of 4 and 1,
    // 10 units become two pieces of 4 and two of 1. A bulk tier larger than the units is passed
    // over.
    for (const Tier& tier : {bulk, tiers.MinTier()})
        for (; units >= tier.Capacity; units -= tier.Capacity) {
            const auto piece =
                CollectableResource::Create(picked.Price, picked.Material, CollectableResource::ScaleType::Track,
                                            picked.IsHighlighted, tier, tiers);
            piece->LocalPosition = picked.LocalPosition;
            // Pushed before the jump starts, so that Count() - 1 is this piece's own index.
            pile->Push(piece);
            CollectableResourcesAnimator::Instance->JumpToPile(piece, *pile, pile->Count() - 1, delay);
        }
}

void WagonCargo::IncreaseCapacity()
{
    ++pileCapacityLevel;
    UpdateCapacity();
    PlayUpgradeAnimation();
}

void WagonCargo::EnableInfiniteCapacity()
{
    isInfiniteCapacityEnabled = true;
    OnInfiniteCapacityChanged.Raise(true);
    PlayUpgradeAnimation();
}

void WagonCargo::DisableInfiniteCapacity()
{
    // The pile may now hold more than its capacity. Nothing is dropped, but IsFull blocks further
    // gathering until enough has been taken out.
    isInfiniteCapacityEnabled = false;
    OnInfiniteCapacityChanged.Raise(false);
}

void WagonCargo::PlayUpgradeAnimation()
{
    // The slot holds a single pulse, so a second upgrade in quick succession starts it over
    // instead of having two fight over the scale.
    upgradeAnimation.RestartTask(*this, Pulse());
    OnUpgraded.Raise();
}

Routine WagonCargo::Pulse()
{
    for (float progress : Steps(upgradeAnimationDuration)) {
        const float glow = VTween::InOutCubic(VTween::Triangle(progress));
        for (const Ref<MeshRenderer>& renderer : glowingMeshRenderers)
            renderer->propertyBlock.SetColor("_GlowColor", {glow, glow, glow, 1});
        GetTransform().SetLocalScale(scaleCurve.Evaluate(progress));
        co_await NextFrame();
    }
    // The last step need not land exactly on the end of the curve, so the scale is set back
    // explicitly.
    GetTransform().SetLocalScale(1);
}

} // namespace sawline
