/*
 * Keeps the HUD's shop button marked while at least one offer is. Each offer reports a change of
 * its own mark to the controller, which holds the count and switches the button's mark by it.
 */
#include "items/shop/marks/ShopNotification.h"

#include "core/decor/SinScaler.h"
#include "ui/kit/Indicators.h"

namespace sawline {

void ShopNotification::SetActiveNotificationMark(bool isActive) const
{
    // A repeated call with the same state must not count twice: the total is a sum of changes.
    if (IsActiveSelf() == isActive)
        return;
    notificationMark->SetActive(isActive);
    if (isActive)
        ShopNotificationController::Instance->AddActiveNotification();
    else
        ShopNotificationController::Instance->RemoveActiveNotification();
}

void ShopNotificationController::DisableNotificationMarksUI() const
{
    for (const Ref<ShopNotification>& notification : shopNotifications)
        notification->notificationMark->SetActive(false);
}

void ShopNotificationController::ChangeAmount(int change)
{
    activeNotificationAmount += change;
    // With two offers marked, clearing one leaves 1 and the button stays marked; clearing the
    // other gives 0 and its mark goes.
    shopButtonNotification.SetActiveNotificationMark(activeNotificationAmount > 0);
}

SceneObject& AddNotificationMark(Parent parent)
{
    SceneObject& mark = AddBadge(parent).object;
    mark.Add<SinScaler>(5.0f, Vec3(0.08f, 0.08f, 0));
    // Agrees with the count, which starts at 0.
    mark.SetActive(false);
    return mark;
}

} // namespace sawline
