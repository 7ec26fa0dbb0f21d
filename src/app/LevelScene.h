#pragma once

namespace sawline {

class SceneObject;

// One of the level scenes, whose build indices start at 1.
void BuildLevelScene(SceneObject& root, int buildIndex);

} // namespace sawline
