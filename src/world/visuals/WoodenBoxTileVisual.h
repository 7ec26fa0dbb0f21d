#pragma once

#include "core/animation/CurveAnimation.h"
#include "engine/scene/Component.h"
#include "world/visuals/ResourceTileVisual.h"

namespace sawline {

class Animator;

struct WoodenBoxConfig {
    static constexpr auto file = "config/world/WoodenBoxConfig.json";

    Curve capFlyCurve; // the lid's height above its start
    CurveAnimation squashAnimation;
    CurveAnimation disappearAnimation;
};
BOOST_DESCRIBE_STRUCT(WoodenBoxConfig, (), (capFlyCurve, squashAnimation, disappearAnimation))

// The moving parts of a box. When it breaks its lid flies off, and then both shrink away.
class WoodenBoxTileView : public Component {
public:
    Ref<Transform> box;
    Ref<Transform> cap;
    Ref<Animator> animator;
    Ref<SceneObject> idleVfx;

    // Calls back when the box has vanished.
    void PlayDestruction(Vec3 impulseOrigin, float vfxOffsetY, std::function<void()> onVanished);

private:
    Routine PushCap(Vec3 impulseOrigin);
    Routine Vanish(Ref<Transform> part, CurveAnimation::Cache& play, float delay, VfxType poof, float vfxOffsetY);

    CurveAnimation::Cache boxPlay;
    CurveAnimation::Cache capPlay;
};

// A tile that drops loot in place of collectables, always with a gem or a usable blueprint among it. It does not glow.
class WoodenBoxTileVisual : public ResourceTileVisual {
public:
    static std::shared_ptr<WoodenBoxTileVisual> Create(SceneObject& parent, ResourceTile& tile,
                                                       const ResourceTileBlueprint& blueprint);
    WoodenBoxTileVisual(WoodenBoxTileView& view, std::span<const std::shared_ptr<const Mesh>> stages,
                        ResourceTile& tile, const ResourceTileBlueprint& blueprint);

    void HandleDestruction(Vec3 impulseOrigin, std::function<void()> destroy) override;
    void OverrideGlowColor(Color, float) override {}
    void OverrideGlowColor(Color) override {}

private:
    Ref<WoodenBoxTileView> view;
};

} // namespace sawline
