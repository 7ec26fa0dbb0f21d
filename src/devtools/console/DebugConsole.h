#pragma once

#include "engine/platform/Log.h"
#include "engine/scene/Singleton.h"

#include <deque>

namespace sawline {

class Text;

// The latest lines of the log, on the device. A small button on the edge of the screen shows and hides them.
class DebugConsole : public KeptSingleton<DebugConsole> {
public:
    Ref<SceneObject> window;
    Ref<Text> textField;

    void Toggle();
    void Clear();

private:
    void OnCreate() override;

    void Append(LogLevel level, std::string_view line);
    void Refresh();

    std::deque<std::string> lines;
};

void BuildDebugConsole(SceneObject& system);

} // namespace sawline
