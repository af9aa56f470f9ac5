// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CStatic, the static control as MFC offers it (labels, frames, etched lines, icons,
// bitmaps): every member sends the static message (STM_ ...). Used by dialogs, forms and the
// program's label subclasses.
#pragma once

#include "ui/CWnd.h"
#include "ui/WinControls.h"

class CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic();

    // Makes a "Static" child window (SS_ and WS_ styles) of pParentWnd.
    virtual BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID = 0xffff);

    // SS_ICON statics; returns the previous icon.
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
    // SS_BITMAP statics; returns the previous bitmap. The static does not own it.
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
};
