/*
 * Offers a pack of TNT through one of three buttons that share a place at the bottom.
 * BuildTNTPopUp ties each offer to its grant on the kiosk's distributor, and OnFirstFrame adds
 * HidePopUp to the same clicks, so one tap both calls the grant and closes the popup. OnFrame
 * picks the offer from the tutorial flag and the skip-it count.
 */
#include "ui/tnt/TNTPopUp.h"

#include "core/decor/Floater.h"
#include "persistence/wallet/Inventory.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "ui/kit/Kit.h"
#include "ui/network/NetworkDemandingButton.h"
#include "world/kiosk/TNTBuyStation.h"
#include "world/kiosk/TNTDistributor.h"

namespace sawline {

namespace {

void AddPack(Parent content)
{
    UIImage& stage = AddStage(content, 500);
    // The two side icons mirror each other: side -1 gives x -170 and a turn of 20 degrees, side 1
    // gives x 170 and -20.
    for (const float side : {-1.0f, 1.0f})
        AddIcon(stage, "tnt", Place::At(Anchor::center, Vec2(220), {side * 170, -30}))
            .GetRect()
            .SetLocalEulerAngles({0, 0, -side * 20});
    AddIcon(stage, "tnt", Place::At(Anchor::center, Vec2(330), {0, 30})).Object().Add<Floater>(2.0f, 8.0f);
    AddLabel(stage, fmt::format("x{0}", TNTDistributor::tntDistributionAmount), Place::Bottom(160),
             {.role = TextRole::Banner, .finish = TextFinish::Gold});
}

} // namespace

void TNTPopUp::ShowPopUp(bool isTutorialOffer)
{
    isInTutorial = isTutorialOffer;
    transition->PlayTransitionAnimation(PopUpState::Open);
    AnalyticsHandler::ReportTNTPopUpOpened();
}

void TNTPopUp::HidePopUp()
{
    // isInTutorial is left as it is, so a free offer keeps its button during the closing
    // animation.
    transition->PlayTransitionAnimation(PopUpState::Closed);
    AnalyticsHandler::ReportTNTPopUpClosed();
}

void TNTPopUp::OnFirstFrame()
{
    for (const Ref<Button>& button : {closeButton, freeButton, rewardButton, skipItButton})
        button->OnClick.Subscribe(*this, &TNTPopUp::HidePopUp);
}

void TNTPopUp::OnFrame()
{
    const PopUpMode mode = TargetMode();
    // currentMode starts empty, which equals no mode, so the first frame sets up the buttons.
    // Later frames act only on a change: when the skip-it count goes from 0 to 1, the skip-it
    // button replaces the ad button.
    if (std::exchange(currentMode, mode) == mode)
        return;
    freeButton->Object().SetActive(mode == PopUpMode::ForFree);
    rewardButton->Object().SetActive(mode == PopUpMode::ForReward);
    skipItButton->Object().SetActive(mode == PopUpMode::ForSkipIt);
    closeButton->Object().SetActive(mode != PopUpMode::ForFree);
}

TNTPopUp::PopUpMode TNTPopUp::TargetMode() const
{
    // The tutorial comes first: a player with 2 skip-its is still offered the pack for free.
    if (isInTutorial)
        return PopUpMode::ForFree;
    return Inventory::Shared().skipits.Value() > 0 ? PopUpMode::ForSkipIt : PopUpMode::ForReward;
}

TNTPopUp& BuildTNTPopUp(SceneObject& parent, TNTBuyStation& kiosk)
{
    const Frame frame = AddPopup(parent, "TNTPopUp", {.title = "TNT Pack", .size = {880, 1040}, .ribbon = Tone::Red});
    AddPack(frame.content);
    AddLabel(frame.content, "Blast a whole block of the field\nwith a single throw!", Place::Top(150, {.top = 512}),
             {TextRole::Paragraph});

    auto& popup = frame.object.Add<TNTPopUp>();
    popup.transition = frame.object.Add<GameplayPopUpTransition>(frame);
    popup.closeButton = frame.closeButton;
    kiosk.tntPopUp = popup;

    // The kiosk's object must carry its distributor before this is called.
    auto& distributor = kiosk.Object().Get<TNTDistributor>();
    const auto addOffer = [&](std::string name, const ButtonOptions& look, auto grant) -> ThemedButton& {
        auto& button = AddButton(frame.content, std::move(name), Place::Inside(Anchor::bottom, Sizes::button), look);
        button.OnClick.Subscribe(distributor, grant);
        return button;
    };
    popup.freeButton =
        addOffer("Claim", {.text = "FREE", .icon = "tnt", .tone = Tone::Gold}, &TNTDistributor::GetTNTForFree);
    popup.skipItButton = addOffer("TNTForSkipIt", {.text = "GET", .icon = "skip-it"}, &TNTDistributor::GetTNTForSkipIt);
    ThemedButton& forAd =
        addOffer("TNTForAd", {.text = "GET", .icon = "video-ad"}, &TNTDistributor::GetTNTForRewardWithOffer);
    AddNetworkDemandingUI(forAd);
    popup.rewardButton = forAd;
    return popup;
}

} // namespace sawline
