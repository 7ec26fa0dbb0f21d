#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"

namespace sawline {

class LevelRewardController;
class Map;
class WinPanelAnimator;
struct Hud;

// The screen of a won level. It pays the reward, and nothing but the next scene takes it away.
class WinPanel : public Component {
public:
    Ref<Map> map;
    Ref<Canvas> canvas;
    Ref<Text> levelNameText;
    Ref<RectTransform> backgroundLevelName;
    Ref<Button> nextLevelButton;
    std::vector<Ref<SceneObject>> deprecatedUI; // switched off when it shows
    Ref<WinPanelAnimator> winPanelAnimator;
    Ref<LevelRewardController> rewardController;

    // Once the map has shown the way there.
    Event<> OnNextLevelRequest;

    void Show();
    void NextLevelButtonCallback();
    void UpdateLevelNameBackgroundSize(float spacing = 0);

private:
    void OnCreate() override { nextLevelButton->OnClick.Subscribe(*this, &WinPanel::NextLevelButtonCallback); }
};

WinPanel& BuildWinPanel(SceneObject& parent, const Hud& hud, Map& map);

} // namespace sawline
