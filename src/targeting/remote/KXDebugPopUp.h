#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

class Text;

// The overlay in which the remote-configuration client shows its traffic in debug mode. It is made on demand.
class KXDebugPopUp : public KeptSingleton<KXDebugPopUp> {
public:
    // Puts an entry on top of the earlier ones.
    void DrawText(std::string_view text, std::string_view mType);
    // Shows the field of text, or hides it again.
    void OpenPopUp();

private:
    void OnCreate() override;

    void Build();

    Ref<SceneObject> debugField;
    Ref<Text> debugText;
};

} // namespace sawline
