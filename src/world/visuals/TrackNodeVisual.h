#pragma once

#include "core/pools/GenericPool.h"
#include "engine/render/model/ShapeBaker.h"

namespace sawline {

class TrackNode;

// One piece of rail, straight or a turn. A new one hops out of the ground.
class TrackNodeVisual : public Component {
public:
    enum class VisualType { Undefined, Straight, Turn };

    Ref<SceneObject> visual;
    Ref<SceneObject> straightNode;
    Ref<SceneObject> turnNode;

    // Puts the piece on the node's cell, hidden.
    void Setup(const TrackNode& node, VisualType type);
    void SetVisualType(VisualType type);

    // Takes the shape and the heading that the node's links give it.
    void SyncDirectionWithVisual(const TrackNode& node);

    void Show(bool useAnimation);
    void Hide();
    bool IsVisible() const { return visual->IsActiveSelf(); }

private:
    static bool IsSetUp(VisualType type);
    void Pose(float height, float yaw);
    Routine Appear();

    VisualType visualType = VisualType::Undefined;
    RoutineSlot transformationAnimation;
};

using TrackNodeVisualPool = GenericPool<TrackNodeVisual>;

TrackNodeVisual& BuildTrackNodeVisual(SceneObject& parent, const Palette& palette);

} // namespace sawline
