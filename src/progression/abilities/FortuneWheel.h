#pragma once

#include "world/buildings/BuildingBase.h"

namespace sawline {

class Material;
class ParticleSystem;

// The burning circle's wheel beside the track. It counts the locomotive's passes and turns a fifth for each, so that
// its flame comes back to the pointer on every fifth.
class FortuneWheel : public BuildingBase {
public:
    Ref<SceneObject> visual;
    Ref<Transform> wheel;
    Ref<Transform> wheelPointer;
    std::shared_ptr<Material> wheelMaterial;
    Ref<ParticleSystem> rotationVfx;
    Ref<ParticleSystem> activateVfx;

    int InteractionNumber = 0; // the passes since it appeared
    Event<> OnInteractionStarted;

    void PlayBurningActivationVfx() const;

private:
    void OnCreate() override;

    const std::type_info& InteractionSenderType() const override;
    void HandleOnTriggerEnter(BaseTrackUser& rider, bool isStartsInteractionWithGroup) override;

    void AppearWithoutAnimation() override { Appear(); }
    void AppearWithAnimation() override { Appear(); }
    void DisappearWithoutAnimation() override { Disappear(); }
    void DisappearWithAnimation() override { Disappear(); }
    void Appear();
    void Disappear() const { visual->SetActive(false); }

    void ChangeFireTextureState(bool active) const;
    void ResetRotationToDefault();
    void PlayRotationAnimation();
    Routine TurnWheel(Vec3 start, Vec3 target) const;
    Routine SwingPointer() const;

    // Local Euler angles.
    Vec3 wheelDefaultRotation;
    Vec3 wheelPointerDefaultRotation;
    Vec3 wheelTargetRotation; // where the last turn ends

    RoutineSlot wheelAnimation;
    RoutineSlot wheelPointerAnimation;
};

// It is hidden until somebody asks for it, and then looks for a place from that cell inside the loop.
FortuneWheel& BuildFortuneWheel(SceneObject& parent, Vec2Int insideCell);

} // namespace sawline
