#pragma once

#include "core/animation/CurveAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/text/Text.h"
#include "progression/features/FeaturesUnlocker.h"

namespace sawline {

struct FeatureLockConfig {
    static constexpr auto file = "config/ui/FeatureLockConfig.json";

    // What the padlocks promise, and the levels from which the tutorials of these features are shown.
    int tntUnlockLevel = 1;
    int nitroUnlockLevel = 1;

    CurveAnimation unlockAnimation;
};
BOOST_DESCRIBE_STRUCT(FeatureLockConfig, (), (tntUnlockLevel, nitroUnlockLevel, unlockAnimation))

// Shows a padlock in the place of a feature's button until the feature opens. One that is overdue shows nothing.
class UnlockableFeatureVisualController : public Component {
public:
    UnLockableFeatureType type = UnLockableFeatureType::None;
    int unlockLevel = 1;
    Ref<SceneObject> unlockedVisual;
    Ref<SceneObject> lockedVisual;
    Ref<Text> lockedTextField;

    void OnFeatureStateChange(UnLockableFeatureType featureType);

private:
    void OnCreate() override;

    CurveAnimation::Cache unlockCache;
};

// Adds the padlock beside the feature's button, whose parent is the place of both.
void AddFeatureLock(SceneObject& unlockedVisual, UnLockableFeatureType type, int unlockLevel);

} // namespace sawline
