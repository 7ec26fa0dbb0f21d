#include "ui/panels/UISafeArea.h"

#include "engine/platform/Screen.h"

namespace sawline {

namespace {

// Unlike a phone's screen, a window changes its size and its safe area while a scene stands.
Routine FollowWindow(UISafeArea& area)
{
    while (true) {
        co_await Until([fittedSize = Screen::Size()] { return Screen::Size() != fittedSize; });
        area.RefreshSafeArea();
    }
}

} // namespace

void UISafeArea::OnCreate()
{
    sizeDelta = rectTransform->SizeDelta();
    RefreshSafeArea();
    StartTask(FollowWindow(*this));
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
