#pragma once

#include "engine/canvas/controls/Button.h"

namespace sawline {

enum class StarStage { Empty, Filled };

// One of the rating prompt's five stars. Its `image` is the star.
class Star : public Button {
public:
    void ChangeStarStage(StarStage stage);

private:
    Routine Grow() const;

    RoutineSlot growth;
};

Star& AddStar(Parent parent, std::string name, const Place& place);

} // namespace sawline
