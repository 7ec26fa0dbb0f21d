/*
 * Places a piece of rail on a track node, picks its straight or turn model and plays its hop into
 * place. Setup has to give it a type before Show or Hide will act. The piece itself carries the
 * position and heading, while the hop moves only the child that holds both models, so the two do
 * not disturb each other.
 */
#include "world/visuals/TrackNodeVisual.h"

#include "core/grid/GridCells.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/render/model/Model.h"
#include "world/track/TrackNode.h"

namespace sawline {

namespace {

constexpr float takeOffDuration = 0.2f;
constexpr float landingDuration = 0.3f;
constexpr float lowestHeight = -0.1f;
constexpr float highestHeight = 1;
constexpr float tiltPower = 15; // degrees

} // namespace

void TrackNodeVisual::Setup(const TrackNode& node, VisualType type)
{
    if (type == VisualType::Undefined) {
        Log::Error("Undefined visual type isn't supported!");
        return;
    }
    visual->SetActive(false);
    SetVisualType(type);
    GetTransform().SetPosition(node.Center());
    GetTransform().SetForward(Helpers::Vector2IntToVector3(node.DirectionToNextNode()));
}

void TrackNodeVisual::SetVisualType(VisualType type)
{
    if (!IsSetUp(type))
        return;
    straightNode->SetActive(type == VisualType::Straight);
    turnNode->SetActive(type == VisualType::Turn);
    visualType = type;
}

void TrackNodeVisual::SyncDirectionWithVisual(const TrackNode& node)
{
    SetVisualType(node.SingleAxisDirection() ? VisualType::Straight : VisualType::Turn);
    GetTransform().SetForward(Helpers::Vector2IntToVector3(node.Facing()));
}

void TrackNodeVisual::Show(bool useAnimation)
{
    if (!IsSetUp(visualType))
        return;
    if (IsVisible()) {
        Log::Warning("Visual already shown!");
        return;
    }
    // Clears a pose left by a hop that Hide cut short; without animation the piece simply stays
    // here.
    Pose(0, 0);
    visual->SetActive(true);
    if (useAnimation)
        transformationAnimation.RestartTask(*this, Appear());
}

void TrackNodeVisual::Hide()
{
    if (!IsSetUp(visualType))
        return;
    transformationAnimation.Stop();
    visual->SetActive(false);
}

bool TrackNodeVisual::IsSetUp(VisualType type)
{
    if (type == VisualType::Undefined)
        Log::Error("Setup required!");
    return type != VisualType::Undefined;
}

void TrackNodeVisual::Pose(float height, float yaw)
{
    visual->GetTransform().SetLocalPosition(Axis::up * height);
    visual->GetTransform().SetLocalEulerAngles({0, yaw, 0});
}

Routine TrackNodeVisual::Appear()
{
    // The hop lasts 0.5 seconds, with take-off ending at progress 0.4. At progress 0.2 the time is
    // 0.1, halfway up from -0.1 to 1, so the height is 0.45.
    constexpr float duration = takeOffDuration + landingDuration;
    for (const float progress : Steps(duration)) {
        const float time = progress * duration;
        const float height =
            time <= takeOffDuration
                ? Lerp(lowestHeight, highestHeight, time / takeOffDuration)
                : Lerp(highestHeight, 0, VTween::OutBounce((time - takeOffDuration) / landingDuration));
        // The sine runs through about one and a half waves, so the piece swings one way, then the
        // other, then back.
        Pose(height, std::sin(3 * 3.14f * progress) * VTween::Triangle(progress) * tiltPower);
        co_await NextFrame();
    }
    // Ends exactly at rest, whatever the last step left.
    Pose(0, 0);
}

// Both shapes are built up front, so changing type later only switches which is active. The piece
// has no type until Setup is called.
TrackNodeVisual& BuildTrackNodeVisual(SceneObject& parent, const Palette& palette)
{
    auto& piece = parent.AddChildWith<TrackNodeVisual>("Rail");
    piece.visual = piece.Object().AddChild("Visual");
    piece.straightNode = Model::Load("track/straight", palette).Build(*piece.visual);
    piece.turnNode = Model::Load("track/turn", palette).Build(*piece.visual);
    return piece;
}

} // namespace sawline
