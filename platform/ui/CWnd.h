// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CWnd, the base of every window class of the program (frames, views, dialogs,
// controls, bars, the grid, the editor). It owns the link between a C++ object and a window
// (HWND), creates and destroys windows, routes messages (WindowProc -> OnWndMsg -> message map
// -> DefWindowProc) and offers the window functions as members.
//
// Threads: windows live on the user-interface thread. Every member that touches the window may
// be called from any thread; off the user-interface thread the call is carried there and waits
// for its result (see ui/WindowFunctions.h). Handlers always run on the user-interface thread.
//
// Life: Create/CreateEx attach this object to a new window (WM_NCCREATE, WM_CREATE, WM_SIZE,
// WM_MOVE are sent during creation); DestroyWindow sends WM_DESTROY and WM_NCDESTROY, after which
// OnNcDestroy detaches the object and calls PostNcDestroy (where frames and views delete
// themselves). Deleting a CWnd whose window still exists destroys the window.
#pragma once

#include "core/CCmdTarget.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/CString.h"
#include "ui/WindowFunctions.h"

#include <typeinfo>

class CDC;
class CFont;
class CMenu;
class CRgn;
class CScrollBar;
class CDataExchange;
class CFrameWnd;

// The layout record WM_SIZEPARENT carries to each control bar (RepositionBars): a bar takes its
// share off rect and moves itself there (or only reports with hDWP null in a query).
struct AFX_SIZEPARENTPARAMS
{
    void* hDWP;     // non-null: the bars move themselves; null: a layout query
    RECT rect;      // what is left of the parent's client area
    SIZE sizeTotal; // the size the bars have taken together
    BOOL bStretch;  // bars stretch to the full width or height
};

namespace tarvik::ui
{
class WindowWidget;
}

// m_nFlags bits.
#define WF_TOOLTIPS 0x0001      // window is enabled for tool tips
#define WF_TEMPHIDE 0x0002      // window is temporarily hidden
#define WF_STAYDISABLED 0x0004  // window should stay disabled
#define WF_MODALLOOP 0x0008     // RunModalLoop is running
#define WF_CONTINUEMODAL 0x0010 // the modal loop goes on until EndModalLoop
#define WF_OLECTLCONTAINER 0x0100
#define WF_TRACKINGTOOLTIPS 0x0400

// RunModalLoop flags.
#define MLF_NOIDLEMSG 0x0001  // no WM_ENTERIDLE to the owner
#define MLF_NOKICKIDLE 0x0002 // no WM_KICKIDLE to the window
#define MLF_SHOWONIDLE 0x0004 // show the window when the loop first goes idle

class CWnd : public CCmdTarget
{
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    explicit CWnd(HWND hWnd); // a temporary object for a window made elsewhere (FromHandle)
    // Destroys the window when it still exists.
    ~CWnd() override;

    HWND m_hWnd = nullptr;
    UINT m_nFlags = 0;            // WF_ flags
    WNDPROC m_pfnSuper = nullptr; // the window procedure this object's DefWindowProc calls
    HWND m_hWndOwner = nullptr;   // SetOwner; GetOwner falls back to the parent

    // The insert-after windows of SetWindowPos (&wndTop ...).
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // The window's handle. A member call through a null pointer is undefined behaviour even though
    // these read nothing then: code whose pointer may be null uses GetSafeHwnd(pWnd) below.
    operator HWND() const;
    HWND GetSafeHwnd() const;
    // The handle of pWnd, NULL when pWnd is null.
    static HWND PASCAL GetSafeHwnd(const CWnd* pWnd) { return pWnd ? pWnd->m_hWnd : nullptr; }
    BOOL operator==(const CWnd& wnd) const { return m_hWnd == wnd.m_hWnd; }
    BOOL operator!=(const CWnd& wnd) const { return m_hWnd != wnd.m_hWnd; }

    // ---- Handles ----
    // The permanent CWnd of a window, or a temporary object that lives until the application's
    // idle time (or DeleteTempMap): for a standard control one of its MFC class (a "Button" is a
    // CButton, a "SysListView32" a CListCtrl ...), else a CWnd. So GetDlgItem, GetFocus ... hand
    // out a control as its real class. nullptr for NULL or a handle that is not a window.
    static CWnd* PASCAL FromHandle(HWND hWnd);
    // The permanent CWnd of a window; nullptr when it has none.
    static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
    // The window as an object of class T, one of the control classes whose members only send
    // messages (CEdit, CHeaderCtrl, CToolTipCtrl ...): its permanent object when that is a T, else
    // a temporary T that lives as FromHandle's do. Never an object of another class seen as a T.
    // nullptr for NULL or a handle that is not a window.
    template <class T> static T* PASCAL FromHandleAs(HWND hWnd)
    {
        if (!hWnd)
            return nullptr;
        if (T* typed = dynamic_cast<T*>(FromHandlePermanent(hWnd)))
            return typed;
        return static_cast<T*>(
            fromHandleTemporary(hWnd, typeid(T), [] { return static_cast<CWnd*>(new T); }));
    }
    static void PASCAL DeleteTempMap();
    // Makes this object the window's permanent CWnd; FALSE when the window has one already.
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Attach, and route the window's messages through this object (its old window procedure
    // becomes m_pfnSuper). Calls PreSubclassWindow first.
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // ---- Creation ----
    // lpszClassName: a registered class (AfxRegisterWndClass, RegisterClass, or MFC's
    // pre-registered ones, the standard controls among them); NULL is "AfxWnd".
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                          LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    virtual BOOL DestroyWindow();
    // Called before the window is made; may change the CREATESTRUCT. FALSE cancels creation.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called when a window is attached by creation or subclassing, before its first message.
    virtual void PreSubclassWindow();
    // Called after the last message (WM_NCDESTROY); frames and views delete themselves here.
    virtual void PostNcDestroy();
    // Adds the non-client area to a client rectangle.
    enum AdjustType
    {
        adjustBorder = 0,
        adjustOutside = 1
    };
    virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder);

    // ---- Messages ----
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Sends to every child (bDeep: and their children), bOnlyPerm: only windows with a
    // permanent CWnd.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The message being handled on this thread (inside a handler).
    static const MSG* PASCAL GetCurrentMessage();
    // The default processing of the message being handled.
    LRESULT Default();
    // Offers pMsg to PreTranslateMessage of pMsg->hwnd's permanent CWnd and its parents up to
    // hWndStop; TRUE when one of them took it.
    static BOOL PASCAL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND, WM_NOTIFY and the message map; TRUE with *pResult when handled.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A command (menu, accelerator: checked against the update handlers first, a disabled
    // command is dropped) or a control notification (offered to the control first, reflected).
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification from this window to its parent, offered back to this window first.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Reflects the current message to the control hWndChild; TRUE when it took it.
    static BOOL PASCAL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);
    virtual BOOL IsFrameWnd() const;
    virtual CScrollBar* GetScrollBarCtrl(int nBar) const;
    virtual void DoDataExchange(CDataExchange* pDX);
    // Moves data between the controls and the members through DoDataExchange: FALSE fills the
    // controls, TRUE reads and checks them. FALSE when a check failed (the user has been told and
    // the focus is on the control). The window's control notifications are not handled meanwhile.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // ---- Dialog items (CWndDialogItems.cpp; see ui/WinDialog.h) ----
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    // The id of the checked button from nIDFirstButton to nIDLastButton; 0 when none is.
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    // The dialog keyboard for this window (see ::IsDialogMessage).
    BOOL IsDialogMessage(LPMSG lpMsg);

    // ---- Menus and message boxes (CWndMenus.cpp) ----
    // The window's menu bar (top-level windows; see ::SetMenu). pMenu may be null. The CMenu may
    // be temporary: the window keeps the handle, not the object.
    BOOL SetMenu(CMenu* pMenu);
    CMenu* GetMenu() const;
    void DrawMenuBar();
    // A message box owned by this window (see ::MessageBox); a null caption is the program's
    // message-box title, as for AfxMessageBox.
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

    // ---- Frames and layout (CWndFrames.cpp) ----
    // The nearest frame window above this one; nullptr when there is none. For a view in an
    // MDI child this is the child frame.
    CFrameWnd* GetParentFrame() const;
    // The outermost frame above (or at) this window: the main frame for views in MDI children.
    CFrameWnd* GetTopLevelFrame() const;
    enum RepositionFlags
    {
        reposDefault = 0,
        reposQuery = 1,
        reposExtra = 2,
        reposNoPosLeftOver = 0x8000
    };
    // Lays out the child control bars with ids nIDFirst..nIDLast (WM_SIZEPARENT to each, in
    // child order) and gives the rest of the client area to the child nIDLeftOver. reposQuery:
    // only computes, the rest goes to *lpRectParam; reposExtra: lpRectParam is a border the
    // left-over child keeps free. lpRectClient: the area to lay out (the client area when null).
    void RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag = reposDefault,
                        LPRECT lpRectParam = nullptr, LPCRECT lpRectClient = nullptr, BOOL bStretch = TRUE);

    // ---- Modal loop ----
    // Runs a message loop until EndModalLoop; returns its result. The loop always runs on the
    // user-interface thread. A test may take over through AfxSetModalLoopHook.
    virtual int RunModalLoop(DWORD dwFlags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int nResult);

    // ---- State ----
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Removes and adds style bits; nFlags (SWP_ flags) makes the frame redrawn. TRUE when changed.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    static BOOL PASCAL ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
    static BOOL PASCAL ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    void SetWindowText(LPCTSTR lpszString);
    int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    void DragAcceptFiles(BOOL bAccept = TRUE);

    // ---- Relations ----
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetTopLevelParent() const;
    CWnd* GetTopLevelOwner() const;
    CWnd* GetParentOwner() const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
    CWnd* GetTopWindow() const;
    BOOL IsChild(const CWnd* pWnd) const;
    CWnd* GetDlgItem(int nID) const;
    void GetDlgItem(int nID, HWND* phWnd) const;
    // The first descendant with that id (depth first); bOnlyPerm: only windows with a CWnd.
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    CWnd* ChildWindowFromPoint(POINT point) const;
    CWnd* ChildWindowFromPoint(POINT point, UINT nFlags) const;
    static CWnd* PASCAL WindowFromPoint(POINT point);
    static CWnd* PASCAL GetDesktopWindow();
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;

    // ---- Focus, activation, capture ----
    CWnd* SetFocus();
    static CWnd* PASCAL GetFocus();
    CWnd* SetActiveWindow();
    static CWnd* PASCAL GetActiveWindow();
    BOOL SetForegroundWindow();
    static CWnd* PASCAL GetForegroundWindow();
    void BringWindowToTop();
    BOOL FlashWindow(BOOL bInvert);
    CWnd* SetCapture();
    static CWnd* PASCAL GetCapture();

    // ---- Geometry ----
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    // Centres the window over its owner (or pAlternateOwner, or the screen).
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // ---- Painting ----
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void ValidateRgn(CRgn* pRgn);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, CRgn* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);
    int GetUpdateRgn(CRgn* pRgn, BOOL bErase = FALSE);
    // FALSE stops painting (invalidations are kept); TRUE lets it go on.
    void SetRedraw(BOOL bRedraw = TRUE);
    BOOL LockWindowUpdate();
    void UnlockWindowUpdate();
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr, LPCRECT lpClipRect = nullptr);
    int ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, CRgn* prgnUpdate,
                       LPRECT lpRectUpdate, UINT flags);
    // A DC for the client area (GetDC) or whole window (GetWindowDC) outside a paint message;
    // it draws into the backing image, which the next paint shows. Give it back with ReleaseDC.
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);
    // For WM_PAINT handlers (CPaintDC does this): the DC clipped to the update region, which
    // BeginPaint validates.
    CDC* BeginPaint(LPPAINTSTRUCT lpPaint);
    void EndPaint(LPPAINTSTRUCT lpPaint);

    // ---- Timers ----
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse,
                      void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD));
    BOOL KillTimer(UINT_PTR nIDEvent);

    // ---- Scroll bars ----
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    void EnableScrollBarCtrl(int nBar, BOOL bEnable = TRUE);
    BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH);
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    int GetScrollLimit(int nBar);

protected:
    // Points alias, a control-class object held by this object, at this window and returns it.
    // The getters of windows that are a control themselves (a list view is its list control, a
    // toolbar its toolbar control) return such an alias: it lives as long as this object, only
    // sends messages, and never destroys the window.
    template <class T> T& ControlAlias(T& alias) const
    {
        bindAlias(alias);
        return alias;
    }

    // The width (or height) CreateEx gets for the edges lo and hi of a creation rectangle: CW_USEDEFAULT
    // when lo is (CFrameWnd::rectDefault: the desktop chooses), else hi - lo kept within an int.
    static int PASCAL createExtent(LONG lo, LONG hi);

    // ---- Handlers with MFC's signatures; each does the default processing ----
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnNcDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSizing(UINT nSide, LPRECT lpRect);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnMoving(UINT nSide, LPRECT lpRect);
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnClose();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnDeadChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSysDeadChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg UINT OnGetDlgCode();
    afx_msg UINT OnNcHitTest(CPoint point);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonUp(UINT nHitTest, CPoint point);
    afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    afx_msg void OnNcRButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnNcRButtonUp(UINT nHitTest, CPoint point);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnSysColorChange();
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    afx_msg void OnDropFiles(HDROP hDropInfo);
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg void OnInitMenu(CMenu* pMenu);
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnCancelMode();
    afx_msg void OnChildActivate();
    afx_msg void OnParentNotify(UINT message, LPARAM lParam);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg BOOL OnQueryEndSession();
    afx_msg void OnEndSession(BOOL bEnding);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    afx_msg int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    afx_msg void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);

    DECLARE_MESSAGE_MAP()

private:
    friend class tarvik::ui::WindowWidget;
    friend LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    BOOL attachTo(HWND hWnd, bool bSubclass);
    void bindAlias(CWnd& alias) const;
    static CWnd* PASCAL fromHandleTemporary(HWND hWnd, const std::type_info& type, CWnd* (*make)());

    tarvik::ui::WindowWidget* d = nullptr; // the window's widget while attached
    bool m_bTemporary = false;             // made by FromHandle for a window without a CWnd
    int m_nModalResult = -1;
};

// The window procedure of windows with a CWnd attached: finds the CWnd and calls AfxCallWndProc.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// Calls pWnd->WindowProc with the message recorded as the current message (GetCurrentMessage,
// Default); an exception a handler throws is reported and stops there.
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

// Registers (once per distinct set of values) and returns a window class name for CreateEx.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);
// Registers a window class; FALSE when the name is taken by a different class.
BOOL AfxRegisterClass(WNDCLASS* lpWndClass);
// Registers the class lpszClassName of the program's own windows that paint themselves: the
// default window procedure, nClassStyle, the arrow cursor and the background hbrBackground (a brush,
// or a COLOR_ index plus one). TRUE when it is registered now or was before with the default
// procedure; FALSE when the name is taken by a different class.
BOOL AfxRegisterNamedWndClass(LPCTSTR lpszClassName, UINT nClassStyle, HBRUSH hbrBackground);

#include "ui/WindowMessageMacros.h"
