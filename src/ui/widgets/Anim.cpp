/*
 * Moves an object along a line in two seconds, pushed sideways by a curve.
 */
#include "ui/widgets/Anim.h"

namespace sawline {
namespace {

constexpr float duration = 2;
constexpr float offsetMagnitude = 400;

} // namespace

Routine Anim::Fly()
{
    // The sideways direction is fixed at the start, while the line itself follows both points
    // every frame.
    const Vec3 side = Rotate90CW(Normalized(endPoint->Position() - startPoint->Position()));
    for (float progress = 0; progress <= 1;) {
        const Vec3 onLine = Lerp(startPoint->Position(), endPoint->Position(), progress);
        // A curve value of 0.5 swerves by 200 units.
        GetTransform().SetPosition(onLine + side * offsetCurve.Evaluate(progress) * offsetMagnitude);
        progress += Time::Delta() / duration;
        co_await NextFrame();
    }
}

} // namespace sawline
