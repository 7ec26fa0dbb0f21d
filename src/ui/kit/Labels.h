#pragma once

#include "engine/canvas/text/Text.h"
#include "ui/kit/Theme.h"

namespace sawline {

struct LabelOptions {
    TextRole role = TextRole::Label;
    Vec2 alignment = Anchor::center;
    TextFinish finish = TextFinish::Outlined;
};

// A text that shrinks if it is too large for its place.
Text& AddLabel(Parent parent, std::string text, const Place& place = Place::Fill(), const LabelOptions& options = {});

// A label for a row: it is always as wide as its text, up to the limit.
Text& AddFittedLabel(Parent parent, std::string text, TextRole role = TextRole::Label, float maxWidth = 1000);

} // namespace sawline
