/*
 * Keeps a list of the canvases that exist, fits the outermost ones to the screen and lists them in
 * tree order. Canvases join the list in OnCreate and leave it in OnDestroy. Nested canvases are
 * left as their parents place them.
 */
#include "engine/canvas/Canvas.h"

#include "engine/platform/Screen.h"

namespace sawline {
namespace {

std::vector<Ref<Canvas>> createdCanvases;

// Indices from the top of the tree down, which compare in tree order: {0, 2} comes before its
// child {0, 2, 1}, and that before {1}.
std::vector<int> SiblingPath(const SceneObject& object)
{
    std::vector<int> path = object.Parent() ? SiblingPath(*object.Parent()) : std::vector<int>();
    path.push_back(object.SiblingIndex());
    return path;
}

} // namespace

float Canvas::ScaleFactor()
{
    // The smaller ratio keeps the reference area in view. A screen of 1536 x 2048 gives 1.42 and
    // 1.07, so the scale is 1.07 and the canvas measures 1440 x 1920 units.
    const Vec2 ratio = Vec2(Screen::Size()) / referenceSize;
    return std::min(ratio.x, ratio.y);
}

std::vector<Canvas*> Canvas::Roots()
{
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& canvas : createdCanvases)
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot())
            roots.push_back(canvas.Get());
    std::ranges::stable_sort(roots, {}, [](const Canvas* canvas) { return SiblingPath(canvas->Object()); });
    return roots;
}

void Canvas::FitAllToScreen()
{
    static Vec2Int fittedSize;
    // Stores the new size while comparing the old one, so the canvases are refitted only when the
    // size has changed.
    if (std::exchange(fittedSize, Screen::Size()) == Screen::Size())
        return;
    for (const Ref<Canvas>& canvas : createdCanvases)
        canvas->FitToScreen();
}

void Canvas::FitToScreen()
{
    if (!IsRoot())
        return;
    const Vec2 screen(Screen::Size());
    GetRect().SetPlace(Place::Sized(screen / ScaleFactor()).Moved(screen * 0.5f));
    GetRect().SetLocalScale(ScaleFactor());
}

void Canvas::Affect(CanvasState& state) const
{
    if (sortingOrder) {
        state.sortingOrder = *sortingOrder;
        // Widening the clip to the whole screen is what frees the canvas from the masks around it.
        state.clip = {Vec2(0), Vec2(Screen::Size())};
    }
}

void Canvas::OnCreate()
{
    createdCanvases.emplace_back(*this);
    FitToScreen();
}

void Canvas::OnDestroy()
{
    std::erase(createdCanvases, Ref(*this));
}

bool Canvas::IsRoot() const
{
    return !Object().Parent()->FindInParents<Canvas>();
}

Canvas& AddCanvas(Parent parent, std::string name, std::optional<int> sortingOrder)
{
    Canvas& canvas = AddRectWith<Canvas>(parent, std::move(name), Place::Fill(), sortingOrder);
    canvas.FitToScreen();
    return canvas;
}

} // namespace sawline
