/*
 * Finds a building its place beside the track, moves the model there and notes which riders are in
 * reach. Setup must come first, since it stores the grid that the searches read. Refresh tries
 * track nodes one by one, and ResolveDependencies fills the cell sets, the box and the expansion
 * areas for the node that passes. TryInteract then compares riders with the resulting trigger
 * cells. An empty trigger is the sign that the building has no place.
 */
#include "world/buildings/BuildingBase.h"

#include "core/grid/GridCells.h"
#include "core/grid/GridDirections.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "train/riders/BaseTrackUser.h"
#include "world/track/TrackLookups.h"
#include "world/track/TrackNode.h"

namespace sawline {

namespace {

constexpr float slideOvershoot = 2;

} // namespace

void BuildingBase::Setup(GridGeneric& levelGrid)
{
    grid = &levelGrid;
    if (isVisibleByDefault) {
        // This only records the wish; the Refresh below shows the building if it finds a place.
        // Otherwise the request stays pending for a later Refresh.
        ShowRequest(false);
        Refresh({});
    } else {
        Hide(false);
    }
}

void BuildingBase::Refresh(std::span<const Ref<BuildingBase>> otherBuildings)
{
    // A hidden building searches only while a request is pending.
    if (!isVisible && !isRefreshForced)
        return;
    ResetDependencies();
    const TrackNode* origin = FindOrigin();
    for (int attempt = 0; origin && attempt < dependenciesGenerationAttemptsLimit; ++attempt) {
        // Set before the checks, because the box, the ray and the row in front are all measured
        // from it.
        originCoords = origin->coords;
        if (ResolveDependencies(*origin, otherBuildings)) {
            // Show has not run yet on a first placement, so the model jumps there unseen; one
            // already visible slides.
            PlaceVisual(GeneratePlacementData(*origin), isVisible);
            if (!isVisible)
                Show();
            return;
        }
        // A failed attempt may have filled some of the sets, and a leftover trigger would pass for
        // a place.
        ResetDependencies();
        origin = origin->PrevNode();
    }
    // The next frame's search goes on from here.
    if (origin)
        originCoords = origin->coords;
}

// The track of a neighbouring building can bend this one's stretch as it moves. Staying on would block it for good.
bool BuildingBase::HasResolvedDependencies() const
{
    const auto isStraightTrack = [&](Vec2Int cell) {
        const TrackNode* node = grid->Find<TrackNode>(cell);
        return node && node->SingleAxisDirection();
    };
    return !trigger.empty() && std::ranges::all_of(adjacentTrack, isStraightTrack);
}

TrackNode* BuildingBase::FindOrigin()
{
    // Only the first search reads the object's facing; later ones go by the direction of the last
    // attempt.
    if (!forwardDirection2D)
        forwardDirection2D = Helpers::Vector3ToVector2Int(GetTransform().Forward());
    // The track moves outward, so it is sought straight ahead first, and the nearest node is the
    // fallback.
    TrackNode* ahead = FindTrackNodeAlong(*grid, originCoords, Forward());
    return ahead ? ahead : FindNearestTrackNode(*grid, originCoords);
}

bool BuildingBase::ResolveDependencies(const TrackNode& origin, std::span<const Ref<BuildingBase>> otherBuildings)
{
    // Must come first: the box and the checks below use Forward().
    forwardDirection2D = GetDirectionToResources(origin);
    if (!ResolveAdjacentTrack(origin))
        return false;

    // From origin (4, 7), with the track running along +x, the field towards +y, and length and
    // depth 3, the far corner is (6, 5).
    const Vec2Int farCorner = originCoords + origin.DirectionToNextNode() * (length - 1) - Forward() * (depth - 1);
    innerBoundingBox.Encapsulate(originCoords.x, originCoords.y);
    innerBoundingBox.Encapsulate(farCorner.x, farCorner.y);
    if (!IsClearOf(otherBuildings) || !HasFreeGroundBehind() || !HasUniformRowInFront())
        return false;

    for (Vec2Int cell : adjacentTrack)
        for (const ExpansionArea& area : ExpansionAreasOf(*grid->Find<TrackNode>(cell)))
            expansionAreas.insert(area);
    return true;
}

bool BuildingBase::ResolveAdjacentTrack(const TrackNode& origin)
{
    const TrackNode* node = &origin;
    for (int i = 0; i < length; ++i, node = node->NextNode()) {
        if (!node || !node->SingleAxisDirection())
            return false;
        adjacentTrack.insert(node->coords);
        // With length 3 and an offset of 1, the last two nodes sense riders. The offset must stay
        // below the length, or the trigger is empty and the building counts as unplaced.
        if (i >= triggerOffset)
            trigger.insert(node->coords);
    }
    return true;
}

// A free cell must stay between two buildings, and neither may move into the other's way.
bool BuildingBase::IsClearOf(std::span<const Ref<BuildingBase>> otherBuildings) const
{
    // A box over columns 4 to 6 grows to 3 to 7, so a neighbour on the same rows may start at
    // column 8. The rays are compared even when the other building has no place, from its last
    // origin.
    const BoundingBox2D withMargin = innerBoundingBox.Expand(1);
    return std::ranges::none_of(otherBuildings, [&](const Ref<BuildingBase>& other) {
        return withMargin.Intersects(other->InnerBoundingBox()) || Ray().Intersects(other->Ray());
    });
}

bool BuildingBase::HasFreeGroundBehind() const
{
    for (Vec2Int cell : adjacentTrack)
        for (int row = 1; row < depth; ++row)
            if (!grid->Find<EmptyTile>(cell - Forward() * row))
                return false;
    return true;
}

// Half on the coast, the building would hold the track back for good, since that moves only as a whole.
bool BuildingBase::HasUniformRowInFront() const
{
    const Vec2Int travel = PerpendicularRight(Forward());
    int waterCount = 0;
    // Reaches one cell past either end. For length 3 that is five cells: none or all five may be
    // water, while one to four refuse the place.
    for (int i = -1; i <= length; ++i)
        if (grid->Find<EnvironmentTile>(originCoords + Forward() + travel * i))
            ++waterCount;
    return waterCount == 0 || waterCount == length + 2;
}

void BuildingBase::ResetDependencies()
{
    trigger.clear();
    adjacentTrack.clear();
    expansionAreas.clear();
    // Riders are forgotten with no exit event, so one still inside after a move enters anew.
    interactions.clear();
    innerBoundingBox = {};
}

BoundingBox2D BuildingBase::BlockedArea() const
{
    BoundingBox2D area = OuterBoundingBox();
    if (!area.IsEmpty()) {
        // The clamp stops the line at the border: on a 20 by 20 grid, origin (4, 7) facing +y
        // gives (4, 27), cut to (4, 19).
        const Vec2Int edge = glm::clamp(originCoords + Forward() * grid->Size(), Vec2Int(0), grid->Size() - 1);
        area.Encapsulate(edge.x, edge.y);
    }
    return area;
}

BuildingBase::PlacementData BuildingBase::GeneratePlacementData(const TrackNode& origin)
{
    const Vec2Int back = origin.DirectionToPrevNode();
    // For travel along +x, back is (-1, 0) and its left (0, -1), so the corner lies half a node
    // behind the centre and half a node inward.
    const Vec3 toCorner = Helpers::Vector2IntToVector3(back + PerpendicularLeft(back)) * (TrackNode::Length * 0.5f);
    return {origin.Center() + toCorner, Helpers::Vector2IntToVector3(PerpendicularLeft(origin.DirectionToNextNode()))};
}

void BuildingBase::PlaceVisual(const PlacementData& data, bool useAnimation)
{
    if (useAnimation) {
        visualPlacementAnimation.RestartTask(*this, VisualPlacementAnimation(data));
        return;
    }
    // A slide still running would move the model away again on its next step.
    visualPlacementAnimation.Stop();
    GetTransform().SetPosition(data.position);
    GetTransform().SetForward(data.forward);
}

Routine BuildingBase::VisualPlacementAnimation(PlacementData data)
{
    Transform& transform = GetTransform();
    // Taken from the current pose, so a slide that replaces another carries on from where the
    // model is.
    const PlacementData start{transform.Position(), transform.Forward()};
    for (float progress : Steps(visualPlacementDuration)) {
        // OutBack passes 1 before it settles, and a clamped blend would cut that overshoot off.
        transform.SetPosition(LerpUnclamped(start.position, data.position, VTween::OutBack(progress, slideOvershoot)));
        transform.SetForward(Lerp(start.forward, data.forward, progress));
        co_await NextFrame();
    }
    PlaceVisual(data, false);
}

void BuildingBase::ShowRequest(bool useAnimation)
{
    // A repeated request is ignored, so the first one decides whether the appearance is animated.
    if (isVisible || isRefreshForced)
        return;
    isRefreshForced = true;
    isVisibilityChangeAnimated = useAnimation;
}

void BuildingBase::Show()
{
    isRefreshForced = false;
    isVisible = true;
    // Uses the animation choice left by ShowRequest; without a request the building appears at
    // once.
    UpdateVisibility();
}

void BuildingBase::Hide(bool useAnimation)
{
    // Also cancels a request that is still waiting for a place.
    isRefreshForced = false;
    isVisible = false;
    isVisibilityChangeAnimated = useAnimation;
    UpdateVisibility();
    ResetDependencies();
}

void BuildingBase::UpdateVisibility()
{
    if (isVisible)
        isVisibilityChangeAnimated ? AppearWithAnimation() : AppearWithoutAnimation();
    else
        isVisibilityChangeAnimated ? DisappearWithAnimation() : DisappearWithoutAnimation();
    // The choice counts for one change only, or a later direct Show would inherit it.
    isVisibilityChangeAnimated = false;
}

const std::type_info& BuildingBase::InteractionSenderType() const
{
    return typeid(BaseTrackUser);
}

void BuildingBase::TryInteract(BaseTrackUser& rider)
{
    if (typeid(rider) != InteractionSenderType())
        return;
    // Switching interaction off counts as being outside, so riders leave properly on their next
    // call.
    const bool isInside = isInteractionAllowed && isVisible &&
                          std::ranges::any_of(rider.Trigger(), [&](Vec2Int cell) { return trigger.contains(cell); });
    if (isInside) {
        // The size is read after the insertion, so 1 means the first rider. If A and B enter and A
        // leaves, only A's entry starts the group and only B's exit ends it.
        if (interactions.insert(&rider)) {
            HandleOnTriggerEnter(rider, interactions.size() == 1);
            OnTriggerEnter.Raise();
        }
        HandleOnTriggerStay(rider);
    } else if (interactions.erase(&rider)) {
        HandleOnTriggerExit(rider, interactions.empty());
        OnTriggerExit.Raise();
    }
}

} // namespace sawline
