#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/scene/Singleton.h"
#include "ui/rewardline/RewardLineConfig.h"

namespace sawline {

class Canvas;
class RewardLineField;
struct Hud;

// The strip that sums up what a box has just given, with one field for each icon. It fades a fixed time after it has
// appeared, and then forgets its totals.
class RewardLinePanel : public SceneSingleton<RewardLinePanel> {
public:
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> background;
    Ref<Transform> title;
    Ref<SceneObject> fieldsGroup;
    Ref<SceneObject> particles;

    // Gets it ready, unseen, for loot that is on its way.
    void Enable();
    void Show();
    bool IsVisible() const { return isVisible; }

    void AddReward(const Sprite& sprite, double amount);
    void PlayFieldAnimation(const Sprite& sprite);

    // Where loot with that icon should fly: its field, or the middle of the strip.
    Vec3 GetFieldWorldPosition(const Sprite& sprite) const;

    // How often the strip has faded and forgotten its totals: loot counted before the last time is counted no more.
    int Clearings() const { return clearings; }

private:
    RewardLineField* FindField(const Sprite& sprite) const;
    RewardLineField& GetEmptyField();
    void FitFields();
    void PlayAppearAnimation();
    void PlayDisappearAnimation();
    void ClearRewards();

    bool isVisible = false;
    int clearings = 0;
    std::vector<Ref<RewardLineField>> fields;
    RoutineSlot disappearance;
    CanvasAlphaAnimation::Cache fadeIn;
    CanvasAlphaAnimation::Cache fadeOut;
    CurveAnimation::Cache backgroundPlay;
    CurveAnimation::Cache titlePlay;
};

void BuildRewardLine(const Hud& hud);

} // namespace sawline
