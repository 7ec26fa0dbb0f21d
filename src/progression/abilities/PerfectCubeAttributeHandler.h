#pragma once

#include "progression/abilities/UniqueAttributeHandler.h"

namespace sawline {

class Material;
class ResourceTile;
class TrackNode;

// A tile that drops collectables drops one more: a sparkling cube that is worth several of them.
class PerfectCubeAttributeHandler : public UniqueAttributeHandler {
public:
    UniqueImplementationType GetUniqueAbilityType() const override { return UniqueImplementationType::PerfectCube; }

private:
    void OnCreate() override;
    void OnCollectablesDrop(const ResourceTile& tile, TrackNode& node) const;
    void DropPerfectCube(const UniqueAttributeData& data, const ResourceTile& tile, TrackNode& node) const;

    std::shared_ptr<Material> defaultCollectableMaterial;
    std::shared_ptr<Material> boostCollectableMaterial;
};

} // namespace sawline
