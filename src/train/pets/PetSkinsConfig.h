#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "train/pets/PetSkinType.h"

namespace sawline {

class Animator;
class SceneObject;

enum class PetType { Land, Air };
BOOST_DESCRIBE_ENUM(PetType, Land, Air)

// A pet's model and how it stands.
struct PetTemplate {
    std::string model;
    float height = 0;
    float scale = 1;
    Vec3 eulerAngles{0};
};
BOOST_DESCRIBE_STRUCT(PetTemplate, (), (model, height, scale, eulerAngles))

struct PetSkinData {
    // One of its two templates as a new child of scale 1, with the animations of its kind.
    Animator& Build(const PetTemplate& prefab, SceneObject& parent, const std::shared_ptr<Material>& material) const;

    PetSkinType SkinType = PetSkinType::Cat;
    sawline::PetType PetType = PetType::Land;
    PetTemplate SkinPrefab;   // in the level
    PetTemplate UISkinPrefab; // beside the stickman
};
BOOST_DESCRIBE_STRUCT(PetSkinData, (), (SkinType, PetType, SkinPrefab, UISkinPrefab))

// The looks of all pets.
struct PetSkinsConfig {
    static constexpr auto file = "config/train/PetSkinsConfig.json";

    const PetSkinData& GetPetSkinData(PetSkinType type) const;
    void Validate() const;

    std::vector<PetSkinData> skins;
};
BOOST_DESCRIBE_STRUCT(PetSkinsConfig, (), (skins))

} // namespace sawline
