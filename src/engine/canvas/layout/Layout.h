#pragma once

#include "engine/canvas/RectTransform.h"

namespace sawline {

// The base of what sizes a rectangle or places its children. It runs after every frame's updates, inner layouts
// before outer ones, and skips children that are not active.
class Layout : public Component {
public:
    RectTransform& GetRect() const { return RectTransform::Of(Object()); }

    // Lays out now, for code that needs the result within the frame.
    void Rebuild();

protected:
    virtual void Arrange(std::span<RectTransform* const> cells) = 0;

    // Moves a child so that its upper left corner is at that point of this rectangle's own space.
    static void PlaceCell(RectTransform& cell, Vec2 upperLeft);

private:
    int Priority() const override { return 1000; }
    void OnLateFrame() override;

    std::vector<RectTransform*> activeCells;
};

} // namespace sawline
