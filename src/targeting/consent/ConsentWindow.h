#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class Button;
struct ConsentTexts;

// Our own consent window. It links to the terms and the privacy policy, and has no refusal.
class ConsentWindow : public Component {
public:
    Ref<Button> termsButton;
    Ref<Button> privacyButton;
    Ref<Button> acceptButton;

    bool IsAccepted() const { return isAccepted; }

private:
    void OnCreate() override;

    bool isAccepted = false;
};

ConsentWindow& BuildConsentWindow(SceneObject& parent, const ConsentTexts& texts);

} // namespace sawline
