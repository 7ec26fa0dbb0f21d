/*
 * Builds the icon and text that attribute lists use as a row, and badges coloured by tone. A new
 * row has no height and a centred pivot, so its owner first sets the height and then places the
 * middle.
 */
#include "ui/attributes/AttributeLine.h"

#include "ui/kit/Labels.h"
#include "ui/kit/Metrics.h"

namespace sawline {

namespace {

constexpr float iconSize = 68;

// One picture serves every tone, as the swatch supplies its light and shade colours.
Sprite Badge(std::string_view file, Tone tone)
{
    const Swatch& swatch = SwatchOf(tone);
    return Sprite::Load(file, {{"light", swatch.light}, {"shade", swatch.shade}});
}

} // namespace

AttributeLine AddAttributeLine(Parent parent)
{
    RectTransform& rect = AddRect(parent, "Attribute", Place::Top(0).WithPivot(Anchor::center));
    UIImage& icon = AddIcon(rect, Sprite(), Place::Inside(Anchor::left, Vec2(iconSize), {Space::medium, 0}));

    const Place beside = Place::Fill({.left = Space::medium + iconSize + Space::small, .right = Space::medium});
    Text& text = AddLabel(rect, "", beside, {TextRole::Small, Anchor::left, TextFinish::Flat});
    // With wrapping, a long text asks for more height, and the owners size their rows by that.
    text.format.wraps = true;
    text.format.minSize = 0;
    return {rect, icon, text};
}

Sprite ActiveAttributeIcon(Tone tone)
{
    return Badge("attributes/active", tone);
}

Sprite LockedAttributeIcon(Tone tone)
{
    return Badge("attributes/locked", tone);
}

} // namespace sawline
