#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/effects/ParticleSystem.h"
#include "persistence/wallet/ItemRarity.h"

namespace sawline {

// The effects of one loot card.
struct LootViewParticlesHandler {
    void PlayBlueprintParticle() const { blueprintParticle->Play(); }
    // As an item lands.
    void PlayPlacementParticle(ItemRarity rarity) const;
    void StopPlaceParticles() const { itemPlaceParticle->Stop(); }
    // For as long as it lies there: the rarer, the more of them, up to epic.
    void PlayRarityParticle(ItemRarity rarity) const;

    Ref<ParticleSystem> itemUncommonParticle;
    Ref<ParticleSystem> itemRareParticle;
    Ref<ParticleSystem> itemEpicParticle;
    Ref<ParticleSystem> itemPlaceParticle;
    Ref<ParticleSystem> blueprintParticle;
};

LootViewParticlesHandler AddLootViewParticles(Parent behindCard, Parent beforeCard);

// Gives an effect and all its parts the colours of that rarity.
void TintByRarity(const ParticleSystem& effect, ItemRarity rarity);

} // namespace sawline
