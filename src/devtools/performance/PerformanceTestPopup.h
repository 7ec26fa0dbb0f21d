#pragma once

#include "engine/canvas/text/Text.h"

namespace sawline::PerformanceTest {

// Asks the person holding the device to do something, with one button. It survives scene changes.
class PerformanceTestPopup : public Component {
public:
    Ref<SceneObject> content;
    Ref<Text> descriptionField;
    Ref<Text> buttonTextField;

    void Show() { content->SetActive(true); }
    void Hide() { content->SetActive(false); }
    void SetDescriptionText(std::string text) { descriptionField->text = std::move(text); }
    void SetButtonText(std::string text) { buttonTextField->text = std::move(text); }

    Event<> OnClicked;

private:
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

// It starts hidden.
PerformanceTestPopup& BuildPerformanceTestPopup(SceneObject& parent);

} // namespace sawline::PerformanceTest
