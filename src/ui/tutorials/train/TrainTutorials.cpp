/*
 * Builds the tutorial steps for the train and fills in their references. Each builder adds a step
 * from its own part of TutorialsConfig, takes the train, HUD and upgrade buttons from
 * OnboardingTargets, looks the other targets up in the scene, and creates the hints that the step
 * will show. Nothing is started here: the steps do their work in Begin, which relies on the
 * references set by these builders. Links between a step and other objects go through AddWiring.
 */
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
    // No size is given, only a lift of 480 from the bottom edge. The selling and TNT steps each
    // call this, so they own separate prompts at the same spot.
    return AddTutorialPrompt(hud.safeArea, Place::At(Anchor::bottom, {}, {0, 480}));
}

std::vector<Ref<UpgradeButton>> ButtonsOf(const UpgradeBar& bar)
{
    // The one list of buttons that tutorials lock. An upgrade button added to the bar has to be
    // added here too, or it stays usable while a step means to lock it.
    return {bar.addWagon, bar.mergeWagons, bar.increaseSpeed, bar.increaseCapacity};
}

TutorialBase& BuildMovementTutorial(SceneObject& parent, const OnboardingTargets& targets)
{
    const TutorialStepConfig& config = Config<TutorialsConfig>().movement;
    auto& step = AddTutorialStep<MovementTutorial>(parent, config);
    step.sellingStation = FindTutorialTarget<SellingStation>();
    step.movementController = targets.train.movement;

    // The layer starts hidden and is switched on in the step's Begin. The step needs both handles:
    // the visibility to switch the canvas, the group to fade it.
    const Layer layer = AddLayer(targets.hud.safeArea, "MovementHint", SortingOrder::tutorialHint, Starts::Hidden);
    step.canvasVisibilityController = layer.visibility;
    step.tutorialCanvasGroup = layer.group;
    step.interactiveHand = AddPointingHand(layer.object, config.hint);

    const ProgressBar bar = AddProgressBar(*step.interactiveHand->prompt, Place::At(Anchor::bottom, {320, 48}));
    // The bar's own fill stays full from here on. The step changes only the dark shape laid over
    // it in the same place, so progress shows as the cover shrinks.
    bar.fill.fillAmount = 1;
    step.interactiveTextFill = AddShape(bar.track, Shape::Bar, Tone::Dark, bar.fill.GetRect().GetPlace());
    // The cover keeps to the right, so the bar seems to grow from the left: at a progress of 0.25
    // the right three quarters are still dark.
    step.interactiveTextFill->fillMethod = FillMethod::FromRight;
    return step;
}

TutorialBase& BuildSellTutorial(SceneObject& parent, const OnboardingTargets& targets)
{
    auto& step = AddTutorialStep<SellTutorial>(parent, Config<TutorialsConfig>().sell);
    step.prompt = AddDrivingPrompt(targets.hud);
    step.sellingStation = FindTutorialTarget<SellingStation>();
    step.wagonCargo = targets.train.cargo;
    step.movementController = targets.train.movement;
    // All four buttons, because after the sale the step forbids every one, and the next step then
    // opens its own.
    step.lockedButtons = ButtonsOf(targets.upgrades);

    // The marker is built once, up front, and captured by the wiring. It shows when the load is
    // big enough, and hides when the step finishes rather than when the train arrives, so it stays
    // through failed attempts.
    AddWiring(step, [marker = Ref(BuildGeomarker(step.sellingStation->Object(), overStation))](SellTutorial& step) {
        step.OnLoaded.Subscribe(*marker, &Geomarker::Show);
        step.OnFinishEvent.Subscribe(*marker, &Geomarker::Hide);
    });
    return step;
}

// Shared by the steps that teach one upgrade. The step type decides what is reported to analytics,
// the config gives the hint, and the button is the one to press; nothing checks that the three
// belong together, so callers must match them.
template<class Step>
TutorialBase& BuildUpgradeTutorial(SceneObject& parent, const OnboardingTargets& targets,
                                   const TutorialStepConfig& config, UpgradeButton& button)
{
    auto& step = AddTutorialStep<Step>(parent, config);
    step.hint = AddControlHint(targets.hud.safeArea, config.hint);
    step.button = button;
    step.lockedButtons = ButtonsOf(targets.upgrades);
    // The taught button leaves the list: with addWagon, the merge, speed and capacity buttons
    // remain locked.
    std::erase(step.lockedButtons, step.button);
    return step;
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

    // A step's key is written at once. After a crash the next step must also find the coins or the wagon that it needs.
    for (TutorialBase* step : {&sell, &buy})
        AddWiring(*step, [](TutorialBase& saving) {
            saving.OnFinishEvent.Subscribe(saving, [] { PersistenceManager::Instance->ForceSave(); });
        });
    // The same order as the steps were built in. Each relies on the one before: selling earns the
    // coins for the wagon, and the wagon gives something to merge.
    return {movement, sell, buy, merge};
}

TutorialBase& BuildBuyTNTTutorial(SceneObject& parent, const OnboardingTargets& targets)
{
    const auto& config = Config<TutorialsConfig>();
    // The launcher and the button to press come from the same component, so the hint points at the
    // control of the launcher that the step holds.
    const auto& launchButton = FindTutorialTarget<TNTLaunchButton>();
    auto& step = AddTutorialStep<BuyTNTTutorial>(parent, config.buyTNT);
    step.tntBuyStation = FindTutorialTarget<TNTBuyStation>();
    step.tntLauncher = launchButton.tntLauncher;
    step.tntLaunchButton = launchButton.button;
    step.locomotive = targets.train.locomotive;

    step.prompt = AddDrivingPrompt(targets.hud);
    // The hand belongs to the kiosk's pop-up and has a config of its own, while the throwing hint
    // lives on the HUD and uses the step's config.
    step.getTNTInteractiveHand = AddPointingHand(step.tntBuyStation->tntPopUp->Object(), config.getTNT);
    step.useTNTHint = AddControlHint(targets.hud.safeArea, config.buyTNT.hint);
    return step;
}

TutorialBase& BuildNitroTutorial(SceneObject& parent, const OnboardingTargets& targets)
{
    const TutorialStepConfig& config = Config<TutorialsConfig>().nitro;
    auto& step = AddTutorialStep<NitroTutorial>(parent, config);
    step.nitroButton = FindTutorialTarget<NitroButton>();
    // Unlike the other control hints here, this one asks for its own focus order.
    step.hint = AddControlHint(targets.hud.safeArea, config.hint, {.focus = SortingOrder::tutorialHighFocus});
    return step;
}

} // namespace sawline
