#pragma once

#include "ui/kit/Shapes.h"

namespace sawline {

struct ProgressBar {
    UIImage& track;
    UIImage& fill; // set its fillAmount, which starts at 0
    Text& label;
};

// Between 40 and 80 high.
ProgressBar AddProgressBar(Parent parent, const Place& place, Tone tone = Tone::Green);

struct CurrencyPill {
    UIImage& background;
    UIImage& icon;
    Text& amount;
};

// An amount on a dark pill. The icon stands over its left end and sticks out a little.
CurrencyPill AddCurrencyPill(Parent parent, std::string_view icon, const Place& place);

struct Badge {
    SceneObject& object;
    Text& label;
};

// A dot with a count or a mark, on its parent's upper right corner.
Badge AddBadge(Parent parent, std::string text = "!", Tone tone = Tone::Red);

} // namespace sawline
