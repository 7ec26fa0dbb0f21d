#pragma once

#include "engine/canvas/CanvasGroup.h"

namespace sawline {

// Holds an element of the HUD back until the player has learned to merge wagons, and then pops it in.
class TutorialDependantUI : public Component {
public:
    void SetActive(bool isActive) const;
    void ActivateDelayed() { StartTask(PopIn()); }

private:
    void OnFirstFrame() override;
    Routine PopIn();

    Ref<CanvasGroup> canvasGroup;
};

// The object must have no canvas group yet.
void HoldBackUntilMergeTutorial(SceneObject& element);

} // namespace sawline
