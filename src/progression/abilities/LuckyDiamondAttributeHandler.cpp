/*
 * Adds a diamond to the gold that a selling station drops. A drop reported on the event bus tries
 * the attribute, and a success sends the loot emitter a diamond with the position and rotation of
 * the gold.
 */
#include "progression/abilities/LuckyDiamondAttributeHandler.h"

#include "core/audio/AudioService.h"
#include "progression/events/SellingStationEventBus.h"
#include "train/loot/LootParticlesEmissionData.h"
#include "train/loot/LootParticlesEmitter.h"

namespace sawline {

namespace {

void DropLuckyDiamond(const UniqueAttributeData& data, const Transform& orientation, Vec3 position, double income)
{
    AudioService::Instance->PlaySfx(SfxTypeID::DropLuckyDiamond);
    // A single particle carries the whole amount: with an income of 200 and a value of 0.05 it is
    // worth 10.
    LootParticlesEmitter::Instance->Emit({
        .presetType = LootParticlePresetType::LuckyDiamond,
        .orientation = orientation.Rotation(),
        .startPosition = position,
        .particlesAmount = {{LootType::Diamond, 1}},
        .currencyAmount = {{LootType::Diamond, data.StatModificationData.Value * income}},
    });
}

} // namespace

void LuckyDiamondAttributeHandler::OnCreate()
{
    SellingStationEventBus::Shared().OnGoldDropped.Subscribe(*this, &LuckyDiamondAttributeHandler::OnDropGold);
}

void LuckyDiamondAttributeHandler::OnDropGold(Transform& orientation, Vec3 position, double income) const
{
    if (const UniqueAttributeData* data = TryActivateAttribute())
        DropLuckyDiamond(*data, orientation, position, income);
}

} // namespace sawline
