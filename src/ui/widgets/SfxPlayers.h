#pragma once

#include "core/audio/SfxTypeID.h"
#include "engine/scene/Component.h"

namespace sawline {

// A sound that an element of the interface plays when its owner says so.
class UIElementSFXPlayer : public Component {
public:
    explicit UIElementSFXPlayer(SfxTypeID type) : SfxType(type) {}

    SfxTypeID SfxType;

    void PlaySFX() const;
};

// Plays its sound at every click of the button on the same object.
class ButtonSfxPlayer : public UIElementSFXPlayer {
public:
    using UIElementSFXPlayer::UIElementSFXPlayer;

    void OnClick() const { PlaySFX(); }

private:
    void OnFirstFrame() override;
};

} // namespace sawline
