#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class GridCreator;
class TrackNode;

// Draws an arrow over every node of the loop, in the direction of travel.
class TrackDirectionDrawer : public Component {
public:
    Ref<GridCreator> gridCreator;

private:
    void OnLateFrame() override { DrawTrackDirection(); }

    void DrawTrackDirection() const;
    static void DrawNodeDirection(const TrackNode& node);
};

} // namespace sawline
