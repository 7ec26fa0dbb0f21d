/*
 * Averages the frame rate over at least one second of unscaled time, then starts over.
 */
#include "core/framerate/FrameCounter.h"

#include "engine/canvas/text/Text.h"
#include "engine/math/Format.h"

namespace sawline {

void FrameCounter::OnFrame()
{
    constexpr float refreshTime = 1;
    if (timer < refreshTime) {
        timer += Time::UnscaledDelta();
        ++frameCounter;
        return;
    }
    // The frame that writes the text is neither counted nor timed. 60 frames in 1.005 seconds give
    // 59.7, shown as 59.
    outputField->text = ToText(TruncateToInt(static_cast<float>(frameCounter) / timer));
    frameCounter = 0;
    timer = 0;
}

} // namespace sawline
