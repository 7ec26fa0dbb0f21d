#pragma once

namespace sawline {

class SceneObject;
struct Hud;
struct InventoryScreen;
struct ShopScreen;
struct Train;
struct UpgradeBar;

// What the tutorials point at, apart from the buildings and the TNT and nitro buttons, which they look up.
struct OnboardingTargets {
    const Train& train;
    const Hud& hud;
    const UpgradeBar& upgrades;
    const ShopScreen& shop;
    const InventoryScreen& inventory;
};

// The tutorial steps of the level with that build index, and of all levels before it. After all that they point at.
void BuildOnboarding(SceneObject& root, int buildIndex, const OnboardingTargets& targets);

} // namespace sawline
