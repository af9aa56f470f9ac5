// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: XPaneInfo, the look of one pane of an XStatusBar (colours and texts
// for the enabled and the disabled state, font, mode word, scroll offsets, progress control).
// Used by XStatusBar, XPaneText and the program's status bar.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "ui/WinGdi.h"

class CProgressCtrl;

// Mode word of a pane: the low 20 bits are DrawText format flags (text, and bitmap placement);
// one kind bit of 0xF00000; scroll, repeat, stretch and smooth flags above.
#define PaneModeText 0x100000
#define PaneModeNumber 0x200000
#define PaneModeBitmap 0x400000
#define PaneModeProgress 0x800000
#define PaneModeHScroll 0x1000000
#define PaneModeVScroll 0x2000000
#define PaneModeRepeat 0x10000000
#define PaneModeStretch 0x20000000
#define PaneModeSmooth 0x40000000
#define PaneModeFormatMask 0xFFFFF
#define PaneModeKindMask 0xF00000
#define PaneModeScrollMask 0xF000000

class XPaneInfo : public CObject
{
    DECLARE_DYNAMIC(XPaneInfo)
public:
    // Menu colours, enabled text in the menu text colour, disabled text half as bright as the
    // menu; text kind; the ANSI variable font; no progress control.
    XPaneInfo();
    // Copies colours, texts, font, mode and offsets; the progress control is never copied (the
    // target's own is deleted and it ends up with none).
    XPaneInfo(const XPaneInfo& other);
    XPaneInfo& operator=(const XPaneInfo& other);
    ~XPaneInfo() override;

    // Disabled colour -1: the menu colour with each byte halved.
    void SetFgColor(COLORREF crEnabled, COLORREF crDisabled = static_cast<COLORREF>(-1));
    // Disabled colour -1: the menu colour.
    void SetBkColor(COLORREF crEnabled, COLORREF crDisabled = static_cast<COLORREF>(-1));
    void SetText(LPCTSTR lpszEnabled, LPCTSTR lpszDisabled);
    // Stores the mode. The progress kind makes a progress control on the current status bar (once);
    // any other kind destroys an existing one.
    void SetMode(DWORD dwMode);

    DWORD GetMode() const { return m_dwMode; }
    COLORREF GetFgColor(BOOL bEnabled) const { return m_crFg[bEnabled ? 1 : 0]; }
    COLORREF GetBkColor(BOOL bEnabled) const { return m_crBk[bEnabled ? 1 : 0]; }
    CString GetText(BOOL bEnabled) const { return m_strText[bEnabled ? 1 : 0]; }
    CProgressCtrl* GetProgressCtrl() const { return m_pProgress; }
    const LOGFONT& GetLogFont() const { return m_logFont; }

    int m_nHOffset = 0; // horizontal scroll position in pixels
    int m_nVOffset = 0; // vertical scroll position in pixels

private:
    void CopyFrom(const XPaneInfo& other);
    void DeleteProgressCtrl();

    COLORREF m_crFg[2];                   // index 0 disabled, 1 enabled
    COLORREF m_crBk[2];                   // index 0 disabled, 1 enabled
    CString m_strText[2];                 // index 0 disabled, 1 enabled; a bitmap name in the bitmap kind
    CProgressCtrl* m_pProgress = nullptr; // owned; only in the progress kind
    LOGFONT m_logFont{};
    DWORD m_dwMode = PaneModeText;
};
