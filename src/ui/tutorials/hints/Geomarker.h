#pragma once

#include "engine/canvas/SpriteRenderer.h"

namespace sawline {

// An arrow that hops over a place in the world which a tutorial sends the player to.
class Geomarker : public Component {
public:
    Ref<SpriteRenderer> renderer;

    void Show();
    void Hide();
    void BeginJumping() { jumpAnimation.RestartTask(*this, Jump()); }

    bool IsRendering() const { return renderer->IsEnabled(); }
    bool IsInAlphaTransition() const { return alphaTransition.IsRunning(); }
    bool IsJumping() const { return jumpAnimation.IsRunning(); }

private:
    static constexpr float alphaTransitionDuration = 0.5f;
    static constexpr float jumpInterval = 1;
    static constexpr float jumpStrength = 2;

    void OnCreate() override;
    Routine FadeTo(float alpha) const;
    Routine Vanish();
    Routine Jump() const;

    Vec3 defaultLocalPosition{0};
    Color defaultColor;
    RoutineSlot alphaTransition;
    RoutineSlot jumpAnimation;
};

// It starts hidden, over that point of its parent.
Geomarker& BuildGeomarker(SceneObject& parent, Vec3 position);

} // namespace sawline
