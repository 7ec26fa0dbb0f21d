#pragma once

#include "engine/scene/Component.h"
#include "world/buildings/IBuilding.h"
#include "world/grid/IBlockArea.h"
#include "world/grid/IHasTrigger.h"

#include <typeinfo>

namespace sawline {

class BaseTrackUser;

// A building inside the loop, beside a straight stretch of track and facing the field. It follows the track outward
// and senses the riders that pass. Its object's first child is its model.
class BuildingBase : public Component, public IBuilding, public IHasTrigger, public IBlockArea {
public:
    // The first node of the stretch. To begin with, a cell inside the loop from which the object faces the track.
    Vec2Int originCoords{0};
    int length = 3;        // nodes along the track
    int depth = 3;         // rows, the track's included
    int triggerOffset = 0; // nodes at the start of the stretch that sense nothing
    bool isInteractionAllowed = true;
    bool isVisibleByDefault = true;

    // For the grid updater. A refresh looks for a place, going back along the track, that is clear of the others.
    void Setup(GridGeneric& levelGrid);
    void Refresh(std::span<const Ref<BuildingBase>> otherBuildings);
    bool IsAwaitingRefresh() const { return (isRefreshForced || isVisible) && !HasResolvedDependencies(); }
    bool HasResolvedDependencies() const;
    void TryInteract(BaseTrackUser& rider);

    // A request shows the building once it has a place; Show does not wait. Hiding drops the riders with no exit.
    void ShowRequest(bool useAnimation);
    void Show();
    void Hide(bool useAnimation);
    bool IsVisible() const { return isVisible; }

    bool IsInteracting() const { return !interactions.empty(); }
    bool IsInteractingWith(const BaseTrackUser& rider) const { return interactions.contains(&rider); }
    int InteractionsCount() const { return static_cast<int>(interactions.size()); }

    const OrderedSet<Vec2Int>& AdjacentTrack() const { return adjacentTrack; }
    const OrderedSet<Vec2Int>& Trigger() const override { return trigger; }
    const OrderedSet<ExpansionArea>& ExpansionAreas() const override { return expansionAreas; }
    BoundingBox2D InnerBoundingBox() const override { return innerBoundingBox; }
    BoundingBox2D OuterBoundingBox() const override { return innerBoundingBox.Invert(Forward()); }
    Ray2DInt Ray() const override { return {originCoords, Forward()}; }
    BoundingBox2D BlockedArea() const override; // from the track straight out to the grid's edge

    Event<> OnTriggerEnter;
    Event<> OnTriggerExit;

protected:
    struct PlacementData {
        Vec3 position; // the rear corner of the stretch, on the inner side of the track
        Vec3 forward;
    };

    // Only riders of exactly this class are sensed.
    virtual const std::type_info& InteractionSenderType() const;

    // Stay is called for each move of the train, the one that enters included.
    virtual void HandleOnTriggerEnter(BaseTrackUser& /*rider*/, bool /*isStartsInteractionWithGroup*/) {}
    virtual void HandleOnTriggerStay(BaseTrackUser& /*rider*/) {}
    virtual void HandleOnTriggerExit(BaseTrackUser& /*rider*/, bool /*isFinishInteractionWithGroup*/) {}

    virtual void AppearWithoutAnimation() { SetModelActive(true); }
    virtual void AppearWithAnimation() { SetModelActive(true); }
    virtual void DisappearWithoutAnimation() { SetModelActive(false); }
    virtual void DisappearWithAnimation() { SetModelActive(false); }
    virtual Routine VisualPlacementAnimation(PlacementData data);

private:
    static constexpr int dependenciesGenerationAttemptsLimit = 16;
    static constexpr float visualPlacementDuration = 0.5f;

    Vec2Int Forward() const { return forwardDirection2D.value_or(Vec2Int(0)); }

    // Finding a place.
    TrackNode* FindOrigin();
    bool ResolveDependencies(const TrackNode& origin, std::span<const Ref<BuildingBase>> otherBuildings);
    bool ResolveAdjacentTrack(const TrackNode& origin);
    bool IsClearOf(std::span<const Ref<BuildingBase>> otherBuildings) const;
    bool HasFreeGroundBehind() const;
    bool HasUniformRowInFront() const;
    void ResetDependencies();

    static PlacementData GeneratePlacementData(const TrackNode& origin);
    void PlaceVisual(const PlacementData& data, bool useAnimation);
    void UpdateVisibility();
    void SetModelActive(bool isActive) const { Object().Child(0).SetActive(isActive); }

    GridGeneric* grid = nullptr;
    OrderedSet<Vec2Int> trigger;
    OrderedSet<Vec2Int> adjacentTrack;
    OrderedSet<ExpansionArea> expansionAreas;
    OrderedSet<const BaseTrackUser*> interactions;
    BoundingBox2D innerBoundingBox;
    std::optional<Vec2Int> forwardDirection2D; // kept while it has no place: that is where the track has gone
    RoutineSlot visualPlacementAnimation;
    bool isRefreshForced = false;
    bool isVisible = false;
    bool isVisibilityChangeAnimated = false;
};

} // namespace sawline
