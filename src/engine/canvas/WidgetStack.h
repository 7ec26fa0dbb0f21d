#pragma once

#include "engine/canvas/Graphic.h"

namespace sawline {

// Everything that the canvases show at one moment, from back to front. It does not survive the end of the frame.
class WidgetStack {
public:
    struct Entry {
        Widget* widget;
        const Graphic* graphic; // null for a widget that only takes touches
        CanvasState state;
    };

    WidgetStack();

    std::span<const Entry> Entries() const { return entries; }

    // Without what an opaque backdrop hides.
    std::span<const Entry> UncoveredEntries() const;

    // The object that a touch at this screen point lands on, or null.
    SceneObject* HitTest(Vec2 point) const;

private:
    void Collect(const SceneObject& object, CanvasState state);

    std::vector<Entry> entries;
};

} // namespace sawline
