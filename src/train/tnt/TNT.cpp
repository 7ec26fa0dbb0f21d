/*
 * Runs one throw of a pooled TNT from launch to return. Setup stores the chosen cells and starts
 * Fly, which moves the bundle frame by frame, awaits Explode and then hands the object back to
 * TNTPool. The targets are kept as cells and looked up again when they are shaken and when they
 * are damaged, so a tile that has gone in the meantime is skipped.
 */
#include "train/tnt/TNT.h"

#include "core/audio/AudioService.h"
#include "core/motion/VTween.h"
#include "core/pools/VfxEmitter.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/model/Model.h"
#include "engine/scene/Time.h"
#include "train/locomotive/Locomotive.h"
#include "train/tnt/TNTConfig.h"
#include "world/grid/GridGeneric.h"
#include "world/tiles/IResourceTileVisual.h"
#include "world/tiles/ResourceTile.h"

namespace sawline {

namespace {

// Spent in two halves: 0.075 seconds until the tiles shake, and as much again until they take
// damage.
constexpr float DamageResourceTilesDelay = 0.15f;
constexpr float spinUnit = 10; // degrees per second
constexpr float spinLoss = 0.65f;
const Vec3 effectOffset{0, 0.6f, 0};

} // namespace

void TNT::Setup(const TNTLaunchData& launch, ExplosionData tiles, Locomotive& thrower)
{
    explosionData = std::move(tiles);
    locomotive = thrower;
    GetTransform().SetPosition(launch.startPosition);
    // Explode hides the model at the end of a throw, so a reused bundle has to show it again.
    visual->Object().SetActive(true);
    StartRoutine(Fly(launch));
}

void TNT::OnFrame()
{
    const auto& config = Config<TNTConfig>();
    // Moves the sine from the range -1 to 1 into 0 to 1, with blinkingSpeed full cycles per
    // second.
    const float blink = (std::sin(config.blinkingSpeed * 2 * pi * Time::Now()) + 1) / 2;
    blinkingMaterial->SetColor("_GlowColor", Lerp(Color::black, config.blinkColor, blink));
}

// The launch data is taken by value because the routine outlives the call that starts it; a
// reference would dangle after the first wait.
Routine TNT::Fly(TNTLaunchData launch)
{
    const auto& config = Config<TNTConfig>();
    Transform& transform = GetTransform();
    Vec3 velocity = launch.initialVelocity;
    for (float progress = 0; progress <= 1;) {
        const float delta = Time::Delta();
        visual->SetLocalScale(config.scaleOverLifetime.Evaluate(progress));
        velocity.y += launch.gravity * delta;
        transform.SetPosition(transform.Position() + velocity * delta);
        // The spin slows with progress to 1 - 0.65 = 0.35 of its first speed. A configured 36
        // starts at 360 degrees per second and ends at 126.
        transform.Rotate(config.rotation * spinUnit * delta * (1 - spinLoss * VTween::OutQuart(progress)));
        // Progress is the share of the flight time used up: a frame of 0.02 seconds in a flight of
        // 0.8 adds 0.025.
        progress += delta / launch.timeToTarget;
        co_await NextFrame();
    }
    // The return to the pool has to wait for this, since the blast still reads explosionData and
    // the position, which the next Setup overwrites.
    co_await Explode();
    TNTPool::Instance()->Add(*this);
}

Routine TNT::Explode()
{
    AudioService::Instance->PlaySfx(SfxTypeID::Explosion);
    const Vec3 effectPoint = GetTransform().Position() + effectOffset;
    VfxEmitter::Emit(VfxType::TNTExplosion, effectPoint);
    visual->Object().SetActive(false);

    co_await Seconds(DamageResourceTilesDelay / 2);
    VfxEmitter::Emit(VfxType::TNTExplosion, effectPoint);
    ShakeTiles();

    co_await Seconds(DamageResourceTilesDelay / 2);
    DamageTiles();
}

void TNT::ShakeTiles() const
{
    const GridGeneric& grid = locomotive->Grid();
    const Vec3 origin = GetTransform().Position();
    // Firework tiles get no animation here, yet DamageTiles damages them like the others.
    for (Vec2Int cell : explosionData.ExplodedTiles)
        if (const auto* tile = grid.Find<ResourceTile>(cell); tile && tile->ResourceType() != ResourceTypeID::Firework)
            tile->Visual()->Animate(TileAnimationType::Explosion, origin, nullptr);
    for (Vec2Int cell : explosionData.ShockedTiles)
        if (const auto* tile = grid.Find<ResourceTile>(cell))
            tile->Visual()->Animate(TileAnimationType::Punch, origin, nullptr);
}

void TNT::DamageTiles() const
{
    for (Vec2Int cell : explosionData.ExplodedTiles) {
        auto* tile = locomotive->Grid().Find<ResourceTile>(cell);
        if (!tile)
            continue;
        if (tile->ResourceType() == ResourceTypeID::Default)
            tile->Visual()->PlayExplosionEffect();
        // Damage equal to the full health is enough however much the tile has left.
        tile->SetDamage(*locomotive->ActiveNode(), tile->MaxHp(), DamageType::Effect);
    }
}

TNT& BuildTNT(SceneObject& parent)
{
    auto& tnt = parent.AddChildWith<TNT>("TNT");
    tnt.blinkingMaterial = Material::Lit();
    SceneObject& model = Model::Load("loot/tnt").Build(tnt.Object(), tnt.blinkingMaterial);
    BuildParticles(model, "train/Fuse");
    // Stays hidden until Setup, so a bundle waiting in the pool does not show.
    model.SetActive(false);
    tnt.visual = model.GetTransform();
    return tnt;
}

} // namespace sawline
