/*
 * Opens a rating popup from two triggers, the start of a level and the closing of a wagon popup,
 * which meet in ShowStarsTutorial. There the stored and per-level flags are checked, then a
 * looping demonstration starts. A tap on a star replaces that loop with a filling up to the star,
 * after which the confirm button unlocks. Both buttons report to analytics and close the popup,
 * and a full rating also opens the store page. Demonstration and filling share one routine slot,
 * so they do not run side by side.
 */
#include "targeting/prompts/RateUsController.h"

#include "core/config/ServicesConfig.h"
#include "engine/platform/Platform.h"
#include "persistence/LongtermStore.h"
#include "progression/levels/LevelTracker.h"
#include "targeting/ads/ADS.h"
#include "targeting/prompts/RateUsHand.h"
#include "targeting/prompts/Star.h"
#include "ui/kit/Kit.h"
#include "ui/tutorials/sequence/TutorialProvider.h"

namespace sawline {

namespace {

// Compared for equality, so a player who is already past this level is not asked at its beginning.
constexpr int askingLevel = 3;
constexpr float askingDelay = 0.5f;
constexpr int lowestAskingWagonLevel = 7;
constexpr float calmBeforeInterstitial = 20; // seconds

constexpr int starCount = 5;
constexpr float starInterval = 0.05f;

std::string GetSaveKey(AnalyticsHandler::RateUsTrigger trigger)
{
    // The trigger's text is part of the stored key: if it changed, players who were already asked
    // would be asked again.
    return fmt::format("RateUs_Save_{0}", ToText(trigger));
}

} // namespace

void RateUsController::OnWagonPopupClosed(int wagonLevel)
{
    // Failing this check stores nothing, so a later wagon can still use the trigger. Both limits
    // count: level 7 passes, but a timer of exactly 20 does not.
    if (wagonLevel >= lowestAskingWagonLevel && ADS::Instance->InterstitialTimer() > calmBeforeInterstitial)
        ShowStarsTutorial(RateUsTrigger::WagonUnlock);
}

void RateUsController::TryShow()
{
    UIPanel::TryShow();
    transition.Open();
    laterButton->interactable = true;
    // When ShowStarsTutorial opens the popup, the flag is still false, so Rate stays grey until a
    // star has been tapped. Opening the popup again in the same level leaves Rate enabled.
    AllowConfirming(shownAtLevel);
}

void RateUsController::TryHide()
{
    // The panel itself is hidden from the transition's callback, so that the closing can be seen.
    transition.Close([this] { UIPanel::TryHide(); });
}

void RateUsController::OnFirstFrame()
{
    laterButton->OnClick.Subscribe(*this, &RateUsController::Postpone);
    yesButton->OnClick.Subscribe(*this, &RateUsController::Confirm);
    // The index is captured by value because the loop goes on changing it. The stars must be in
    // the list before the first frame.
    for (int index = 0; index < std::ssize(stars); ++index)
        stars[index]->OnClick.Subscribe(*this, [this, index] { UpdateStars(index); });
    StartRoutine(AskAtLevelBegin());
}

Routine RateUsController::AskAtLevelBegin()
{
    co_await Seconds(askingDelay);
    // Looked up after the delay, so a tutorial that became pending in the meantime also holds the
    // prompt back. Without a provider nothing is asked.
    const Ref<TutorialProvider> tutorials = TutorialProvider::Instance;
    if (tutorials && !tutorials->HasPendingTutorial() && LevelTracker::ActiveLevel() == askingLevel)
        ShowStarsTutorial(RateUsTrigger::LevelBegin);
}

void RateUsController::ShowStarsTutorial(RateUsTrigger trigger)
{
    // The first flag covers both triggers, the stored one just its own. A trigger refused because
    // of the first keeps its stored flag unset and can still ask in another level.
    if (shownAtLevel || LongtermStore::GetBool(Module::Milestones, GetSaveKey(trigger), false))
        return;
    rateUsTrigger = trigger;
    // Stored before the popup opens, so quitting the game while it is up does not bring the same
    // question back.
    LongtermStore::SetBool(Module::Milestones, GetSaveKey(trigger), true);
    TryShow();
    starsAnimation.Restart(*this, DemonstrateRating());
    // Has to follow TryShow, which reads this flag to decide whether Rate is enabled.
    shownAtLevel = true;
}

Routine RateUsController::DemonstrateRating()
{
    co_await Seconds(0.45f);
    // Runs until the slot is restarted or stopped. One round takes about 0.35 + 5 × 0.05 + 1 + 3 =
    // 4.6 seconds.
    while (true) {
        rateUsHand->PlayClickAnimation();
        co_await Seconds(0.35f);
        co_await FillStars(starCount);
        co_await Seconds(1);
        CleanUpStars();
        co_await Seconds(3);
    }
}

void RateUsController::UpdateStars(int index)
{
    OnRateUsClicked.Raise();
    CleanUpStars();
    rateUsHand->DisableHand();
    // Restarting drops the demonstration or an unfinished filling. A tap on the third star has
    // index 2 and rates 3.
    starsAnimation.Restart(*this, Rate(index + 1));
}

Routine RateUsController::Rate(int count)
{
    // Set before the filling: after an earlier rating the confirm button is already enabled, so
    // Confirm can run while these stars still fill and must see the new count.
    ratedStarsCount = count;
    co_await FillStars(count);
    AllowConfirming(true);
}

Routine RateUsController::FillStars(int count)
{
    // The wait also follows the last star, so Rate unlocks the button about 0.25 seconds after a
    // five-star tap.
    for (int index = 0; index < count; ++index) {
        stars[index]->ChangeStarStage(StarStage::Filled);
        co_await Seconds(starInterval);
    }
}

void RateUsController::CleanUpStars() const
{
    for (const Ref<Star>& star : stars)
        star->ChangeStarStage(StarStage::Empty);
}

void RateUsController::AllowConfirming(bool isAllowed) const
{
    yesButton->interactable = isAllowed;
    yesButton->SetTone(isAllowed ? Tone::Green : Tone::Grey);
}

void RateUsController::Confirm()
{
    // Keeps Later from reporting a second answer while the popup is closing.
    laterButton->interactable = false;
    AnalyticsHandler::ReportRateUsConfirmed(ratedStarsCount, rateUsTrigger);
    TryOpenStore();
    TryHide();
}

void RateUsController::Postpone()
{
    // The demonstration has no end of its own, so it is stopped here.
    starsAnimation.Stop();
    // Keeps the closing popup from being confirmed after it was postponed.
    AllowConfirming(false);
    TryHide();
    AnalyticsHandler::ReportRateUsClosed(rateUsTrigger);
}

void RateUsController::TryOpenStore() const
{
    if (CheckIfCanOpenStore())
        Platform::Links().Open(Config<ServicesConfig>().links.storePage);
}

bool RateUsController::CheckIfCanOpenStore() const
{
    return ratedStarsCount == starCount;
}

RateUsController& BuildRateUs(SceneObject& parent)
{
    const Frame frame = AddPopup(
        parent, "RateUs",
        {.title = "Rate us!", .size = {940, 840}, .hasCloseButton = false, .sortingOrder = SortingOrder::prompt});
    auto& prompt = frame.object.Add<RateUsController>();
    prompt.canvasVisibilityController = frame.visibility;
    prompt.transition = AddPopupTransition(frame);

    AddLabel(frame.content, "Do you enjoy Sawline?", Place::Top(110), {.role = TextRole::Heading});
    // The offset of 110 is the height of the heading above.
    UIImage& well = AddShape(frame.content, Shape::Well, Tone::Panel, Place::Top(240, {.top = 110 + Space::medium}));
    LinearLayout& row = AddRow(well, Place::Fill(), Space::tiny);
    // The order of insertion is the rating: the position in this list, plus one, becomes the star
    // count.
    for (int number = 1; number <= starCount; ++number)
        prompt.stars.push_back(AddStar(row, "Star" + ToText(number), Place::Sized(Vec2(144))));

    // A fraction of the icon's size: of 170 units, about 70 across and 162 along the other axis.
    // With the pivot at the fingertip, the hand shrinks towards that point when it presses.
    const Vec2 fingertip(0.41f, 0.95f);
    const Place onLastStar = Place::At(Anchor::center, Vec2(170), {20, -90}).WithPivot(fingertip);
    prompt.rateUsHand = AddIcon(*prompt.stars.back(), "hand", onLastStar).Object().Add<RateUsHand>();

    const Vec2 buttonSize(390, Sizes::button.y);
    prompt.laterButton = AddButton(frame.content, "Later", Place::Inside(Anchor::bottomLeft, buttonSize),
                                   {.text = "Later", .icon = "clock", .tone = Tone::Blue});
    prompt.yesButton = AddButton(frame.content, "Rate", Place::Inside(Anchor::bottomRight, buttonSize),
                                 {.text = "Rate", .icon = "check"});
    return prompt;
}

} // namespace sawline
