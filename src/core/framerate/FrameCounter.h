#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class Text;

// Shows the frames per second in a developers' text, once a second.
class FrameCounter : public Component {
public:
    Ref<Text> outputField;

private:
    void OnFrame() override;

    int frameCounter = 0;
    float timer = 0;
};

} // namespace sawline
