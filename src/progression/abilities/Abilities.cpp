/*
 * Builds the handlers of the abilities as children of the attribute system's object and connects
 * them to the parts of the game they work with. Each handler is created and registered in one go,
 * and its references are assigned afterwards through the returned handler. The pool of lucky coins
 * hangs on the same object but is not registered as a handler.
 */
#include "progression/abilities/Abilities.h"

#include "engine/audio/AudioSource.h"
#include "progression/abilities/AbilitiesConfig.h"
#include "progression/abilities/BurningCircleAttributeHandler.h"
#include "progression/abilities/DepthDamageAttributeHandler.h"
#include "progression/abilities/DetonateAttributeHandler.h"
#include "progression/abilities/FortuneWheel.h"
#include "progression/abilities/FreeUpgradeAttributeHandler.h"
#include "progression/abilities/LuckyCoin.h"
#include "progression/abilities/LuckyCoinAttributeHandler.h"
#include "progression/abilities/LuckyDiamondAttributeHandler.h"
#include "progression/abilities/PerfectCubeAttributeHandler.h"
#include "progression/attributes/system/AttributeSystem.h"
#include "train/Train.h"
#include "train/locomotive/Locomotive.h"
#include "train/upgrades/UpgradesController.h"
#include "ui/hud/WalletAnimationHandler.h"

namespace sawline {

namespace {

// Returns the handler as its own type, so that the caller can set members which only that type
// has. The type cannot be deduced from the arguments, so each call must name it.
template<class Handler>
Handler& AddHandler(AttributeSystem& system, std::string name)
{
    Handler& handler = system.Object().AddChildWith<Handler>(std::move(name));
    system.uniqueAttributeHandlers.emplace_back(handler);
    return handler;
}

} // namespace

void BuildAbilities(AttributeSystem& system, const Train& train, FortuneWheel& wheel,
                    WalletAnimationHandler& coinsWallet)
{
    // The locomotive is assigned after the handler has been added, so the handler's constructor
    // cannot use it yet. The same holds for the references set below.
    AddHandler<DetonateAttributeHandler>(system, "Detonate").locomotive = train.locomotive;
    AddHandler<FreeUpgradeAttributeHandler>(system, "FreeUpgrade").upgradesController = train.upgrades;
    AddHandler<LuckyDiamondAttributeHandler>(system, "LuckyDiamond");
    AddHandler<PerfectCubeAttributeHandler>(system, "PerfectCube");
    AddHandler<DepthDamageAttributeHandler>(system, "DamageInDepth").locomotive = train.locomotive;

    AddHandler<LuckyCoinAttributeHandler>(system, "LuckyCoin").walletAnimationHandler = coinsWallet;
    // Added directly and not through AddHandler, which keeps it out of `uniqueAttributeHandlers`.
    // It receives BuildLuckyCoin itself, not a finished coin.
    system.Object().AddChildWith<LuckyCoinsPool>("LuckyCoinsPool", BuildLuckyCoin);

    auto& burningCircle = AddHandler<BurningCircleAttributeHandler>(system, "BurningCircle");
    burningCircle.locomotive = train.locomotive;
    burningCircle.fortuneWheel = wheel;
    // The sound source sits on the handler's own object. It is only prepared here, with its clip
    // and looping; nothing in this function starts it.
    burningCircle.audioSource = burningCircle.Object().Add<AudioSource>();
    burningCircle.audioSource->clip = Config<AbilitiesConfig>().burningCircle.burningSound;
    burningCircle.audioSource->loop = true;
}

} // namespace sawline
