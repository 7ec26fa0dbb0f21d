/*
 * Shows and hides a booster's button with a scale animation and tells the shared keeper how many
 * buttons are up. The visible flag changes first and the animation follows it, so a button counts
 * as gone as soon as its pop-out starts. One routine slot serves both directions, so a new
 * animation replaces the one still running.
 */
#include "progression/boosters/Booster.h"

#include "core/motion/Progress.h"
#include "progression/boosters/BoostersConfig.h"
#include "progression/boosters/BoostersStateKeeper.h"
#include "ui/boosters/BoosterButton.h"
#include "ui/network/NetworkDemandingUI.h"

namespace sawline {

void Booster::OnFirstFrame()
{
    boosterButton->RewardField->text = RewardText();
    boosterButton->button->OnClick.Subscribe(*this, &Booster::TryActivateBooster);
}

void Booster::Show()
{
    ShowWithoutAnimation();
    const auto& config = Config<BoostersConfig>();
    visibilityAnimation.Restart(*this, Scale(config.showScaleCurve, config.showAnimationLength));
}

void Booster::ShowWithoutAnimation()
{
    // A pop-out still running would go on shrinking the button.
    visibilityAnimation.Stop();
    CountAsVisible(true);
    boosterButton->Object().SetActive(true);
    boosterButton->GetTransform().SetLocalScale(1);
}

void Booster::Hide()
{
    // Entering cooldown and then the locked state hides twice; the second call must not replay the
    // pop-out.
    if (!isVisible)
        return;
    CountAsVisible(false);
    const auto& config = Config<BoostersConfig>();
    visibilityAnimation.Restart(*this, Scale(config.hideScaleCurve, config.hideAnimationLength));
}

void Booster::TryUpdate() const
{
    constexpr auto available = NetworkDemandingUI::ViewType::ConnectionAvailable;
    NetworkDemandingUI& view = *boosterButton->networkDemandingUI;
    IsConnectionLossIgnored() ? view.ForceView(available) : view.UnforceView(available);
}

void Booster::CountAsVisible(bool value)
{
    // Reports real changes alone, so repeated calls cannot skew the keeper's count.
    if (std::exchange(isVisible, value) != value)
        value ? boostersStateKeeper->OnShowBooster() : boostersStateKeeper->OnHideBooster();
}

// The curve is read on later frames, so it must outlive the routine.
Routine Booster::Scale(const Curve& curve, float length) const
{
    for (float progress : Steps(length)) {
        boosterButton->GetTransform().SetLocalScale(curve.Evaluate(progress));
        co_await NextFrame();
    }
    // The end state comes from the flag, wherever the curve ends.
    boosterButton->GetTransform().SetLocalScale(isVisible ? 1 : 0);
    boosterButton->Object().SetActive(isVisible);
}

} // namespace sawline
