#pragma once

#include "engine/canvas/Widget.h"

#include <optional>

namespace sawline {

// A layer of the interface. An outermost canvas covers the screen and is at least as large as the reference size in
// both directions. While a canvas is disabled, nothing in it is drawn or touched, but its components keep running.
class Canvas : public Widget {
public:
    static inline const Vec2 referenceSize{1080, 1920};

    // Screen pixels per reference pixel.
    static float ScaleFactor();

    // The outermost canvases that are active, in the order of the scene's tree.
    static std::vector<Canvas*> Roots();

    // Follows a change of the screen's size.
    static void FitAllToScreen();

    explicit Canvas(std::optional<int> sortingOrder = {}) : sortingOrder(sortingOrder) {}

    // Higher lies in front. A nested canvas that has an order leaves its place among its siblings, and their masks.
    std::optional<int> sortingOrder;

    // Does nothing for a nested canvas.
    void FitToScreen();

    void Affect(CanvasState& state) const override;

private:
    int Priority() const override { return std::numeric_limits<int>::min(); }
    void OnCreate() override;
    void OnDestroy() override;

    bool IsRoot() const;
};

// A new canvas that fills the screen, or its parent if that is inside another canvas.
Canvas& AddCanvas(Parent parent, std::string name, std::optional<int> sortingOrder = {});

} // namespace sawline
