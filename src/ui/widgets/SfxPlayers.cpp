/*
 * Sends a stored sound to the audio service, on demand or at a button's click, and stays silent
 * where no service exists.
 */
#include "ui/widgets/SfxPlayers.h"

#include "core/audio/AudioService.h"
#include "engine/canvas/controls/Button.h"

namespace sawline {

void UIElementSFXPlayer::PlaySFX() const
{
    if (AudioService::Instance)
        AudioService::Instance->PlaySfx(SfxType);
}

void ButtonSfxPlayer::OnFirstFrame()
{
    Object().Get<Button>().OnClick.Subscribe(*this, &ButtonSfxPlayer::OnClick);
}

} // namespace sawline
