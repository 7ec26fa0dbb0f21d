/*
 * Moves a rider along linked track nodes and reports what it passes. Its position is a node plus
 * the distance into that node. ApplyMotion changes this pair first, then derives from it the pose,
 * the covered cells, the box around them and the tile hits. BaseSetup has to come before it, since
 * without a node it throws.
 */
#include "train/riders/BaseTrackUser.h"

#include "core/grid/GridCells.h"
#include "engine/math/Random.h"
#include "world/track/TrackNode.h"

namespace sawline {

namespace {

// How far into a node its tiles are hit. Along a straight run, early and late hits take turns.
constexpr Vec2 earlyHitRange{0.0f, 0.15f};
constexpr Vec2 lateHitRange{0.45f, 0.6f};
constexpr float firstCornerHit = 0.1f;
constexpr float midCornerHit = 0.35f;
constexpr float lastCornerHit = 0.65f;

std::shared_ptr<TrackNode> StepTo(TrackNode* node)
{
    if (!node)
        throw std::logic_error("A rider has reached a gap in the track");
    return Share(*node);
}

} // namespace

void BaseTrackUser::BaseSetup(TrackNode& startNode, float initalDistance)
{
    activeNode = Share(startNode);
    nodeDistance = 0;
    tiedTilesPassedCount = 0;
    // Runs as an ordinary forward move, so pose, trigger and blocked area are valid once setup
    // returns, and listeners already subscribed hear of it.
    ApplyMotion(initalDistance, true);
}

void BaseTrackUser::ApplyMotion(float moveDistance, bool forwardMotion)
{
    if (!activeNode)
        throw std::logic_error("A rider is moved before it is on the track");
    if (forwardMotion)
        MoveForward(moveDistance);
    else
        MoveBackward(moveDistance);

    // The clamp matters after a negative forward move, which can take nodeDistance below 0; the
    // rider is then shown at the node's entry.
    const float fraction = Clamp01(nodeDistance / TrackNode::Length);
    Place(fraction);
    UpdateTrigger();
    UpdateBlockedExpansionAreas();
    SideTilePassedCallback(fraction);
    OnMotionApplied.Raise(moveDistance);
}

GridGeneric& BaseTrackUser::Grid() const
{
    return activeNode->grid;
}

void BaseTrackUser::MoveForward(float distance)
{
    // The comparison is strict, so a rider that lands exactly on the end stays in its node. With
    // nodes of length 1, a move of 0.5 from 0.7 raises 0.3, switches node and then raises 0.2.
    while (TrackNode::Length < distance + nodeDistance) {
        // A fraction of 1 exceeds every hit threshold, so tiles that a long step jumped over are
        // still reported before the node is left.
        SideTilePassedCallback(1);
        tiedTilesPassedCount = 0;
        const float left = TrackNode::Length - nodeDistance;
        activeNode = StepTo(activeNode->NextNode());
        nodeDistance = 0;
        OnActiveNodeSwitch.Raise(*activeNode);
        distance = std::max(distance - left, 0.0f);
        OnMotionFractionApplied.Raise(left);
    }
    nodeDistance += distance;
    OnMotionFractionApplied.Raise(distance);
}

void BaseTrackUser::MoveBackward(float distance)
{
    while (nodeDistance - distance < 0) {
        // With nodes of length 1, a move back by 0.5 from 0.2 raises 0.2, enters the previous node
        // at its far end, raises 0.3 and stops at 0.7.
        OnMotionFractionApplied.Raise(nodeDistance);
        activeNode = StepTo(activeNode->PrevNode());
        distance -= nodeDistance;
        nodeDistance = TrackNode::Length;
    }
    nodeDistance -= distance;
    OnMotionFractionApplied.Raise(distance);
}

void BaseTrackUser::Place(float fraction)
{
    constexpr float half = TrackNode::Length * 0.5f;
    const Vec3 toPrev = Helpers::Vector2IntToVector3(activeNode->DirectionToPrevNode());
    const Vec3 toNext = Helpers::Vector2IntToVector3(activeNode->DirectionToNextNode());
    // The middle of the edge shared with the previous node.
    const Vec3 entry = activeNode->Center() + toPrev * half;

    Transform& transform = GetTransform();
    if (activeNode->SingleAxisDirection()) {
        transform.SetPosition(entry + toNext * (fraction * TrackNode::Length));
        transform.SetForward(toNext);
        return;
    }
    // A quarter circle about the corner of the cell that lies between the two neighbours.
    const Vec3 pivot = entry + toNext * half;
    // At fraction 0 the formula gives the entry point with the rider facing away from the previous
    // node; at 1 it gives the middle of the edge to the next node, facing that node.
    const float cosine = std::cos(fraction * pi / 2);
    const float sine = std::sin(fraction * pi / 2);
    transform.SetPosition(pivot - (toNext * cosine + toPrev * sine) * half);
    transform.SetForward(toNext * sine - toPrev * cosine);
}

void BaseTrackUser::UpdateTrigger()
{
    const auto cover = [&](float rest, TrackNode* (TrackNode::*step)() const) {
        for (TrackNode* node = activeNode.get(); rest > 0 && (node = (node->*step)()); rest -= TrackNode::Length)
            trigger.insert(node->coords);
    };
    // The rider's centre is at nodeDistance, so half its covering length reaches each way. With
    // nodes of length 1, a reach of 1.5 at distance 0.25 leaves 1.25 behind, which covers two more
    // nodes, and 0.75 ahead, which covers one. A missing neighbour ends the walk early.
    const float reach = length * triggerSizeMultiplayer * 0.5f;
    trigger.clear();
    trigger.insert(activeNode->coords);
    cover(reach - nodeDistance, &TrackNode::PrevNode);
    cover(reach - (TrackNode::Length - nodeDistance), &TrackNode::NextNode);
}

void BaseTrackUser::UpdateBlockedExpansionAreas()
{
    blockedArea = {};
    for (Vec2Int cell : trigger)
        blockedArea.Encapsulate(cell.x, cell.y);
}

void BaseTrackUser::SideTilePassedCallback(float tilePercent)
{
    const TrackNode& node = *activeNode;
    if (node.SingleAxisDirection()) {
        // Neighbouring nodes of a straight run differ in the parity of x + y, which makes the two
        // ranges alternate. The threshold is drawn anew at each call.
        const Vec2 range = (node.coords.x + node.coords.y) % 2 != 0 ? lateHitRange : earlyHitRange;
        if (tiedTilesPassedCount == 0 && tilePercent > Random::Range(range.x, range.y))
            PassTiedTile(node.FirstTiedTile());
        return;
    }
    // Each test sees the count as the one before left it, so a single long step passes all three
    // tiles in order.
    if (tilePercent > firstCornerHit && tiedTilesPassedCount <= 0)
        PassTiedTile(node.FirstTiedTile());
    if (tilePercent > midCornerHit && tiedTilesPassedCount <= 1)
        PassTiedTile(node.MidTiedTile());
    if (tilePercent > lastCornerHit && tiedTilesPassedCount <= 2)
        PassTiedTile(node.LastTiedTile());
}

void BaseTrackUser::PassTiedTile(GridObject* tile)
{
    // A listener may break the tile, and both it and the next listener still read it.
    const std::shared_ptr<GridObject> keptAlive = tile ? Share(*tile) : nullptr;
    OnTiedTilePass.Raise(tile);
    ++tiedTilesPassedCount;
}

} // namespace sawline
