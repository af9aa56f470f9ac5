// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: HeaderControl, the state of a "SysHeader32" window, and HeaderProc, its
// window procedure. Used through messages only (CHeaderCtrl, the list view, the program).
//
// The header draws its items itself, left to right in display order (order[position] = item),
// owner-drawn ones through WM_DRAWITEM to the parent. The mouse presses items (HDS_BUTTONS:
// HDN_ITEMCLICK), drags dividers (HDN_BEGINTRACK, HDN_TRACK, HDN_ENDTRACK and the width change as
// HDN_ITEMCHANGING/HDN_ITEMCHANGED) and drags items into another order (HDS_DRAGDROP:
// HDN_BEGINDRAG, HDN_ENDDRAG).
#pragma once

#include "ui/CommCtrl.h"
#include "ui/controls/ControlHost_p.h"

#include <vector>

class CDC;

namespace tarvik::ui
{
class HeaderControl : public ControlHost
{
public:
    explicit HeaderControl(WindowWidget* window);

    struct Item
    {
        int cxy = 0;
        CString text;
        HBITMAP hbm = nullptr;
        int fmt = HDF_LEFT | HDF_STRING;
        LPARAM lParam = 0;
        int image = 0;
    };

    int Count() const { return static_cast<int>(items.size()); }
    bool Valid(int i) const { return i >= 0 && i < Count(); }
    int Height() const;
    int Insert(int index, const HDITEM& hdi);
    bool Delete(int index);
    bool Get(int index, HDITEM& hdi) const;
    // Changes the item; with bNotify the parent may refuse (HDN_ITEMCHANGING) and hears of it.
    bool Set(int index, const HDITEM& hdi, bool bNotify);
    RECT ItemRect(int index) const;
    int PositionOf(int index) const;
    int HitTest(POINT pt, UINT& flags) const;
    // The display position an item dropped at x goes to.
    int DropPosition(int x) const;
    LRESULT Notify(UINT code, int item, int button, HDITEM* pitem);

    void Paint();
    LRESULT OnMouse(UINT message, LPARAM lParam);

    std::vector<Item> items;
    std::vector<int> order; // display position -> item index
    HIMAGELIST images = nullptr;
    int hotDivider = -1; // HDM_SETHOTDIVIDER's mark, -1 none
    int bitmapMargin = 3;

    enum class Mode
    {
        None,
        Pressing, // the button is down on an item
        Tracking, // a divider is dragged
        Dragging, // an item is dragged into another order
    };
    Mode mode = Mode::None;
    int active = -1; // the pressed, tracked or dragged item
    POINT down = {};
    int startWidth = 0;
    int trackWidth = 0;

private:
    void paintItem(CDC* dc, int index, const RECT& rc);
    void buttonDown(POINT pt, int hit, UINT flags);
    void mouseMove(POINT pt);
    void buttonUp(POINT pt, int hit, UINT flags);
    void endMouse();
};

LRESULT CALLBACK HeaderProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
