/*
 * Assembles a coin from its model, a shine and a trail coloured by the config. The trail must be
 * assigned by the time the coin is enabled, since OnEnable switches it off through that reference.
 */
#include "progression/abilities/LuckyCoin.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/model/Model.h"
#include "progression/abilities/AbilitiesConfig.h"

namespace sawline {

LuckyCoin& BuildLuckyCoin(SceneObject& parent)
{
    auto& coin = parent.AddChildWith<LuckyCoin>("LuckyCoin");
    Model::Load("abilities/lucky-coin").Build(coin.Object());
    BuildParticles(coin.Object(), "abilities/LuckyCoinShine");

    coin.trail = coin.Object().Add<TrailRenderer>();
    coin.trail->width = 0.6f;
    coin.trail->lifetime = 0.18f;
    coin.trail->color = Config<AbilitiesConfig>().luckyCoin.trailColor;
    return coin;
}

} // namespace sawline
