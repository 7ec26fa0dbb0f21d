/*
 * Builds the popup's canvas parts, stores them in the component for its setters and passes the
 * button's clicks on through OnClicked.
 */
#include "devtools/performance/PerformanceTestPopup.h"

#include "ui/kit/Kit.h"

namespace sawline::PerformanceTest {

PerformanceTestPopup& BuildPerformanceTestPopup(SceneObject& parent)
{
    auto& popup = parent.AddChildWith<PerformanceTestPopup>("PerformanceTestPopup");
    const Frame frame =
        AddPopup(popup, "Content",
                 {.title = "Performance Test", .hasCloseButton = false, .sortingOrder = SortingOrder::developerTools});
    frame.visibility.Enable();
    popup.content = frame.object;
    popup.descriptionField =
        AddLabel(frame.content, "", Place::Fill({.bottom = Sizes::button.y}), {TextRole::Paragraph});

    ThemedButton& button = AddButton(frame.content, "Proceed", Place::Bottom(Sizes::button.y), {.text = "OK"});
    // SetButtonText writes to this text and so replaces the "OK".
    popup.buttonTextField = button.Object().FindInChildren<Text>();
    button.OnClick.Subscribe(popup, [&popup] { popup.OnClicked.Raise(); });
    // Hide works through the content, so it must come after that is set.
    popup.Hide();
    return popup;
}

} // namespace sawline::PerformanceTest
