#pragma once

#include "core/input/InputService.h"
#include "core/scenes/PauseManager.h"

namespace sawline {

// The pause flag and the input lock outlive a scene, but the popups that hold them do not. This frees both when its
// scene ends, so that the next level does not start frozen.
class SceneLocksReleaser : public Component {
private:
    void OnDestroy() override
    {
        if (PauseManager::Instance)
            PauseManager::Instance->SetPause(false);
        if (InputService::Instance)
            InputService::Instance->EnableInput();
    }
};

} // namespace sawline
