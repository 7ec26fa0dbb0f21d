/*
 * Draws a gauge that trails the load the cargo reports. The load and capacity events only store
 * numbers; OnFrame then moves the bar toward their ratio and derives the count, the full label and
 * the background colour from where the bar stands. In infinite mode the bar is left full and the
 * infinity icon throbs instead. The upgrade pulse runs apart from this, as a routine on the
 * gauge's own scale and outline.
 */
#include "ui/hud/CapacityScale.h"

#include "core/motion/Progress.h"
#include "train/cargo/WagonCargo.h"
#include "ui/hud/Hud.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr Color maxColor{0.85f, 0.15f, 0.15f, 1};
// An empty bar takes 0.4 seconds to fill.
constexpr float scaleTransitionSpeed = 2.5f; // of the whole bar, per second
constexpr float upgradeAnimationDuration = 0.25f;
constexpr float throbDuration = 0.8f; // of one way
// Throb turns 0.5 into 0.9 + 0.2 * 0.5 = 1, so a label starts at its natural size.
constexpr float throbAtFullSize = 0.5f;

} // namespace

void CapacityScale::Follow(WagonCargo& cargo)
{
    cargo.OnFillmentChanged.Subscribe(*this, &CapacityScale::SetFillment);
    cargo.OnCapacityChanged.Subscribe(*this, &CapacityScale::SetCapacity);
    cargo.OnUpgraded.Subscribe(*this, &CapacityScale::PlayUpgradeAnimation);
    cargo.OnInfiniteCapacityChanged.Subscribe(
        *this, [this](bool isInfinite) { isInfinite ? EnableInfinityAnimation() : DisableInfinityAnimation(); });
}

void CapacityScale::EnableInfinityAnimation()
{
    isOverridedByInfinityAnimation = true;
    fillmentValueField->Object().SetActive(false);
    maxCapacityText->SetActive(false);
    infinityImage->Object().SetActive(true);
    scale->fillAmount = 1;
    scale->sprite = infinityGradientSprite;
    throbProgress = throbAtFullSize;
}

void CapacityScale::DisableInfinityAnimation()
{
    isOverridedByInfinityAnimation = false;
    // The bar still stands at 1 from the infinite mode, so the stored ratio decides here; OnFrame
    // then moves the bar to it.
    ShowAsFull(FillAmount() >= 1);
    infinityImage->Object().SetActive(false);
    scale->sprite = baseGradientSprite;
}

void CapacityScale::OnFrame()
{
    if (isOverridedByInfinityAnimation) {
        Throb(infinityImage->GetTransform());
    } else {
        MoveFill();
        // The exact comparison works because the fill is clamped to 1, where an overloaded wagon
        // ends up too. The label waits until the bar has arrived.
        ShowAsFull(scale->fillAmount == 1);
        if (maxCapacityText->IsActiveSelf())
            Throb(maxCapacityText->GetTransform());
    }
    for (const Ref<UIImage>& background : backgrounds)
        background->color = maxCapacityText->IsActiveSelf() ? maxColor : Color::white;
}

void CapacityScale::MoveFill()
{
    scale->fillAmount = Clamp01(MoveTowards(scale->fillAmount, FillAmount(), scaleTransitionSpeed * Time::Delta()));
    // Counted from the moving bar, so the number runs along with it: half a bar at capacity 40
    // reads 20/40.
    const int count = RoundToInt(scale->fillAmount * static_cast<float>(capacityValue));
    // Skips formatting while nothing has changed. The shown count starts at -1, so the first call
    // gets past this.
    if (count == displayingFillmentValue && capacityValue == displayingCapacityValue)
        return;
    displayingFillmentValue = count;
    displayingCapacityValue = capacityValue;
    fillmentValueField->text = fmt::format("{0}/{1}", count, capacityValue);
}

void CapacityScale::ShowAsFull(bool isFull)
{
    // Only on the change to full; restarting on every frame would hold the label still.
    if (isFull && !maxCapacityText->IsActiveSelf())
        throbProgress = throbAtFullSize;
    maxCapacityText->SetActive(isFull);
    fillmentValueField->Object().SetActive(!isFull);
}

void CapacityScale::Throb(Transform& label)
{
    // Swings between 0.9 and 1.1, taking 0.8 seconds each way.
    label.SetLocalScale(0.9f + 0.2f * PingPong(throbProgress, 1));
    throbProgress += Time::Delta() / throbDuration;
}

Routine CapacityScale::Pulse()
{
    const auto& config = Config<CapacityScaleConfig>();
    for (float progress : Phase(upgradeAnimationDuration)) {
        outlineImage->color = config.outlineColor.WithAlpha(config.alphaCurve.Evaluate(progress));
        GetTransform().SetLocalScale(config.scaleCurve.Evaluate(progress));
        co_await NextFrame();
    }
    // The curves need not end at rest, so the neutral state is set outright.
    outlineImage->color.a = 0;
    GetTransform().SetLocalScale(1);
}

CapacityScale& BuildCapacityScale(const Hud& hud)
{
    auto& gauge = AddRectWith<CapacityScale>(hud.capacity, "CapacityScale", Place::Fill());

    // A bar stood on its end.
    RectTransform& tube = AddRect(gauge, "Tube", Place::Sized({300, 84}));
    // The 300 units of width become the height.
    tube.SetLocalEulerAngles({0, 0, 90});
    gauge.outlineImage = AddShape(tube, Shape::Bar, Tone::Cream, Place::Fill(Insets::All(-Space::small)));
    gauge.outlineImage->color.a = 0;
    UIImage& glass = AddShape(tube, Shape::Pill, Tone::Cream);
    gauge.scale = AddProgressBar(glass, Place::Fill(Insets::All(10)), Tone::Orange).fill;
    gauge.baseGradientSprite = gauge.scale->sprite;
    gauge.infinityGradientSprite = SpriteOf(Shape::Bar, Tone::Violet);
    AddIcon(gauge, "upgrades/cargo", Place::Inside(Anchor::top, Vec2(104), {0, -Space::medium}));

    UIImage& tag = AddShape(gauge, Shape::Pill, Tone::Cream, Place::Bottom(68));
    AddShape(tag, Shape::Pill, Tone::Dark, Place::Fill(Insets::All(Space::tiny)));
    // The dark inner pill is left out and keeps its colour.
    gauge.backgrounds = {glass, tag};
    gauge.fillmentValueField = AddLabel(tag, "", Place::Fill(Insets::Sides(Space::small)), {TextRole::Small});
    gauge.maxCapacityText = AddLabel(tag, "FULL", Place::Fill(), {.finish = TextFinish::Gold}).Object();
    gauge.maxCapacityText->SetActive(false);
    gauge.infinityImage = AddIcon(tag, "infinity", Place::Sized(Vec2(104)));
    gauge.infinityImage->Object().SetActive(false);
    return gauge;
}

} // namespace sawline
