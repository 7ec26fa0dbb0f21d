/*
 * Builds buttons that carry a price and switches them between a price and a free offer. A button
 * is made with its first price already set; afterwards ShowPrice and ShowFree each set text, icon
 * and tone together, so they can follow one another in any order.
 */
#include "ui/kit/PriceButton.h"

#include "engine/canvas/layout/LinearLayout.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Metrics.h"

namespace sawline {
namespace {

constexpr float titleHeight = 54;
constexpr float currencySide = 70;

} // namespace

void PriceButton::ShowPrice(std::string price, bool isAffordable)
{
    label->text = std::move(price);
    icon->Object().SetActive(true);
    SetTone(isAffordable ? Tone::Green : Tone::Grey);
}

void PriceButton::ShowFree(std::string text)
{
    label->text = std::move(text);
    icon->Object().SetActive(false);
    SetTone(Tone::Gold);
}

PriceButton& AddPriceButton(Parent parent, std::string name, const Place& place, const PriceButtonOptions& options)
{
    auto& button = AddButton<PriceButton>(parent, std::move(name), place, {});
    RectTransform& face = *button.face;
    if (!options.title.empty())
        button.title = AddLabel(face, options.title, Place::Top(titleHeight, Insets::Sides(Space::small, Space::tiny)));

    // With a title the line starts 54 down; without one it has the whole face.
    const PriceLine line = AddPriceLine(face, options.currency, Place::Fill({.top = button.title ? titleHeight : 0}));
    button.icon = line.icon;
    button.label = line.label;
    button.ShowPrice(options.price);
    return button;
}

PriceLine AddPriceLine(RectTransform& face, std::string_view currency, const Place& place)
{
    auto& row = AddRectWith<LinearLayout>(face, "Price", place, Flow::Row, Space::tiny);
    // The text may fill what the icon and a margin leave: 440 - 70 - 40 = 330 on a face 440 wide.
    return {row.Object(), AddIcon(row, currency, Place::Sized(Vec2(currencySide))),
            AddFittedLabel(row, "", TextRole::Heading, face.Size().x - currencySide - Space::large)};
}

} // namespace sawline
