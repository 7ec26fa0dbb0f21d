/*
 * Shows a few words on a card that is measured afresh for each new text. The card is built once,
 * hidden and with an empty label; showing it then sets the words, the size and the animation in
 * turn.
 */
#include "ui/tutorials/hints/TutorialPrompt.h"

#include "core/animation/AnimationService.h"
#include "ui/kit/Kit.h"
#include "ui/tutorials/TutorialsConfig.h"

namespace sawline {

namespace {

constexpr Insets rim{.left = Space::large, .right = Space::large, .top = Space::medium, .bottom = Space::large};

} // namespace

void TutorialPrompt::Show(const std::string& text)
{
    // Callers may ask for the same words every frame; without this return the pop-up animation
    // would start again each time.
    if (IsShown() && promptText->text == text)
        return;
    promptText->text = text;
    // The label fills the card less the rim, so the rim is added back to the size of the text,
    // with a little room to spare.
    GetRect().SetSize(promptText->PreferredSize(text) + rim.Size() + Space::small);
    Object().SetActive(true);
    AnimationService::Instance->PlayAnimation(appearance, GetTransform(),
                                              Config<TutorialsConfig>().promptTextAnimation);
}

TutorialPrompt& AddTutorialPrompt(Parent parent, const Place& place)
{
    auto& prompt = AddRectWith<TutorialPrompt>(parent, "Prompt", place);
    AddShape(prompt, Shape::Card, Tone::Cream);
    prompt.promptText = AddLabel(prompt, "", Place::Fill(rim), {.role = TextRole::Heading, .finish = TextFinish::Ink});
    prompt.Hide();
    return prompt;
}

} // namespace sawline
