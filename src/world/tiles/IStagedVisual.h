#pragma once

#include "engine/math/Vector.h"

namespace sawline {

// A model that shows its damage in stages, from 0 (nearly gone) to the last (whole).
class IStagedVisual {
public:
    virtual ~IStagedVisual() = default;

    virtual int StagesCount() const = 0;
    virtual void SetStage(int index) = 0;
    virtual void Disable() = 0; // hides every stage

    // The middle of the top of the stage that is shown, in the world.
    virtual Vec3 GetTopPosition() const = 0;

    virtual void PlayDestructionEffect() = 0;
};

} // namespace sawline
