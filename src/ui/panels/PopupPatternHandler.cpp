/*
 * Slides a pattern from start to end over and over; the call that resets the clock does not move
 * it.
 */
#include "ui/panels/PopupPatternHandler.h"

namespace sawline {

void PopupPatternHandler::MovePattern()
{
    if (elapsedTime >= animationDuration) {
        elapsedTime = 0;
        return;
    }
    GetTransform().SetLocalPosition(Lerp(startPosition, endPosition, elapsedTime / animationDuration));
    elapsedTime += Time::Delta();
}

} // namespace sawline
