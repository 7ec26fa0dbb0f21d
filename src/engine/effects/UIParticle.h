#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace sawline {

class ParticleSystem;

// Shows the particle systems under its object on a canvas, where their units are reference pixels.
class UIParticle : public Graphic {
public:
    // Optional: the picture of every particle, in place of the sprite that its emitter names.
    Sprite sprite;

    void Paint(CanvasPainter& painter) const override;
};

// Builds the emitters of data/effects/<name>.json at a place of the interface. Only sprites can be shown there.
ParticleSystem& AddUIParticles(Parent parent, std::string_view effectName, const Place& place = {});

} // namespace sawline
