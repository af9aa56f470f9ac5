// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: facts about the Qt environment that menus and message boxes need — the
// user-interface thread, and whether anyone can see a window at all. The application object
// itself comes from QtApplication_p.h.
#pragma once

namespace tarvik::ui
{
// TRUE on the thread that runs (or, before there is an application, will run) the user interface:
// the thread of the QApplication, or any thread while there is none.
bool IsUserInterfaceThread();
// True on platforms where no user can see or answer a window (offscreen, minimal): a menu or box
// that no test hook answers is then closed at once instead of waiting forever.
bool IsHeadlessPlatform();
} // namespace tarvik::ui
