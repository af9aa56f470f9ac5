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

// The desktop's font configuration (fontconfig's configuration files and font caches), which the
// first text a window measures or draws needs, read on a thread of its own while the program
// makes its application object and connects to the display; FinishPreparingFonts waits for it.
// AfxWinMain calls both around AfxWinInit; reading it a second time costs nothing.
void StartPreparingFonts();
void FinishPreparingFonts();

// The platform headers' symbols that dialog templates use (CResourceScript::PreparePlatformSymbols),
// read on a thread of its own beside the same steps: the splash screen's template is the first to
// use them. AfxWinMain calls both around AfxWinInit.
void StartPreparingResourceSymbols();
void FinishPreparingResourceSymbols();

// The desktop's session bus, which the toolkit's accessibility bridge asks for when the first
// window shows, waiting while the bus library connects (or, where the desktop has no bus, tries to
// start one), connected on a thread of its own beside the start instead; the toolkit then finds
// the connection made, or its failure known. The same bus, asked for once. AfxWinMain starts it
// once the application object is made and waits for it when the start is over.
void StartConnectingSessionBus();
void FinishConnectingSessionBus();
} // namespace tarvik::ui
