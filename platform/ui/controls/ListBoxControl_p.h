// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, private: ListBoxControl, the state of a "ListBox" window (and of "ComboLBox", the
// list of a combo box), and ListBoxProc, its window procedure. Used through messages only
// (CListBox, CDragListBox, the combo box, dialogs, the program).
//
// The list box draws itself: WM_PAINT paints the visible items into the window (owner-drawn ones
// through WM_DRAWITEM to the owner), the window's own vertical scroll bar scrolls by items, and
// mouse and keys arrive as the window's messages. The owner of the items is the parent window,
// or for the list of a combo box the combo box's parent (CtlType ODT_COMBOBOX, the combo's id and
// handle), so that owner-drawing and reflection reach the CComboBox.
// Texts are UTF-8; lengths are bytes. Lists without strings (owner-drawn without LBS_HASSTRINGS)
// keep only the item data, which AddString's argument is.
#pragma once

#include "ui/controls/ControlHost_p.h"

#include <vector>

namespace tarvik::ui
{
// WM_COMMAND code a combo box's list sends its combo when the user took an item (button up on
// it); LBN_SELCHANGE tells of moves by keys.
constexpr UINT kComboListChosen = 0x0100;
// ... and when a click outside it (the dropped list holds the mouse) or the loss of the mouse ends it.
constexpr UINT kComboListCancel = 0x0101;

class ListBoxControl : public ControlHost
{
public:
    ListBoxControl(WindowWidget* window, const CREATESTRUCT& cs);

    struct Item
    {
        CString text;
        ULONG_PTR data = 0;
        bool selected = false;
        int height = 0; // LBS_OWNERDRAWVARIABLE
    };

    // ---- Style ----
    bool OwnerDraw() const;
    bool HasStrings() const;
    bool MultiSel() const; // multiple or extended selection
    bool Extended() const;

    // ---- Items ----
    int Count() const { return static_cast<int>(items.size()); }
    bool Valid(int i) const { return i >= 0 && i < Count(); }
    // Adds (index -1 or sorted) or inserts; returns the index or LB_ERR.
    LRESULT Insert(int index, LPARAM lParam, bool bAdd);
    // Appends the texts of a long run of items as LB_INSERTSTRING at the end would, with the
    // scroll bar and the repaint once at the end; text(i) gives the i-th text, added(i, at) hears
    // where it went.
    template <class Text, class Added> void AddAll(int nCount, Text text, Added added)
    {
        for (int i = 0; i < nCount; ++i)
            added(i, static_cast<int>(insertItem(-1, reinterpret_cast<LPARAM>(text(i)), false)));
        ItemsChanged();
    }
    // The scroll bar and the repaint after the items changed.
    void ItemsChanged();
    LRESULT Delete(int index);
    void Reset();
    int Find(int start, LPCTSTR text, bool exact) const;

    // ---- Selection ----
    int CurSel() const;
    // Single selection: selects i (-1 none); returns whether the selection changed.
    bool SetCurSel(int i);
    bool SetSel(int i, bool select); // multiple selection; i -1 = all
    int SelCount() const;
    void SetCaret(int i, bool scroll);
    // The user's choice of item i by mouse or key (modifiers from the flags); notifies.
    void UserSelect(int i, bool shift, bool ctrl);

    // ---- Geometry ----
    int ItemHeight(int i) const;
    RECT ItemRect(int i) const;
    int ItemFromPoint(POINT pt, bool& outside) const;
    int VisibleCount() const; // whole items from the top
    void SetTop(int i);
    void UpdateScroll();
    void Measure(); // asks the owner for the fixed item height

    // ---- Owner ----
    HWND Owner() const;
    UINT OwnerCtlType() const;
    UINT OwnerCtlId() const;
    HWND ItemWindow() const; // hwndItem of the owner-draw records
    void Notify(UINT code);
    // Drag lists: the DL_ notification to the list's own CDragListBox, else to the parent.
    LRESULT DragNotify(UINT code, POINT screen);
    void DeleteItemNotice(int i);

    void Paint();
    LRESULT OnKeyDown(UINT vk);
    LRESULT OnChar(UINT ch);
    LRESULT OnMouse(UINT message, WPARAM wParam, LPARAM lParam);

    std::vector<Item> items;
    HWND combo = nullptr; // the combo box whose list this is
    int curSel = -1;      // single selection
    int caret = -1;       // the focus item
    int anchor = -1;      // extended selection
    int top = 0;
    int itemHeight = 16;
    int horizontalExtent = 0;
    int insertMark = -1; // drag lists: DrawInsert's item, -1 none
    bool dragList = false;
    bool dragging = false;
    bool tracking = false; // the button is down in the list

private:
    void paintItem(HDC hDC, int i, const RECT& rc, bool focused);
    HBRUSH colors(HDC hDC);
    int compare(const Item& a, int b) const;
    // Insert without the scroll bar and the repaint.
    LRESULT insertItem(int index, LPARAM lParam, bool bAdd);
};

LRESULT CALLBACK ListBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
} // namespace tarvik::ui
