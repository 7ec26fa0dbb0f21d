/*
 * Watches the field for ground the loop can grow into and applies at most one expansion a frame.
 * Changes of the grid feed a set of due areas; each frame tries a building's whole block of areas
 * first and single areas from the set after that. Both ways use the same task, which holds one
 * plan at a time, so a plan must be executed before the next is made. Once the track has moved,
 * the set is brought up to date with the new links, and the buildings are refreshed last.
 */
#include "world/expansion/GridUpdater.h"

#include "persistence/cache/Cache.h"
#include "train/riders/TrainHead.h"
#include "world/buildings/BuildingBase.h"
#include "world/level/GridCreator.h"
#include "world/track/TrackNode.h"

namespace sawline {

GridUpdater::GridUpdater(GridCreator& gridCreator) : gridCreator(gridCreator), task(gridCreator.Grid()) {}

GridGeneric& GridUpdater::Grid() const
{
    return gridCreator->Grid();
}

void GridUpdater::OnInitialize(const Cache*)
{
    durabilityDistributionMap = DurabilityDistributionMap(Grid());
    DiscoverAreasAlongLoop();
    for (const Ref<BuildingBase>& building : buildings)
        building->Setup(Grid());
}

void GridUpdater::OnDeinitialize(Cache& cache)
{
    cache.environmentState.durabilityDistributionMap = durabilityDistributionMap.Serialize();
}

void GridUpdater::OnEnable()
{
    Grid().OnGridObjectChanged.Subscribe(*this, &GridUpdater::TryAddExpansionArea);
    Grid().OnGridObjectUpdated.Subscribe(*this, &GridUpdater::UpdateDurabilityDistributionMap);
    if (locomotive)
        locomotive->OnMotionApplied.Subscribe(*this, &GridUpdater::HandleBuildingsInteractions);
}

void GridUpdater::OnDisable()
{
    // The references are tested here too, so a grid creator or locomotive that is already gone is
    // passed over.
    if (gridCreator) {
        Grid().OnGridObjectChanged.Unsubscribe(*this);
        Grid().OnGridObjectUpdated.Unsubscribe(*this);
    }
    if (locomotive)
        locomotive->OnMotionApplied.Unsubscribe(*this);
}

void GridUpdater::OnFrame()
{
    // Only the train's box is in the list while buildings are tried. ExpandElsewhere adds the
    // buildings' own boxes, which would otherwise stand in the way of moving the track beside
    // them.
    blockedAreas.clear();
    if (locomotive)
        blockedAreas.push_back(locomotive->BlockedAreaWithWagons());

    TrackNode* newTrack = ExpandBesideBuilding();
    if (!newTrack)
        newTrack = ExpandElsewhere();
    if (newTrack)
        ReevaluateAreas(*newTrack);
    RefreshBuildings();
}

void GridUpdater::TryAddExpansionArea(GridObject&, GridObject& current)
{
    AddAreasAround(&current);
}

void GridUpdater::AddAreasAround(GridObject* tile)
{
    // Corner nodes are asked too, since the second cell of an area lies diagonally from its
    // origin. The two nodes of an edge yield equal areas, which the set keeps as one.
    if (As<EmptyTile>(tile))
        Grid().VisitNeighborsOfType<TrackNode>(tile->coords, true, [&](const TrackNode& node) { AddAreasOf(node); });
}

void GridUpdater::AddAreasOf(const TrackNode& node)
{
    for (const ExpansionArea& area : ExpansionAreasOf(node))
        if (area.IsRequired())
            expansionAreas.insert(area);
}

void GridUpdater::DiscoverAreasAlongLoop()
{
    // One node is enough to reach the rest, so the scan ends at the first it finds. Without any
    // track the set stays empty.
    for (Vec2Int cell : CellRange(Grid().Size())) {
        if (TrackNode* start = Grid().Find<TrackNode>(cell)) {
            // On a straight node both are the same cell.
            VisitLoop(*start, [&](const TrackNode& node) {
                AddAreasAround(node.FirstTiedTile());
                AddAreasAround(node.LastTiedTile());
            });
            return;
        }
    }
}

// An area follows its node as the links change. The new track may also have reached ground that was freed long ago.
void GridUpdater::ReevaluateAreas(TrackNode& nodeOfLoop)
{
    // The swap lets the set be refilled while its former content is read from the buffer.
    // Surviving areas go in before the walk along the loop adds others.
    std::swap(expansionAreas, expansionAreasBuffer);
    expansionAreas.clear();
    for (const ExpansionArea& area : expansionAreasBuffer)
        if (const std::optional<ExpansionArea> current = area.Evaluate(); current && current->IsRequired())
            expansionAreas.insert(*current);
    VisitLoop(nodeOfLoop, [&](const TrackNode& node) { AddAreasOf(node); });
}

// The track in front of a building moves as one block, or not at all.
TrackNode* GridUpdater::ExpandBesideBuilding()
{
    for (const Ref<BuildingBase>& building : buildings) {
        if (!CanMoveTrackBeside(*building))
            continue;
        // Each step is planned again on the track that the one before has left.
        TrackNode* newTrack = nullptr;
        // The boxes were checked for all the areas beforehand, but the obstacle test is repeated
        // because earlier steps may have changed the path. Keeping the latest result matters: a
        // later step can remove a node that an earlier one added.
        for (const ExpansionArea& area : building->ExpansionAreas())
            if (task.Plan(area) && !task.EnclosesObstacle())
                newTrack = task.Execute();
        return newTrack;
    }
    return nullptr;
}

bool GridUpdater::CanMoveTrackBeside(const BuildingBase& building)
{
    const OrderedSet<ExpansionArea>& areas = building.ExpansionAreas();
    const auto isDue = [&](const ExpansionArea& area) { return expansionAreas.contains(area); };
    // Each area is planned against the track as it stands, and nothing is executed, so one refusal
    // leaves the whole block unmoved. The task is left holding whichever plan was tried last.
    const auto isExecutable = [&](const ExpansionArea& area) {
        return task.Plan(area) && task.IsExecutable(blockedAreas);
    };
    return building.IsVisible() && !areas.empty() && std::ranges::all_of(areas, isDue) &&
           std::ranges::all_of(areas, isExecutable);
}

// Takes the first step that removes at most one node, or else the one that removes the fewest.
TrackNode* GridUpdater::ExpandElsewhere()
{
    for (const Ref<BuildingBase>& building : buildings)
        if (building->IsVisible())
            blockedAreas.push_back(building->BlockedArea());

    const ExpansionArea* best = nullptr;
    int bestComplexity = std::numeric_limits<int>::max();
    for (const ExpansionArea& area : expansionAreas) {
        // The cheap comparison comes before the full check. With complexities 4, 2, 1, 0, all
        // executable, the choice moves from 4 to 2 to 1 and stops there; among equals the earlier
        // area wins.
        if (!task.Plan(area) || task.Complexity() >= bestComplexity || !task.IsExecutable(blockedAreas))
            continue;
        best = &area;
        bestComplexity = task.Complexity();
        if (bestComplexity <= 1)
            break;
    }
    // The task may hold the plan of an area tried later, so the best one is planned again. The
    // pointer stays good because the set is not touched before Execute.
    return best && task.Plan(*best) ? task.Execute() : nullptr;
}

void GridUpdater::RefreshBuildings()
{
    // The list is completed before any Refresh call, so a building that awaits its refresh is not
    // yet in it.
    activeBuildings.clear();
    for (const Ref<BuildingBase>& building : buildings)
        if (building->IsVisible() && !building->IsAwaitingRefresh())
            activeBuildings.push_back(building);
    for (const Ref<BuildingBase>& building : buildings)
        if (building->IsAwaitingRefresh())
            building->Refresh(activeBuildings);
}

void GridUpdater::HandleBuildingsInteractions()
{
    for (const Ref<BuildingBase>& building : buildings) {
        if (!building->isInteractionAllowed || !building->IsVisible())
            continue;
        // The head goes first and then the wagons in order. The handler is subscribed only when
        // there is a locomotive, so it is not tested here.
        building->TryInteract(*locomotive);
        for (int i = 0; i < locomotive->ConnectedWagonsCount(); ++i)
            building->TryInteract(locomotive->GetConnectedWagon(i));
    }
}

void GridUpdater::UpdateDurabilityDistributionMap(GridObject* tile)
{
    // A notification for a cell outside the grid arrives as null.
    if (tile)
        durabilityDistributionMap.UpdateTile(Grid(), tile->coords);
}

} // namespace sawline
