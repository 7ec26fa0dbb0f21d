#pragma once

#include "core/animation/CurveAnimation.h"
#include "engine/scene/Singleton.h"
#include "train/pets/PetConfig.h"
#include "train/pets/PetSkinsConfig.h"

namespace sawline {

class PetsManager;
struct InventoryScreen;

// Shows the worn pets beside the stickman. A land pet hops in, and an air pet flies down a spiral.
class PetsEquipmentInventoryVisualizer : public SceneSingleton<PetsEquipmentInventoryVisualizer> {
public:
    std::array<Ref<Transform>, PetOrderConfig::maxPets> petSlots; // by equipment slot
    std::shared_ptr<Material> material;

    void OnPetAdd(const PetSkinData& skin, int slotIndex);
    void OnPetRemove(int slotIndex);

private:
    struct ShownPet {
        Ref<Animator> model;
        std::deque<CurveAnimation::Cache> hop;
        RoutineSlot flight;
    };

    static void HopIn(ShownPet& pet);
    static Routine FlyIn(Ref<Animator> pet, Ref<Transform> slot);

    std::array<ShownPet, PetOrderConfig::maxPets> activePets;
};

// Lets worn pet items put their pets into the level and beside the stickman.
void BuildEquippedPets(const InventoryScreen& inventory, PetsManager& petsManager);

} // namespace sawline
