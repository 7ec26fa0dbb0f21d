#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Singleton.h"

namespace sawline {

struct Hud;

// The banner that counts down to an advertisement, in the place of the settings button.
class AdWarning : public SceneSingleton<AdWarning> {
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    Ref<Canvas> canvas;
    Ref<RectTransform> rectTransform;
    Ref<Text> textField;
    Ref<SceneObject> openSettingsButton;

    static std::string GenerateOutputString(int seconds);

    // One of the two actions is called at the end, unless another countdown replaces this one. The end of the scene
    // breaks it off.
    void Display(int duration, Condition getPauseCondition, Condition getBreakCondition, Action onBreak,
                 Action onCompleted);
    void Break();

private:
    void OnDestroy() override;

    Routine CountDown(float remaining, Condition isPaused, Condition isBroken);
    void OnDisplayFinished(bool isCompleted);

    RoutineSlot animationLoop;
    Action onBreak;
    Action onCompleted;
};

AdWarning& BuildAdWarning(const Hud& hud);

} // namespace sawline
