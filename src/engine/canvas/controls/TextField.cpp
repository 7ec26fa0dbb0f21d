/*
 * Takes typed text in every frame while its object stays selected, then rebuilds the label from
 * the text and a blinking caret.
 */
#include "engine/canvas/controls/TextField.h"

#include "engine/canvas/Pointer.h"
#include "engine/platform/Input.h"

namespace sawline {

void TextField::OnFrame()
{
    isEditing = isEditing && Pointer::Selected() == &Object();
    if (isEditing)
        ReadKeys();

    // The caret blinks by turning clear, so that the text keeps its place.
    const bool isCaretLit = Repeat(Time::Now(), 1) < 0.5f;
    label->text = !isEditing ? text : text + (isCaretLit ? "|" : "<color=#00000000>|</color>");
    placeholder->SetActive(text.empty() && !isEditing);
}

void TextField::ReadKeys()
{
    // Input that would exceed the limit is dropped whole, so no character is cut in half.
    if (text.size() + Input::TypedText().size() <= maxBytes)
        text += Input::TypedText();
    if (Input::WasKeyPressed("Backspace")) {
        // UTF-8 continuation bytes look like 10xxxxxx. Skipping them backwards finds the lead
        // byte, so both bytes of an "é" go together.
        const auto lastCharacter =
            std::find_if(text.rbegin(), text.rend(), [](char byte) { return (byte & 0xc0) != 0x80; });
        if (lastCharacter != text.rend())
            text.erase(std::prev(lastCharacter.base()), text.end());
    }
    if (Input::WasKeyPressed("Return"))
        isEditing = false;
}

} // namespace sawline
