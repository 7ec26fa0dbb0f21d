/*
 * Places a rider by comparing the cell of its active track node with the cells beside a building;
 * a rider without a node is nowhere.
 */
#include "ui/tutorials/train/BuildingStops.h"

#include "core/grid/GridCells.h"
#include "train/riders/BaseTrackUser.h"
#include "world/buildings/BuildingBase.h"
#include "world/track/TrackNode.h"

namespace sawline {

bool IsAlongside(const BaseTrackUser& rider, const BuildingBase& building)
{
    return rider.ActiveNode() && building.AdjacentTrack().contains(rider.ActiveNode()->coords);
}

bool IsAtMiddleOf(const BaseTrackUser& rider, const BuildingBase& building)
{
    // The first test also makes sure that there is a node to read.
    return IsAlongside(rider, building) &&
           rider.ActiveNode()->coords == Helpers::GetMiddleCoords(building.AdjacentTrack());
}

} // namespace sawline
