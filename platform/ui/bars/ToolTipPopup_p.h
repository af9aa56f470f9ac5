// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: ToolTipPopup, the one tip window the control bars show for the button
// under the mouse (CToolBar with CBRS_TOOLTIPS). User-interface thread only.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

namespace tarvik::ui
{
class ToolTipPopup
{
public:
    // Shows text near screen point pt for the window hWnd (replacing any tip shown).
    static void Show(HWND hWnd, const CString& text, POINT pt);
    static void Hide();
    // The text of the tip on screen; empty when none is shown (tests).
    static CString CurrentText();
};
} // namespace tarvik::ui
