#pragma once

#include "engine/assets/Describe.h"
#include "ui/tutorials/hints/ControlHint.h"
#include "ui/tutorials/sequence/TutorialBase.h"

namespace sawline {

class NitroButton;

// Teaches the nitro button, as soon as the player has found some fuel.
class NitroTutorial : public TutorialBase {
public:
    ControlHint hint;
    Ref<NitroButton> nitroButton;

    void Begin() override { StartRoutine(Teach()); }
    void Finish() override { hint.Hide(); }

private:
    Routine Teach();
};
BOOST_DESCRIBE_STRUCT(NitroTutorial, (TutorialBase), (hint, nitroButton))

} // namespace sawline
