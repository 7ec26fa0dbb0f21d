#pragma once

#include "engine/canvas/text/Text.h"
#include "engine/platform/Application.h"

namespace sawline {

// Writes the version into a label. Its last letter names the platform; U is any that is not a phone.
class GameVersionDisplay : public Component {
public:
    explicit GameVersionDisplay(Text& versionText) : versionText(versionText) {}

private:
    void OnCreate() override { versionText->text = "version: " + std::string(Application::Version()) + "U"; }

    Ref<Text> versionText;
};

} // namespace sawline
