#pragma once

namespace sawline {

class GridCreator;
class GridUpdater;
class ProgressTracker;
class ResourceTypesTracker;
class SceneObject;
struct GridCreatorConfig;

// The components that hold a level's rules. They play without any presentation.
struct World {
    GridCreator& gridCreator;
    GridUpdater& gridUpdater;
    ProgressTracker& progressTracker;
    ResourceTypesTracker& resourceTypesTracker;
};

// The field stays bare until the persistence manager initialises the receivers among them.
World BuildWorld(SceneObject& root, const GridCreatorConfig& level);

} // namespace sawline
