/*
 * Swaps a padlock for a feature's button once the feature unlocks. OnCreate picks the first state
 * and subscribes to the unlocker only if the feature is still closed; the event then switches the
 * visuals and plays the unlock animation. AddFeatureLock builds the padlock and fills in the
 * fields that OnCreate reads.
 */
#include "ui/hud/UnlockableFeatureVisualController.h"

#include "core/animation/AnimationService.h"
#include "progression/levels/LevelTracker.h"
#include "ui/kit/Kit.h"

namespace sawline {

void UnlockableFeatureVisualController::OnFeatureStateChange(UnLockableFeatureType featureType)
{
    // The event also reports other features, so their changes are dropped, as is one that leaves
    // this feature locked.
    if (featureType != type || !FeaturesUnlocker::IsUnlocked(type))
        return;
    lockedVisual->SetActive(false);
    unlockedVisual->SetActive(true);
    AnimationService::Instance->PlayAnimation(unlockCache, unlockedVisual->GetTransform(),
                                              Config<FeatureLockConfig>().unlockAnimation);
}

void UnlockableFeatureVisualController::OnCreate()
{
    lockedTextField->text = fmt::format("OPEN ON\nLV. {0}", unlockLevel);
    const bool isUnlocked = FeaturesUnlocker::IsUnlocked(type);
    unlockedVisual->SetActive(isUnlocked);
    // With unlockLevel 5 a locked feature keeps its padlock through level 5; from level 6 neither
    // visual shows.
    lockedVisual->SetActive(!isUnlocked && LevelTracker::ActiveLevel() <= unlockLevel);
    if (!isUnlocked)
        FeaturesUnlocker::OnFeatureStateChange.Subscribe(*this,
                                                         &UnlockableFeatureVisualController::OnFeatureStateChange);
}

void AddFeatureLock(SceneObject& unlockedVisual, UnLockableFeatureType type, int unlockLevel)
{
    SceneObject& place = *unlockedVisual.Parent();
    UIImage& lock = AddShape(place, Shape::Button, Tone::Grey);
    AddIcon(lock, "lock", Place::Inside(Anchor::top, Vec2(72), {0, Space::small}));

    auto& controller = place.Add<UnlockableFeatureVisualController>();
    controller.type = type;
    controller.unlockLevel = unlockLevel;
    controller.unlockedVisual = unlockedVisual;
    controller.lockedVisual = lock.Object();
    controller.lockedTextField =
        AddLabel(lock, "", Place::Inside(Anchor::bottom, {170, 90}, {0, Space::medium}), {TextRole::Small});
    controller.lockedTextField->format.lineSpacing = 0.8f;
}

} // namespace sawline
