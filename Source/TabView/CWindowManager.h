// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls and window tabs: CWindowManager takes over the main frame's MDI client window,
// creates the window-tab bar and keeps it in step with the child windows that are created and
// destroyed, maximizes a new child when the last one was closed maximized, answers the window
// commands (file tabs, next and previous window, Close All, Save All, Destroy windows, the
// "Windows" dialog) and paints the empty client area in the desktop colour with the tinted logo
// (bitmap 464) in its bottom right corner. The main frame owns one and offers it every command first.
#pragma once

#include "core/CRect.h"
#include "core/CSize.h"
#include "ui/CWnd.h"

#include <memory>

class CMDIFrameWnd;
class CViewManager;
class CCmdUI;
class CDC;
class CImageList;

class CWindowManager : public CWnd
{
public:
    enum : UINT
    {
        kIdFileTabs = 295,
        kIdNextWindow = 297,
        kIdPreviousWindow = 298,
        kIdCloseAll = 299,
        kIdSaveAll = 300,
        kIdWindowList = 301,
        kIdDestroyAll = 313,
        kIdLogo = 464,
    };
    static constexpr int kDefaultAlphaBlending = 60;

    // Reads the desktop colour and the "AlphaBlending" setting (missing or empty: 60; a value
    // outside 0..100 is clamped into it).
    CWindowManager();
    ~CWindowManager() override;

    // Subclasses pFrame's MDI client (the frame must have made it), creates the window-tab bar
    // pBar with id nBarID and remembers both. FALSE when either step fails.
    BOOL Attach(CMDIFrameWnd* pFrame, CViewManager* pBar, UINT nBarID);
    // Shows the tab bar when it is hidden and hides it when it is shown.
    void ToggleTabBar();

    // The logo's strength in percent; SetAlphaBlending ignores a value outside 0..100.
    void SetAlphaBlending(int nPercent);
    int GetAlphaBlending() const { return m_nAlphaBlending; }
    // Draws the logo with its bottom right corner at (anchor.left, anchor.bottom). With pDC the
    // anchor is remembered; without one the logo goes to the window at the remembered anchor.
    void DrawLogo(CDC* pDC, CRect rectAnchor);
    // The remembered child state: TRUE when the last child window was maximized as it closed.
    BOOL IsChildMaximized() const { return m_bChildMaximized; }

    // The logo's colour for a desktop colour and a percentage, the logo's strength (100: black,
    // 0: not to be seen): each channel times 100 less the percentage, divided by 100.
    static COLORREF TintColour(COLORREF crDesktop, int nPercent);
    // The percentage a stored "AlphaBlending" text gives: 60 when empty, else its decimal value
    // clamped to 0..100.
    static int ParseAlphaBlending(const CString& strValue);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnFileTabs();
    afx_msg void OnUpdateFileTabs(CCmdUI* pCmdUI);
    afx_msg void OnNextWindow();
    afx_msg void OnPreviousWindow();
    afx_msg void OnCloseAll();
    afx_msg void OnSaveAll();
    afx_msg void OnWindowList();
    afx_msg void OnDestroyAll();
    afx_msg void OnUpdateWindowCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The window of a child that stands for it in the tab bar: its first pane (a view or the
    // splitter of its views), else the child itself.
    static CWnd* TabWindowOf(HWND hChild);
    // The logo tinted for the current desktop colour and strength, made once and kept while
    // neither changes nor the resources are switched (every erase of the client area draws it);
    // null when the logo would not be seen or cannot be made.
    CImageList* TintedLogo();
    // One scan of Close All: closes the active window at the first modified document. Returns 1
    // after a close (scan again), 0 when the scan closed nothing, -1 when the command ends.
    int CloseAllScan();

    CMDIFrameWnd* m_pFrame = nullptr;
    CViewManager* m_pBar = nullptr;
    BOOL m_bChildMaximized = FALSE;
    CSize m_sizeLast; // client size of the last WM_SIZE
    int m_nAlphaBlending = kDefaultAlphaBlending;
    COLORREF m_crDesktop = 0;            // the background colour, read at construction
    CRect m_rectLogoAnchor;              // anchor of the last DrawLogo with a DC
    std::unique_ptr<CImageList> m_pLogo; // TintedLogo's image, for m_crLogoTint and m_nLogoResources
    COLORREF m_crLogoTint = 0;
    unsigned m_nLogoResources = 0; // AfxStringTableVersion when m_pLogo was made
    CSize m_sizeLogo;
};
