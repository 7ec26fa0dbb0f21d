#pragma once

#include "train/loot/LootParticle.h"

namespace sawline {

// Keeps loot particles for reuse, by type.
class LootParticlesPool : public Component {
public:
    // Null, and logged, for a type that has no look.
    LootParticle* Get(LootType type);
    void Add(LootParticle& particle);

private:
    void OnFirstFrame() override;
    LootParticle& SpawnNewItem(const LootData& data);

    std::map<LootType, std::vector<Ref<LootParticle>>> allPools;
};

} // namespace sawline
