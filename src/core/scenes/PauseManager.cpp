/*
 * Changes the pause flag and logs the change; a request for the value it already has leaves no log
 * line.
 */
#include "core/scenes/PauseManager.h"

#include "core/log/LogSystem.h"
#include "engine/math/Format.h"

#include <fmt/core.h>

namespace sawline {

void PauseManager::SetPause(bool isPaused)
{
    if (isPaused == IsPaused)
        return;
    LogSystem::Log(fmt::format("[PauseManager]: SetPause({0})", ToText(isPaused)), LogCategory::Undefined);
    IsPaused = isPaused;
}

} // namespace sawline
