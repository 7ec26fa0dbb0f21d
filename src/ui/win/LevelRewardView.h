#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/text/Text.h"
#include "engine/effects/ParticleSystem.h"

namespace sawline {

// One reward on the win panel.
class LevelRewardView : public Component {
public:
    Ref<sawline::CanvasGroup> CanvasGroup;
    Ref<ParticleSystem> Vfx; // for the moment at which it pops in
    Ref<UIImage> iconField;
    Ref<Text> quantityTextField;

    void Refresh(Sprite icon, int quantity);
};

LevelRewardView& BuildLevelRewardView(SceneObject& parent);

} // namespace sawline
