#pragma once

namespace sawline {

class SceneObject;

// What the boot scene shows: the game's name over a turning saw, and the progress of the load.
void BuildLoadingScreen(SceneObject& parent);

} // namespace sawline
