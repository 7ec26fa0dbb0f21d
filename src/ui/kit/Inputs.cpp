/*
 * Assembles input controls from kit shapes, labels and icons and wires them to the engine's
 * control classes. Checkbox, dropdown and text field share a dark hollow, while the switch and
 * slider build their own ground. The dropdown also gets its list, a button that closes it and a
 * function that makes option rows. The switch is handed back as loose parts, because sliding the
 * knob is left to its owner.
 */
#include "ui/kit/Inputs.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Mask.h"
#include "ui/kit/Containers.h"
#include "ui/kit/Indicators.h"
#include "ui/kit/Labels.h"
#include "ui/kit/SortingOrder.h"
#include "ui/kit/ThemedButton.h"
#include "ui/widgets/SfxPlayers.h"

namespace sawline {
namespace {

const Vec2 knobSize{116, 116};
constexpr float listHeight = 640;

// A control in a dark hollow.
template<class T>
T& AddSunkenControl(Parent parent, std::string name, const Place& place)
{
    T& control = AddRectWith<T>(parent, std::move(name), place);
    AddShape(control, Shape::Well, Tone::Dark);
    PadToTouchTarget(control);
    return control;
}

Text& AddEntry(Parent field, std::string text, float rightInset)
{
    return AddLabel(field, std::move(text), Place::Fill({.left = Space::large, .right = rightInset}),
                    {.alignment = Anchor::left, .finish = TextFinish::Flat});
}

void AddList(Dropdown& dropdown)
{
    // The negative bottom inset drops the list below the control: 640 for its height and 8 for the
    // gap, -648.
    const Place below = Place::Bottom(listHeight, {.bottom = -listHeight - Space::tiny});
    // A canvas of its own gives the list its own sorting order, apart from the controls around it.
    Canvas& list = AddRectWith<Canvas>(dropdown, "List", below, SortingOrder::dropdownList);
    // Four times the reference size, so a tap well outside the list still closes it.
    const Place everywhere = Place::Sized(Canvas::referenceSize * 4.0f);
    AddRectWith<Button>(list, "CloseList", everywhere).OnClick.Subscribe(dropdown, &Dropdown::Close);
    AddShape(list, Shape::Card, Tone::Cream);
    const Place inside =
        Place::Fill({.left = Space::medium, .right = Space::medium, .top = Space::small, .bottom = Space::medium});
    dropdown.rows = AddScrollColumn(list, "Options", inside, 0).content;
    dropdown.list = list.Object();
    dropdown.list->SetActive(false);
    // Captures nothing, so it can be called long after this function has returned.
    dropdown.buildRow = [](SceneObject& rows, const std::string& option) -> Button& {
        return AddButton(rows, option, Place::Top(Sizes::touchTarget),
                         {.text = option, .tone = Tone::Blue, .role = TextRole::Label});
    };
}

} // namespace

SwitchParts AddSwitch(Parent parent, std::string name, const Place& place)
{
    auto& button = AddRectWith<Button>(parent, std::move(name), place);
    PadToTouchTarget(button);
    button.Object().Add<ButtonSfxPlayer>(SfxTypeID::ButtonClick);
    UIImage& background = AddShape(button, Shape::Pill, Tone::Green);
    button.image = background;
    Text& status = AddLabel(button, "On", Place::At(Anchor::center, {90, 60}, {52.7f, 0}), {TextRole::Small});
    // The knob is 116 wide, so its left edge is at -47 - 58 = -105, which is the end of a switch
    // 210 wide.
    UIImage& knob = AddShape(button, Shape::RoundButton, Tone::Cream, Place::At(Anchor::center, knobSize, {-47, 0}));
    // The green sprite in use now is kept for the on state; the grey one is only looked up for the
    // owner.
    return {button, background, knob.GetRect(), status, background.sprite, SpriteOf(Shape::Pill, Tone::Grey)};
}

Toggle& AddCheckbox(Parent parent, std::string name, const Place& place, bool isOn)
{
    auto& toggle = AddSunkenControl<Toggle>(parent, std::move(name), place);
    // Attached before SetOn, so the mark exists when the first state is applied.
    toggle.checkMark = AddIcon(toggle, "check", Place::Fill(Insets::All(Space::tiny))).Object();
    toggle.SetOn(isOn);
    return toggle;
}

Slider& AddSlider(Parent parent, std::string name, const Place& place)
{
    auto& slider = AddRectWith<Slider>(parent, std::move(name), place);
    slider.touchPadding = Space::large;
    slider.fill = AddProgressBar(slider, Place::Fill(Insets::Sides(0, Space::medium)), Tone::Gold).fill;
    slider.handle =
        AddShape(slider, Shape::RoundButton, Tone::Cream, Place::At(Anchor::left, knobSize * 0.85f, {0, -2})).GetRect();
    return slider;
}

Dropdown& AddDropdown(Parent parent, std::string name, const Place& place)
{
    auto& dropdown = AddSunkenControl<Dropdown>(parent, std::move(name), place);
    // 104 on the right clears the arrow, which takes 24 + 56 = 80.
    dropdown.caption = AddEntry(dropdown, "", Space::huge + Space::large);
    AddIcon(dropdown, "arrow", Place::Inside(Anchor::right, Vec2(56), {Space::medium, 0}))
        .GetTransform()
        .SetLocalEulerAngles({0, 0, -90});
    AddList(dropdown);
    return dropdown;
}

TextField& AddTextField(Parent parent, std::string name, const Place& place, std::string placeholder)
{
    auto& field = AddSunkenControl<TextField>(parent, std::move(name), place);
    field.Object().Add<Mask>();
    Text& hint = AddEntry(field, std::move(placeholder), Space::large);
    hint.color.a = 0.45f;
    field.placeholder = hint.Object();
    // Same insets as the hint, so typed text appears where the hint stood.
    field.label = AddEntry(field, "", Space::large);
    return field;
}

} // namespace sawline
