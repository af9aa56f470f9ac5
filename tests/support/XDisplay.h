// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support: an X server of the test program's own (Xvfb), for behaviour that needs real X
// events (pointer enter and leave, stacking, the keyboard focus), and the pointer and keys moved
// through the X test extension (xdotool), as a user moves them. Used by the *_x_tests programs.
#pragma once

#include <string>

namespace tarvik::test
{
// Starts, once per process, an Xvfb of this process on a display number that Xvfb picks itself
// (-displayfd, so test runs side by side never share one) and points the toolkit at it (DISPLAY,
// QT_QPA_PLATFORM=xcb). The server ends with the process. Call it before the first window is
// made. FALSE, with the reason in error, when Xvfb cannot start or the toolkit already runs on
// another platform.
bool UseOwnXServer(std::string& error);

// Moves the pointer to the screen point and waits until the program sees it there.
bool MovePointer(int x, int y);
// Presses and releases a mouse button (1 left, 3 right) where the pointer is.
bool ClickPointer(int button = 1);
// Presses and releases a key given by its X name ("Escape", "Return", "ctrl+m").
bool PressXKey(const char* keys);
// The title of the top-level window the X server shows at the screen point (the topmost one
// there), and of the window that has the keyboard; empty when there is none.
std::string XWindowTitleAt(int x, int y);
// The centre of the shown top-level window of that title, as the server places it; FALSE when
// there is none.
bool XWindowCentre(const std::string& title, int& x, int& y);
std::string XFocusWindowTitle();
} // namespace tarvik::test
