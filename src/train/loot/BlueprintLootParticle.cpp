/*
 * Fixes a small emblem to a loot particle and later gives it the icon of a blueprint's category.
 * The mesh and the component share one material, so a texture set through the component shows on
 * the emblem.
 */
#include "train/loot/BlueprintLootParticle.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "persistence/wallet/BlueprintsConfigsContainer.h"
#include "train/loot/LootParticle.h"

namespace sawline {

void BlueprintLootParticle::ShowCategory(ItemType type) const
{
    const BlueprintConfig* category = Config<BlueprintsConfigsContainer>().GetBlueprintConfig(type);
    emblemMaterial->SetTexture("_MainTex", category->ItemCategoryIconTexture());
}

void AddBlueprintEmblem(LootParticle& particle)
{
    const auto material = Material::Unlit();
    auto& emblem = particle.mesh->AddChildWith<MeshRenderer>("Emblem", Mesh::Plane(), material);
    emblem.castsShadows = false;
    // Raised a little, because two surfaces at the same height would flicker.
    emblem.GetTransform().SetLocalPosition({0, 0.025f, 0});
    emblem.GetTransform().SetLocalScale(0.34f);
    particle.Object().Add<BlueprintLootParticle>().emblemMaterial = material;
}

} // namespace sawline
