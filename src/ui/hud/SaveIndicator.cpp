/*
 * Asks the persistence manager on each frame whether the save sign is due and shows or hides it
 * accordingly. The builder puts the indicator, its canvas and its visibility controller on one
 * object.
 */
#include "ui/hud/SaveIndicator.h"

#include "core/ui/UIAlphaAnimationConstant.h"
#include "persistence/PersistenceManager.h"
#include "ui/hud/Hud.h"
#include "ui/kit/Kit.h"

namespace sawline {

void SaveIndicator::OnFrame()
{
    if (PersistenceManager::Instance->IsSaveIndicatorDue())
        TryShow();
    else
        TryHide();
}

SaveIndicator& BuildSaveIndicator(const Hud& hud)
{
    Canvas& canvas = AddCanvas(hud.settings, "SaveIndicator");
    // Starts switched off, so the icon stays out of sight until OnFrame first finds it due.
    canvas.SetEnabled(false);
    UIImage& icon = AddIcon(canvas, "save", Place::At(Anchor::right, Vec2(68), {Space::large + Space::small, 0}));
    auto& pulse = icon.Object().Add<UIAlphaAnimationConstant>();
    pulse.image = icon;
    pulse.duration = 0.5f;
    pulse.alphaRange = {0.45f, 1};

    auto& indicator = canvas.Object().Add<SaveIndicator>();
    indicator.canvasVisibilityController = canvas.Object().Add<CanvasVisibilityController>(canvas);
    return indicator;
}

} // namespace sawline
