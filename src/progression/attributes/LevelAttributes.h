#pragma once

namespace sawline {

class AttributeSystem;
class SceneObject;
class StatsController;
class TrackMeter;
struct Train;
struct World;

// What lets items change a level's train. The persistence manager initialises them in this order, before the world.
struct LevelAttributes {
    AttributeSystem& system;
    StatsController& stats;
    TrackMeter& trackMeter;
};

// The root must stay active behind full screens, where items are put on and taken off.
LevelAttributes BuildAttributes(SceneObject& root, const World& world, const Train& train);

} // namespace sawline
