// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: TabControl, the state of a "SysTabControl32" window, and TabProc, its
// window procedure. Used through messages only (CTabCtrl, the program's tab strips).
//
// The strip draws itself through CDC, or asks the parent to draw each tab (TCS_OWNERDRAWFIXED:
// WM_DRAWITEM with ODT_TAB). Tabs are laid out in one row (scrolled so the selected tab shows)
// or, with TCS_MULTILINE, in as many rows as they need; at the top, or at the bottom with
// TCS_BOTTOM. A click or an arrow key asks the parent first (TCN_SELCHANGING, which may refuse),
// then tells it (TCN_SELCHANGE); TCM_SETCURSEL selects without asking, as on Windows. With
// TCS_TOOLTIPS the control owns a tool-tip window with one tool per tab whose text the parent
// gives (TTN_NEEDTEXT/TTN_GETDISPINFO with the tab index as idFrom).
#pragma once

#include "core/CString.h"
#include "ui/controls/ControlHost_p.h"
#include "ui/WinTab.h"

#include <vector>

class CDC;

namespace tarvik::ui
{
class TabControl : public ControlHost
{
public:
    TabControl(WindowWidget* window, const CREATESTRUCT& cs);

    struct Tab
    {
        CString text;
        int image = -1;
        LPARAM lParam = 0;
        DWORD state = 0; // TCIS_
    };

    // ---- Tabs ----
    int Insert(int index, const TCITEM& item);
    bool Delete(int index);
    void DeleteAll();
    bool Get(int index, TCITEM& item) const;
    bool Set(int index, const TCITEM& item);
    int Count() const { return static_cast<int>(m_tabs.size()); }

    // ---- Selection ----
    int Current() const { return m_current; }
    int SetCurrent(int index); // no notifications; returns the previous one, -1 for a bad index
    // As a click does: asks the parent (TCN_SELCHANGING), selects, tells it (TCN_SELCHANGE).
    bool SelectByUser(int index);
    int Focus() const { return m_focus; }
    void SetFocusTab(int index);

    // ---- Layout (client coordinates) ----
    bool ItemRect(int index, RECT& rc);
    int HitTest(TCHITTESTINFO& info);
    void AdjustRect(bool bLarger, RECT& rc);
    int RowCount();
    void Changed();

    void Paint(CDC* pDC);
    LRESULT OnKeyDown(WPARAM vk);
    void OnButtonDown(UINT message, LPARAM lParam);
    void OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
    void OnMouseMove(WPARAM wParam, LPARAM lParam);
    // The tips window of TCS_TOOLTIPS (made with the control), or one the program set.
    HWND toolTips = nullptr;
    void UpdateTools();

    HIMAGELIST images = nullptr;
    SIZE itemSize = {0, 0}; // TCM_SETITEMSIZE; 0: from the text
    SIZE padding = {6, 3};
    int minWidth = -1;
    DWORD exStyle = 0;

protected:
    void FontChanged() override { Changed(); }

private:
    void layout();
    int tabHeight();
    int tabWidth(const Tab& tab);
    void paintTab(CDC* pDC, int index, const RECT& rc);

    std::vector<Tab> m_tabs;
    std::vector<RECT> m_rects; // by tab, from layout()
    int m_rows = 1;
    bool m_dirty = true;
    int m_current = -1;
    int m_focus = -1;
    int m_scroll = 0; // first tab shown in a single row
};

LRESULT CALLBACK TabProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
