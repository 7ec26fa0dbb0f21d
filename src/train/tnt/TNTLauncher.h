#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"
#include "train/tnt/TNT.h"

namespace sawline {

// Throws TNT from the locomotive into the field beside it.
class TNTLauncher : public SceneSingleton<TNTLauncher> {
public:
    TNTLauncher(GridUpdater& gridUpdater, Locomotive& locomotive);

    // Spends one TNT; the caller makes sure that there is one.
    void Launch();

    // Where a throw would land now.
    ExplosionArea Aim() const;

    // A throw that rises by the height and comes down on the target. Gravity is negative.
    static TNTLaunchData CalculateLaunchData(Vec3 start, Vec3 target, float height, float gravity);

    Event<> OnTNTLaunched;

private:
    Ref<GridUpdater> gridUpdater;
    Ref<Locomotive> locomotive;
};

TNTLauncher& BuildTNTLauncher(SceneObject& root, GridUpdater& gridUpdater, Locomotive& locomotive);

} // namespace sawline
