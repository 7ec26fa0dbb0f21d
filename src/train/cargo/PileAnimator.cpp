/*
 * Bends the cargo pile and its overlay box according to how the wagon moves, and picks the
 * overlay's colour. Each frame compares the wagon's pose with that of the frame before, smooths
 * speed and turning through two second-order filters, and applies the resulting lean to the pile's
 * layers and to the overlay's shader. It does nothing until the wagon has a pile.
 */
#include "train/cargo/PileAnimator.h"

#include "core/motion/VTween.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "train/cargo/WagonCargo.h"
#include "train/cargo/WagonCargoConfig.h"

namespace sawline {

namespace {

constexpr float offsetMagnitude = 0.5f; // of the top of a full pile
constexpr float velocityMax = 8;
constexpr float angularVelocityMax = 90;
constexpr float minStep = 0.005f;

constexpr float overlayMargin = 0.03f;
constexpr float overlayLeanFactor = 1.35f;
constexpr float overlayRedAnimationDuration = 1.5f;
constexpr float overlayWhiteAnimationDuration = 0.25f;
constexpr Color overlayColorRed{1, 0, 0, 1};
constexpr float overlayWhiteAlpha = 0.45f;

} // namespace

void PileAnimator::OnFrame()
{
    const Pile* pile = wagonCargo->Pile();
    if (!pile)
        return;

    // Infinite capacity lets the load exceed the capacity, so the larger of the two counts. The 1
    // keeps the height from being 0, which is divided by below.
    const int mostUnits = std::max({wagonCargo->UtilizedCapacity(), wagonCargo->PileCapacity(), 1});
    // A layer holds 5 x 5 cells, so 60 units make ceil(60 / 25) = 3 layers.
    const float pileHeight = std::ceil(static_cast<float>(mostUnits) / (WagonCargo::pileWidth * WagonCargo::pileDepth));
    const int filledLayersCount = pile->FilledLayersCount();

    const Vec3 lean = UpdateLean();
    for (int layer = 0; layer < filledLayersCount; ++layer) {
        // Squaring the height bends the pile into a curve: the bottom layer stays put, and layer 2
        // of 4 gets a quarter of the lean.
        const float height = static_cast<float>(layer) / pileHeight;
        pile->SetLayerOffset(layer, lean * (height * height));
    }

    ShapeOverlay(filledLayersCount, static_cast<float>(filledLayersCount) / pileHeight, lean);
    const Color color = NextOverlayColor();
    overlay->propertyBlock.SetColor("_Color", color);
    overlay->SetEnabled(color.a > 0 && filledLayersCount > 0);
}

Vec3 PileAnimator::UpdateLean()
{
    const Vec3 position = wagonCargo->GetTransform().Position();
    const Vec3 forward = wagonCargo->GetTransform().Forward();
    Vec3 lean(0);
    // There is no earlier pose on the first frame, so the pile stands upright then.
    if (prevPosition) {
        // Very short frames count as 0.005 s, which avoids dividing by zero or by next to nothing.
        const float step = std::max(Time::Delta(), minStep);
        // The cap keeps a sudden jump of the wagon from flinging the pile over.
        const float speed = std::min(glm::distance(position, *prevPosition) / step, velocityMax);
        const float turn = SignedAngle(forward, prevForward, Axis::up) / step;
        lean.x =
            angularVelocitySOD.Update(step, Clamp(turn, -angularVelocityMax, angularVelocityMax)) / angularVelocityMax;
        lean.z = -velocitySOD.Update(step, speed) / velocityMax;
    }
    prevPosition = position;
    prevForward = forward;
    return lean * offsetMagnitude;
}

void PileAnimator::ShapeOverlay(int filledLayersCount, float filledShare, Vec3 lean) const
{
    // The overlay mesh is 1 high, so its scale is its height: 3 layers give 3 * 0.12 + 0.03 =
    // 0.39.
    const float height = static_cast<float>(filledLayersCount) * WagonCargo::cellSize + overlayMargin;
    overlay->GetTransform().SetLocalScale({1, height, 1});
    overlay->propertyBlock.SetFloat("_offsetX", lean.x * overlayLeanFactor);
    overlay->propertyBlock.SetFloat("_offsetZ", lean.z * overlayLeanFactor);
    overlay->propertyBlock.SetFloat("_curveTruncation", filledShare);
}

Color PileAnimator::NextOverlayColor()
{
    float& red = overlayRedAnimationProgress;
    float& white = overlayWhiteAnimationProgress;
    if (wagonCargo->IsFull()) {
        const float alpha = Config<WagonCargoConfig>().overlayAnimationCurve.Evaluate(red);
        red = Repeat(red + Time::Delta() / overlayRedAnimationDuration, 1);
        // A finished flash, so none is left over to play when the pile stops being full.
        white = 1;
        return overlayColorRed.WithAlpha(alpha);
    }

    red = 0;
    // This is not reached while the pile is full, so an upgrade that ends the full state still
    // shows up as a change and flashes. The initial 0 means no capacity has been seen yet, and
    // does not flash.
    const int capacityBefore = std::exchange(pileCapacity, wagonCargo->PileCapacity());
    if (capacityBefore != 0 && capacityBefore != pileCapacity)
        white = 0;
    const float flash = VTween::InOutCubic(VTween::Triangle(white));
    white = Clamp01(white + Time::Delta() / overlayWhiteAnimationDuration);
    return Color::white.WithAlpha(flash * overlayWhiteAlpha);
}

} // namespace sawline
