/*
 * Assembles the kiosk's model, sign and border and animates them in and out. BuildKioskVisual
 * fills the references that the other methods use. Appear first puts the parts into a clean shown
 * state through SetShown and then plays over it, while Disappear lets each part switch itself off
 * when its own animation ends. The animation caches are members, and the fades and the timer's
 * scale are shared by both directions, so each play has to replace the settings of the one before.
 * As long as the box is active, every late frame places the model and the sign again and copies
 * the bubble's alpha to its icons.
 */
#include "world/kiosk/KioskVisual.h"

#include "core/pools/VfxEmitter.h"
#include "core/text/TimeTexts.h"
#include "engine/canvas/SpriteRenderer.h"
#include "engine/canvas/text/WorldText.h"
#include "engine/render/Camera.h"
#include "engine/render/model/Model.h"
#include "ui/kit/Theme.h"
#include "world/buildings/BuildingBase.h"
#include "world/buildings/ResponsiveBorder.h"
#include "world/kiosk/Seller.h"

namespace sawline {

namespace {

constexpr float borderFadeDelay = 2;
// Distance that the model is moved along the building's negative local z.
constexpr float setback = 1;
constexpr float setbackUnderNorthernTrack = 1.4f; // or the figure would hide the rails

// Writes the delay and the callback on every call, also when they are left at their defaults.
// Otherwise the border, delayed by 2 in Disappear, would keep that delay in the next Appear, and
// the bubble would keep the callback that switches it off.
void Fade(SpriteAlphaAnimation::Cache& cache, SpriteRenderer& sprite, const SpriteAlphaAnimation& preset,
          float delay = 0, std::function<void()> onComplete = {})
{
    cache.SpriteRenderer = sprite;
    cache.Delay = delay;
    cache.OnComplete = std::move(onComplete);
    AnimationService::Instance->PlayAnimation(cache, sprite.GetTransform(), preset);
}

// The callback holds the part by reference, so the part must outlive the animation. The poof point
// is copied, so the puff comes where the point was when the shrinking began.
void ShrinkAway(CurveAnimation::Cache& cache, Transform& part, std::optional<Vec3> poofPoint)
{
    cache.OnComplete = [&part, poofPoint] {
        part.Object().SetActive(false);
        if (poofPoint)
            VfxEmitter::Emit(VfxType::Poof, *poofPoint);
    };
    AnimationService::Instance->PlayAnimation(cache, part, Config<KioskVisualConfig>().disappearScaleAnimation);
}

// The sign is drawn over the world, layer by layer.
template<class T, class... Args>
T& AddToSign(SceneObject& parent, std::string name, Vec2 position, int layer, Args&&... args)
{
    T& part = parent.AddChildWith<T>(std::move(name), std::forward<Args>(args)...);
    part.GetTransform().SetLocalPosition({position, 0});
    // Without the depth test, nearer world geometry cannot cover the sign. The queue then settles
    // the order within it: bubble 0, icons 1, texts 2.
    part.material->testsDepth = false;
    part.material->queue = RenderQueue::overlay + layer;
    return part;
}

void BuildSign(KioskVisual& visual)
{
    SceneObject& sign = visual.Object().AddChild("Sign");
    visual.sign = sign.GetTransform();
    visual.bubble =
        AddToSign<SpriteRenderer>(sign, "Bubble", {0, 0}, 0, Sprite::Load("kiosk/bubble"), Vec2(1.9f, 1.3f));

    // The icons and the free label are children of the bubble, so switching off the bubble hides
    // them too. The timer hangs on the sign itself and has to be switched separately.
    SceneObject& bubble = visual.bubble->Object();
    visual.tntIcon = AddToSign<SpriteRenderer>(bubble, "TNT", {-0.4f, 0.12f}, 1, Sprite::Load("tnt"), Vec2(0.76f));
    visual.rewardOfferBubble =
        AddToSign<SpriteRenderer>(bubble, "Ad", {0.4f, 0.12f}, 1, Sprite::Load("video-ad"), Vec2(0.64f));
    visual.freeOfferBubble = AddToSign<WorldText>(bubble, "Free", {0.36f, 0.12f}, 2, "FREE", TextFormat{.size = 0.3f},
                                                  LookOf(TextFinish::Gold));
    visual.offerTimerField =
        AddToSign<WorldText>(sign, "Timer", {0, 0.76f}, 2, "", TextFormat{.size = 0.42f}, LookOf(TextFinish::Outlined));
}

} // namespace

void KioskVisual::Appear(bool isFree)
{
    // Clears a wave or shrug that was requested but not yet played, so it does not start with the
    // new appearance.
    seller->ResetAnimation();
    // Has to come before the lines below: it activates the timer as well, which a free offer then
    // switches off again.
    SetShown(true);
    rewardOfferBubble->Object().SetActive(!isFree);
    freeOfferBubble->Object().SetActive(isFree);
    offerTimerField->Object().SetActive(!isFree);

    const auto& config = Config<KioskVisualConfig>();
    Fade(bubbleFade, *bubble, config.appearBubbleAnimation);
    Fade(borderFade, *border, config.appearBorderAnimation);
    // Disappear leaves a callback in this cache that deactivates the timer. If it stayed, the
    // countdown would vanish as soon as it had finished appearing.
    timerScale.OnComplete = nullptr;
    AnimationService::Instance->PlayAnimation(timerScale, offerTimerField->GetTransform(), config.appearTimerAnimation);
    sellerAppearance.Play(seller->GetTransform(), config.appearSellerAnimations);
    boxAppearance.Play(*boxTransform, config.appearBoxAnimations);
}

// These plays break off whatever is left of the appearance.
void KioskVisual::Disappear()
{
    const auto& config = Config<KioskVisualConfig>();
    Fade(bubbleFade, *bubble, config.disappearBubbleAnimation, 0, [this] { bubble->Object().SetActive(false); });
    seller->PlayShrugAnimation();
    Fade(borderFade, *border, config.disappearBorderAnimation, borderFadeDelay);
    // Box and seller both end in a puff at the box's position; the timer shrinks without one.
    ShrinkAway(boxScale, *boxTransform, boxTransform->Position());
    ShrinkAway(sellerScale, seller->GetTransform(), boxTransform->Position());
    ShrinkAway(timerScale, offerTimerField->GetTransform(), std::nullopt);
}

void KioskVisual::SetShown(bool isShown)
{
    // Running animations are removed before the switch, so an unfinished Disappear does not go on
    // changing a part that has just been shown.
    for (Transform* part : SwitchedParts()) {
        AnimationService::Instance->RemoveAnimationsWith(*part);
        part->Object().SetActive(isShown);
    }
    // The border is not among the switched parts. Its object stays active and only its alpha tells
    // whether it is seen.
    AnimationService::Instance->RemoveAnimationsWith(border->GetTransform());
    SetBorderAlpha(isShown ? 1 : 0);
}

void KioskVisual::ShowTimeLeft(int seconds) const
{
    offerTimerField->text = Helpers::SecondsToTimerFormat(seconds);
}

void KioskVisual::SetBorderAlpha(float alpha) const
{
    border->color = Color::white.WithAlpha(alpha);
}

void KioskVisual::OnLateFrame()
{
    // The box stands for the whole visual: once it has shrunk away and been switched off, there is
    // nothing left to place.
    if (!boxTransform->Object().IsActiveInHierarchy())
        return;
    AdaptVisualToNewPosition();
    // Only the bubble is faded by an animation; what lies on it follows through this copy.
    tntIcon->color.a = rewardOfferBubble->color.a = freeOfferBubble->color.a = bubble->color.a;
}

// The building under it slides and turns as the track moves.
void KioskVisual::AdaptVisualToNewPosition() const
{
    // The dot product of two unit vectors is 1 only when they point the same way, so this holds
    // just for a building turned to Axis::forward. The model then stands at -1.4 instead of -1.
    const bool facesNorth = Approximately(glm::dot(GetTransform().Forward(), Axis::forward), 1);
    Vec3 position = model->LocalPosition();
    position.z = -(facesNorth ? setbackUnderNorthernTrack : setback);
    model->SetLocalPosition(position);
    model->SetForward(Axis::back);

    // The offset is added in world space, so the sign does not swing round with the building.
    // Taking over the camera's rotation keeps it parallel to the screen.
    sign->SetPosition(model->Position() + Config<KioskVisualConfig>().bubbleOffset);
    sign->SetRotation(Camera::Main()->GetTransform().Rotation());
}

std::array<Transform*, 4> KioskVisual::SwitchedParts() const
{
    return {&*boxTransform, &seller->GetTransform(), &offerTimerField->GetTransform(), &bubble->GetTransform()};
}

KioskVisual& BuildKioskVisual(BuildingBase& kiosk)
{
    auto& visual = kiosk.Object().AddChildWith<KioskVisual>("Visual");
    const auto length = static_cast<float>(kiosk.length);

    SceneObject& model = Model::Load("buildings/kiosk").Build(visual.Object());
    visual.model = model.GetTransform();
    // Half the length centres the model along the kiosk: a length of 3 puts it at x = 1.5.
    // AdaptVisualToNewPosition later changes only z.
    visual.model->SetLocalPosition({length / 2, 0, 0});
    visual.boxTransform = model.GetDescendant("Box").GetTransform();
    SceneObject& figure = model.GetDescendant("Seller");
    visual.seller = figure.Add<Seller>(figure.Add<Animator>("world/Seller"));

    auto& border = visual.Object().AddChildWith<SpriteRenderer>("Border", Sprite::Load("kiosk/border"),
                                                                Vec2(length + 0.1f, 1.15f));
    border.GetTransform().SetLocalPosition({length / 2, 0.02f, 0.5f});
    // Turned by 90 degrees about x, the sprite lies flat, and the height of 0.02 set above keeps
    // it just over the kiosk's base.
    border.GetTransform().SetLocalEulerAngles({90, 0, 0});
    border.Object().Add<ResponsiveBorder>(kiosk);
    visual.border = border;

    BuildSign(visual);
    return visual;
}

} // namespace sawline
