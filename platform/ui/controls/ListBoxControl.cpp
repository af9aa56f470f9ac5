// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ListBoxControl, the items, selection and geometry of a "ListBox" window
// (see ListBoxControl_p.h); its drawing, input and window procedure are in ListBoxProc.cpp.
#include "ui/controls/ListBoxControl_p.h"

#include "ui/CDC.h"
#include "ui/CWnd.h"
#include "ui/CommCtrl.h"
#include "ui/window/WindowWidget_p.h"

#include <QString>

#include <algorithm>
#include <utility>

namespace tarvik::ui
{
// A non-null lpCreateParams is taken as the handle of the combo box that owns this list. That one
// field decides where notifications and owner-draw messages go, so a list standing by itself must
// be created with null there.
ListBoxControl::ListBoxControl(WindowWidget* window, const CREATESTRUCT& cs) : ControlHost(window)
{
    // The list scrolls itself through the bar of its WS_VSCROLL style; it starts hidden.
    window->hscroll.shown = false;
    window->vscroll.shown = (cs.style & LBS_DISABLENOSCROLL) && (cs.style & WS_VSCROLL);
    combo = static_cast<HWND>(cs.lpCreateParams);
    // The dropped list of a combo box leaves the keyboard with the combo box.
    if (combo && (cs.style & WS_POPUP))
        window->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
}

// ---- Style -----------------------------------------------------------------------------------------

bool ListBoxControl::OwnerDraw() const
{
    return (Style() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

bool ListBoxControl::HasStrings() const
{
    // A list that is not owner-drawn holds texts whatever its LBS_HASSTRINGS bit says. Where this
    // is false, an item is just the caller's value in its data, and insertItem, compare and Find
    // work on that instead of a text.
    return !OwnerDraw() || (Style() & LBS_HASSTRINGS);
}

bool ListBoxControl::MultiSel() const
{
    // LBS_EXTENDEDSEL alone is enough to count as multiple selection, so UserSelect tests MultiSel
    // before Extended to tell the three modes apart.
    return (Style() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

bool ListBoxControl::Extended() const
{
    return (Style() & LBS_EXTENDEDSEL) != 0;
}

// ---- Owner -------------------------------------------------------------------------------------------

HWND ListBoxControl::Owner() const
{
    // Owner-draw, measure, compare and delete messages go past the combo box to its parent, and
    // the control type, id and window sent with them are the combo box's. Notify differs: its
    // codes go to the combo box itself.
    return combo ? ::GetParent(combo) : Parent();
}

UINT ListBoxControl::OwnerCtlType() const
{
    return combo ? ODT_COMBOBOX : ODT_LISTBOX;
}

UINT ListBoxControl::OwnerCtlId() const
{
    return combo ? static_cast<UINT>(::GetDlgCtrlID(combo)) : Id();
}

HWND ListBoxControl::ItemWindow() const
{
    return combo ? combo : Handle();
}

void ListBoxControl::Notify(UINT code)
{
    // The combo box gets each code without the LBS_NOTIFY test below.
    if (combo)
    {
        ::SendMessage(combo, WM_COMMAND, MAKEWPARAM(Id(), code), reinterpret_cast<LPARAM>(Handle()));
        return;
    }
    // Selection changes and double clicks are told only to lists that asked for them.
    if ((code == LBN_SELCHANGE || code == LBN_DBLCLK || code == LBN_SELCANCEL) && !(Style() & LBS_NOTIFY))
        return;
    NotifyCommand(code);
}

// Must run while the item is still in the list, since it reads the data from there. The owner may
// change the list while it handles the message, so a caller has to check its index again
// afterwards.
void ListBoxControl::DeleteItemNotice(int i)
{
    const Item& item = items[static_cast<size_t>(i)];
    // The owner frees what it keeps in the item data (and owner-drawn items always hear of it).
    if (!OwnerDraw() && item.data == 0)
        return;
    const HWND owner = Owner();
    if (!owner)
        return;
    DELETEITEMSTRUCT dis = {OwnerCtlType(), OwnerCtlId(), static_cast<UINT>(i), ItemWindow(), item.data};
    ::SendMessage(owner, WM_DELETEITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

// Sets the common itemHeight, from the owner's answer for an owner-drawn list and otherwise from
// the font. insertItem copies the value into each new item, so items already in the list keep the
// height they have.
void ListBoxControl::Measure()
{
    const HWND owner = Owner();
    if (OwnerDraw() && owner)
    {
        // The current height is sent as the starting value, so an owner that leaves the structure
        // alone changes nothing; an answer of 0 is ignored too.
        MEASUREITEMSTRUCT mis = {OwnerCtlType(), OwnerCtlId(), 0, 0, static_cast<UINT>(itemHeight), 0};
        ::SendMessage(owner, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
        if (mis.itemHeight > 0)
            itemHeight = static_cast<int>(mis.itemHeight);
        return;
    }
    // A memory DC: the window's own may be painting right now.
    CDC memory;
    if (CDC* dc = memory.CreateCompatibleDC(nullptr) ? &memory : nullptr)
    {
        if (Window()->font)
            dc->SelectObject(reinterpret_cast<HGDIOBJ>(Window()->font));
        TEXTMETRIC tm = {};
        // One pixel is added to the font height and the result is at least 8: a font 16 high gives
        // 17, one 5 high gives 8.
        if (dc->GetTextMetrics(&tm))
            itemHeight = std::max<int>(tm.tmHeight + 1, 8);
    }
}

// ---- Items -------------------------------------------------------------------------------------------

int ListBoxControl::compare(const Item& a, int b) const
{
    // Returns negative, zero or positive as the new item a sorts before, with or after item b.
    // Texts compare without regard to case; items without texts are put to the owner through
    // WM_COMPAREITEM.
    const Item& other = items[static_cast<size_t>(b)];
    if (HasStrings())
        return QString::fromUtf8(a.text.GetString())
            .compare(QString::fromUtf8(other.text.GetString()), Qt::CaseInsensitive);
    const HWND owner = Owner();
    // With nobody to ask, the new item counts as greater than every other, so the search in
    // insertItem ends at the end of the list.
    if (!owner)
        return 1;
    // The new item has no index yet, hence -1 as its item number.
    COMPAREITEMSTRUCT cis = {OwnerCtlType(), OwnerCtlId(),         ItemWindow(), static_cast<UINT>(-1),
                             a.data,         static_cast<UINT>(b), other.data,   0};
    return static_cast<int>(::SendMessage(owner, WM_COMPAREITEM, cis.CtlID, reinterpret_cast<LPARAM>(&cis)));
}

// insertItem does the work without touching the scroll bar or repainting; this adds that refresh
// after a success.
LRESULT ListBoxControl::Insert(int index, LPARAM lParam, bool bAdd)
{
    const LRESULT at = insertItem(index, lParam, bAdd);
    if (at != LB_ERR)
        ItemsChanged();
    return at;
}

void ListBoxControl::ItemsChanged()
{
    UpdateScroll();
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

LRESULT ListBoxControl::insertItem(int index, LPARAM lParam, bool bAdd)
{
    // An index equal to Count() appends, as -1 does.
    if (index < -1 || index > Count())
        return LB_ERR;
    Item item;
    if (HasStrings())
        item.text = reinterpret_cast<LPCTSTR>(lParam) ? reinterpret_cast<LPCTSTR>(lParam) : "";
    else
        item.data = static_cast<ULONG_PTR>(lParam);
    if (bAdd && (Style() & LBS_SORT))
    {
        // After the items that sort equal, so equal texts keep the order they came in; a binary
        // search over the sorted items, as the platform's own list box does (a long list filled
        // item by item compared each new item with every item before it).
        int nLow = 0;
        int nHigh = Count();
        while (nLow < nHigh)
        {
            const int nMiddle = nLow + (nHigh - nLow) / 2;
            // Inserting "b" into a, b, b, c: the middle 2 compares equal, so nLow becomes 3; the
            // middle 3 is greater, so nHigh becomes 3 and the item goes in at 3, after both
            // equals.
            if (compare(item, nMiddle) >= 0)
                nLow = nMiddle + 1;
            else
                nHigh = nMiddle;
        }
        index = nLow;
    }
    else if (index == -1)
        index = Count();
    item.height = itemHeight;
    items.insert(items.begin() + index, std::move(item));
    // The item is already in the list when the owner is asked for its height. The owner's handler
    // may change the list, so the index is checked again before the height is stored, and a height
    // of 0 becomes 1.
    if ((Style() & LBS_OWNERDRAWVARIABLE) && Owner())
    {
        MEASUREITEMSTRUCT mis = {
            OwnerCtlType(), OwnerCtlId(), static_cast<UINT>(index), 0, static_cast<UINT>(itemHeight),
            item.data};
        ::SendMessage(Owner(), WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
        if (Valid(index))
            items[static_cast<size_t>(index)].height = std::max<int>(1, static_cast<int>(mis.itemHeight));
    }
    // Indexes at or after the insertion point move up with their items, so selection, caret and
    // anchor stay on the same items. The value -1 stays as it is, because index is at least 0
    // here.
    if (curSel >= index)
        ++curSel;
    if (caret >= index && Count() > 1)
        ++caret;
    if (anchor >= index)
        ++anchor;
    // A list that has items has a caret: the first insertion puts it on item 0.
    if (caret < 0)
        caret = 0;
    return index;
}

LRESULT ListBoxControl::Delete(int index)
{
    if (!Valid(index))
        return LB_ERR;
    DeleteItemNotice(index);
    // The owner may have removed items while it handled the notice.
    if (!Valid(index))
        return LB_ERR;
    items.erase(items.begin() + index);
    if (curSel == index)
        curSel = -1;
    else if (curSel > index)
        --curSel;
    // A caret on the deleted item keeps its index and so lands on the item that follows. If the
    // last of three goes, the caret 2 is cut to 1; if the list is now empty, it becomes -1.
    if (caret > index)
        --caret;
    // An anchor on the deleted item moves to the one before it, or to -1 if that was item 0, which
    // UserSelect reads as no anchor.
    if (anchor >= index)
        --anchor;
    caret = std::min(caret, Count() - 1);
    if (Count() > 0 && caret < 0)
        caret = 0;
    top = std::clamp(top, 0, std::max(0, Count() - 1));
    ItemsChanged();
    return Count();
}

void ListBoxControl::Reset()
{
    // The owner hears of every item while the list is still filled; the clearing follows.
    for (int i = 0; i < Count(); ++i)
        DeleteItemNotice(i);
    items.clear();
    curSel = -1;
    caret = -1;
    anchor = -1;
    top = 0;
    ItemsChanged();
}

int ListBoxControl::Find(int start, LPCTSTR text, bool exact) const
{
    const int n = Count();
    if (n == 0)
        return LB_ERR;
    if (start < -1 || start >= n)
        start = -1;
    const QString wanted = QString::fromUtf8(text ? text : "");
    for (int k = 1; k <= n; ++k)
    {
        // The search begins after start, wraps round and tries start itself last: with 4 items and
        // start 2 the order is 3, 0, 1, 2. A start of -1 begins at item 0.
        const int i = (start + k) % n;
        const Item& item = items[static_cast<size_t>(i)];
        if (!HasStrings())
        {
            // Without texts the argument is no string but the value to look for, compared as a
            // number.
            if (item.data == reinterpret_cast<ULONG_PTR>(text))
                return i;
            continue;
        }
        const QString t = QString::fromUtf8(item.text.GetString());
        if (exact ? t.compare(wanted, Qt::CaseInsensitive) == 0 : t.startsWith(wanted, Qt::CaseInsensitive))
            return i;
    }
    return LB_ERR;
}

// ---- Selection ---------------------------------------------------------------------------------------

int ListBoxControl::CurSel() const
{
    // With multiple selection there is no single selected item, so the caret stands in; the
    // selected flags of the items hold the real selection.
    return MultiSel() ? caret : curSel;
}

bool ListBoxControl::SetCurSel(int i)
{
    if (!Valid(i))
        i = -1;
    // False means nothing changed, which UserSelect uses to send no LBN_SELCHANGE for a click on
    // the item already selected. An invalid index clears the selection but leaves the caret where
    // it is.
    if (i == curSel)
        return false;
    curSel = i;
    if (i >= 0)
        SetCaret(i, true);
    ::InvalidateRect(Handle(), nullptr, TRUE);
    return true;
}

bool ListBoxControl::SetSel(int i, bool select)
{
    bool changed = false;
    for (int k = 0; k < Count(); ++k)
    {
        // An i of -1 applies to all items; any other index that matches no item changes nothing.
        if (i == -1 || k == i)
        {
            changed |= items[static_cast<size_t>(k)].selected != select;
            items[static_cast<size_t>(k)].selected = select;
        }
    }
    if (changed)
        ::InvalidateRect(Handle(), nullptr, TRUE);
    return changed;
}

int ListBoxControl::SelCount() const
{
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [](const Item& it) { return it.selected; }));
}

void ListBoxControl::SetCaret(int i, bool scroll)
{
    if (!Valid(i))
        return;
    caret = i;
    if (!scroll)
        return;
    if (i < top)
        SetTop(i);
    else
    {
        // Scrolls down until the item is wholly in view.
        RECT client = {};
        ::GetClientRect(Handle(), &client);
        // The loop ends because SetTop's limit, the last page, has every item up to the end in
        // view, or has the last item itself at the top if it is taller than the window.
        while (top < i && ItemRect(i).bottom > client.bottom)
            SetTop(top + 1);
    }
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

// Applies a user's choice of item i by the list's mode, then moves the caret and notifies the
// owner. SetCurSel and SetSel send no notification themselves, so selection changes made directly
// through them stay silent.
void ListBoxControl::UserSelect(int i, bool shift, bool ctrl)
{
    if (!Valid(i))
        return;
    bool changed = false;
    if (!MultiSel())
        changed = SetCurSel(i);
    else if (!Extended())
    {
        // Multiple selection: a click toggles the item.
        changed = SetSel(i, !items[static_cast<size_t>(i)].selected);
        anchor = i;
    }
    else if (shift && anchor >= 0)
    {
        // The range runs either way from the anchor: anchor 5 and item 2 select 2 to 5. The anchor
        // stays put, so the next shift choice spans from the same item. Ctrl keeps what was
        // selected outside the range.
        const int from = std::min(anchor, i);
        const int to = std::max(anchor, i);
        for (int k = 0; k < Count(); ++k)
        {
            const bool want = (k >= from && k <= to) || (ctrl && items[static_cast<size_t>(k)].selected);
            changed |= items[static_cast<size_t>(k)].selected != want;
            items[static_cast<size_t>(k)].selected = want;
        }
    }
    else if (ctrl)
    {
        changed = SetSel(i, !items[static_cast<size_t>(i)].selected);
        anchor = i;
    }
    else
    {
        for (int k = 0; k < Count(); ++k)
        {
            changed |= items[static_cast<size_t>(k)].selected != (k == i);
            items[static_cast<size_t>(k)].selected = k == i;
        }
        anchor = i;
    }
    const bool caretMoved = caret != i;
    SetCaret(i, true);
    ::InvalidateRect(Handle(), nullptr, TRUE);
    // With multiple selection a moved caret is reported even if no selected flag changed, since
    // CurSel returns the caret there.
    if (changed || (caretMoved && MultiSel()))
        Notify(LBN_SELCHANGE);
}

// ---- Geometry ----------------------------------------------------------------------------------------

int ListBoxControl::ItemHeight(int i) const
{
    if ((Style() & LBS_OWNERDRAWVARIABLE) && Valid(i))
        return items[static_cast<size_t>(i)].height;
    return itemHeight;
}

RECT ListBoxControl::ItemRect(int i) const
{
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    int y = 0;
    // Positions count from the top item at y 0, so items scrolled off above get negative ones.
    // With rows 20 high and top 3, item 5 spans 40 to 60 and item 1 spans -40 to -20.
    if (i >= top)
    {
        for (int k = top; k < i; ++k)
            y += ItemHeight(k);
    }
    else
    {
        for (int k = i; k < top; ++k)
            y -= ItemHeight(k);
    }
    return RECT{0, y, client.right, y + ItemHeight(i)};
}

int ListBoxControl::ItemFromPoint(POINT pt, bool& outside) const
{
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    // A point left or right of the client area still yields the item of its row; only this flag
    // tells the caller that it lies outside.
    outside = pt.x < 0 || pt.x >= client.right || pt.y < 0 || pt.y >= client.bottom;
    if (Count() == 0)
    {
        outside = true;
        return 0;
    }
    int y = 0;
    for (int k = top; k < Count(); ++k)
    {
        const int h = ItemHeight(k);
        if (pt.y >= y && pt.y < y + h)
            return k;
        y += h;
    }
    // Below the last item: the nearest one, reported as outside.
    outside = true;
    return pt.y < 0 ? top : Count() - 1;
}

int ListBoxControl::VisibleCount() const
{
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    int y = 0;
    int n = 0;
    for (int k = top; k < Count() && y + ItemHeight(k) <= client.bottom; ++k, ++n)
        y += ItemHeight(k);
    // A top item taller than the window still counts as one, so a list with an item at the top has
    // a page of at least 1.
    if (n == 0 && Count() > top)
        n = 1;
    return n;
}

void ListBoxControl::SetTop(int i)
{
    // The last page ends at the last item: no empty space after it while there are items above.
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    int lastTop = Count() - 1;
    // Adds heights from the end until they overflow. Ten rows of 30 in a window 100 high: items 9,
    // 8 and 7 take 90, item 6 makes 120, so the last top is 7. If everything fits, the loop runs
    // down to -1 and the clamp gives 0.
    for (int h = 0; lastTop >= 0; --lastTop)
    {
        h += ItemHeight(lastTop);
        if (h > client.bottom)
        {
            ++lastTop;
            break;
        }
    }
    lastTop = std::clamp(lastTop, 0, std::max(0, Count() - 1));
    i = std::clamp(i, 0, lastTop);
    if (i == top)
        return;
    top = i;
    UpdateScroll();
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

void ListBoxControl::UpdateScroll()
{
    if (!(Style() & WS_VSCROLL))
        return;
    // Positions are item indexes, not pixels. The bar's highest position is maximum - page + 1:
    // ten equal rows with three visible give 9 - 3 + 1 = 7, the same limit SetTop keeps.
    SCROLLINFO si = {sizeof si,
                     SIF_RANGE | SIF_PAGE | SIF_POS,
                     0,
                     std::max(0, Count() - 1),
                     static_cast<UINT>(VisibleCount()),
                     top,
                     0};
    if (Style() & LBS_DISABLENOSCROLL)
        si.fMask |= SIF_DISABLENOSCROLL;
    if (Count() == 0)
        si.nPage = 1;
    ::SetScrollInfo(Handle(), SB_VERT, &si, TRUE);
}

// ---- Drag lists ----------------------------------------------------------------------------------

LRESULT ListBoxControl::DragNotify(UINT code, POINT screen)
{
    // Registering the same string gives the same message number throughout the session, so once is
    // enough.
    static const UINT message = ::RegisterWindowMessage(DRAGLISTMSGSTRING);
    DRAGLISTINFO info = {code, Handle(), screen};
    // The structure lives on this stack frame, so the receiver may use the pointer only until it
    // returns.
    const LPARAM lParam = reinterpret_cast<LPARAM>(&info);
    // A CDragListBox answers its own drag (as a reflected notification) before the parent does.
    if (CWnd* self = CWnd::FromHandlePermanent(Handle()))
    {
        LRESULT result = 0;
        // The parent is asked only if the list's own CWnd did not handle the message; with
        // neither, the answer is 0.
        if (self->OnChildNotify(message, Id(), lParam, &result))
            return result;
    }
    const HWND parent = Parent();
    return parent ? ::SendMessage(parent, message, Id(), lParam) : 0;
}
} // namespace tarvik::ui
