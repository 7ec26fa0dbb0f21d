#include "targeting/remote/KXDebugPopUp.h"

#include "core/text/CalendarTime.h"
#include "engine/canvas/layout/TextFitter.h"
#include "engine/platform/Platform.h"
#include "ui/kit/Kit.h"

#include <fmt/core.h>

namespace sawline {

namespace {

// The overlay is measured on a screen that is 600 high.
constexpr float unit = 1920.0f / 600;

} // namespace

void KXDebugPopUp::DrawText(std::string_view text, std::string_view mType)
{
    const CalendarTime now = CalendarTime::Of(UtcTime(Platform::Clock().LocalNow().time_since_epoch()));
    debugText->text.insert(
        0, fmt::format("{}\n[{:02}:{:02}:{:02}]\n{}\n\n", mType, now.hour, now.minute, now.second, text));
}

void KXDebugPopUp::OpenPopUp()
{
    debugField->SetActive(!debugField->IsActiveSelf());
}

void KXDebugPopUp::OnCreate()
{
    Instantiate([this] { Build(); });
}

void KXDebugPopUp::Build()
{
    Canvas& canvas = AddCanvas(Object(), "Canvas", SortingOrder::developerTools);

    ScrollView& field = AddScrollColumn(canvas, "DebugField", Place::Bottom(300 * unit));
    AddRoundedBox(field, Color::black).Object().SetAsFirstSibling();
    debugField = field.Object();
    debugField->SetActive(false);

    debugText = AddRectWith<Text>(*field.content, "DebugText", Place::Top(0, Insets::Sides(20 * unit)));
    debugText->format = {.size = 13 * unit, .wraps = true, .alignment = Anchor::topLeft};
    debugText->color = SwatchOf(Tone::Green).light;
    debugText->Object().Add<TextFitter>();

    const Place corner = Place::Inside(Anchor::topRight, Vec2(50 * unit), Vec2(5 * unit));
    AddRoundButton(AddSafeArea(canvas), "OpenButton", corner, "settings", Tone::Violet)
        .OnClick.Subscribe(*this, &KXDebugPopUp::OpenPopUp);
}

} // namespace sawline
