/*
 * Shows a saw wagon's level and animates its model through the transform, the material lists and a
 * glow. Both animations follow the same scale curve over different lengths and advance once per
 * frame. Neither undoes what it changed: Rest is what sets position, scale and glow back together.
 */
#include "train/wagons/WagonWeaponVisual.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/canvas/text/WorldText.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Format.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "train/TrainMaterials.h"
#include "train/wagons/WagonWeaponConfig.h"

namespace sawline {

namespace {

const Vec3 jumpPoint{0, 3, 0};

} // namespace

void WagonWeaponVisual::SetLevel(int level) const
{
    const Color color = Config<WagonWeaponConfig>().OfLevel(level).color;
    // Body and saw get the same pair. OfLevel clamps but the number doesn't: with 24 levels, level
    // 30 would have the colour of 24 and still read 30.
    bodyRenderer->materials = sawRenderer->materials = {TrainMaterial(), TrainMaterial(color)};
    levelDisplayField->text = ToText(level);
    upgradeVFX->settings.startColor = color;
}

Routine WagonWeaponVisual::AppearAnimation() const
{
    for (float progress : Steps(appearanceAnimationLength)) {
        GetTransform().SetLocalPosition(Lerp(jumpPoint, Vec3(0), VTween::OutSine(2 * progress)));
        GetTransform().SetLocalScale(Config<WagonWeaponConfig>().scaleCurveAppearance.Evaluate(progress));
        co_await NextFrame();
    }
    // Reached only after the last step, so an appearance that is cut short gives no puff.
    poofVFX->Play();
}

Routine WagonWeaponVisual::UpgradeAnimation() const
{
    upgradeVFX->Play();
    for (float progress : Steps(upgradeAnimationLength)) {
        SetGlow(VTween::Triangle(progress));
        GetTransform().SetLocalScale(Config<WagonWeaponConfig>().scaleCurveAppearance.Evaluate(progress));
        co_await NextFrame();
    }
}

void WagonWeaponVisual::ShrinkTo(float share) const
{
    // The share is of the rest scale: 1 gives 0.5, and 0.5 gives 0.25.
    GetTransform().SetLocalScale(restScale * share);
}

void WagonWeaponVisual::Rest() const
{
    SetGlow(0);
    GetTransform().SetLocalPosition(Vec3(0));
    GetTransform().SetLocalScale(restScale);
}

// Equal red, green and blue make the glow white whatever the level's colour.
void WagonWeaponVisual::SetGlow(float strength) const
{
    for (const Ref<MeshRenderer>& renderer : {bodyRenderer, sawRenderer})
        renderer->propertyBlock.SetColor("_GlowColor", {strength, strength, strength, 1});
}

} // namespace sawline
