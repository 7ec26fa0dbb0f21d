#pragma once

#include "engine/scene/Component.h"

namespace sawline {

namespace Utilities::UI {

// A plain panel that shows and hides one object. The game's screens use the one in ui/panels.
class UIPanel : public Component {
public:
    Ref<SceneObject> Content;

    bool IsShowing() const { return Content && Content->IsActiveInHierarchy(); }

    virtual void TryShow()
    {
        if (!IsShowing())
            Show();
    }
    virtual void TryHide()
    {
        if (IsShowing())
            Hide();
    }
    virtual void Show() { Content->SetActive(true); }
    virtual void Hide() { Content->SetActive(false); }
};

} // namespace Utilities::UI

} // namespace sawline
