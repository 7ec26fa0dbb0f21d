/*
 * Builds small read-outs from shapes, labels and icons and returns references for the owner to
 * update. Bars and pills take inner measures from the height of the shape just placed, so those
 * parts scale with it.
 */
#include "ui/kit/Indicators.h"

#include "ui/kit/Labels.h"
#include "ui/kit/Metrics.h"

namespace sawline {

ProgressBar AddProgressBar(Parent parent, const Place& place, Tone tone)
{
    UIImage& track = AddShape(parent, Shape::Pill, Tone::Dark, place);
    // A track 60 high gets a rim of 6.
    UIImage& fill = AddShape(track, Shape::Bar, tone, Place::Fill(Insets::All(track.GetRect().Size().y * 0.1f)));
    fill.fillAmount = 0;
    return {track, fill, AddLabel(track, "", Place::Fill(), {.finish = TextFinish::Flat})};
}

CurrencyPill AddCurrencyPill(Parent parent, std::string_view icon, const Place& place)
{
    UIImage& background = AddShape(parent, Shape::Pill, Tone::Dark, place);
    const float height = background.GetRect().Size().y;
    // At a height of 76 the icon is 98.8 across and the text begins 79.8 from the left.
    return {background, AddIcon(background, icon, Place::At(Anchor::left, Vec2(height * 1.3f), {height * 0.35f, 0})),
            AddLabel(background, "0", Place::Fill({.left = height * 1.05f, .right = Space::medium}))};
}

Badge AddBadge(Parent parent, std::string text, Tone tone)
{
    UIImage& dot =
        AddShape(parent, Shape::RoundButton, tone, Place::At(Anchor::topRight, Sizes::badge, Vec2(-Space::small)));
    dot.Object().name = "Badge";
    Text& label = AddLabel(dot, std::move(text), Place::Fill({.bottom = Space::tiny}), {TextRole::Small});
    // Replaces the label's default look with the one for the dot's tone.
    label.look = LookOn(tone);
    return {dot.Object(), label};
}

} // namespace sawline
