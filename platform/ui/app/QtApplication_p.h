// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: the one Qt application object. Fonts, text measuring, cursors and the
// standard icons need it; programs create it in their application class, and code that paints
// before that (tests, tools) gets one made on first use.
#pragma once

class QApplication;

namespace tarvik::ui
{
// Returns the running QApplication, creating one when there is none yet. The one made here
// lives until the process ends (it is never deleted, so no static destructor races with Qt's own
// clean-up). Must first be called on the thread that will be the user-interface thread; the
// application class must take over an existing instance instead of making a second one.
QApplication* EnsureApplication();
} // namespace tarvik::ui
