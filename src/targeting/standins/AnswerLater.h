#pragma once

#include <functional>

namespace sawline {

// Runs the answer on the next frame, as an SDK's callback never comes inside the call that asks for it.
void AnswerLater(std::function<void()> answer);

} // namespace sawline
