/*
 * Adds and removes the pets in the level and keeps them in one ordered list per PetType. A pet's
 * place in its list picks its configuration, so a change to a list is followed by ReassignConfigs
 * before the event goes out. BuildPets fills in surroundings and petsParent, and both must be set
 * before the first AddPet because CreatePet reads them.
 */
#include "train/pets/PetsManager.h"

#include "train/Train.h"
#include "train/locomotive/Locomotive.h"
#include "train/movement/TrainMovementController.h"
#include "train/pets/Pet.h"
#include "train/pets/PetConfig.h"
#include "world/expansion/GridUpdater.h"

namespace sawline {

namespace {

std::pair<ChasingType, FollowZoneType> BehaviourOf(PetType type)
{
    switch (type) {
    case PetType::Land:
        return {ChasingType::WithDamping, FollowZoneType::InsideTrack};
    case PetType::Air:
        return {ChasingType::WithSpeed, FollowZoneType::OutsideTrack};
    }
    throw std::invalid_argument("Trying to create unsupported pet type");
}

} // namespace

void PetsManager::AddPet(PetSkinType skinType, int orderIndex)
{
    const PetSkinData& skin = Config<PetSkinsConfig>().GetPetSkinData(skinType);
    std::vector<Ref<Pet>>& pets = petsByType[skin.PetType];
    // The slot index can be larger than the list, so it is capped at the end: with one pet
    // present, index 3 inserts at place 1.
    pets.emplace(pets.begin() + std::min<ptrdiff_t>(orderIndex, std::ssize(pets)), CreatePet(skin));
    ReassignConfigs(skin.PetType);
    OnPetAdded.Raise(skin, orderIndex);
}

void PetsManager::RemovePet(PetSkinType skinType, int slotIndex)
{
    const PetType type = Config<PetSkinsConfig>().GetPetSkinData(skinType).PetType;
    std::vector<Ref<Pet>>& pets = petsByType[type];
    // Takes the first pet with this skin, so of two alike the one nearer the front goes.
    const auto found = std::ranges::find_if(pets, [&](const Ref<Pet>& pet) { return pet->SkinType == skinType; });
    if (found == pets.end())
        return;
    (*found)->Object().Destroy();
    pets.erase(found);
    ReassignConfigs(type);
    OnPetRemoved.Raise(slotIndex);
}

const PetConfig& PetsManager::GetCompatibleConfig(PetType type, size_t orderIndex)
{
    const PetOrderConfig& configs = Config<PetOrderConfig>();
    switch (type) {
    case PetType::Land:
        // Throws std::out_of_range when more pets of a kind follow than there are configurations
        // for it.
        return configs.landPetConfigs.at(orderIndex);
    case PetType::Air:
        return configs.airPetConfigs.at(orderIndex);
    }
    throw std::invalid_argument("Trying to get unsupported pet config");
}

Pet& PetsManager::CreatePet(const PetSkinData& skin) const
{
    auto& pet = petsParent->AddChildWith<Pet>("Pet");
    const auto [chasingType, followZoneType] = BehaviourOf(skin.PetType);
    // Place 0 is provisional: AddPet calls ReassignConfigs right after the insertion, which swaps
    // in the configuration of the real place.
    pet.Setup(chasingType, followZoneType, skin, surroundings, GetCompatibleConfig(skin.PetType, 0));
    return pet;
}

void PetsManager::ReassignConfigs(PetType type)
{
    size_t orderIndex = 0;
    for (const Ref<Pet>& pet : petsByType[type])
        pet->SwapConfig(GetCompatibleConfig(type, orderIndex++));
}

PetsManager& BuildPets(SceneObject& root, const Train& train, GridUpdater& gridUpdater)
{
    auto& manager = root.AddChildWith<PetsManager>("PetsManager");
    manager.surroundings = {gridUpdater, train.locomotive, train.movement};
    manager.petsParent = train.riders.AddChild("Pets");
    return manager;
}

} // namespace sawline
