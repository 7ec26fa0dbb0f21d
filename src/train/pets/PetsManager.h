#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"
#include "train/pets/PetPathFinder.h"
#include "train/pets/PetSkinsConfig.h"

namespace sawline {

class Pet;
struct Train;

// Keeps a pet in the level for each pet item that is worn. Pets of one kind follow in the order of their slots.
class PetsManager : public SceneSingleton<PetsManager> {
public:
    PetSurroundings surroundings;
    Ref<SceneObject> petsParent;

    // With the index of the equipment slot.
    Event<const PetSkinData&, int> OnPetAdded;
    Event<int> OnPetRemoved;

    void AddPet(PetSkinType skinType, int orderIndex);
    // Does nothing if there is no such pet.
    void RemovePet(PetSkinType skinType, int slotIndex);

    static const PetConfig& GetCompatibleConfig(PetType type, size_t orderIndex);

private:
    Pet& CreatePet(const PetSkinData& skin) const;
    void ReassignConfigs(PetType type);

    std::map<PetType, std::vector<Ref<Pet>>> petsByType;
};

PetsManager& BuildPets(SceneObject& root, const Train& train, GridUpdater& gridUpdater);

} // namespace sawline
