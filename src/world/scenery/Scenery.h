#pragma once

namespace sawline {

class Camera;
class GridCreator;
class SceneObject;
struct LevelScenery;

// Builds all that shows a level's world: island, sea, tiles, rails and collectables. Returns the camera, which has the
// level's light and looks at the middle of the field.
Camera& BuildScenery(SceneObject& root, GridCreator& gridCreator, const LevelScenery& scenery);

} // namespace sawline
