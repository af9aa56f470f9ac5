// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: facts about the Qt environment that menus and message boxes need — the
// application object, the user-interface thread, and whether anyone can see a window at all.
#pragma once

class QApplication;

namespace tarvik::ui
{
// The running QApplication, made on first use when the program has none yet (tests, tools).
QApplication* EnsureQApplication();
// TRUE on the thread that runs (or, before there is an application, will run) the user interface:
// the thread of the QApplication, or any thread while there is none.
bool IsUserInterfaceThread();
// True on platforms where no user can see or answer a window (offscreen, minimal): a menu or box
// that no test hook answers is then closed at once instead of waiting forever.
bool IsHeadlessPlatform();
} // namespace tarvik::ui
