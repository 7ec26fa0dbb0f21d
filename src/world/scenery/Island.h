#pragma once

namespace sawline {

class Coastline;
class MeshRenderer;
class SceneObject;
struct LevelScenery;

// The island's top lies at height 0.
inline constexpr float seaLevel = -1.5f;

// Builds the top and the cliff, and returns the renderer of the top.
MeshRenderer& BuildIsland(SceneObject& parent, const Coastline& coast, const LevelScenery& scenery);

// Builds the water round the island, with its props.
void BuildSea(SceneObject& parent, const Coastline& coast, const LevelScenery& scenery);

} // namespace sawline
