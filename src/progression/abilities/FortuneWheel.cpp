/*
 * Runs the wheel building that the locomotive passes. An entry into its trigger that starts an
 * interaction is counted, announced to the subscribers and shown by two separate routines, one
 * turning the wheel and one swinging the pointer. Appearing sets the count, the wheel's angles and
 * its face back, so the cycle of passes begins anew with each appearance. The build function loads
 * the model and fills in the parts that these methods work on.
 */
#include "progression/abilities/FortuneWheel.h"

#include "core/audio/AudioService.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Model.h"
#include "progression/abilities/AbilitiesConfig.h"
#include "train/locomotive/Locomotive.h"

namespace sawline {

namespace {

const FortuneWheelConfig& Settings()
{
    return Config<AbilitiesConfig>().fortuneWheel;
}

} // namespace

// The wheel and the pointer have to be assigned before this runs, as it records their angles in
// the model as the rest position for later resets and swings.
void FortuneWheel::OnCreate()
{
    wheelDefaultRotation = wheel->LocalEulerAngles();
    wheelPointerDefaultRotation = wheelPointer->LocalEulerAngles();
}

const std::type_info& FortuneWheel::InteractionSenderType() const
{
    return typeid(Locomotive);
}

void FortuneWheel::HandleOnTriggerEnter(BaseTrackUser&, bool isStartsInteractionWithGroup)
{
    if (!isStartsInteractionWithGroup)
        return;
    // The count goes up before the event is raised, because BurningCircleAttributeHandler reads
    // the number while it handles the event.
    ++InteractionNumber;
    OnInteractionStarted.Raise();
    // The count returns to zero only in Appear, so the face lights up once per appearance and
    // stays lit through the later passes.
    if (InteractionNumber == 1)
        ChangeFireTextureState(true);
    PlayRotationAnimation();
}

void FortuneWheel::Appear()
{
    visual->SetActive(true);
    InteractionNumber = 0;
    ResetRotationToDefault();
    ChangeFireTextureState(false);
}

void FortuneWheel::PlayBurningActivationVfx() const
{
    activateVfx->Play();
}

void FortuneWheel::ChangeFireTextureState(bool active) const
{
    const Sprite& face = active ? Settings().fireActiveTexture : Settings().fireInactiveTexture;
    wheelMaterial->SetTexture("_MainTex", face.TextureAt(1));
}

void FortuneWheel::ResetRotationToDefault()
{
    // The running turn has to stop first, or its next step would overwrite the default angles set
    // below.
    wheelAnimation.Stop();
    wheelTargetRotation = wheelDefaultRotation;
    wheel->SetLocalEulerAngles(wheelDefaultRotation);
}

// A turn that is still running jumps to its end, so the wheel always comes to rest on a sector.
void FortuneWheel::PlayRotationAnimation()
{
    AudioService::Instance->PlaySfx(SfxTypeID::FortuneWheelMove);
    rotationVfx->Play();

    wheel->SetLocalEulerAngles(wheelTargetRotation);
    const Vec3 start = wheel->LocalEulerAngles();
    // At the default step of 72 degrees five turns make 360, which matches the five passes that
    // the burning circle counts.
    wheelTargetRotation = start + Axis::up * Settings().wheelRotationStep;
    // The slot replaces a turn that is still under way, so two routines do not write the same
    // angles.
    wheelAnimation.RestartTask(*this, TurnWheel(start, wheelTargetRotation));
    wheelPointerAnimation.RestartTask(*this, SwingPointer());
}

Routine FortuneWheel::TurnWheel(Vec3 start, Vec3 target) const
{
    co_await Seconds(Settings().wheelAnimationDelay);
    for (float progress : Steps(Settings().wheelAnimationLength)) {
        // OutCubic starts fast and slows towards the end: halfway through the time the wheel has
        // done 1 - 0.5 * 0.5 * 0.5 = 0.875 of its turn, which is 63 of 72 degrees.
        wheel->SetLocalEulerAngles(Lerp(start, target, VTween::OutCubic(progress)));
        co_await NextFrame();
    }
}

Routine FortuneWheel::SwingPointer() const
{
    // The swing is measured from the rest angles and not from where the pointer happens to be, so
    // passes in quick succession do not add up.
    const Vec3 swung = wheelPointerDefaultRotation - Axis::up * Settings().pointerRotationStep;
    for (float progress : Steps(Settings().pointerAnimationLength)) {
        wheelPointer->SetLocalEulerAngles(Lerp(wheelPointerDefaultRotation, swung, VTween::JumpSine(progress)));
        co_await NextFrame();
    }
}

FortuneWheel& BuildFortuneWheel(SceneObject& parent, Vec2Int insideCell)
{
    auto& building = parent.AddChildWith<FortuneWheel>("FortuneWheel");
    building.originCoords = insideCell;
    building.length = 2;
    building.isVisibleByDefault = false;
    building.GetTransform().SetForward(Axis::right);

    SceneObject& model = Model::Load("abilities/fortune-wheel").Build(building.Object());
    building.visual = model;
    building.wheel = model.GetDescendant("Wheel").GetTransform();
    building.wheelPointer = model.GetDescendant("Pointer").GetTransform();
    // The building keeps the material that it gives to the face, because ChangeFireTextureState
    // swaps the texture through it.
    building.wheelMaterial = Material::Unlit();
    model.GetDescendant("Face").Add<MeshRenderer>(Mesh::Plane(), building.wheelMaterial).castsShadows = false;
    building.rotationVfx = BuildParticles(model.GetDescendant("Effects"), "abilities/WheelTurn");
    building.activateVfx = BuildParticles(model.GetDescendant("Effects"), "abilities/WheelIgnition");
    return building;
}

} // namespace sawline
