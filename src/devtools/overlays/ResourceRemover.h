#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class GridCreator;
class ResourceTile;
class TrackNode;

// While the mouse button is held, destroys the tile under it if that stands beside the track.
class ResourceRemover : public Component {
public:
    Ref<GridCreator> gridCreator;

private:
    void OnFrame() override;

    void TryRemoveResource();
    static TrackNode* GetNeighboringTrackNode(const ResourceTile& tile);
};

} // namespace sawline
