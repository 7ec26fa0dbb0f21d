/*
 * Builds the nested parts of popups and full screens and hands back references to them. Both start
 * from a hidden layer, whose background hangs from the layer itself while the window keeps to the
 * safe area; the content then lies inside the window, set in from its edges to leave room for the
 * ribbon.
 */
#include "ui/kit/Frames.h"

#include "ui/kit/Metrics.h"
#include "ui/panels/UISafeArea.h"

namespace sawline {
namespace {

constexpr float ribbonHeight = 176;
constexpr float screenRibbonWidth = 700;
// The ribbon's 176, the 24 above it and 16 below it, 216 in all.
constexpr float headerHeight = ribbonHeight + Space::medium + Space::small;
constexpr Insets popupRim{.left = Space::huge, .right = Space::huge, .top = 120, .bottom = 80};

} // namespace

Layer AddLayer(Parent parent, std::string name, int sortingOrder, Starts starts)
{
    Canvas& canvas = AddCanvas(parent, std::move(name), sortingOrder);
    canvas.SetEnabled(starts == Starts::Shown);
    SceneObject& object = canvas.Object();
    // The controller and the group go on the canvas's own object, in the order of Layer's members.
    return {object, canvas, object.Add<CanvasVisibilityController>(canvas), object.Add<CanvasGroup>()};
}

Frame AddPopup(Parent parent, std::string name, const PopupOptions& options)
{
    const Layer layer = AddLayer(parent, std::move(name), options.sortingOrder, Starts::Hidden);
    UIImage& dimmer = AddDimmer(layer.object);
    RectTransform& window = AddRect(AddSafeArea(layer.object), "Window", Place::Sized(options.size));
    AddShape(window, Shape::Panel, Tone::Panel);
    RectTransform& content = AddRect(window, "Content", Place::Fill(popupRim));

    // Leaves 104 free on each side: a popup 900 wide gets a ribbon of 692.
    const Vec2 ribbonSize(options.size.x - 2 * (Space::huge + Space::large), ribbonHeight);
    Text& title =
        AddRibbon(window, options.title, Place::At(Anchor::top, ribbonSize, {0, -Space::small}), options.ribbon);
    // closeButton is left out here and so stays null unless the option asks for one.
    Frame frame{layer, dimmer, window, content, title};
    if (options.hasCloseButton)
        frame.closeButton = AddCloseButton(window, Anchor::topRight, Vec2(-Space::medium));
    return frame;
}

Frame AddFullScreen(Parent parent, std::string name, const FullScreenOptions& options)
{
    const Layer layer = AddLayer(parent, std::move(name), options.sortingOrder, Starts::Hidden);
    UIImage& backdrop = AddBackdrop(layer.object);
    RectTransform& window = AddSafeArea(layer.object);
    RectTransform& content = AddRect(window, "Content", Place::Fill({.top = headerHeight}));

    Frame frame{layer, backdrop, window, content, AddScreenTitle(window, options.title, options.ribbon)};
    if (options.hasCloseButton)
        frame.closeButton = AddScreenCloseButton(window);
    return frame;
}

Text& AddScreenTitle(Parent safeArea, std::string title, Tone ribbon)
{
    const Place place = Place::Inside(Anchor::top, {screenRibbonWidth, ribbonHeight}, {0, Space::medium});
    return AddRibbon(safeArea, std::move(title), place, ribbon);
}

ThemedButton& AddScreenCloseButton(Parent safeArea)
{
    // 24 plus half the touch target of 130 is 89; with 8 more in height the offset is (-89, -97).
    return AddCloseButton(safeArea, Anchor::topRight,
                          -Vec2(Space::medium + Sizes::touchTarget / 2) - Vec2(0, Space::tiny));
}

} // namespace sawline
