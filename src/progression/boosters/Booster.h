#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class BoosterButton;
class BoostersStateKeeper;
class Curve;

// An advantage with a button that comes and goes on the HUD.
class Booster : public Component {
public:
    Ref<BoostersStateKeeper> boostersStateKeeper;
    Ref<BoosterButton> boosterButton;

    // Whether the game has come far enough for it to be offered.
    virtual bool IsDisplayable() const = 0;

    bool IsVisible() const { return isVisible; }

protected:
    void OnFirstFrame() override;

    virtual bool IsConnectionLossIgnored() const = 0;
    virtual std::string RewardText() const = 0;
    virtual void TryActivateBooster() = 0;

    void Show();
    void ShowWithoutAnimation();
    void Hide();

    // Lets the button follow the connection, unless its loss is ignored.
    void TryUpdate() const;

private:
    void CountAsVisible(bool value);
    Routine Scale(const Curve& curve, float length) const;

    bool isVisible = false;
    RoutineSlot visibilityAnimation;
};

} // namespace sawline
