/*
 * Builds the placeholder card and runs it from opening to closing. The card holds the game while
 * it is up, counts down to a reward if it has a reward bar, and on closing releases the game
 * before it reports the end. Countdown and closing share one routine slot, so they replace each
 * other rather than run side by side.
 */
#include "targeting/standins/PlaceholderAd.h"

#include "core/config/ServicesConfig.h"
#include "core/motion/Progress.h"
#include "engine/math/Math.h"
#include "engine/platform/Application.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace sawline {

// Reads closeButton and rewardBar, which BuildPlaceholderAd fills in only after adding the
// component. It must therefore run after the build is done, which is why the caller wraps the
// build in Instantiate.
void PlaceholderAd::OnCreate()
{
    Application::HoldGameBehind(Object());
    // Restarting the slot ends a countdown still under way, so closing early brings no reward.
    closeButton->OnClick.Subscribe(*this, [this] { step.Restart(*this, Close()); });
    if (rewardBar)
        step.Restart(*this, CountDownToReward());
}

Routine PlaceholderAd::CountDownToReward()
{
    const float duration = Config<ServicesConfig>().standIns.rewardedAdSeconds;
    for (float progress : Steps(duration)) {
        rewardBar->fillAmount = progress;
        // Rounds up and stops at 1: with 5 seconds and progress 0.5, the 2.5 seconds left show as
        // 3, and at progress 1 the caption still says 1 rather than 0.
        rewardCaption->text = fmt::format("Reward in {}", std::max(1, CeilToInt((1 - progress) * duration)));
        co_await NextFrame();
    }
    rewardCaption->text = "Reward earned!";
    closeButton->SetTone(Tone::Green);
    callbacks.OnRewardReceived.Raise();
}

// The game hears of the end once it runs again.
Routine PlaceholderAd::Close()
{
    Application::ReleaseGame();
    co_await NextFrame();
    Object().Destroy();
    callbacks.OnHidden.Raise();
}

// The card keeps a reference to the callbacks, not a copy, so they must outlive it.
PlaceholderAd& BuildPlaceholderAd(SceneObject& parent, AdType type, AdCallbacks& callbacks)
{
    const Layer layer = AddLayer(parent, "PlaceholderAd", SortingOrder::adCard);
    AddDimmer(layer.object).color = SwatchOf(Tone::Dark).face;
    RectTransform& screen = AddSafeArea(layer.object);
    AddIcon(screen, "video-ad", Place::At(Anchor::center, Vec2(420), {0, 380}));
    AddLabel(screen, "Ad placeholder", Place::At(Anchor::center, {960, 140}, {0, 60}), {.role = TextRole::Title});
    AddLabel(screen, type == AdType::Rewarded ? "A rewarded video would play here." : "An ad would play here.",
             Place::At(Anchor::center, {900, 80}, {0, -60}), {.role = TextRole::Paragraph});

    auto& ad = layer.object.Add<PlaceholderAd>(callbacks);
    ad.closeButton = AddButton(screen, "CloseAd", Place::At(Anchor::center, Sizes::button, {0, -520}),
                               {.text = "Close", .icon = "close", .tone = Tone::Red});
    // For an interstitial both references stay null, which OnCreate takes to mean that there is no
    // countdown.
    if (type == AdType::Rewarded) {
        const ProgressBar bar = AddProgressBar(screen, Place::At(Anchor::center, {720, 80}, {0, -280}), Tone::Gold);
        ad.rewardBar = bar.fill;
        ad.rewardCaption = bar.label;
    }
    return ad;
}

} // namespace sawline
