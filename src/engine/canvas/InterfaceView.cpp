/*
 * Tells what a player could read and tap at this moment. Texts and controls come from the widget
 * stack, are cut down to their shown area, and count as tappable only if a hit test at some point
 * in that area leads back to the same control. FindControl joins the two, going from a caption or
 * an object's name to a control and a point to tap.
 */
#include "engine/canvas/InterfaceView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/text/Text.h"

namespace sawline {
namespace {

constexpr float faintestAlpha = 0.05f;

Rect ShownArea(const WidgetStack::Entry& entry, Rect bounds)
{
    // Fading multiplies: a group at 0.2 around a graphic at 0.2 gives 0.04, which counts as unseen
    // and yields an empty area. An entry without a graphic depends on its group alone.
    const float alpha = entry.state.alpha * (entry.graphic ? entry.graphic->color.a : 1);
    return alpha < faintestAlpha ? Rect{} : bounds.Intersection(entry.state.clip);
}

// The letters may overflow their rectangle, which may even have no size.
Rect LetterBounds(const Text& text)
{
    const RectTransform& rect = text.GetRect();
    const Vec2 size = text.ShownSize();
    // The alignment shares out the spare room, which is negative when letters overflow: a text 140
    // wide, centred in 100, starts 20 before the rectangle.
    const Vec2 corner = rect.LocalRect().min + (rect.Size() - size) * text.format.alignment;
    return rect.ToScreen({corner, corner + size});
}

} // namespace

std::vector<std::string> InterfaceView::VisibleTexts() const
{
    std::vector<std::string> texts;
    for (const auto& [text, area] : ShownTexts())
        texts.push_back(StripMarkup(text->text));
    return texts;
}

std::vector<InterfaceView::Target> InterfaceView::TappableControls() const
{
    std::vector<Target> targets;
    for (const WidgetStack::Entry& entry : stack.Entries()) {
        auto* control = dynamic_cast<Control*>(entry.widget);
        if (!control || !control->IsInteractable())
            continue;
        // Covered controls are not filtered out beforehand; they drop out here because the hit
        // test finds something else.
        if (const auto point = PointThatReaches(*control, ShownArea(entry, control->GetRect().ScreenBounds())))
            targets.push_back({control, *point});
    }
    return targets;
}

std::optional<InterfaceView::Target> InterfaceView::FindControl(std::string_view nameOrText) const
{
    // Later matches replace earlier ones, and since names are searched after texts, a match by
    // name wins over a caption.
    std::optional<Target> found;
    for (const auto& [text, area] : ShownTexts()) {
        if (StripMarkup(text->text) != nameOrText)
            continue;
        // A caption such as "Tap to continue" may be a sibling of its control, but one behind a popup is not its.
        Control* control = Control::AtOrAbove(&text->Object());
        if (!control) {
            // With no control above the text, whatever a tap on the middle of its area would hit
            // is taken instead, provided that it shares the text's nearest canvas.
            control = Control::AtOrAbove(stack.HitTest(area.Center()));
            if (control && control->Object().FindInParents<Canvas>() != text->Object().FindInParents<Canvas>())
                continue;
        }
        if (!control || !control->IsInteractable())
            continue;
        // The search stays within the caption's own area, so the tap lands on the words rather
        // than elsewhere on the control.
        if (const auto point = PointThatReaches(*control, area))
            found = {control, *point};
    }
    for (const Target& target : TappableControls())
        if (target.control->Object().name == nameOrText)
            found = target;
    return found;
}

std::vector<std::pair<const Text*, Rect>> InterfaceView::ShownTexts() const
{
    // Texts behind a backdrop that hides everything are already missing from these entries.
    std::vector<std::pair<const Text*, Rect>> texts;
    for (const WidgetStack::Entry& entry : stack.UncoveredEntries())
        if (const auto* text = dynamic_cast<const Text*>(entry.widget))
            if (const Rect area = ShownArea(entry, LetterBounds(*text)); !area.IsEmpty())
                texts.emplace_back(text, area);
    return texts;
}

std::optional<Vec2> InterfaceView::PointThatReaches(const Control& control, Rect area) const
{
    if (area.IsEmpty())
        return std::nullopt;
    // Tries the centre first, then points a tenth in from the edges, so a control with a covered
    // middle can still be reached. For an area of 200 x 100 at the origin the order starts (100,
    // 50), (20, 50), (180, 50), (100, 10).
    for (const float y : {0.5f, 0.1f, 0.9f})
        for (const float x : {0.5f, 0.1f, 0.9f}) {
            Vec2 point = area.min + area.Size() * Vec2(x, y);
            const Control* reached = Control::AtOrAbove(stack.HitTest(point));
            // Objects are compared rather than controls, so another control on the same object
            // counts as well.
            if (reached && &reached->Object() == &control.Object())
                return point;
        }
    return std::nullopt;
}

} // namespace sawline
