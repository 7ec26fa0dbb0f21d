#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class GridCreator;
class GridObject;
class TrackNode;
class TrackNodeVisual;

// Keeps a piece of rail on every node of the loop. It catches up once a frame, when a reroute has linked its nodes.
class TrackPresenter : public Component {
public:
    Ref<GridCreator> gridCreator;

private:
    struct Piece {
        std::weak_ptr<TrackNode> node;
        Ref<TrackNodeVisual> visual;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    void NoteChange(GridObject& previous, GridObject& current);
    void PutAwayRemovedPieces();
    void LayNewPieces();

    std::vector<Piece> pieces;
    std::vector<std::weak_ptr<TrackNode>> newNodes;
    bool hasChanged = false;
};

} // namespace sawline
