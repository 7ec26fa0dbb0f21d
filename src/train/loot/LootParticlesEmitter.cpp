/*
 * Carries loot from a request to the player's inventory. Emit splits the request into one payload
 * per particle, Launch pairs each payload with a pooled particle, and the SmartUpdate routine
 * animates all the pairs in particlesToUpdate until none is left. The inventory changes only in
 * Land, when a piece arrives, while the reward line counts it at emission. A payload keeps all
 * that its landing needs, so the request itself may be gone by then.
 */
#include "train/loot/LootParticlesEmitter.h"

#include "core/animation/AnimationService.h"
#include "core/audio/AudioService.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "items/model/ItemIcons.h"
#include "persistence/wallet/Inventory.h"
#include "train/loot/BlueprintLootParticle.h"
#include "train/loot/LootParticlesPool.h"
#include "ui/hud/InventoryButton.h"
#include "ui/hud/WalletAnimationHandler.h"
#include "ui/panels/ScreenPoint.h"
#include "ui/rewardline/RewardLinePanel.h"

namespace sawline {

namespace {

constexpr float rewardLineShowProgress = 0.6f;

void Play(SfxTypeID sound)
{
    AudioService::Instance->PlaySfx(sound);
}

// A button that is still hidden has no point yet, and its loot flies to the bottom of the screen.
template<class Point>
Vec3 PointOf()
{
    return Point::Instance ? Point::Instance->Point() : ScreenLowerCenterPoint::Instance->Point();
}

} // namespace

void LootParticlesEmitter::Emit(const LootParticlesEmissionData& emissionData, const std::string& source,
                                bool withRewardLine)
{
    if (withRewardLine)
        RewardLinePanel::Instance->Enable();

    for (const auto& [type, count] : emissionData.particlesAmount) {
        const LootData& data = LootDataProvider::GetData(type);
        if (!data.IsAvailableInWorld())
            continue;
        // The currency amount goes to each particle, not to the burst: 5 gold particles with an
        // amount of 20 credit 100 coins.
        for (int i = 0; i < count; ++i) {
            Payload payload = NextPayload(data, emissionData, source, withRewardLine);
            // The reward line counts the whole burst at once, and its landings only animate it.
            if (payload.rewardLineIcon)
                RewardLinePanel::Instance->AddReward(*payload.rewardLineIcon, payload.amount);
            Launch(std::move(payload), emissionData);
        }
    }
    // A running routine finds the new flights in the list by itself. It ends once the list is
    // empty, and so has to be started again for the next burst.
    if (!smartUpdate.IsRunning())
        smartUpdate.Restart(*this, SmartUpdate());
}

LootParticlesEmitter::Payload LootParticlesEmitter::NextPayload(const LootData& data,
                                                                const LootParticlesEmissionData& emissionData,
                                                                const std::string& source, bool withRewardLine)
{
    // Fields that aren't named here start at zero, so loot without a currency amount flies but
    // credits nothing.
    Payload payload{.type = data.Type, .source = source};
    Sprite icon = data.Icon;
    if (data.Type == LootType::Blueprint) {
        // Asked once per blueprint particle, in order of emission. A request with blueprints has
        // to bring a provider.
        const BlueprintLoot loot = emissionData.lootProvider->GetNextLoot();
        payload.blueprintType = loot.type;
        payload.amount = loot.amount;
        icon = BlueprintsData::GetBlueprintsSprite(loot.type);
    } else if (const double* amount = emissionData.currencyAmount.Find(data.Type); amount && *amount > 0) {
        payload.amount = *amount;
    }
    if (withRewardLine) {
        payload.rewardLineIcon = icon;
        payload.rewardLineClearings = RewardLinePanel::Instance->Clearings();
    }
    return payload;
}

// Loot without a look skips its flight and lands at once, so that nothing is lost.
void LootParticlesEmitter::Launch(Payload payload, const LootParticlesEmissionData& emissionData)
{
    LootParticle* particle = pool->Get(payload.type);
    if (!particle) {
        // The strip is otherwise shown by SmartUpdate during the flight, which this piece doesn't
        // have.
        if (payload.rewardLineIcon)
            RewardLinePanel::Instance->Show();
        return Land(payload);
    }

    // Made while the payload is still whole, as it is moved into the list below.
    LootParticle::Target target = TargetOf(payload);
    if (payload.type == LootType::Blueprint)
        particle->Object().Get<BlueprintLootParticle>().ShowCategory(payload.blueprintType);
    particle->Setup(Config<LootParticlesConfig>().presets.at(emissionData.presetType), emissionData, std::move(target));
    particlesToUpdate.push_back({particle, std::move(payload)});
}

LootParticle::Target LootParticlesEmitter::TargetOf(const Payload& payload)
{
    if (payload.type == LootType::Key)
        throw std::logic_error("Undefined bouncing particle type in get completion callback!");
    // The reward line goes before the HUD buttons, whatever the type. The icon is captured by
    // value, because the payload moves on.
    if (payload.rewardLineIcon)
        return [icon = *payload.rewardLineIcon] { return RewardLinePanel::Instance->GetFieldWorldPosition(icon); };

    // These return the function, not its result, so the point is looked up anew on each call and a
    // button that appears during the flight still attracts its loot. Gold and diamonds share the
    // default.
    switch (payload.type) {
    case LootType::Blueprint:
        return PointOf<InventoryButtonPoint>;
    case LootType::Gem:
        return PointOf<GemWalletPoint>;
    case LootType::TNT:
        return PointOf<TNTButtonPoint>;
    case LootType::Nitro:
        return PointOf<NitroButtonPoint>;
    default:
        return PointOf<CoinsWalletPoint>;
    }
}

Routine LootParticlesEmitter::SmartUpdate()
{
    while (!particlesToUpdate.empty()) {
        // The index advances only past a piece that is still moving. After an erase the next
        // flight has slid into the same slot and is handled in this same frame.
        for (size_t i = 0; i < particlesToUpdate.size();) {
            LootParticle& particle = *particlesToUpdate[i].particle;
            if (particle.Animate()) {
                // The increment sits in the first operand, so it happens for pieces without a
                // reward line too. From 0.6 of its flight on, a piece asks for the strip to be
                // shown.
                if (particlesToUpdate[i++].payload.rewardLineIcon && particle.FlightProgress() > rewardLineShowProgress)
                    RewardLinePanel::Instance->Show();
                continue;
            }
            // The payload is moved out before its slot is erased. The particle reference stays
            // valid, as it points to the component and not into the list. By the time Land runs,
            // the flight is off the list, so a payout that emits more loot would find the list in
            // order.
            const Payload payload = std::move(particlesToUpdate[i].payload);
            particlesToUpdate.erase(particlesToUpdate.begin() + static_cast<ptrdiff_t>(i));
            pool->Add(particle);
            Land(payload);
        }
        // The list is checked again after this wait, so loot emitted in the frame of the last
        // landing still gets moved.
        co_await NextFrame();
    }
}

// A piece counted at 2 clearings that lands at 3 is added to the strip again; one that lands at 2
// is only animated.
void LootParticlesEmitter::Land(const Payload& payload)
{
    Credit(payload);
    if (payload.rewardLineIcon) {
        RewardLinePanel& rewardLine = *RewardLinePanel::Instance;
        // A strip that faded while this was in the air has forgotten it, and counts it again as it lands.
        if (rewardLine.Clearings() != payload.rewardLineClearings)
            rewardLine.AddReward(*payload.rewardLineIcon, payload.amount);
        rewardLine.PlayFieldAnimation(*payload.rewardLineIcon);
    }
    if (payload.type == LootType::Gold)
        Play(SfxTypeID::ReceiveCoins);
}

void LootParticlesEmitter::Credit(const Payload& payload)
{
    Inventory& inventory = Inventory::Shared();
    // Coins are credited with the full amount, fraction included, while the other kinds use this
    // whole number: a gem amount of 0.5 becomes 0 and credits nothing.
    const int count = TruncateToInt(payload.amount);

    if (payload.type == LootType::Blueprint) {
        CreditBlueprints(payload.blueprintType, count);
    } else if (payload.type == LootType::Gold && payload.amount != 0) {
        inventory.coins.Add(payload.amount);
    } else if (payload.type == LootType::Diamond && payload.amount != 0) {
        // A diamond has no balance of its own: its amount goes to the coins, with a sound and a
        // floating text to mark it.
        inventory.coins.Add(payload.amount);
        Play(SfxTypeID::ExpensiveItemEnrollment);
        coinsWallet->PlayExpensiveItemEnrollmentEffect(payload.amount, FloatingTextFontMaterialType::Diamond);
    } else if (payload.type == LootType::Gem && count != 0) {
        inventory.gems.Add(count, payload.source);
    } else if (payload.type == LootType::TNT && count != 0) {
        Play(SfxTypeID::TNTEnrollment);
        PlayEnrollment(payload.type, TNTButtonPoint::Instance.Get());
        inventory.tnt.Add(count, payload.source);
    } else if (payload.type == LootType::Key && count != 0) {
        inventory.lootboxKeys.Add(count, payload.source);
    } else if (payload.type == LootType::Nitro && count != 0) {
        Play(SfxTypeID::TNTEnrollment);
        PlayEnrollment(payload.type, NitroButtonPoint::Instance.Get());
        inventory.nitroFuel.Add(static_cast<float>(count), payload.source);
        Play(SfxTypeID::NitroRefill);
    }
}

void LootParticlesEmitter::CreditBlueprints(ItemType type, int amount)
{
    Play(SfxTypeID::BlueprintsEnrollment);
    PlayEnrollment(LootType::Blueprint, InventoryButtonPoint::Instance.Get());
    // A blueprint particle worth 0 still gets its sound and button animation, but leaves the
    // storage alone.
    if (amount == 0)
        return;
    BlueprintsStorage::Instance->IncreaseBlueprintsCount(type, amount);
    InventoryButton::Instance->RequestSpawnFloatingBlueprint(type, amount);
}

void LootParticlesEmitter::PlayEnrollment(LootType type, const Component* button)
{
    // The button may not be there yet, and the credit then goes through without its animation.
    // Each loot type has its own cache, created on first use.
    if (button)
        AnimationService::Instance->PlayAnimation(enrollmentPlays[type], button->GetTransform(),
                                                  Config<LootParticlesConfig>().buttonEnrollmentAnimation);
}

void BuildLootParticles(SceneObject& parent, WalletAnimationHandler& coinsWallet)
{
    // Both references have to be set before the first Emit: launching needs the pool, and a
    // landing diamond needs the wallet.
    auto& emitter = parent.AddChildWith<LootParticlesEmitter>("LootParticlesEmitter");
    emitter.pool = emitter.Object().Add<LootParticlesPool>();
    emitter.coinsWallet = coinsWallet;
}

} // namespace sawline
