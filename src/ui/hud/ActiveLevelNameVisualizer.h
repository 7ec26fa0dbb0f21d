#pragma once

#include "engine/canvas/text/Text.h"

namespace sawline {

// Writes the number and the name of the level that is being played.
class ActiveLevelNameVisualizer : public Component {
public:
    explicit ActiveLevelNameVisualizer(Text& textField) : textField(textField) {}

private:
    void OnFirstFrame() override;

    Ref<Text> textField;
};

// The name of the active level. The names come round again with every loop.
std::string ActiveLevelName();

} // namespace sawline
