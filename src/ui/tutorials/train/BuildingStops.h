#pragma once

namespace sawline {

class BaseTrackUser;
class BuildingBase;

// Where a rider is on a building's stretch of track. Both are false while the building has no place.
bool IsAlongside(const BaseTrackUser& rider, const BuildingBase& building);
bool IsAtMiddleOf(const BaseTrackUser& rider, const BuildingBase& building);

} // namespace sawline
