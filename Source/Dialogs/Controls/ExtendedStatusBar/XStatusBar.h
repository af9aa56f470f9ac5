// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: XStatusBar, a status bar that paints every pane itself from its
// XPaneInfo record (colours and text per state, text, number, bitmap or progress kind, scrolling
// and repeating content animated by a 100 ms timer). Mouse messages go on to the owner window.
// The program's status bar derives from it; the browse window uses it with a progress pane.
#pragma once

#include "Dialogs/Controls/ExtendedStatusBar/XPaneInfo.h"

#include "ui/CStatusBar.h"

#include <map>
#include <memory>
#include <vector>

class CProgressCtrl;

class XStatusBar : public CStatusBar
{
    DECLARE_DYNAMIC(XStatusBar)
public:
    // Makes this bar the current status bar of the process.
    XStatusBar();
    ~XStatusBar() override;

    // The bar made last (the default bar of XPaneText and the parent of progress controls).
    static XStatusBar* GetCurrent();

    // Creates the bar at the bottom of pOwner (id AFX_IDW_STATUS_BAR), sets the indicators and
    // gives pane 0 nFirstPaneStyle. On failure shows "Unable to create Statusbar." and returns FALSE.
    BOOL CreateStatusBar(CWnd* pOwner, const UINT* lpIndicators, int nCount, UINT nFirstPaneStyle);
    // The base's indicators, then a default record for every pane.
    virtual BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    // The pane's record; nIndex must be below the number of panes.
    XPaneInfo& GetXPaneInfo(int nIndex);
    CProgressCtrl* GetProgressCtrl(int nIndex);
    // Sets the pane's style keeping its id and width; returns the previous style.
    UINT SetPaneStyle(int nIndex, UINT nStyle);

    // Keeps a copy of the pane's record unless one is kept already.
    void SavePane(int nIndex);
    // Puts a kept copy back (and forgets it); repaints in any case.
    void RestorePane(int nIndex);

    // The record's operations; the setters repaint the bar.
    void SetFgColor(int nIndex, COLORREF crEnabled, COLORREF crDisabled = static_cast<COLORREF>(-1));
    void SetBkColor(int nIndex, COLORREF crEnabled, COLORREF crDisabled = static_cast<COLORREF>(-1));
    void SetText(int nIndex, LPCTSTR lpszEnabled, LPCTSTR lpszDisabled);
    void SetMode(int nIndex, DWORD dwMode);
    DWORD GetMode(int nIndex);
    COLORREF GetFgColor(int nIndex, BOOL bEnabled);
    COLORREF GetBkColor(int nIndex, BOOL bEnabled);

    // Id of the scroll timer while it runs, else 0.
    UINT_PTR GetScrollTimer() const { return m_nTimer; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Draws pane nIndex inside rect; TRUE when the pane scrolls.
    BOOL DrawXPane(CDC* pDC, int nIndex, const CRect& rect);
    void DrawTextPane(CDC* pDC, int nIndex, const CRect& rect);
    void DrawBitmapPane(CDC* pDC, int nIndex, const CRect& rect);
    void DrawSizeGrip(CDC* pDC);

    std::vector<std::unique_ptr<XPaneInfo>> m_paneInfo; // one per pane
    std::map<int, std::unique_ptr<XPaneInfo>> m_savedPanes;
    UINT_PTR m_nTimer = 0;
    CWnd* m_pOwner = nullptr; // receives the mouse messages
    BOOL m_bEnabled = TRUE;   // whether the pane being drawn is enabled
};
