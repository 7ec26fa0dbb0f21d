/*
 * Pays coins for hits of the first wagon on resource tiles other than gold. A hit that activates
 * the attribute takes a coin from the pool and starts three routines on it side by side. One makes
 * it jump out of the tile, one spins it, and one waits for the jump to end, flies the coin to the
 * wallet and credits the price. The price is worked out at the moment of the hit, so the tile is
 * not needed afterwards.
 */
#include "progression/abilities/LuckyCoinAttributeHandler.h"

#include "core/audio/AudioService.h"
#include "core/motion/Progress.h"
#include "core/pools/VfxEmitter.h"
#include "persistence/wallet/Inventory.h"
#include "progression/abilities/AbilitiesConfig.h"
#include "progression/abilities/LuckyCoin.h"
#include "progression/events/WagonWeaponEventBus.h"
#include "ui/hud/WalletAnimationHandler.h"
#include "ui/panels/ScreenPoint.h"
#include "world/tiles/ResourceTile.h"

namespace sawline {

namespace {

const LuckyCoinConfig& Curves()
{
    return Config<AbilitiesConfig>().luckyCoin;
}

} // namespace

void LuckyCoinAttributeHandler::OnCreate()
{
    WagonWeaponEventBus::Shared().OnFirsWagonDamaged.Subscribe(*this, &LuckyCoinAttributeHandler::OnFirstWagonDamage);
}

void LuckyCoinAttributeHandler::OnFirstWagonDamage(IDamageable& target, double damage)
{
    // The cast gives null for a target that is not a resource tile. Such hits are turned away
    // before the attribute is tried.
    const auto* tile = dynamic_cast<const ResourceTile*>(&target);
    if (!tile || tile->ResourceType() == ResourceTypeID::Gold)
        return;
    if (const UniqueAttributeData* data = TryActivateAttribute())
        DropLuckyCoin(*data, *tile, damage);
}

void LuckyCoinAttributeHandler::DropLuckyCoin(const UniqueAttributeData& data, const ResourceTile& tile, double damage)
{
    // With a value of 1, a hit of 25 on a tile with 100 maximum hit points gives (1 + 1) * 0.25 =
    // 0.5, so a tile with a total price of 40 pays 20.
    const float share = (data.StatModificationData.Value + 1) * static_cast<float>(damage / tile.MaxHp());
    const Vec3 spawnPoint = tile.GetTopPosition() - Axis::up * 0.25f;
    AudioService::Instance->PlaySfx(SfxTypeID::DropLuckyCoin);
    VfxEmitter::Emit(VfxType::SpawnLuckyCoin, spawnPoint + Axis::up * 0.2f);

    LuckyCoin& coin = LuckyCoinsPool::Instance()->Get();
    StartRoutine(Appear(coin.GetTransform(), spawnPoint));
    StartRoutine(Spin(coin.GetTransform()));
    StartRoutine(FlyToWallet(coin, tile.TotalPrice() * share));
}

Routine LuckyCoinAttributeHandler::Appear(Ref<Transform> coin, Vec3 spawnPoint)
{
    for (float progress : Steps(appearAnimationLength)) {
        coin->SetPosition(spawnPoint + Axis::up * Curves().jumpCurve.Evaluate(progress));
        coin->SetLocalScale(Curves().scaleCurve.Evaluate(progress));
        co_await NextFrame();
    }
}

Routine LuckyCoinAttributeHandler::Spin(Ref<Transform> coin)
{
    // A pooled coin keeps the rotation of its last spin, so it is first turned to face the camera.
    coin->SetForward(-Camera::Main()->GetTransform().Forward());
    // The length is 0.275 + 0.075 + 0.4 = 0.75 seconds, the wait and the flight together, so the
    // coin spins for its whole way.
    for (float progress : Steps(RotationAnimationLength)) {
        coin->Rotate(Axis::up, Curves().rotationSpeedCurve.Evaluate(progress));
        co_await NextFrame();
    }
}

Routine LuckyCoinAttributeHandler::FlyToWallet(Ref<LuckyCoin> coin, double price) const
{
    co_await Seconds(FlyToWalletDelay);
    // The start is read after the wait of 0.35 seconds, when Appear, which takes 0.275, has
    // stopped moving the coin.
    const Vec3 start = coin->GetTransform().Position();
    coin->EnableTrail();
    for (float progress : Steps(flyAnimationLength)) {
        // The wallet's point is asked for at each step, so the coin still heads for it if it moves
        // during the flight.
        const Vec3 wallet = CoinsWalletPoint::Instance->Point();
        coin->GetTransform().SetPosition(Lerp(start, wallet, Curves().flyCurve.Evaluate(progress)));
        co_await NextFrame();
    }

    // From here on the pool may hand the coin out for another hit, so the lines below use only the
    // price.
    LuckyCoinsPool::Instance()->Add(*coin);
    Inventory::Shared().coins.Add(price);
    walletAnimationHandler->PlayExpensiveItemEnrollmentEffect(price, FloatingTextFontMaterialType::Gold);
}

} // namespace sawline
