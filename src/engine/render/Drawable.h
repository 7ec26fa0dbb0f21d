#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class DrawList;

// A component that cameras see while it is enabled. Subclasses that override `OnEnable` or `OnDisable` call these too.
class Drawable : public Component {
public:
    static const std::vector<Drawable*>& AllEnabled();

    // Adds what the list's camera should draw. Runs once per camera, and only in frames that are drawn, so it must not
    // change anything that the game can notice.
    virtual void Submit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    size_t slot = 0;
};

} // namespace sawline
