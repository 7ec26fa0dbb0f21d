#pragma once

namespace sawline {

class Window;

// Starts the application and runs it in real time, at its target frame rate, until it is asked to quit; then closes it.
void RunInWindow(Window& window);

} // namespace sawline
