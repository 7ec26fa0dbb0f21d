/*
 * Plays the particle effects of a loot card and builds them from their assets. The placement
 * effect is recoloured through its gradient with all its parts, while the lasting effects are
 * added up by rarity and take a single start colour. Colours are set before Play, on each call,
 * because a card may have held an item of another rarity before.
 */
#include "items/lootbox/show/LootViewParticlesHandler.h"

#include "engine/effects/UIParticle.h"
#include "engine/math/Random.h"
#include "items/lootbox/show/LootboxShowConfig.h"
#include "items/model/ItemIcons.h"

namespace sawline {

namespace {

// A glint flashes at the start of its life and the next waits for its end, so this is the time between two.
constexpr ByRarity<float> startLifeTime{10, 5, 4, 2, 0};

} // namespace

void LootViewParticlesHandler::PlayPlacementParticle(ItemRarity rarity) const
{
    TintByRarity(*itemPlaceParticle, rarity);
    itemPlaceParticle->Play();
}

void LootViewParticlesHandler::PlayRarityParticle(ItemRarity rarity) const
{
    if (rarity == ItemRarity::Common || rarity == ItemRarity::Legendary)
        return;

    // Glints and aura take the rarity's colour here, while the embers keep the one from their
    // asset.
    ParticleSettings& glints = itemUncommonParticle->settings;
    glints.startColor = itemRareParticle->settings.startColor = RarityColorsContainer::GetRarityColor(rarity);
    // One random number fills both components. A table entry of 4 gives a lifetime between 3.5 and
    // 5.5, so cards of the same rarity do not flash in step.
    glints.lifetime = Vec2(startLifeTime.at(static_cast<size_t>(rarity)) + Random::Range(-0.5f, 1.5f));

    itemUncommonParticle->Play();
    if (rarity >= ItemRarity::Rare)
        itemRareParticle->Play();
    if (rarity >= ItemRarity::Epic)
        itemEpicParticle->Play();
}

LootViewParticlesHandler AddLootViewParticles(Parent behindCard, Parent beforeCard)
{
    return {
        .itemUncommonParticle = AddUIParticles(beforeCard, "lootbox/CardGlints"),
        .itemRareParticle = AddUIParticles(behindCard, "lootbox/CardAura"),
        .itemEpicParticle = AddUIParticles(beforeCard, "lootbox/CardEmbers"),
        .itemPlaceParticle = AddUIParticles(behindCard, "lootbox/CardPlace"),
        .blueprintParticle = AddUIParticles(behindCard, "lootbox/CardBlueprint"),
    };
}

void TintByRarity(const ParticleSystem& effect, ItemRarity rarity)
{
    // The search covers the nested systems as well, since an effect may be made of several.
    for (ParticleSystem* part : effect.Object().AllInChildren<ParticleSystem>(Search::All))
        part->settings.colorOverLifetime = Config<LootboxShowConfig>().GradientOf(rarity);
}

} // namespace sawline
