#pragma once

namespace sawline {

class SceneObject;
struct Hud;
struct Train;

// The five boosters of a level, with their buttons on the HUD. Their timers need a parent that stays active.
void BuildBoosters(SceneObject& parent, const Hud& hud, const Train& train);

} // namespace sawline
