#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

// The game's one pause flag, held by whichever full-screen popup is open. It keeps other popups shut and stops
// pause-linked state machines; time runs on.
class PauseManager : public KeptSingleton<PauseManager> {
public:
    void SetPause(bool isPaused);

    bool IsPaused = false;
};

} // namespace sawline
