#pragma once

namespace sawline {

class Camera;
class CollectablesRenderer;
class GridCreator;
class SceneObject;
struct LevelScenery;

// What the rest of a level ties into its picture.
struct Scenery {
    SceneObject& environment; // put away behind full screens
    CollectablesRenderer& collectablesRenderer;
    Camera& camera; // not yet aimed
};

// Builds all that shows a level's world: island, sea, tiles, rails and collectables.
Scenery BuildScenery(SceneObject& root, GridCreator& gridCreator, const LevelScenery& scenery);

} // namespace sawline
