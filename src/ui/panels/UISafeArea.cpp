#include "ui/panels/UISafeArea.h"

#include "engine/platform/Screen.h"

namespace sawline {

void UISafeArea::OnCreate()
{
    sizeDelta = rectTransform->SizeDelta();
    RefreshSafeArea();
}

void UISafeArea::RefreshSafeArea()
{
    const Vec2 screen(Screen::Size());
    rectTransform->SetAnchors(Screen::SafeArea().min / screen, Screen::SafeArea().max / screen);
    rectTransform->SetSizeDelta(sizeDelta + offset);
}

RectTransform& AddSafeArea(Parent parent)
{
    RectTransform& rect = AddRect(parent, "SafeArea");
    Instantiate([&] { rect.Object().Add<UISafeArea>().rectTransform = rect; });
    return rect;
}

} // namespace sawline
