#include "ui/tutorials/train/TrainTutorials.h"

#include "persistence/PersistenceManager.h"
#include "train/Train.h"
#include "train/cargo/WagonCargo.h"
#include "train/locomotive/Locomotive.h"
#include "train/movement/TrainMovementController.h"
#include "ui/hud/ActionButton.h"
#include "ui/hud/Hud.h"
#include "ui/kit/Kit.h"
#include "ui/nitro/NitroButton.h"
#include "ui/tnt/TNTLaunchButton.h"
#include "ui/tnt/TNTPopUp.h"
#include "ui/tutorials/TutorialSteps.h"
#include "ui/tutorials/hints/Geomarker.h"
#include "ui/tutorials/hints/TutorialPrompt.h"
#include "ui/tutorials/train/BuyTNTTutorial.h"
#include "ui/tutorials/train/MovementTutorial.h"
#include "ui/tutorials/train/NitroTutorial.h"
#include "ui/tutorials/train/SellTutorial.h"
#include "ui/tutorials/train/UpgradeTutorials.h"
#include "ui/upgrades/UpgradeBar.h"
#include "ui/upgrades/UpgradeButton.h"
#include "world/kiosk/TNTBuyStation.h"
#include "world/station/SellingStation.h"

namespace sawline {

namespace {

const Vec3 overStation{1.5f, 2, -1};

// Between the TNT and nitro buttons, where it hides nothing that the train is about to reach.
TutorialPrompt& AddDrivingPrompt(const Hud& hud)
{
    return AddTutorialPrompt(hud.safeArea, Place::At(Anchor::bottom, {}, {0, 480}));
}

std::vector<Ref<UpgradeButton>> ButtonsOf(const UpgradeBar& bar)
{
    return {bar.addWagon, bar.mergeWagons, bar.increaseSpeed, bar.increaseCapacity};
}

TutorialBase& BuildMovementTutorial(SceneObject& parent, const OnboardingTargets& targets)
{
    const TutorialStepConfig& config = Config<TutorialsConfig>().movement;
    const Layer layer = AddLayer(targets.hud.safeArea, "MovementHint", SortingOrder::tutorialHint, Starts::Hidden);
    PointingHand& hand = AddPointingHand(layer.object, config.hint);

    const ProgressBar bar = AddProgressBar(*hand.prompt, Place::At(Anchor::bottom, {320, 48}));
    bar.fill.fillAmount = 1;
    UIImage& textFill = AddShape(bar.track, Shape::Bar, Tone::Dark, bar.fill.GetRect().GetPlace());
    textFill.fillMethod = FillMethod::FromRight;

    const auto wire = [visibility = Ref(layer.visibility), group = Ref(layer.group), hand = Ref(hand),
                       textFill = Ref(textFill), station = Ref(FindTutorialTarget<SellingStation>()),
                       movement = Ref(targets.train.movement)](MovementTutorial& step) {
        step.canvasVisibilityController = visibility;
        step.tutorialCanvasGroup = group;
        step.interactiveHand = hand;
        step.interactiveTextFill = textFill;
        step.sellingStation = station;
        step.movementController = movement;
    };
    return AddTutorialStep<MovementTutorial>(parent, config, wire);
}

TutorialBase& BuildSellTutorial(SceneObject& parent, const OnboardingTargets& targets)
{
    SellingStation& station = FindTutorialTarget<SellingStation>();
    TutorialPrompt& prompt = AddDrivingPrompt(targets.hud);
    Geomarker& marker = BuildGeomarker(station.Object(), overStation);

    const auto wire = [prompt = Ref(prompt), station = Ref(station), marker = Ref(marker),
                       cargo = Ref(targets.train.cargo), movement = Ref(targets.train.movement),
                       lockedButtons = ButtonsOf(targets.upgrades)](SellTutorial& step) {
        step.prompt = prompt;
        step.sellingStation = station;
        step.wagonCargo = cargo;
        step.movementController = movement;
        step.lockedButtons = lockedButtons;
        step.OnLoaded.Subscribe(*marker, &Geomarker::Show);
        step.OnFinishEvent.Subscribe(*marker, &Geomarker::Hide);
    };
    return AddTutorialStep<SellTutorial>(parent, Config<TutorialsConfig>().sell, wire);
}

template<class Step>
TutorialBase& BuildUpgradeTutorial(SceneObject& parent, const OnboardingTargets& targets,
                                   const TutorialStepConfig& config, UpgradeButton& button)
{
    const ControlHint hint = AddControlHint(targets.hud.safeArea, config.hint);
    std::vector<Ref<UpgradeButton>> lockedButtons = ButtonsOf(targets.upgrades);
    std::erase(lockedButtons, Ref(button));
    return AddTutorialStep<Step>(parent, config, [hint, button = Ref(button), lockedButtons](Step& step) {
        step.hint = hint;
        step.button = button;
        step.lockedButtons = lockedButtons;
    });
}

// A step's key is written at once. After a crash the next step must also find the coins or the wagon that it needs.
void SaveOnFinish(TutorialBase& step)
{
    step.OnFinishEvent.Subscribe(step, [] { PersistenceManager::Instance->ForceSave(); });
}

} // namespace

std::vector<Ref<TutorialBase>> BuildBeginnerTutorials(SceneObject& parent, const OnboardingTargets& targets)
{
    const auto& config = Config<TutorialsConfig>();
    TutorialBase& movement = BuildMovementTutorial(parent, targets);
    TutorialBase& sell = BuildSellTutorial(parent, targets);
    TutorialBase& buy =
        BuildUpgradeTutorial<BuyWagonTutorial>(parent, targets, config.buyWagon, targets.upgrades.addWagon);
    TutorialBase& merge =
        BuildUpgradeTutorial<MergeWagonsTutorial>(parent, targets, config.mergeWagons, targets.upgrades.mergeWagons);

    for (TutorialBase* step : {&sell, &buy})
        AddWiring(*step, SaveOnFinish);
    return {movement, sell, buy, merge};
}

TutorialBase& BuildBuyTNTTutorial(SceneObject& parent, const OnboardingTargets& targets)
{
    const auto& config = Config<TutorialsConfig>();
    const auto& launchButton = FindTutorialTarget<TNTLaunchButton>();
    TNTBuyStation& kiosk = FindTutorialTarget<TNTBuyStation>();
    TutorialPrompt& prompt = AddDrivingPrompt(targets.hud);
    PointingHand& getHand = AddPointingHand(kiosk.tntPopUp->Object(), config.getTNT);
    const ControlHint useHint = AddControlHint(targets.hud.safeArea, config.buyTNT.hint);

    const auto wire = [kiosk = Ref(kiosk), launcher = launchButton.tntLauncher, button = launchButton.button,
                       locomotive = Ref(targets.train.locomotive), prompt = Ref(prompt), getHand = Ref(getHand),
                       useHint](BuyTNTTutorial& step) {
        step.tntBuyStation = kiosk;
        step.tntLauncher = launcher;
        step.tntLaunchButton = button;
        step.locomotive = locomotive;
        step.prompt = prompt;
        step.getTNTInteractiveHand = getHand;
        step.useTNTHint = useHint;
    };
    return AddTutorialStep<BuyTNTTutorial>(parent, config.buyTNT, wire);
}

TutorialBase& BuildNitroTutorial(SceneObject& parent, const OnboardingTargets& targets)
{
    const TutorialStepConfig& config = Config<TutorialsConfig>().nitro;
    const ControlHint hint =
        AddControlHint(targets.hud.safeArea, config.hint, {.focus = SortingOrder::tutorialHighFocus});
    const auto wire = [hint, nitroButton = Ref(FindTutorialTarget<NitroButton>())](NitroTutorial& step) {
        step.hint = hint;
        step.nitroButton = nitroButton;
    };
    return AddTutorialStep<NitroTutorial>(parent, config, wire);
}

} // namespace sawline
