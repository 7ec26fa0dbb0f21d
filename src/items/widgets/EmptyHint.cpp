/*
 * Adds a label and a small component that checks the list every frame and switches the label to
 * match.
 */
#include "items/widgets/EmptyHint.h"

#include "ui/kit/Kit.h"

namespace sawline {

namespace {

class EmptyHint : public Component {
public:
    Ref<SceneObject> list;
    Ref<SceneObject> label;

private:
    void OnLateFrame() override
    {
        // Also true for a list without children.
        label->SetActive(std::ranges::none_of(list->Children(), &SceneObject::IsActiveSelf));
    }
};

} // namespace

void AddEmptyHint(Parent parent, SceneObject& list, std::string text)
{
    Text& label = AddLabel(parent, std::move(text), Place::Fill(Insets::All(Space::large)),
                           {TextRole::Paragraph, Anchor::center, TextFinish::Flat});
    label.color.a = 0.55f;
    // Sits on the parent, so that switching the label off cannot stop the check that brings it
    // back.
    auto& hint = parent.object.Add<EmptyHint>();
    hint.list = list;
    hint.label = label.Object();
}

} // namespace sawline
