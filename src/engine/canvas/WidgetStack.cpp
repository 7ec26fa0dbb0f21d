/*
 * Flattens the object trees below the root canvases into one list, parents before their
 * descendants, then sorts it by sorting order, so that the front lies at the end. Collect passes
 * the state down by value: an object's widgets change its copy, and the children inherit the
 * result. HitTest and UncoveredEntries both search the finished list from its end.
 */
#include "engine/canvas/WidgetStack.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/platform/Screen.h"

namespace sawline {
namespace {

// How far badges and glows may stick out of a layout's cell, in reference pixels.
constexpr float cellOverhang = 120;

Rect ScreenRect()
{
    return {Vec2(0), Vec2(Screen::Size())};
}

bool IsCellOutOfSight(const SceneObject& cell, Rect clip)
{
    const RectTransform* rect = RectTransform::Find(cell);
    // The negative inset grows the clip instead of shrinking it: at a scale factor of 2 it reaches
    // 240 screen pixels further on each side.
    const Rect reach = Insets::All(-cellOverhang * Canvas::ScaleFactor()).Shrink(clip);
    return rect && !rect->ignoresLayout && rect->ScreenBounds().Intersection(reach).IsEmpty();
}

bool CoversScreen(const WidgetStack::Entry& entry)
{
    if (!entry.graphic || !entry.graphic->hidesAllBehind || entry.state.alpha * entry.graphic->color.a < 1)
        return false;
    // Half a pixel of tolerance, so that a backdrop whose edge lands at 0.3 through rounding still
    // counts as covering.
    const Rect screen = Insets::All(0.5f).Shrink(ScreenRect());
    return entry.graphic->GetRect().ScreenBounds().Intersection(entry.state.clip).Intersection(screen) == screen;
}

} // namespace

WidgetStack::WidgetStack()
{
    for (const Canvas* canvas : Canvas::Roots())
        Collect(canvas->Object(), {.clip = ScreenRect()});
    // Must be stable: entries of equal order keep the order of the tree, children in front of
    // their parents.
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.state.sortingOrder; });
}

std::span<const WidgetStack::Entry> WidgetStack::UncoveredEntries() const
{
    const auto cover = std::find_if(entries.rbegin(), entries.rend(), CoversScreen);
    // The distance from the end counts the entries in front of the cover, and the 1 adds the cover
    // itself. With ten entries and the cover at index 6, the distance is 3 and the last 4 remain.
    return cover == entries.rend() ? Entries() : Entries().last(static_cast<size_t>(cover - entries.rbegin()) + 1);
}

SceneObject* WidgetStack::HitTest(Vec2 point) const
{
    const auto hit = std::find_if(entries.rbegin(), entries.rend(), [point](const Entry& entry) {
        return entry.widget->takesTouches && entry.state.blocksTouches && entry.state.clip.Contains(point) &&
               entry.widget->GetRect().ContainsScreenPoint(point, entry.widget->touchPadding);
    });
    return hit == entries.rend() ? nullptr : &hit->widget->Object();
}

void WidgetStack::Collect(const SceneObject& object, CanvasState state)
{
    if (const Canvas* canvas = object.Find<Canvas>(); canvas && !canvas->IsEnabled())
        return;

    const size_t firstOwn = entries.size();
    for (const auto& component : object.Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (!widget || !widget->IsEnabled())
            continue;
        widget->Affect(state);
        const auto* graphic = dynamic_cast<const Graphic*>(widget);
        if (graphic || widget->takesTouches)
            entries.push_back({widget, graphic, {}});
    }
    // Assigned only after the loop, because a component further down the list may still change the
    // state for the graphics before it.
    for (Entry& entry : std::span(entries).subspan(firstOwn))
        entry.state = state;

    const bool hasCells = object.Find<Layout>() != nullptr;
    for (const SceneObject* child : object.Children())
        if (child->IsActiveSelf() && !(hasCells && IsCellOutOfSight(*child, state.clip)))
            Collect(*child, state);
}

} // namespace sawline
