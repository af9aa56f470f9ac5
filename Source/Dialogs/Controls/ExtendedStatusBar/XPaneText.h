// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: XPaneText, a scope object that shows a text in a pane of an
// XStatusBar for as long as it lives and then gives the pane back its earlier look.
// Used by the program's status bar for its highlighted messages.
#pragma once

#include "core/WinTypes.h"

class XStatusBar;

class XPaneText
{
public:
    // Saves the pane, then shows lpszText statically (text kind, the old format flags) in the
    // pane's present enabled colours for both states. pBar null: the current status bar.
    XPaneText(LPCTSTR lpszText, int nPane, XStatusBar* pBar = nullptr);
    // Restores the pane saved by the constructor.
    ~XPaneText();

    XPaneText(const XPaneText&) = delete;
    XPaneText& operator=(const XPaneText&) = delete;

private:
    XStatusBar* m_pBar;
    int m_nPane;
};
