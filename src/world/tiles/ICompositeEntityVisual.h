#pragma once

#include "world/tiles/IStagedVisual.h"

#include <memory>

namespace sawline {

class Material;

// The model of a composite entity.
class ICompositeEntityVisual : public IStagedVisual {
public:
    virtual std::shared_ptr<Material> CollectablesMaterial() const = 0;
    virtual void PlayInteractionAnimation(Vec3 impulseOrigin) = 0;
};

} // namespace sawline
