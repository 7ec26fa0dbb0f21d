#pragma once

#include "engine/scene/Singleton.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

struct Hud;

// The small sign that is up for a few seconds after every save.
class SaveIndicator : public SceneSingleton<SaveIndicator, UIPanel> {
private:
    void OnFrame() override;
};

SaveIndicator& BuildSaveIndicator(const Hud& hud);

} // namespace sawline
