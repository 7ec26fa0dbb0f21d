#pragma once

#include "engine/scene/Scenes.h"

namespace sawline::test {

inline constexpr double frameTime = 1.0 / 60;

// Steps the application, for tests that build their own objects under Scenes::Root().
void RunFrames(int count = 1, double secondsEach = frameTime);
void RunSeconds(double seconds);

// A new object in the scene with one component, whose handlers have run.
template<class T, class... Args>
T& Spawn(Args&&... args)
{
    return Scenes::Root().AddChildWith<T>("Test", std::forward<Args>(args)...);
}

} // namespace sawline::test
