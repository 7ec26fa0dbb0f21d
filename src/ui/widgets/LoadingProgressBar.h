#pragma once

#include "engine/canvas/UIImage.h"

namespace sawline {

// Shows how far the change of scene has come.
class LoadingProgressBar : public Component {
public:
    Ref<UIImage> fillImage;

    void SetFillAmount(float amount);

private:
    void OnFirstFrame() override;
};

} // namespace sawline
