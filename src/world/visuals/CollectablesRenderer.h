#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Singleton.h"

namespace sawline {

class CollectableResource;
class Material;

// Draws all collectables, with one instanced draw per material for those over the ground that the camera sees.
class CollectablesRenderer : public SceneSingleton<CollectablesRenderer, Drawable> {
public:
    // What lies in a pile turns with this.
    Ref<Transform> cargoWagon;
    float cullingTolerance = 2;

    void Add(CollectableResource& collectable);
    void Remove(CollectableResource& collectable); // harmless for one that is not there

private:
    int Priority() const override { return -999; }
    void Submit(DrawList& list) override;

    std::vector<CollectableResource*> collectables; // each knows its own place
    // By whether they are highlighted, which makes them cubes, and by material.
    std::map<std::pair<bool, const Material*>, std::vector<Mat4>> renderMatricesBuffer;
};

} // namespace sawline
