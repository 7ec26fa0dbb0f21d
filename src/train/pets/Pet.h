#pragma once

#include "engine/scene/Component.h"
#include "train/pets/PetChasers.h"
#include "train/pets/PetPathFinder.h"
#include "train/pets/PetSkinsConfig.h"

namespace sawline {

enum class ChasingType { WithSpeed, WithDamping };

// An animal that keeps the train company: a land pet runs inside the loop, an air pet flies over the field outside it.
class Pet : public Component {
public:
    PetSkinType SkinType = PetSkinType::Cat;

    void Setup(ChasingType chasingType, FollowZoneType followZoneType, const PetSkinData& skin,
               const PetSurroundings& surroundings, const PetConfig& config);
    void SwapConfig(const PetConfig& config) { pathFinder->config = &config; }

private:
    void OnFrame() override;
    void UpdateAnimation() const;

    Ref<TrainMovementController> trainMovementController;
    std::optional<PetPathFinder> pathFinder;
    std::unique_ptr<IChaser> chaser;
    Ref<Animator> animator;
};

} // namespace sawline
