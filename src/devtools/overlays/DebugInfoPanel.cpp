/*
 * Shows a plate with the level's balance values and the frame rate, on a canvas that starts
 * hidden. The M key is polled each frame and the swipe arrives as an event, and both end in the
 * same toggle. The balance text is written once, on the first frame, while the frame rate is left
 * to a FrameCounter.
 */
#include "devtools/overlays/DebugInfoPanel.h"

#include "core/framerate/FrameCounter.h"
#include "devtools/overlays/DebugOverlays.h"
#include "engine/platform/Input.h"
#include "progression/levels/LevelTracker.h"
#include "ui/kit/Kit.h"
#include "world/level/GridCreator.h"

namespace sawline {

void DebugInfoPanel::ToggleVisibilityState()
{
    // Switches the canvas and not the object, so that OnFrame goes on listening for the key while
    // the panel is hidden.
    canvas->SetEnabled(!canvas->IsEnabled());
}

void DebugInfoPanel::OnFirstFrame()
{
    InputService::Instance->OnSwiped.Subscribe(*this, &DebugInfoPanel::OnSwipe);
}

void DebugInfoPanel::OnFrame()
{
    if (Input::WasKeyPressed("M"))
        ToggleVisibilityState();
}

void DebugInfoPanel::OnSwipe(SwipeDirection direction, int fingersAmount)
{
    const auto& config = Config<DebugOverlaysConfig>();
    // Both must match exactly: if two fingers are configured, a swipe with three does nothing.
    if (direction == config.swipeDirection && fingersAmount == config.swipeFingersAmount)
        ToggleVisibilityState();
}

void BalanceValuesVisualizer::OnFirstFrame()
{
    // Changes after the first frame are not shown, as nothing writes this text again.
    textField->text = fmt::format("active level: {0}\n", LevelTracker::ActiveLevel()) +
                      fmt::format("active loop: {0}\n", LevelTracker::ActiveLoop()) +
                      fmt::format("kestrix difficulty: {0}\n", ToText(DifficultyInputs::Current().remoteDifficulty)) +
                      fmt::format("actual difficulty: {0}", ToText(gridCreator->Config().balance.MiningDifficulty()));
}

void BuildDebugInfoPanel(SceneObject& parent, GridCreator& gridCreator)
{
    // One step below the order that the debug console uses, so the console is drawn over this
    // panel.
    const Layer layer = AddLayer(parent, "DebugInfoPanel", SortingOrder::developerTools - 1, Starts::Hidden);
    layer.object.Add<DebugInfoPanel>().canvas = layer.canvas;

    UIImage& plate = AddShape(layer.object, Shape::Well, Tone::Dark, Place::Inside(Anchor::top, {600, 280}, {0, 260}));
    // Its two references must be set before the first frame, when it reads them.
    auto& balance = plate.Object().Add<BalanceValuesVisualizer>();
    balance.gridCreator = gridCreator;
    balance.textField = AddLabel(plate, "", Place::Fill(Insets::All(Space::medium)), {.alignment = Anchor::left});

    RectTransform& frameRate =
        AddRect(plate, "FrameRate", Place::Inside(Anchor::topRight, {100, 110}, Vec2(Space::medium)));
    // The counter writes into the upper label, and the fixed caption sits beneath it.
    frameRate.Object().Add<FrameCounter>().outputField = AddLabel(frameRate, "", Place::Top(64));
    AddLabel(frameRate, "fps", Place::Bottom(46), {TextRole::Small});
}

} // namespace sawline
