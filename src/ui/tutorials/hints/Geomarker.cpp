/*
 * Shows and hides a marker in the world that hops on the spot and turns with the camera. Show and
 * Hide share the fade's slot, so the later call replaces the earlier fade, while the hop has a
 * slot of its own. OnCreate records the resting position and colour, so the renderer must be set
 * before it runs.
 */
#include "ui/tutorials/hints/Geomarker.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace sawline {

namespace {

// The marker and its hop are scaled together, to suit buildings that are one cell high.
constexpr float standScale = 0.4f;
const Vec2 markerSize{3.4f};

} // namespace

void Geomarker::OnCreate()
{
    defaultLocalPosition = GetTransform().LocalPosition();
    defaultColor = renderer->color;
}

void Geomarker::Show()
{
    renderer->SetEnabled(true);
    renderer->color = defaultColor.WithAlpha(0);
    BeginJumping();
    alphaTransition.RestartTask(*this, FadeTo(1));
}

void Geomarker::Hide()
{
    alphaTransition.RestartTask(*this, Vanish());
}

Routine Geomarker::FadeTo(float alpha) const
{
    const float start = renderer->color.a;
    // The time shrinks with the distance left: from alpha 0.4 to 0 it takes 0.4 * 0.5 = 0.2
    // seconds.
    for (float progress : Steps(std::abs(alpha - start) * alphaTransitionDuration)) {
        renderer->color.a = Lerp(start, alpha, progress);
        co_await NextFrame();
    }
}

Routine Geomarker::Vanish()
{
    if (renderer->color.a > 0)
        co_await FadeTo(0);
    // The hop stops only once the marker has faded out, so it is not seen to freeze in the air.
    jumpAnimation.Stop();
    renderer->SetEnabled(false);
}

Routine Geomarker::Jump() const
{
    Transform& transform = GetTransform();
    for (float progress = 0;; progress += Time::Delta() / jumpInterval) {
        if (progress > 1)
            progress = 0;
        // The offset is added to the resting position, not the current one, so hops do not add up
        // to a drift.
        transform.SetLocalPosition(defaultLocalPosition + Axis::up * (jumpStrength * VTween::JumpSine(progress)));
        if (const Camera* mainCamera = Camera::Main())
            transform.SetForward(transform.Position() - mainCamera->GetTransform().Position());
        co_await NextFrame();
    }
}

Geomarker& BuildGeomarker(SceneObject& parent, Vec3 position)
{
    SceneObject& stand = parent.AddChild("GeomarkerStand");
    stand.GetTransform().SetLocalPosition(position);
    stand.GetTransform().SetLocalScale(standScale);

    auto& marker = stand.AddChildWith<Geomarker>("Geomarker");
    marker.renderer = marker.Object().Add<SpriteRenderer>(Sprite::Load("tutorials/marker"), markerSize);
    marker.renderer->material->testsDepth = false;
    marker.renderer->SetEnabled(false);
    return marker;
}

} // namespace sawline
