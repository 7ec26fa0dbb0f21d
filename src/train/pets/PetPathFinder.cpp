/*
 * Turns the locomotive's place on the track into a point beside it for a pet to follow. The active
 * node may first be swapped for a neighbouring inner corner; its centre is then shifted to the
 * pet's side to give the target, and the node ahead gives the look point in the same way. The
 * smoothed point is damped towards the target over a time set by the kind of track and the train's
 * speed ratio. A detour timer ties this together: while it runs, any node counts as near a
 * building.
 */
#include "train/pets/PetPathFinder.h"

#include "core/grid/GridCells.h"
#include "core/grid/GridDirections.h"
#include "core/motion/Paths.h"
#include "engine/scene/Time.h"
#include "train/movement/TrainMovementController.h"
#include "train/pets/PetConfig.h"
#include "train/riders/BaseTrackUser.h"
#include "world/buildings/BuildingLookups.h"
#include "world/expansion/GridUpdater.h"
#include "world/track/TrackNode.h"

namespace sawline {

PetPathFinder::PetPathFinder(const PetSurroundings& surroundings, FollowZoneType followZoneType,
                             const PetConfig& config)
    : config(&config), surroundings(surroundings), followZoneType(followZoneType)
{
    AimAt(FollowedNode());
    // Starts on the target, so that a new pet does not glide in from the origin.
    SmoothedTargetPosition = targetPosition;
}

void PetPathFinder::SmoothTargetPosition()
{
    const TrackNode& activeNode = FollowedNode();
    detourTimeLeft -= Time::Delta();
    // The timer has to have run out before the test, which is true by itself while time is left. A
    // building still there then starts a full new detour, and one left behind lets it end.
    if (detourTimeLeft <= 0 && IsNearBuilding(activeNode))
        detourTimeLeft = config->CatchUpTimeRange.y;
    AimAt(activeNode);

    // With catch-up times of 0.5 and 1.5 and a speed ratio of 0.25 the base time is 1.25 seconds;
    // a corner multiplier of 0.8 makes it 1.
    const float time = SmoothTimeMultiplier(GetTrackType(activeNode)) *
                       config->CatchUpTime(surroundings.trainMovementController->CurrentMaxSpeedRatio());
    float speed = 0;
    SmoothedTargetPosition = Helpers::GetPositionWithDamping(SmoothedTargetPosition, targetPosition, time, speed);
}

const TrackNode& PetPathFinder::FollowedNode() const
{
    // The locomotive must have an active node, as the result is used without a check.
    return *GetHandledNode(surroundings.locomotive->ActiveNode());
}

void PetPathFinder::AimAt(const TrackNode& node)
{
    targetPosition = GetTargetPosition(node);
    // Where the track has no next node, the look point stays as it was.
    if (const TrackNode* next = node.NextNode())
        lookPoint = GetTargetPosition(*GetHandledNode(next));
}

PetPathFinder::TrackType PetPathFinder::GetTrackType(const TrackNode& node) const
{
    // Tested first, so a corner near a building takes the building's smoothing time.
    if (IsNearBuilding(node))
        return TrackType::BuildingAreaZone;
    const bool isCorner = followZoneType == FollowZoneType::InsideTrack
                              ? IsOuterCorner(node)
                              : node.PrevNode() && FacesOutward(*node.PrevNode());
    return isCorner ? TrackType::Corner : TrackType::Default;
}

float PetPathFinder::SmoothTimeMultiplier(TrackType trackType) const
{
    switch (trackType) {
    case TrackType::Corner:
        return config->CornerCatchUpSmoothTimeMultiplier;
    case TrackType::BuildingAreaZone:
        return config->BuildingsCatchUpSmoothTimeMultiplier;
    case TrackType::Default:
        break;
    }
    return config->DefaultCatchUpSmoothTimeMultiplier;
}

bool PetPathFinder::FacesOutward(const TrackNode& node) const
{
    // The same cell reads the opposite way from the two sides: free ground ahead means outward for
    // a pet inside the loop, and inward for one outside it.
    const bool facesFreeGround = surroundings.gridUpdater->Grid().Find<EmptyTile>(node.coords + node.Facing());
    return facesFreeGround == (followZoneType == FollowZoneType::InsideTrack);
}

bool PetPathFinder::IsOuterCorner(const TrackNode& node) const
{
    return !node.SingleAxisDirection() && FacesOutward(node);
}

bool PetPathFinder::IsInnerCorner(const TrackNode& node) const
{
    return !node.SingleAxisDirection() && !FacesOutward(node);
}

// A pet inside the loop cuts across inner corners.
const TrackNode* PetPathFinder::GetHandledNode(const TrackNode* node) const
{
    if (followZoneType == FollowZoneType::OutsideTrack || IsOuterCorner(*node))
        return node;
    // The nodes before and after an inner corner share its target, which makes the short cut. The
    // node ahead is tried first, so between two such corners the pet makes for the coming one.
    for (const TrackNode* neighbor : {node->NextNode(), node->PrevNode()})
        if (neighbor && IsInnerCorner(*neighbor))
            return neighbor;
    return node;
}

// Diagonal on a corner.
Vec2Int PetPathFinder::SideDirection(const TrackNode& node) const
{
    return followZoneType == FollowZoneType::InsideTrack ? PerpendicularRight(node.Direction())
                                                         : PerpendicularLeft(node.Direction());
}

bool PetPathFinder::IsNearBuilding(const TrackNode& node) const
{
    // The timer comes before the lookup, so the look point keeps the building offset during a
    // detour as well.
    return detourTimeLeft > 0 || Helpers::GetIntersectingBuilding(*surroundings.gridUpdater, true, node.coords);
}

Vec3 PetPathFinder::GetTargetPosition(const TrackNode& node) const
{
    float offset = config->HasOffsetFromBuildings && IsNearBuilding(node) ? config->OffsetFromTrackNearBuildings
                                                                          : config->DefaultOffsetFromTrack;
    // A default offset of 1.5 with an outer multiplier of 2 puts the target 3 units from the
    // centre of an outer corner.
    if (!node.SingleAxisDirection())
        offset *= FacesOutward(node) ? config->OuterCornerOffsetMultiplier : config->InnerCornerOffsetMultiplier;
    // Normalized because a corner's diagonal of (1, 1) is about 1.41 long and would stretch the
    // offset by as much.
    return node.Center() + Normalized(Helpers::Vector2IntToVector3(SideDirection(node))) * offset;
}

} // namespace sawline
