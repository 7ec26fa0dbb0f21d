/*
 * Builds a button's image with an icon, a text or both on its face, and squeezes that image while
 * the button is held. Dress comes first, since SetTone and the squeeze work on the image and face
 * that it makes. Press and release run in one routine slot, so the later takes over from the
 * earlier.
 */
#include "ui/kit/ThemedButton.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Metrics.h"
#include "ui/widgets/SfxPlayers.h"

namespace sawline {
namespace {

// The outline and lip of the drawing.
constexpr Insets rim{.left = 12, .right = 12, .top = 10, .bottom = 28};
constexpr float iconShareBesideText = 0.76f;
constexpr float iconShareOnRoundButton = 0.76f;
constexpr float iconShareAlone = 0.9f;

} // namespace

void ThemedButton::Dress(const ButtonOptions& options)
{
    shape = options.shape;
    image = AddShape(*this, shape, options.tone);
    face = AddRect(*image, "Face", Place::Fill(rim));
    const Vec2 room = face->Size();

    if (!options.icon.empty() && !options.text.empty()) {
        const float side = room.y * iconShareBesideText;
        auto& row = AddRectWith<LinearLayout>(*face, "Row", Place::Fill(), Flow::Row, Space::small);
        icon = AddIcon(row, options.icon, Place::Sized(Vec2(side)));
        // On a button of 324 by 138 the face is 300 by 100: the icon gets 76, and the text the
        // remaining 224 less three gaps, one between the two and one at each end.
        label = AddFittedLabel(row, options.text, options.role, room.x - side - 3 * Space::small);
    } else if (!options.icon.empty()) {
        const float share = shape == Shape::RoundButton ? iconShareOnRoundButton : iconShareAlone;
        icon = AddIcon(*face, options.icon, Place::Sized(room * share));
    } else if (!options.text.empty()) {
        label = AddLabel(*face, options.text, Place::Fill(Insets::Sides(Space::small)), {options.role});
    }

    // Comes after the label, whose outline it colours to match the image.
    SetTone(options.tone);
    PadToTouchTarget(*this);
    OnPressedChanged.Subscribe(*this, &ThemedButton::ShowPress);
    if (options.sound)
        Object().Add<ButtonSfxPlayer>(*options.sound);
}

void ThemedButton::SetTone(Tone tone)
{
    image->sprite = SpriteOf(shape, tone);
    for (Text* text : face->Object().AllInChildren<Text>(Search::All))
        text->look.outlineColor = text->look.shadowColor = SwatchOf(tone).outline;
}

// A button switched off in mid-press would otherwise come back squeezed. The image is still null
// if Dress has not run.
void ThemedButton::OnDisable()
{
    squeeze.Stop();
    if (image)
        image->GetTransform().SetLocalScale(1);
}

void ThemedButton::ShowPress(bool isPressed)
{
    if (IsActiveAndEnabled())
        squeeze.Restart(*this, Squeeze(isPressed));
}

Routine ThemedButton::Squeeze(bool isPressed)
{
    const Theme& theme = Config<Theme>();
    for (float progress : Steps(isPressed ? theme.pressDuration : theme.releaseDuration)) {
        // Depth is 0 at rest and 1 when fully pressed. OutBack overshoots on release, so the depth
        // dips below 0 and the image swells a little before it settles: with a pressed scale of
        // 0.9, a depth of -0.1 gives 1.01. A clamped lerp would lose this.
        const float depth = isPressed ? VTween::OutQuad(progress) : 1 - VTween::OutBack(progress, 3);
        image->GetTransform().SetLocalScale(LerpUnclamped(1.0f, theme.pressedScale, depth));
        co_await NextFrame();
    }
}

ThemedButton& AddRoundButton(Parent parent, std::string name, const Place& place, std::string icon, Tone tone,
                             SfxTypeID sound)
{
    return AddButton(parent, std::move(name), place,
                     {.icon = std::move(icon), .tone = tone, .shape = Shape::RoundButton, .sound = sound});
}

ThemedButton& AddCloseButton(Parent parent, Vec2 anchor, Vec2 offset)
{
    return AddRoundButton(parent, "Close", Place::At(anchor, Vec2(Sizes::touchTarget), offset), "close", Tone::Red,
                          SfxTypeID::ClosePopup);
}

void PadToTouchTarget(Widget& control)
{
    const Vec2 size = control.GetRect().Size();
    // With a target of 120, a control 90 high gets 15 on every side. One larger than the target
    // gets none, and one without a size is left alone.
    if (const float shortSide = std::min(size.x, size.y); shortSide > 0)
        control.touchPadding = std::max(Sizes::touchTarget - shortSide, 0.0f) / 2;
}

} // namespace sawline
