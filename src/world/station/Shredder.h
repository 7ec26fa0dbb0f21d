#pragma once

#include "engine/scene/Component.h"
#include "world/collectables/Pile.h"

namespace sawline {

class MeshRenderer;
class ParticleSystem;

// The station's grinder, which eats its pile from the bottom, a quarter at a bite.
class Shredder : public Component {
public:
    Ref<Transform> building;
    Ref<Transform> grinder;
    Ref<Transform> container;
    Ref<MeshRenderer> meshRenderer; // out of sight, one bite takes everything
    Ref<ParticleSystem> destructionParticles;

    Pile& GetPile() { return *pile; }

    // Ends when the pile is empty.
    Routine Shred();

private:
    void OnCreate() override;

    bool IsInSight() const;
    Routine Bite(int layers, float sunk);
    void DestroyPileBottomLayers(int layers);
    void LowerPileElements();

    std::optional<Pile> pile;
};

} // namespace sawline
