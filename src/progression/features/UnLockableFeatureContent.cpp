/*
 * Shows or hides a set of objects by asking for the feature's state on enabling and after each
 * announcement about that feature.
 */
#include "progression/features/UnLockableFeatureContent.h"

namespace sawline {

UnLockableFeatureContent::UnLockableFeatureContent(UnLockableFeatureType featureType,
                                                   std::vector<Ref<SceneObject>> content)
    : featureType(featureType), content(std::move(content))
{
}

void UnLockableFeatureContent::OnEnable()
{
    // Catches up on changes announced while this component was disabled and not subscribed. If it
    // hid its own object, it would miss the unlock in the same way.
    UpdateContentVisibility();
    FeaturesUnlocker::OnFeatureStateChange.Subscribe(*this, [this](UnLockableFeatureType changed) {
        if (changed == featureType)
            UpdateContentVisibility();
    });
}

void UnLockableFeatureContent::OnDisable()
{
    FeaturesUnlocker::OnFeatureStateChange.Unsubscribe(*this);
}

void UnLockableFeatureContent::UpdateContentVisibility() const
{
    for (const Ref<SceneObject>& object : content)
        object->SetActive(FeaturesUnlocker::IsUnlocked(featureType));
}

} // namespace sawline
