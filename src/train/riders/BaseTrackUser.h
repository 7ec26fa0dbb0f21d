#pragma once

#include "engine/scene/Component.h"
#include "world/grid/IBlockArea.h"
#include "world/grid/IHasTrigger.h"

namespace sawline {

class GridGeneric;
class GridObject;
class TrackNode;

// Something that rides the loop. It knows its node and how far into it it is, and tells what it passes.
class BaseTrackUser : public Component, public IHasTrigger, public IBlockArea {
public:
    float length = 1;                 // along the track, where a node is 1
    float triggerSizeMultiplayer = 1; // the share of the length that counts as covering cells

    // Puts the rider at the start of the node and moves it on from there.
    void BaseSetup(TrackNode& startNode, float initalDistance);

    // The only way a rider moves; it must have been set up. A negative forward move never leaves the node.
    void ApplyMotion(float moveDistance, bool forwardMotion);

    // Lets the rider hit the tiles of its node again.
    void ResetSideTilePassedCallback() { tiedTilesPassedCount = 0; }

    TrackNode* ActiveNode() const { return activeNode.get(); } // null until it is set up
    float NodeDistance() const { return nodeDistance; }
    GridGeneric& Grid() const;

    // The cells under the rider, and the box around them.
    const OrderedSet<Vec2Int>& Trigger() const override { return trigger; }
    BoundingBox2D BlockedArea() const override { return blockedArea; }

    Event<TrackNode&> OnActiveNodeSwitch; // forward moves only
    Event<GridObject*> OnTiedTilePass;    // null beside the grid's edge
    Event<float> OnMotionFractionApplied; // each piece of a move that lies in one node
    Event<float> OnMotionApplied;         // last of all, with the distance that was asked for

private:
    void MoveForward(float distance);
    void MoveBackward(float distance);
    void Place(float fraction);
    void UpdateTrigger();
    void UpdateBlockedExpansionAreas();
    void SideTilePassedCallback(float tilePercent);
    void PassTiedTile(GridObject* tile);

    std::shared_ptr<TrackNode> activeNode;
    float nodeDistance = 0;
    int tiedTilesPassedCount = 0;
    OrderedSet<Vec2Int> trigger;
    BoundingBox2D blockedArea;
};

} // namespace sawline
