/*
 * Looks at the interface as a player sees it, by visible texts and reachable controls, and taps
 * what it finds. A fresh InterfaceView is taken for each question, as any frame may change the
 * screen. Failures carry DescribeInterface, so that a script's log shows what was there instead.
 */
#include "playtest/Interface.h"

#include "engine/assets/JsonValue.h"
#include "engine/canvas/InterfaceView.h"
#include "engine/canvas/controls/Control.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "playtest/Failure.h"
#include "playtest/Gestures.h"

namespace sawline::playtest {
namespace {

// Matches whole words, with case. "Level 1" is not in "Level 10", because the match would end
// between two digits; the search then goes on one character later, so "Level 10, Level 1" does
// hold it.
bool HoldsWords(std::string_view text, std::string_view words)
{
    const auto isWordBoundary = [&](size_t at) {
        const auto isLetterOrDigit = [&](size_t index) {
            return std::isalnum(static_cast<unsigned char>(text[index]));
        };
        return at == 0 || at == text.size() || !isLetterOrDigit(at - 1) || !isLetterOrDigit(at);
    };
    for (size_t at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
        if (isWordBoundary(at) && isWordBoundary(at + words.size()))
            return true;
    }
    return false;
}

} // namespace

bool IsTextVisible(std::string_view words)
{
    return std::ranges::any_of(InterfaceView().VisibleTexts(),
                               [&](std::string_view text) { return HoldsWords(text, words); });
}

void Expect(Session& session, std::string_view words, double seconds)
{
    if (!session.WaitUntil([&] { return IsTextVisible(words); }, seconds))
        throw Failure("\"{}\" is not visible\n{}", words, DescribeInterface());
}

// True means that a control was found and tapped, not that the game has reacted to it.
bool TryTap(Session& session, std::string_view nameOrText)
{
    const auto target = InterfaceView().FindControl(nameOrText);
    if (target)
        TapAt(session, target->point);
    return target.has_value();
}

void Tap(Session& session, std::string_view nameOrText)
{
    if (!TryTap(session, nameOrText))
        throw Failure("\"{}\" is missing, hidden, covered or switched off\n{}", nameOrText, DescribeInterface());
}

// Scene 0 is not a level. The first wait ends at a level or at the "Accept" control, whichever
// comes first, and the second gives the level its own 30 seconds after the tap.
void EnterLevel(Session& session)
{
    constexpr double patience = 30;
    const auto isInLevel = [] { return Scenes::ActiveIndex() > 0; };
    if (session.WaitUntil([&] { return isInLevel() || InterfaceView().FindControl("Accept"); }, patience) &&
        !isInLevel())
        Tap(session, "Accept");
    if (!session.WaitUntil(isInLevel, patience))
        throw Failure("no level has started");
}

std::string DescribeInterface()
{
    const InterfaceView view;
    std::string description = "texts:";
    // Written as JSON, each text stands in quotes with its line breaks escaped, so the two lists
    // stay on one line each.
    for (const std::string& text : view.VisibleTexts())
        description += " " + JsonValue(text).Write();
    description += "\ncontrols:";
    for (const InterfaceView::Target& target : view.TappableControls())
        description += " " + JsonValue(target.control->Object().name).Write();
    return description;
}

Vec2 PointOnWorld()
{
    // Low on the screen first, as a thumb would be, and so clear of the buildings around the train.
    std::vector<Vec2> points;
    for (const float y : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}) {
        for (const float x : {0.5f, 0.3f, 0.7f})
            points.push_back(Vec2(x, y) * Vec2(Screen::Size()));
    }
    const WidgetStack stack;
    // The pairs sort bare world first, then interface without a control, then a control; among
    // equals the earliest point wins. On a screen of 540x960 the first choice is (270, 288). There
    // is a result even when everything is covered, so a caller who needs the bare world has to
    // test the point.
    return std::ranges::min(points, {}, [&](Vec2 point) {
        const SceneObject* hit = stack.HitTest(point);
        return std::pair(hit != nullptr, Control::AtOrAbove(hit) != nullptr);
    });
}

} // namespace sawline::playtest
