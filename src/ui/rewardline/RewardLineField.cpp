/*
 * Keeps the running total of one icon and animates it as loot lands. Add takes the field into use
 * and counts the amount at once, PlayLanding reveals or pulses the content, and Reset frees the
 * field for another icon. Whether the content is active tells a field that is still waiting for
 * its first landing from one that has had it.
 */
#include "ui/rewardline/RewardLineField.h"

#include "core/decor/Floater.h"
#include "core/helpers/OneShotParticles.h"
#include "core/motion/Progress.h"
#include "core/text/NumberTexts.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/UIParticle.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "ui/kit/Kit.h"
#include "ui/rewardline/RewardLineConfig.h"

namespace sawline {

bool RewardLineField::Shows(const Sprite& icon) const
{
    // Reset leaves the old icon in place, so the sprite alone would also match a field that is
    // free.
    return isFilled && iconField->sprite == icon;
}

void RewardLineField::Add(const Sprite& icon, double amount)
{
    // Only the first Add after a reset hides the content. Later ones leave it as it is, whether or
    // not anything has landed.
    if (!std::exchange(isFilled, true)) {
        Object().SetActive(true);
        content->Object().SetActive(false);
    }
    total += amount;
    iconField->sprite = icon;
    amountField->text = Helpers::GetDoubleWithPostfix(total);
    // A random offset keeps neighbouring fields from floating in step. It is kept when the field
    // is reset and used again.
    if (!floater->IsTimingOffsetSet)
        floater->SetTimingOffset(Random::Range(0.0f, 10.0f));
}

void RewardLineField::Reset()
{
    isFilled = false;
    total = 0;
    Object().SetActive(false);
}

void RewardLineField::PlayLanding()
{
    const auto& config = Config<RewardLineConfig>();
    if (content->Object().IsActiveSelf()) {
        scaleAnimation.Restart(*this, Scale(config.updateScaleAnimationCurve, 1, config.updateAnimationLength));
    } else {
        content->Object().SetActive(true);
        scaleAnimation.Restart(*this, Scale(config.showScaleAnimationCurve, 0, config.showAnimationLength));
        PlayOneShot(*addVfx, addEffect);
    }
    // A blink under way is left to finish, since restarting it at each of many quick landings
    // would hold it at its first keys.
    if (!blinkAnimation.IsRunning())
        blinkAnimation.Restart(*this, Blink());
}

Routine RewardLineField::Scale(const Curve& curve, float base, float length)
{
    for (const float progress : Steps(length)) {
        // With base 1 the curve is a swing around full size, so a value of 0.2 gives 1.2. With
        // base 0 the curve is the scale itself.
        content->SetLocalScale(base + curve.Evaluate(progress));
        co_await NextFrame();
    }
}

// It ends as its last key begins, so that a landing then starts the next blink.
Routine RewardLineField::Blink()
{
    const auto& config = Config<RewardLineConfig>();
    for (size_t key = 0; key < config.blinkKeys.size(); ++key) {
        // The first key doesn't wait: three keys at two frames each are set on frames 0, 2 and 4.
        for (int frame = 0; key > 0 && frame < config.framesPerBlinkKey; ++frame)
            co_await NextFrame();
        iconField->material->SetColor("_FillColor", config.blinkColor.WithAlpha(config.blinkKeys[key]));
    }
}

RewardLineField& BuildRewardLineField(Parent parent)
{
    constexpr float iconSize = 84;
    auto& field = AddRectWith<RewardLineField>(parent, "RewardField", Place::Sized({116, 130}));
    field.addVfx = AddUIParticles(field, "ui/RewardAdded");
    field.floater = AddRectWith<Floater>(field, "Floater", Place::Fill(), 3.0f, 3.0f);
    field.content = AddRect(*field.floater, "Content");

    field.iconField = AddIcon(*field.content, Sprite(), Place::Inside(Anchor::top, Vec2(iconSize)));
    // Each field needs its own material, because Blink writes the fill colour into it and a shared
    // one would tint the other icons too.
    field.iconField->material = std::make_shared<Material>("ui/fill", BlendMode::Alpha);
    field.amountField = AddLabel(*field.content, "", Place::Bottom(52));
    field.Object().SetActive(false);
    return field;
}

} // namespace sawline
