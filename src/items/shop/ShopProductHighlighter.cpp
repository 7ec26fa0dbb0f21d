/*
 * Tints a shop card between its usual look and its lit one, and builds such cards. Nothing is
 * stored between calls, so whoever animates the light must finish with 0 to bring the usual look
 * back.
 */
#include "items/shop/ShopProductHighlighter.h"

#include "items/shop/ShopConfig.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

// White like the lit colour, so the blend changes the alpha and not the hue.
constexpr Color highlightColorDefault = Color::white.WithAlpha(0);

} // namespace

void ShopProductHighlighter::UpdateHighLight(float value) const
{
    const auto& config = Config<ShopConfig>();
    for (const Ref<UIImage>& icon : icons)
        icon->color = Lerp(Color::white, config.iconHighlightColor, value);
    for (const Ref<Text>& text : texts)
        text->color = Lerp(Color::white, config.textHighlightColor, value);
    highLight->color = Lerp(highlightColorDefault, Color::white, value);
}

ShopProductHighlighter& AddHighlightedCard(Parent parent, Tone tone, const Place& place)
{
    auto& highlighter = AddShape(parent, Shape::Card, tone, place).Object().Add<ShopProductHighlighter>();
    highlighter.highLight = AddShape(highlighter, Shape::Card, Tone::Gold);
    // Set by hand because UpdateHighLight does not run until the card is first led to.
    highlighter.highLight->color = highlightColorDefault;
    return highlighter;
}

} // namespace sawline
