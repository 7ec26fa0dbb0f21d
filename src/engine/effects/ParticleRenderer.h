#pragma once

#include "engine/render/Drawable.h"

namespace sawline {

class ParticleSystem;

// Shows the particles of the system on its object to the cameras.
class ParticleRenderer : public Drawable {
public:
    explicit ParticleRenderer(const ParticleSystem& system) : system(system) {}

private:
    void Submit(DrawList& list) override;
    void SubmitModels(DrawList& list) const;

    const ParticleSystem& system;
};

} // namespace sawline
