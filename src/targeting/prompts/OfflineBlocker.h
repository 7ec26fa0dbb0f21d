#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

// Covers the level while the network is unreachable.
class OfflineBlocker : public KeptSingleton<OfflineBlocker> {
public:
    Ref<SceneObject> content;

    // Whether the blocking screen is up.
    static bool IsEnabled() { return Instance && Instance->content->IsActiveSelf(); }

private:
    void OnCreate() override { content->SetActive(false); }
    void OnEnable() override;
    void OnDisable() override;

    Routine FollowNetwork();
    void UpdateState() const;
};

void BuildOfflineBlocker(SceneObject& system);

} // namespace sawline
