#pragma once

#include "engine/scene/Singleton.h"
#include "train/loot/LootParticle.h"

namespace sawline {

class LootParticlesPool;
class WalletAnimationHandler;

// Sends loot from the world to the HUD, and credits each piece as it lands. One routine moves all that is under way.
class LootParticlesEmitter : public SceneSingleton<LootParticlesEmitter> {
public:
    Ref<LootParticlesPool> pool;
    Ref<WalletAnimationHandler> coinsWallet;

    // The source names the origin in the wallet's reports. Types that the player has not unlocked are left out.
    // Keys cannot be credited this way: they throw.
    void Emit(const LootParticlesEmissionData& emissionData, const std::string& source = {},
              bool withRewardLine = false);

private:
    // What one particle is worth.
    struct Payload {
        LootType type;
        double amount;
        ItemType blueprintType;
        std::string source;
        std::optional<Sprite> rewardLineIcon; // if it flies to the reward line
        int rewardLineClearings = 0;          // the reward line's, when it counted this
    };

    struct Flight {
        Ref<LootParticle> particle;
        Payload payload;
    };

    static Payload NextPayload(const LootData& data, const LootParticlesEmissionData& emissionData,
                               const std::string& source, bool withRewardLine);
    void Launch(Payload payload, const LootParticlesEmissionData& emissionData);
    static LootParticle::Target TargetOf(const Payload& payload);
    Routine SmartUpdate();
    void Land(const Payload& payload);
    void Credit(const Payload& payload);
    void CreditBlueprints(ItemType type, int amount);
    void PlayEnrollment(LootType type, const Component* button);

    std::vector<Flight> particlesToUpdate;
    std::map<LootType, CurveAnimation::Cache> enrollmentPlays;
    RoutineSlot smartUpdate;
};

// The emitter with its pool.
void BuildLootParticles(SceneObject& parent, WalletAnimationHandler& coinsWallet);

} // namespace sawline
