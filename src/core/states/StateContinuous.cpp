/*
 * Measures time as a fraction of the duration. Each update reports the progress before adding the
 * frame's share, so the first report after entering is 0.
 */
#include "core/states/StateContinuous.h"

#include "engine/scene/Time.h"

namespace sawline {

StateContinuous::StateContinuous(float duration, std::function<void()> onEnter, std::function<void(float)> onUpdate,
                                 std::function<void()> onExit)
    : duration(duration), onEnter(std::move(onEnter)), onUpdate(std::move(onUpdate)), onExit(std::move(onExit))
{
}

void StateContinuous::Enter()
{
    progress = 0;
    if (onEnter)
        onEnter();
}

void StateContinuous::Exit()
{
    if (onExit)
        onExit();
}

void StateContinuous::Update()
{
    if (onUpdate)
        onUpdate(progress);
    // With a duration of 2, a frame of 0.5 seconds adds 0.25.
    progress += Time::Delta() / duration;
}

} // namespace sawline
