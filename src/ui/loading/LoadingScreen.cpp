/*
 * Puts together the loading screen on a layer of its own: a backdrop over the whole of it, then
 * the logo and the progress bar inside the safe area. What moves is driven by components that are
 * added here and given the object they animate.
 */
#include "ui/loading/LoadingScreen.h"

#include "core/decor/SimpleRotation.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/LoadingProgressBar.h"
#include "ui/widgets/LoadingTextAnimator.h"

namespace sawline {
namespace {

void AddLogo(Parent parent)
{
    RectTransform& logo = AddRect(parent, "Logo", Place::At({0.5f, 0.6f}, {960, 700}));
    AddLightRays(logo, Place::Sized(Vec2(1080)), SwatchOf(Tone::Blue).light.WithAlpha(0.6f));
    AddIcon(logo, "saw", Place::Sized(Vec2(540))).Object().Add<SimpleRotation>(Vec3(0, 0, -120));

    Text& name = AddLabel(logo, "Sawline", Place::Bottom(300), {.role = TextRole::Banner, .finish = TextFinish::Gold});
    // Enlarges this label's own format only; the Banner role keeps its size for other texts.
    name.format.size *= 1.7f;
}

void AddProgress(Parent parent)
{
    const ProgressBar bar = AddProgressBar(parent, Place::At({0.5f, 0.18f}, {760, 72}), Tone::Gold);
    bar.track.Object().Add<LoadingProgressBar>().fillImage = bar.fill;

    // Set from the left, so that the word stands still while its dots come and go.
    Text& caption = AddLabel(bar.track, "LOADING", Place::At(Anchor::top, {400, 80}, {0, Space::huge}),
                             {TextRole::Heading, Anchor::left});
    // A word 300 wide in the box of 400 moves 50 to the right, which centres it. It is measured
    // before the animator is there to change the text.
    caption.GetRect().SetAnchoredPosition({(caption.GetRect().Size().x - caption.PreferredWidth()) / 2, Space::huge});
    caption.Object().Add<LoadingTextAnimator>().animatedTextField = caption;
}

} // namespace

void BuildLoadingScreen(SceneObject& parent)
{
    const Layer layer = AddLayer(parent, "LoadingScreen", SortingOrder::loading);
    AddBackdrop(layer.object);
    RectTransform& safeArea = AddSafeArea(layer.object);
    AddLogo(safeArea);
    AddProgress(safeArea);
}

} // namespace sawline
