#pragma once

#include "engine/scene/Component.h"
#include "progression/features/FeaturesUnlocker.h"

namespace sawline {

// Keeps some objects active exactly while a feature is unlocked. It must not stand on one of them.
class UnLockableFeatureContent : public Component {
public:
    UnLockableFeatureContent(UnLockableFeatureType featureType, std::vector<Ref<SceneObject>> content);

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateContentVisibility() const;

    UnLockableFeatureType featureType;
    std::vector<Ref<SceneObject>> content;
};

} // namespace sawline
