/*
 * Puts a pet together from its skin, a path finder and one of two chasers, then runs them in a
 * fixed order. On a frame the path finder moves its point, the chaser moves the pet after it, and
 * the animation reads the speed that results. Setup has to come before the first frame, because
 * the update uses these parts without a check.
 */
#include "train/pets/Pet.h"

#include "engine/effects/Animator.h"
#include "train/movement/TrainMovementController.h"
#include "train/pets/PetConfig.h"

namespace sawline {

namespace {

constexpr float flightHeight = 3;
const Vec2 animatedSpeeds{0.1f, 5}; // of a pet whose animation plays slowest and fastest

} // namespace

void Pet::Setup(ChasingType chasingType, FollowZoneType followZoneType, const PetSkinData& skin,
                const PetSurroundings& surroundings, const PetConfig& config)
{
    SkinType = skin.SkinType;
    trainMovementController = surroundings.trainMovementController;
    animator = skin.Build(skin.SkinPrefab, Object(), Material::Standard());
    if (skin.PetType == PetType::Air)
        animator->GetTransform().SetLocalPosition(Axis::up * flightHeight);

    // Must exist before the chaser, which keeps a reference to it and places the pet on its point
    // while being constructed.
    pathFinder.emplace(surroundings, followZoneType, config);
    if (chasingType == ChasingType::WithSpeed)
        chaser = std::make_unique<PetChaserWithSpeed>(GetTransform(), *pathFinder, *trainMovementController);
    else
        chaser = std::make_unique<PetChaserWithDamping>(GetTransform(), *pathFinder, *trainMovementController);
}

void Pet::OnFrame()
{
    pathFinder->SmoothTargetPosition();
    chaser->OnUpdate();
    UpdateAnimation();
}

void Pet::UpdateAnimation() const
{
    // Read through the path finder, so a swapped config takes effect here as well.
    const PetConfig& config = *pathFinder->config;
    const float fastest = Lerp(config.MaxAnimationPlaySpeedRange.x, config.MaxAnimationPlaySpeedRange.y,
                               trainMovementController->CurrentMaxSpeedRatio());
    // At a pet speed of 2.55 the effort is 0.5; with a slowest play speed of 0.5 and a fastest of
    // 1.5, the animation plays at 1.
    const float effort = InverseLerp(animatedSpeeds.x, animatedSpeeds.y, chaser->CurrentSpeed());
    animator->SetBool("IsMoving", chaser->IsChasing());
    animator->SetFloat("MoveSpeed", Lerp(config.MinAnimationPlaySpeed, fastest, effort));
}

} // namespace sawline
