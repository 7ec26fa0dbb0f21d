#pragma once

#include "core/audio/SfxTypeID.h"
#include "engine/canvas/controls/Button.h"
#include "ui/kit/Shapes.h"

namespace sawline {

struct ButtonOptions {
    std::string text;
    std::string icon; // left of the text, or alone
    Tone tone = Tone::Green;
    TextRole role = TextRole::Heading;
    Shape shape = Shape::Button;
    std::optional<SfxTypeID> sound = SfxTypeID::ButtonClick; // none for a button whose owner answers it with its own
};

// A button in the theme's look. Its image squeezes under the finger, so its own scale is free for animations.
// Whatever is added to `image` moves with it.
class ThemedButton : public Button {
public:
    Ref<RectTransform> face; // the top of the image, without its lip
    Ref<Text> label;         // null without a text
    Ref<UIImage> icon;       // null without an icon

    // Builds the image and what stands on it, once.
    void Dress(const ButtonOptions& options);

    // Recolours the image and the outlines of the texts on its face.
    void SetTone(Tone tone);

private:
    void OnDisable() override;

    void ShowPress(bool isPressed);
    Routine Squeeze(bool isPressed);

    Shape shape = Shape::Button;
    RoutineSlot squeeze;
};

// The name is the one that playtest scripts tap.
template<std::derived_from<ThemedButton> T = ThemedButton>
T& AddButton(Parent parent, std::string name, const Place& place, const ButtonOptions& options)
{
    T& button = AddRectWith<T>(parent, std::move(name), place);
    button.Dress(options);
    return button;
}

ThemedButton& AddRoundButton(Parent parent, std::string name, const Place& place, std::string icon,
                             Tone tone = Tone::Blue, SfxTypeID sound = SfxTypeID::ButtonClick);

// The red cross, named "Close", centred on that point of its parent.
ThemedButton& AddCloseButton(Parent parent, Vec2 anchor, Vec2 offset);

// Lets a control that is drawn small take touches in an area of the usual size.
void PadToTouchTarget(Widget& control);

} // namespace sawline
