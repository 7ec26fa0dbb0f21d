/*
 * Builds a booster's round button and switches it between an offer and a boost.
 * PlayPingPongAnimation opens an offer by clearing isBoosterActive, which lets
 * SetActiveTextAndIcon write the price again; PlayActivateAnimation sets the flag and so freezes
 * the price. ShowBoost changes the look and leaves that flag alone, so a caller has to drive both.
 * While enabled, the button also follows the skip-it count, which decides between the ticket and
 * the ad icon.
 */
#include "ui/boosters/BoosterButton.h"

#include "core/ui/UIScaleAnimation.h"
#include "engine/math/Format.h"
#include "persistence/wallet/Inventory.h"
#include "progression/boosters/BoostersConfig.h"
#include "ui/boosters/BoosterVisualsContainer.h"
#include "ui/hud/Hud.h"
#include "ui/kit/Kit.h"
#include "ui/network/NetworkDemandingButton.h"

namespace sawline {

namespace {

constexpr Tone InactiveBackground = Tone::Blue;
constexpr Tone ActiveBackground = Tone::Gold;

UIScaleAnimation& AddPulse(RectTransform& body, float size, float phase, int count)
{
    auto& pulse = body.Object().Add<UIScaleAnimation>();
    pulse.scalingTranform = body;
    pulse.scalingSize = size;
    pulse.animationDuration = phase;
    pulse.repeatCount = count;
    return pulse;
}

// The ring is a child of its track, which lets ShowBoost hide both by switching off the ring's
// parent.
UIImage& AddTimerRing(RectTransform& body)
{
    UIImage& track = AddIcon(body, "boosters/ring-track", Place::Sized(Vec2(Hud::boosterSize.y)));
    UIImage& ring = AddIcon(track, "boosters/ring");
    ring.fillMethod = FillMethod::Clockwise;
    return ring;
}

void AddCaptions(BoosterButton& booster, UIImage& face)
{
    const Place top = Place::At(Anchor::top, {150, 48});
    // Both price icons share this place, as UpdateTicketIcon shows one and hides the other.
    const Place ticket = Place::At(Anchor::topLeft, Vec2(72), {0, -Space::small});
    booster.RewardField = AddLabel(face, "", Place::At(Anchor::bottom, {150, 70}, {0, 14}), {TextRole::Heading});
    booster.DurationField = AddLabel(face, ToText(Config<BoostersConfig>().BoostDuration) + "s",
                                     Place::At(Anchor::topRight, {90, 48}, Vec2(-Space::small)), {TextRole::Small});
    booster.TimerField = AddLabel(face, "", top);
    booster.boosterFreeText =
        AddLabel(face, "FREE", top.Moved({-62, -Space::medium}), {.finish = TextFinish::Gold}).Object();
    booster.skipItContent = AddIcon(face, "skip-it", ticket).Object();
    booster.adsContent = AddIcon(face, "video-ad", ticket).Object();
}

} // namespace

void BoosterButton::SetContinuousState(bool value)
{
    // The flag comes first because ShowBoost reads it to decide on the duration label.
    isContinuous = value;
    ShowBoost(false);
}

void BoosterButton::SetActiveTextAndIcon(bool CanUseFree) const
{
    // Without this, a change of the skip-it count after payment would bring the price back.
    if (isBoosterActive)
        return;
    boosterFreeText->SetActive(CanUseFree);
    CanUseFree ? DisableIcons() : UpdateTicketIcon(Inventory::Shared().skipits.Value());
}

void BoosterButton::ShowBoost(bool isBoostActive) const
{
    button->SetTone(isBoostActive ? ActiveBackground : InactiveBackground);
    boostRays->SetActive(isBoostActive);
    TimerImage->Object().Parent()->SetActive(!isBoostActive);
    DurationField->Object().SetActive(isContinuous && !isBoostActive);
    TimerField->Object().SetActive(isBoostActive);
}

// For a new offer this has to run before SetActiveTextAndIcon, which returns early while the last
// boost's flag is set.
void BoosterButton::PlayPingPongAnimation(bool CanUseFree)
{
    isBoosterActive = false;
    StopPulses();
    if (CanUseFree)
        pingPongAnimation->Play();
}

void BoosterButton::PlayActivateAnimation()
{
    isBoosterActive = true;
    StopPulses();
    // A booster that is not continuous gets no pulse here, and its price stays as it last was.
    if (!isContinuous)
        return;
    activateAnimation->Play();
    boosterFreeText->SetActive(false);
    DisableIcons();
}

void BoosterButton::OnEnable()
{
    Inventory::Shared().skipits.OnValueChanged.Subscribe(*this, &BoosterButton::ValidateSkipItAmount);
}

void BoosterButton::OnDisable()
{
    Inventory::Shared().skipits.OnValueChanged.Unsubscribe(*this);
}

void BoosterButton::ValidateSkipItAmount() const
{
    // The FREE label doubles as the memory of whether the booster is free, so a new count does not
    // put a ticket in its place.
    SetActiveTextAndIcon(boosterFreeText->IsActiveInHierarchy());
}

void BoosterButton::UpdateTicketIcon(int currency) const
{
    // 0 skip-its show the ad, 1 or more show the ticket.
    adsContent->SetActive(currency <= 0);
    skipItContent->SetActive(currency > 0);
}

void BoosterButton::DisableIcons() const
{
    adsContent->SetActive(false);
    skipItContent->SetActive(false);
}

void BoosterButton::StopPulses() const
{
    pingPongAnimation->Dispose();
    activateAnimation->Dispose();
    // Both pulses scale the same body, so one reset undoes the size at which either was stopped.
    activateAnimation->scalingTranform->SetLocalScale(1);
}

BoosterButton& AddBoosterButton(BoosterVisualsContainer& column, std::string name, Sprite icon)
{
    // The column measures and places the slot, while the pulses scale the body inside it, so a
    // pulse does not push the neighbours.
    RectTransform& slot =
        AddRect(column, name + "Slot", Place::Inside(Anchor::top, Hud::boosterSize).WithPivot(Anchor::top));
    slot.Object().SetActive(false);
    column.Add(slot);

    auto& booster = slot.Object().Add<BoosterButton>();
    RectTransform& body = AddRect(slot, "Body");
    booster.pingPongAnimation = AddPulse(body, 0.1f, 0.35f, 1);
    booster.pingPongAnimation->ChangeLooping(true);
    booster.activateAnimation = AddPulse(body, 0.22f, 0.14f, 2);
    booster.boostRays = AddLightRays(body, Place::Sized(Vec2(290))).Object();
    booster.TimerImage = AddTimerRing(body);

    ThemedButton& button = AddButton(body, std::move(name), Place::Sized(Vec2(140)), {.shape = Shape::RoundButton});
    button.touchPadding = Space::medium;
    button.icon = AddIcon(*button.image, std::move(icon), Place::At(Anchor::center, Vec2(96), {0, 10}));
    AddCaptions(booster, *button.image);
    booster.button = button;
    booster.networkDemandingUI = AddNetworkDemandingUI(button);
    return booster;
}

} // namespace sawline
