#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace sawline {

class BaseTrackUser;
class GridUpdater;
class TrackNode;
class TrainMovementController;
struct PetConfig;

enum class FollowZoneType { InsideTrack, OutsideTrack };

// What a pet follows.
struct PetSurroundings {
    Ref<GridUpdater> gridUpdater;
    Ref<BaseTrackUser> locomotive;
    Ref<TrainMovementController> trainMovementController;
};

// Finds the point beside the track that a pet makes for, and lets it glide from node to node.
class PetPathFinder {
public:
    PetPathFinder(const PetSurroundings& surroundings, FollowZoneType followZoneType, const PetConfig& config);

    const PetConfig* config;

    Vec3 targetPosition;
    Vec3 SmoothedTargetPosition;
    Vec3 lookPoint; // the target of the node ahead

    void SmoothTargetPosition();

private:
    enum class TrackType { Default, Corner, BuildingAreaZone };

    const TrackNode& FollowedNode() const;
    void AimAt(const TrackNode& node);
    TrackType GetTrackType(const TrackNode& node) const;
    float SmoothTimeMultiplier(TrackType trackType) const;

    // The track as seen from the pet's side.
    bool FacesOutward(const TrackNode& node) const;
    bool IsOuterCorner(const TrackNode& node) const;
    bool IsInnerCorner(const TrackNode& node) const;
    const TrackNode* GetHandledNode(const TrackNode* node) const;
    Vec2Int SideDirection(const TrackNode& node) const;
    bool IsNearBuilding(const TrackNode& node) const;
    Vec3 GetTargetPosition(const TrackNode& node) const;

    PetSurroundings surroundings;
    FollowZoneType followZoneType;
    float detourTimeLeft = 0;
};

} // namespace sawline
