#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Singleton.h"

namespace sawline {

// The banner that counts down to an advertisement, in the place of the settings button.
class AdWarning : public SceneSingleton<AdWarning> {
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    Ref<Canvas> canvas;
    Ref<RectTransform> rectTransform;
    Ref<Text> textField;
    Ref<SceneObject> openSettingsButton; // each level hands over its own, which may be gone when a countdown ends

    static std::string GenerateOutputString(int seconds);

    // One of the two actions is called at the end, unless another countdown replaces this one.
    void Display(int duration, Condition getPauseCondition, Condition getBreakCondition, Action onBreak,
                 Action onCompleted);
    void Break();

private:
    void ShowSettingsButton(bool isShown) const;
    Routine CountDown(float remaining, Condition isPaused, Condition isBroken);
    void OnDisplayFinished(bool isCompleted);

    RoutineSlot animationLoop;
    Action onBreak;
    Action onCompleted;
};

// The parent must be kept across scenes, as a countdown may outlast its level.
AdWarning& BuildAdWarning(SceneObject& parent);

} // namespace sawline
