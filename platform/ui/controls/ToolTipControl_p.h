// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: ToolTipControl, the state of a "tooltips_class32" window, and ToolTipProc,
// its window procedure. Used through messages only (CToolTipCtrl, the tab control).
//
// The window itself stays hidden: it keeps the tools (areas of other windows with a text) and
// watches the mouse messages relayed to it (TTM_RELAYEVENT). When the mouse rests on a tool for
// the initial delay the text is resolved — asked of the tool's window with TTN_GETDISPINFO for
// callback tools — and shown with the toolkit's tool tip at the mouse; it goes after the
// auto-pop delay, when the mouse leaves the tool or a button is pressed.
#pragma once

#include "core/CString.h"
#include "ui/controls/ControlHost_p.h"
#include "ui/WinToolTip.h"

#include <vector>

namespace tarvik::ui
{
class ToolTipControl : public ControlHost
{
public:
    explicit ToolTipControl(WindowWidget* window);
    ~ToolTipControl() override;

    struct Tool
    {
        TOOLINFO info = {}; // lpszText is not used; the text is below
        CString text;
        bool callback = false;
        UINT_PTR resourceId = 0; // a string of the resources
    };

    bool Add(const TOOLINFO& ti);
    bool Delete(const TOOLINFO& ti);
    Tool* Find(HWND hwnd, UINT_PTR uId);
    bool Update(const TOOLINFO& ti, bool textOnly);
    void Fill(const Tool& tool, TOOLINFO& ti) const;
    int Count() const { return static_cast<int>(m_tools.size()); }
    Tool* At(int index)
    {
        return index >= 0 && index < Count() ? &m_tools[static_cast<size_t>(index)] : nullptr;
    }
    // The tool under a point of a window's client area; nullptr when none.
    Tool* HitTest(HWND hwnd, POINT pt);
    // The text the tool would show now (asks the tool's window for callback texts).
    CString Resolve(Tool& tool);

    void Relay(const MSG& msg);
    void Show();
    void Pop();
    void Activate(bool bActive);
    void OnTimer(UINT_PTR id);
    void SetDelay(WPARAM which, int ms);
    int Delay(WPARAM which) const;

    Tool* Current() { return Find(m_currentHwnd, m_currentId); }
    const CString& Shown() const { return m_shown; }
    int maxWidth = -1;
    COLORREF bkColor = CLR_DEFAULT;
    COLORREF textColor = CLR_DEFAULT;
    RECT margin = {};

private:
    std::vector<Tool> m_tools;
    bool m_active = true;
    HWND m_currentHwnd = nullptr; // the tool the mouse is on (hwnd, uId)
    UINT_PTR m_currentId = 0;
    bool m_hasCurrent = false;
    bool m_suppressed = false; // a button was pressed on the current tool
    CString m_shown;           // the text on screen; empty while no tip shows
    int m_initial = 500;
    int m_autoPop = static_cast<int>(AFX_TOOLTIP_AUTOPOP_TIME);
    int m_reshow = 100;
};

LRESULT CALLBACK ToolTipProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
