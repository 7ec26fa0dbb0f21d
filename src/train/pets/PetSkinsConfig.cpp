/*
 * Finds a pet's entry in the configured list and builds one of its two templates under a parent.
 * Validate demands exactly one entry per PetSkinType, and the lookup relies on that.
 */
#include "train/pets/PetSkinsConfig.h"

#include "engine/effects/Animator.h"
#include "engine/render/model/Model.h"

namespace sawline {

Animator& PetSkinData::Build(const PetTemplate& prefab, SceneObject& parent,
                             const std::shared_ptr<Material>& material) const
{
    return Instantiate([&]() -> Animator& {
        auto& animator = parent.AddChildWith<Animator>(ToText(SkinType), "pets/" + ToText(PetType));
        animator.keepsStateWhenDeactivated = true;
        animator.GetTransform().SetLocalEulerAngles(prefab.eulerAngles);

        Transform& model = Model::Load(prefab.model).Build(animator.Object(), material).GetTransform();
        // Height and scale go on the model below the animator, so the animator's own object keeps
        // scale 1.
        model.SetLocalPosition(Axis::up * prefab.height);
        model.SetLocalScale(prefab.scale);
        return animator;
    });
}

const PetSkinData& PetSkinsConfig::GetPetSkinData(PetSkinType type) const
{
    // Dereferenced without a test for the end of the list, which holds only for a configuration
    // that passes Validate.
    return *std::ranges::find(skins, type, &PetSkinData::SkinType);
}

void PetSkinsConfig::Validate() const
{
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<PetSkinType>>([&](auto type) {
        Require(std::ranges::count(skins, type.value, &PetSkinData::SkinType) == 1, "skins",
                "needs one entry for " + ToText(type.value));
    });
}

} // namespace sawline
