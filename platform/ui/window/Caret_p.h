// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: Caret, the one text caret of the user-interface thread (CreateCaret,
// ShowCaret, HideCaret, SetCaretPos ...). It is drawn over its window's backing image when the
// window is shown, inverting the pixels below, and blinks; it never touches the backing image,
// so the program's painting needs no care for it. Used by the window functions and the window
// widget's paint.
#pragma once

#include "core/WinTypes.h"

class QPainter;

namespace tarvik::ui
{
class WindowWidget;

class Caret
{
public:
    // A caret of the given size (0: the width of a border, the height of the window's font) for
    // hWnd; hidden until ShowCaret. Replaces the caret there was. hBitmap is accepted and drawn
    // as a solid block.
    static BOOL Create(HWND hWnd, HBITMAP hBitmap, int nWidth, int nHeight);
    static BOOL Destroy();
    // Show and hide nest: the caret is visible after as many ShowCaret as HideCaret (and one for
    // creation). hWnd NULL means the caret's window; another window fails.
    static BOOL Show(HWND hWnd);
    static BOOL Hide(HWND hWnd);
    static BOOL SetPos(int x, int y);
    static BOOL GetPos(POINT* lpPoint);
    static UINT GetBlinkTime();
    static BOOL SetBlinkTime(UINT uMSeconds);
    // The window that owns the caret (NULL when none).
    static HWND Owner();
    // Draws the caret over w's image when w owns it and it is on.
    static void PaintOverlay(WindowWidget* w, QPainter& painter);
};
} // namespace tarvik::ui
