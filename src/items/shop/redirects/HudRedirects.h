#pragma once

namespace sawline {

class SceneObject;
struct Hud;

// Lets the HUD's gems, skip-its, nitro and TNT each lead to their block of the shop.
void BuildHudRedirects(SceneObject& parent, const Hud& hud);

} // namespace sawline
