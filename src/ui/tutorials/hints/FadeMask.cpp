/*
 * Darkens the screen around one control by raising that control's canvas over the veil and opening
 * a hole in the veil at its place. Highlight borrows the canvas's sorting order and Hide gives it
 * back, so a Hide belongs between two Highlights. Aim keeps the hole on the control if it moves.
 */
#include "ui/tutorials/hints/FadeMask.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "ui/kit/Kit.h"

namespace sawline {

void FadeMask::Highlight(RectTransform& control)
{
    maskPosition = control;
    Canvas* own = control.Object().Find<Canvas>();
    // A canvas added here stays on the control after Hide, and the next Highlight reuses it.
    liftedCanvas = own ? *own : control.Object().Add<Canvas>();
    usualOrder = std::exchange(liftedCanvas->sortingOrder, focusOrder);

    Object().SetActive(true);
    Aim();
    fadeMaskAnimation.RestartTask(*this, FadeMaskAnimation());
}

void FadeMask::Hide()
{
    // Emptying liftedCanvas makes a second Hide skip this, so it cannot put back an outdated
    // order.
    if (const Ref<Canvas> canvas = std::exchange(liftedCanvas, nullptr))
        canvas->sortingOrder = usualOrder;
    fadeMaskAnimation.Stop();
    Object().SetActive(false);
}

void FadeMask::Aim() const
{
    const Rect bounds = maskPosition->ScreenBounds();
    fadeMaskImage->material->SetVector("_ScreenPos", Vec4((bounds.min + bounds.max) * 0.5f, 0, 0));
    fadeMaskImage->material->SetVector("_ScreenSize", Vec4(Vec2(Screen::Size()), 0, 0));
}

Routine FadeMask::FadeMaskAnimation() const
{
    for (float progress : Steps(fadeDuration)) {
        fadeMaskImage->material->SetFloat("_Size", maxMaskValue * VTween::OutCubic(progress));
        fadeMaskImage->material->SetFloat("_AlphaMax", darkness * VTween::InCubic(progress));
        co_await NextFrame();
    }
}

FadeMask& AddFadeMask(Parent parent, int sortingOrder, int focusOrder)
{
    // Negative insets push the edges out by a whole reference width.
    const Place beyondSafeArea = Place::Fill(Insets::All(-Canvas::referenceSize.x));
    auto& mask = AddRectWith<FadeMask>(parent, "FadeMask", beyondSafeArea);
    mask.Object().Add<Canvas>(sortingOrder);
    mask.focusOrder = focusOrder;

    auto& veil = mask.Object().Add<UIImage>();
    veil.color = Config<Theme>().dimmer.WithAlpha(1);
    veil.takesTouches = true;
    // The veil gets a material of its own, since its position, radius and darkness are written
    // into it.
    veil.material = std::make_shared<Material>("ui/veil", BlendMode::Alpha);
    mask.fadeMaskImage = veil;

    mask.Hide();
    return mask;
}

} // namespace sawline
