#pragma once

#include "progression/abilities/UniqueAttributeHandler.h"

namespace sawline {

class IDamageable;
class LuckyCoin;
class ResourceTile;
class WalletAnimationHandler;

// A hit of the first saw knocks a coin out of the tile, worth more the harder the hit. It pays when it lands in the
// wallet.
class LuckyCoinAttributeHandler : public UniqueAttributeHandler {
public:
    Ref<WalletAnimationHandler> walletAnimationHandler;

    UniqueImplementationType GetUniqueAbilityType() const override { return UniqueImplementationType::LuckyCoin; }

private:
    static constexpr float appearAnimationLength = 0.275f;
    static constexpr float delayBetweenAppearAndFly = 0.075f;
    static constexpr float flyAnimationLength = 0.4f;
    static constexpr float FlyToWalletDelay = appearAnimationLength + delayBetweenAppearAndFly;
    static constexpr float RotationAnimationLength = FlyToWalletDelay + flyAnimationLength;

    void OnCreate() override;
    void OnFirstWagonDamage(IDamageable& target, double damage);
    void DropLuckyCoin(const UniqueAttributeData& data, const ResourceTile& tile, double damage);

    static Routine Appear(Ref<Transform> coin, Vec3 spawnPoint);
    static Routine Spin(Ref<Transform> coin);
    Routine FlyToWallet(Ref<LuckyCoin> coin, double price) const;
};

} // namespace sawline
