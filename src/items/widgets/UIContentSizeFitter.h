#pragma once

#include "engine/canvas/Canvas.h"

namespace sawline {

// Makes a scroll view's content as high as what it holds, once the frame's layouts have settled.
class UIContentSizeFitter : public Component {
public:
    Ref<RectTransform> mainContent;
    Ref<RectTransform> content;
    float bottomSpace = 0;

    virtual void TryFitContents();

protected:
    // Gives the height of what is held.
    virtual float Arrange() { return content->Size().y; }

private:
    void OnEnable() override { TryFitContents(); }
    Routine FitAtEndOfFrame();

    RoutineSlot fitting;
};

// The inventory's: it stacks several contents from the top, and follows the items while its canvas is on.
class UIItemContentSizeFitter : public UIContentSizeFitter {
public:
    std::vector<Ref<RectTransform>> contents;
    Ref<Canvas> contentCanvas;

    void TryFitContents() override;

private:
    void OnFirstFrame() override;
    float Arrange() override;
};

// The merge screen's, which follows the changes of its tab.
class UIMergeContentSizeFitter : public UIContentSizeFitter {
private:
    void OnFirstFrame() override;
};

} // namespace sawline
