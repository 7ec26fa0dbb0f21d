#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Geometry.h"

namespace sawline {

class Material;

// The material that shows the particle sprites, all of which are painted into one texture on first use.
const Material& ParticleSpriteMaterial(bool isAdditive);

// Adds the system's particles as quads that face a viewer with that rotation.
void AppendParticleSprites(const ParticleSystem& system, Quat viewer, Geometry& geometry);

} // namespace sawline
