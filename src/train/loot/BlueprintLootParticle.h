#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "persistence/wallet/ItemType.h"

namespace sawline {

class LootParticle;

// Shows on a flying blueprint which category it belongs to.
class BlueprintLootParticle : public Component {
public:
    std::shared_ptr<Material> emblemMaterial;

    void ShowCategory(ItemType type) const;
};

// Lays the emblem on the particle's sheet.
void AddBlueprintEmblem(LootParticle& particle);

} // namespace sawline
