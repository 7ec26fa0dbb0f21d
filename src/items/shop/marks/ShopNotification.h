#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Singleton.h"

namespace sawline {

// The mark on an offer that can be had without gems.
class ShopNotification : public Component {
public:
    explicit ShopNotification(SceneObject& notificationMark) : notificationMark(notificationMark) {}

    Ref<SceneObject> notificationMark;

    bool IsActiveSelf() const { return notificationMark->IsActiveSelf(); }
    void SetActiveNotificationMark(bool isActive) const;
};

// The mark on the HUD's shop button.
struct ShopButtonNotification {
    void SetActiveNotificationMark(bool isActive) const { notificationMark->SetActive(isActive); }

    Ref<SceneObject> notificationMark;
};

// Marks the HUD's shop button for as long as any offer is marked.
class ShopNotificationController : public SceneSingleton<ShopNotificationController> {
public:
    std::vector<Ref<ShopNotification>> shopNotifications;
    ShopButtonNotification shopButtonNotification;

    void AddActiveNotification() { ChangeAmount(1); }
    void RemoveActiveNotification() { ChangeAmount(-1); }
    // Hides the offers' marks, and goes on counting them.
    void DisableNotificationMarksUI() const;

private:
    void ChangeAmount(int change);

    int activeNotificationAmount = 0;
};

// A mark on its parent's corner, which starts off.
SceneObject& AddNotificationMark(Parent parent);

} // namespace sawline
