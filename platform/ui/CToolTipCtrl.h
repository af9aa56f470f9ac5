// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CToolTipCtrl, the tool-tip control as MFC offers it: every member sends the tip
// message (TTM_ ...) to the window. A tool is a window with an id (or a window on its own, id 0),
// an area of it and a text, a string id or LPSTR_TEXTCALLBACK (the window is asked with
// TTN_NEEDTEXT). The owner relays its mouse messages (RelayEvent) from PreTranslateMessage.
#pragma once

#include "core/CString.h"
#include "ui/CWnd.h"
#include "ui/WinToolTip.h"

class CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    CToolTipCtrl();

    // Makes the tip window, owned by pParentWnd (TTS_ styles).
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);

    // ---- Tools ----
    // nIDTool 0: the tool is pWnd itself (its client area); otherwise an area of pWnd
    // (lpRectTool, or its client rectangle).
    BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = nullptr,
                 UINT_PTR nIDTool = 0);
    BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
    // The tool's text as it would show (callback texts asked of the window).
    void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    BOOL GetToolInfo(TOOLINFO& ToolInfo, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
    void SetToolInfo(LPTOOLINFO lpToolInfo);
    int GetToolCount() const;
    BOOL HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const;

    // ---- Showing ----
    void Activate(BOOL bActivate);
    void RelayEvent(LPMSG lpMsg);
    // TTDT_AUTOMATIC with one value, or one of TTDT_INITIAL/AUTOPOP/RESHOW (ms; -1: default).
    void SetDelayTime(UINT nDelay);
    void SetDelayTime(DWORD dwDuration, int iTime);
    int GetDelayTime(DWORD dwDuration) const;
    int SetMaxTipWidth(int iWidth);
    int GetMaxTipWidth() const;
    void SetTipBkColor(COLORREF clr);
    void SetTipTextColor(COLORREF clr);
    COLORREF GetTipBkColor() const;
    COLORREF GetTipTextColor() const;
    void Pop();
    void Popup();
    void Update();

protected:
    void FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const;
};
