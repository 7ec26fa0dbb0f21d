/*
 * Builds a row with a minus and a plus button around a label, and turns presses into changes of
 * one attribute. A press starts a routine that applies the change on a timer, and the release
 * stops it. The flag isHeld connects the two, so that a press counts either as a tap or as a hold.
 * After each change the label is read back from the attribute system.
 */
#include "devtools/cheats/AttributeCheat.h"

#include "progression/attributes/system/AttributeSystem.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/EventTriggerButton.h"

#include <fmt/core.h>

namespace sawline {

namespace {

EventTriggerButton& AddStepButton(Parent row, std::string name, Vec2 side, std::string sign, Tone tone)
{
    const Place place = Place::Inside(side, Vec2(Sizes::touchTarget), {Space::medium, 0});
    auto& button = AddRectWith<EventTriggerButton>(row, std::move(name), place);
    AddShape(button, Shape::Button, tone);
    AddLabel(button, std::move(sign), Place::Fill({.bottom = Space::small}), {TextRole::Heading});
    return button;
}

} // namespace

void AttributeCheat::Setup(const AttributeConfig& config)
{
    // Only the address is kept, so the config must outlive the row.
    attributeData = &config;
    Listen(*increaseAmountButton, Change::Add);
    Listen(*decreaseAmountButton, Change::Remove);
}

void AttributeCheat::Listen(EventTriggerButton& button, Change change)
{
    button.OnClickStarted.Subscribe(*this, [this, change] { holdCoroutine.Restart(*this, Hold(change)); });
    button.OnClickFinished.Subscribe(*this, [this, change] {
        holdCoroutine.Stop();
        // A press shorter than 0.15 s has applied nothing yet and counts once here. One of 0.5 s
        // has applied about three changes, near 0.15, 0.30 and 0.45 s, and adds none on release.
        if (!isHeld)
            Apply(change);
    });
}

Routine AttributeCheat::Hold(Change change)
{
    // Without this reset, a tap that follows a hold would do nothing.
    isHeld = false;
    while (true) {
        co_await Seconds(holdTimeStep);
        isHeld = true;
        Apply(change);
    }
}

void AttributeCheat::Apply(Change change)
{
    if (change == Change::Add)
        AttributeSystem::Instance->AddAttribute(*attributeData);
    else
        AttributeSystem::Instance->RemoveAttribute(*attributeData);
    UpdateText();
}

void AttributeCheat::UpdateText()
{
    const int amount = AttributeSystem::Instance->GetAttributeContributorsAmount(*attributeData);
    textField->text = fmt::format("{0} ({1})", attributeData->name, amount);
}

AttributeCheat& AddAttributeCheat(Parent parent, const AttributeConfig& config)
{
    auto& row = AddRectWith<AttributeCheat>(parent, config.name, Place::Top(Sizes::touchTarget));
    row.textField = AddLabel(row, "", Place::Fill(Insets::Sides(Sizes::touchTarget + Space::large)));
    row.decreaseAmountButton = AddStepButton(row, "Remove" + config.name, Anchor::left, "-", Tone::Red);
    row.increaseAmountButton = AddStepButton(row, "Add" + config.name, Anchor::right, "+", Tone::Green);
    // Setup dereferences both buttons, so it must come after they are assigned.
    row.Setup(config);
    return row;
}

} // namespace sawline
