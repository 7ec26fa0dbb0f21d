#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class GridCreator;
class GridObject;

// Lets the tiles near the track cast shadows. The rest of the field makes do with the shade painted on the floor.
class ShadowsController : public Component {
public:
    Ref<GridCreator> gridCreator;

    // Goes round the whole loop again.
    void SetupOverride() { EnableShadowsAroundTrack(); }

private:
    void OnFirstFrame() override;

    void EnableShadowsAroundTrack();
    void EnableShadowsAroundTile(Vec2Int cell);
    void OnGridUpdate(GridObject& previous, GridObject& current);
};

} // namespace sawline
