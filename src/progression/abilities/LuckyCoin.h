#pragma once

#include "core/pools/GenericPool.h"
#include "engine/effects/TrailRenderer.h"

namespace sawline {

// The big coin that a lucky hit knocks out of a tile. It draws a trail only on its way to the wallet.
class LuckyCoin : public Component {
public:
    Ref<TrailRenderer> trail;

    void EnableTrail() const { trail->SetEnabled(true); }

private:
    void OnEnable() override { trail->SetEnabled(false); }
};

using LuckyCoinsPool = GenericPool<LuckyCoin>;

LuckyCoin& BuildLuckyCoin(SceneObject& parent);

} // namespace sawline
