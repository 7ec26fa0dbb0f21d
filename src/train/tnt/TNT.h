#pragma once

#include "core/pools/GenericPool.h"
#include "train/tnt/ExplosionArea.h"

namespace sawline {

class Locomotive;
class Material;

struct TNTLaunchData {
    Vec3 startPosition;
    Vec3 initialVelocity;
    float gravity = 0;
    float timeToTarget = 1;
};

// A thrown bundle of TNT. It tumbles along its arc, destroys the tiles that were chosen at its launch, and goes back
// to its pool.
class TNT : public Component {
public:
    Ref<Transform> visual;
    std::shared_ptr<Material> blinkingMaterial;

    // What the tiles drop lands beside the locomotive, wherever that is by then.
    void Setup(const TNTLaunchData& launch, ExplosionData tiles, Locomotive& thrower);

private:
    void OnFrame() override;

    Routine Fly(TNTLaunchData launch);
    Routine Explode();
    void ShakeTiles() const;
    void DamageTiles() const;

    ExplosionData explosionData;
    Ref<Locomotive> locomotive;
};

using TNTPool = GenericPool<TNT>;

TNT& BuildTNT(SceneObject& parent);

} // namespace sawline
