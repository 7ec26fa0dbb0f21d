#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

class Button;
class Canvas;
class CanvasGroup;

// Tells the player that a save has failed because the device's storage is full.
class DiskFullPopUp : public SceneSingleton<DiskFullPopUp> {
public:
    Ref<Button> dismissButton;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Transform> window;

    // Does nothing while it is open: one save can fail many times over.
    void Show();

private:
    void OnCreate() override;

    void Hide();
    Routine Appear();
    Routine Disappear();
    void Pose(float presence);

    bool isOpen = false;
    RoutineSlot transition;
};

DiskFullPopUp& BuildDiskFullPopUp(SceneObject& parent);

} // namespace sawline
