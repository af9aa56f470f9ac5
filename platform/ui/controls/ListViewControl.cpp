// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ListViewControl — the items, states, columns and geometry of a "SysListView32"
// window (see ListViewControl_p.h).
#include "ui/controls/ListViewControl_p.h"

#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace tarvik::ui
{
namespace
{
// Keeps the rows and columns of a list view and works out where its items lie in report, list and
// icon view. Rows are held here, but column widths and order live in the header window, so both
// sides must change together. Changes are announced to the parent, whose handler may alter the
// list, which is why several methods check an index again afterwards. The scroll position top has
// a unit that depends on the view: a row in report view, an item index in list view, a line in
// icon view.
constexpr int kIconCell = 76; // icon view: width of an item's cell

// HDF_STRING is always set, so that a heading with an image still shows its text. The
// justification is a small field and not a set of flags, so it is masked and compared as a whole.
int headerFormatOf(int lvcfmt)
{
    int fmt = HDF_STRING;
    const int justify = lvcfmt & LVCFMT_JUSTIFYMASK;
    fmt |= justify == LVCFMT_RIGHT ? HDF_RIGHT : justify == LVCFMT_CENTER ? HDF_CENTER : HDF_LEFT;
    if (lvcfmt & LVCFMT_IMAGE)
        fmt |= HDF_IMAGE;
    if (lvcfmt & LVCFMT_BITMAP_ON_RIGHT)
        fmt |= HDF_BITMAP_ON_RIGHT;
    return fmt;
}

// Compares decoded text, so case is ignored beyond ASCII too. A null b counts as empty: as a
// prefix it matches every text, otherwise only an empty one.
bool equalNoCase(const CString& a, LPCTSTR b, bool prefix)
{
    const QString x = QString::fromUtf8(a.GetString());
    const QString y = QString::fromUtf8(b ? b : "");
    return prefix ? x.startsWith(y, Qt::CaseInsensitive) : x.compare(y, Qt::CaseInsensitive) == 0;
}
} // namespace

ListViewControl::ListViewControl(WindowWidget* window, const CREATESTRUCT&)
    : ControlHost(window), bkColor(GetSysColor(COLOR_WINDOW)), textColor(GetSysColor(COLOR_WINDOWTEXT)),
      textBkColor(GetSysColor(COLOR_WINDOW))
{
    // The list view shows its bars when its content needs them, whatever its style says.
    window->hscroll.shown = false;
    window->vscroll.shown = false;
}

UINT ListViewControl::View() const
{
    return Style() & LVS_TYPEMASK;
}

// ---- Notifications ---------------------------------------------------------------------------------

LRESULT ListViewControl::NotifyItem(UINT code, int i, int subItem, UINT newState, UINT oldState, UINT changed)
{
    NMLISTVIEW nm = {};
    nm.hdr.code = code;
    nm.iItem = i;
    nm.iSubItem = subItem;
    nm.uNewState = newState;
    nm.uOldState = oldState;
    nm.uChanged = changed;
    nm.ptAction = POINT{-1, -1};
    // The row's param goes along so that the parent can find its own data. An index that is no
    // row, such as the -1 of LVN_DELETEALLITEMS, gives 0.
    nm.lParam = Valid(i) ? rows[static_cast<size_t>(i)].param : 0;
    return NotifyParent(nm.hdr);
}

// ---- Items -------------------------------------------------------------------------------------------

int ListViewControl::InsertItem(const LVITEM& item)
{
    if (item.iSubItem != 0 || item.iItem < 0)
        return -1;
    Row row;
    if (item.mask & LVIF_TEXT)
    {
        // A callback text is only marked, bit 0 standing for subitem 0. Nothing is stored, and
        // Text asks the parent when the text is needed.
        if (item.pszText == LPSTR_TEXTCALLBACK)
            row.callbacks |= 1;
        else
            row.texts.push_back(CString(item.pszText ? item.pszText : ""));
    }
    if (item.mask & LVIF_IMAGE)
        row.image = item.iImage;
    if (item.mask & LVIF_PARAM)
        row.param = item.lParam;
    if (item.mask & LVIF_INDENT)
        row.indent = item.iIndent;
    if (item.mask & LVIF_STATE)
        row.state = item.state & item.stateMask;
    // With check boxes on, an item that brings no state image starts with image 1, the unchecked
    // box.
    if ((exStyle & LVS_EX_CHECKBOXES) && !(row.state & LVIS_STATEIMAGEMASK))
        row.state |= INDEXTOSTATEIMAGEMASK(1);
    // A position behind the end appends: 99 in a list of 4 becomes 4. With a sort style the wanted
    // position is dropped and the text decides.
    int index = std::min(item.iItem, Count());
    if (Style() & (LVS_SORTASCENDING | LVS_SORTDESCENDING))
    {
        const bool down = (Style() & LVS_SORTDESCENDING) != 0;
        const QString text = QString::fromUtf8(row.texts.empty() ? "" : row.texts[0].GetString());
        index = 0;
        while (index < Count())
        {
            // Stops at the first row that belongs behind the new one. Equal texts do not stop it,
            // so a new "b" in a, b, c goes to index 2, behind its equal.
            const int c = text.localeAwareCompare(QString::fromUtf8(Text(index, 0).GetString()));
            if (down ? c > 0 : c < 0)
                break;
            ++index;
        }
    }
    rows.insert(rows.begin() + index, row);
    cellWidth = -1;
    // Indexes at or behind the new row move with their rows: a mark on 3 becomes 4 after an insert
    // at 3. A mark of -1 stays, as index is never negative.
    if (selectionMark >= index)
        ++selectionMark;
    if (editItem >= index)
        ++editItem;
    NotifyItem(LVN_INSERTITEM, index, 0);
    UpdateScroll();
    ::InvalidateRect(Handle(), nullptr, TRUE);
    return index;
}

bool ListViewControl::DeleteItem(int i)
{
    if (!Valid(i))
        return false;
    if (editItem == i)
        EndEdit(false);
    NotifyItem(LVN_DELETEITEM, i, 0);
    // The parent's handler may have deleted items itself, so the index is checked again before the
    // erase.
    if (!Valid(i))
        return false;
    rows.erase(rows.begin() + i);
    cellWidth = -1;
    if (selectionMark == i)
        selectionMark = -1;
    else if (selectionMark > i)
        --selectionMark;
    if (editItem > i)
        --editItem;
    // No empty page at the end while there are rows above it.
    SetTop(top);
    UpdateScroll();
    ::InvalidateRect(Handle(), nullptr, TRUE);
    return true;
}

bool ListViewControl::DeleteAll()
{
    EndEdit(false);
    // A parent that answers non-zero does not want to hear of each item.
    if (!NotifyItem(LVN_DELETEALLITEMS, -1, 0))
    {
        for (int i = 0; i < Count(); ++i)
            NotifyItem(LVN_DELETEITEM, i, 0);
    }
    // Cleared only after the notifications, because NotifyItem reads each row's param for the
    // parent.
    rows.clear();
    cellWidth = -1;
    top = 0;
    selectionMark = -1;
    UpdateScroll();
    ::InvalidateRect(Handle(), nullptr, TRUE);
    return true;
}

// Returns the stored text, or asks the parent with LVN_GETDISPINFO if the subitem's callback bit
// is set. The answer is not kept, so the parent is asked again at each call. The bits fit one
// 64-bit value, hence the test before the shift. A subitem that was never set gives an empty
// string.
CString ListViewControl::Text(int i, int subItem)
{
    if (!Valid(i) || subItem < 0)
        return CString();
    const Row& row = rows[static_cast<size_t>(i)];
    if (subItem < 64 && (row.callbacks & (uint64_t{1} << subItem)))
    {
        char buffer[260] = {};
        NMLVDISPINFO info = {};
        info.hdr.code = LVN_GETDISPINFO;
        info.item.mask = LVIF_TEXT;
        info.item.iItem = i;
        info.item.iSubItem = subItem;
        info.item.pszText = buffer;
        info.item.cchTextMax = sizeof buffer;
        info.item.lParam = row.param;
        NotifyParent(info.hdr);
        // The parent may answer with its own buffer.
        return CString(info.item.pszText && info.item.pszText != LPSTR_TEXTCALLBACK ? info.item.pszText : "");
    }
    return static_cast<size_t>(subItem) < row.texts.size() ? row.texts[static_cast<size_t>(subItem)]
                                                           : CString();
}

int ListViewControl::Image(int i)
{
    if (!Valid(i))
        return -1;
    const Row& row = rows[static_cast<size_t>(i)];
    if (row.image != I_IMAGECALLBACK)
        return row.image;
    // The record starts zeroed, so a parent that leaves the request unanswered yields image 0.
    NMLVDISPINFO info = {};
    info.hdr.code = LVN_GETDISPINFO;
    info.item.mask = LVIF_IMAGE;
    info.item.iItem = i;
    info.item.lParam = row.param;
    NotifyParent(info.hdr);
    return info.item.iImage;
}

bool ListViewControl::GetItem(LVITEM& item)
{
    if (!Valid(item.iItem) || item.iSubItem < 0)
        return false;
    const Row& row = rows[static_cast<size_t>(item.iItem)];
    if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0)
    {
        const CString text = Text(item.iItem, item.iSubItem);
        // cchTextMax includes the terminating zero: a buffer of 4 gets at most 3 bytes of text.
        const int n = std::min(text.GetLength(), item.cchTextMax - 1);
        std::memcpy(item.pszText, text.GetString(), static_cast<size_t>(n));
        item.pszText[n] = 0;
    }
    if (item.mask & LVIF_IMAGE)
        item.iImage = row.image;
    if (item.mask & LVIF_PARAM)
        item.lParam = row.param;
    if (item.mask & LVIF_STATE)
        item.state = row.state & item.stateMask;
    if (item.mask & LVIF_INDENT)
        item.iIndent = row.indent;
    return true;
}

bool ListViewControl::SetItem(const LVITEM& item)
{
    if (!Valid(item.iItem) || item.iSubItem < 0)
        return false;
    const int i = item.iItem;
    const UINT changes = item.mask & (LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_INDENT);
    // The parent can refuse with a non-zero answer before anything is written. Only changes to
    // subitem 0 are announced here, and the state is left out because ChangeState sends its own
    // notifications.
    if (changes && item.iSubItem == 0 && NotifyItem(LVN_ITEMCHANGING, i, 0, 0, 0, changes))
        return false;
    if (!Valid(i))
        return false;
    Row& row = rows[static_cast<size_t>(i)];
    if (item.mask & LVIF_TEXT)
    {
        const size_t sub = static_cast<size_t>(item.iSubItem);
        // The texts grow as far as needed: setting subitem 3 in a row with one text adds empty
        // ones for 1 and 2.
        if (row.texts.size() <= sub)
            row.texts.resize(sub + 1);
        if (item.pszText == LPSTR_TEXTCALLBACK)
        {
            if (sub < 64)
                row.callbacks |= uint64_t{1} << sub;
        }
        else
        {
            // A plain text ends an earlier callback. If the bit stayed set, Text would go on
            // asking the parent and the stored text would never show.
            if (sub < 64)
                row.callbacks &= ~(uint64_t{1} << sub);
            row.texts[sub] = item.pszText ? item.pszText : "";
        }
        cellWidth = -1;
    }
    if (item.iSubItem == 0)
    {
        if (item.mask & LVIF_IMAGE)
            row.image = item.iImage;
        if (item.mask & LVIF_PARAM)
            row.param = item.lParam;
        if (item.mask & LVIF_INDENT)
            row.indent = item.iIndent;
    }
    ::InvalidateRect(Handle(), nullptr, TRUE);
    if (changes && item.iSubItem == 0)
        NotifyItem(LVN_ITEMCHANGED, i, 0, 0, 0, changes);
    // The state goes through ChangeState, so that its rules for focus and single selection hold
    // here too. The result then tells whether the state was accepted.
    if ((item.mask & LVIF_STATE) && item.iSubItem == 0)
        return ChangeState(i, item.state, item.stateMask);
    return true;
}

// Replaces only the bits in mask: a focused item (1) given state 2 with mask 2 (selected) ends up
// with 3. Index -1 applies the change to each row and returns true only if all accepted it. A
// state that stays the same sends nothing and counts as success.
bool ListViewControl::ChangeState(int i, UINT state, UINT mask)
{
    if (i == -1)
    {
        bool all = true;
        for (int k = 0; k < Count(); ++k)
            all &= ChangeState(k, state, mask);
        return all;
    }
    if (!Valid(i))
        return false;
    const UINT old = rows[static_cast<size_t>(i)].state;
    const UINT now = (old & ~mask) | (state & mask);
    if (now == old)
        return true;
    const HWND hWnd = Handle();
    // One selected item at most (LVS_SINGLESEL) and one focused item: the others give it up first.
    const UINT taken = (now & ~old) & (LVIS_FOCUSED | ((Style() & LVS_SINGLESEL) ? LVIS_SELECTED : 0));
    // Only exclusive bits that this change newly sets are taken from the others. The inner calls
    // clear bits and so take nothing themselves, which ends the recursion after one level.
    if (taken)
    {
        for (int k = 0; k < Count(); ++k)
        {
            if (k != i && (rows[static_cast<size_t>(k)].state & taken))
                ChangeState(k, 0, taken);
        }
    }
    // Notifications can run code that destroys the window or deletes rows, so both are checked
    // after each before rows is indexed again. The handle was copied beforehand for this test.
    if (!::IsWindow(hWnd) || !Valid(i))
        return false;
    if (NotifyItem(LVN_ITEMCHANGING, i, 0, now, old, LVIF_STATE))
        return false;
    if (!::IsWindow(hWnd) || !Valid(i))
        return false;
    rows[static_cast<size_t>(i)].state = now;
    if ((now & LVIS_SELECTED) && !(old & LVIS_SELECTED))
        selectionMark = i;
    RECT rc = {};
    if (ItemRect(i, LVIR_BOUNDS, rc))
        ::InvalidateRect(hWnd, &rc, TRUE);
    NotifyItem(LVN_ITEMCHANGED, i, 0, now, old, LVIF_STATE);
    return true;
}

// Returns the next row that has all the wanted state bits: LVNI_FOCUSED with LVNI_SELECTED needs
// both. Without a state flag, want is 0 and the direct neighbour fits. The start row itself is not
// tested, and -1 begins at row 0 when going forward.
int ListViewControl::NextItem(int start, UINT flags) const
{
    const UINT want = (flags & LVNI_FOCUSED ? LVIS_FOCUSED : 0) |
                      (flags & LVNI_SELECTED ? LVIS_SELECTED : 0) | (flags & LVNI_CUT ? LVIS_CUT : 0) |
                      (flags & LVNI_DROPHILITED ? LVIS_DROPHILITED : 0);
    int step = 1;
    if (flags & (LVNI_ABOVE | LVNI_TOLEFT))
        step = -1;
    if (Report() && (flags & (LVNI_TOLEFT | LVNI_TORIGHT)))
        return -1;
    int i = start < 0 && step > 0 ? 0 : start + step;
    for (; i >= 0 && i < Count(); i += step)
    {
        if ((rows[static_cast<size_t>(i)].state & want) == want)
            return i;
    }
    return -1;
}

int ListViewControl::Find(int start, const LVFINDINFO& info)
{
    const int n = Count();
    if (n == 0)
        return -1;
    const int first = std::max(start + 1, 0);
    // Without LVFI_WRAP the search ends at the last row, and a start on that row leaves a span of
    // 0. With it all n rows are tried: for 5 rows and start 3 the order is 4, 0, 1, 2, 3, the
    // start coming last.
    const int span = (info.flags & LVFI_WRAP) ? n : n - first;
    for (int k = 0; k < span; ++k)
    {
        const int i = (first + k) % n;
        // A search by param ignores the text flags, so no text is compared or requested from the
        // parent.
        if (info.flags & LVFI_PARAM)
        {
            if (rows[static_cast<size_t>(i)].param == info.lParam)
                return i;
            continue;
        }
        if ((info.flags & (LVFI_STRING | LVFI_PARTIAL)) &&
            equalNoCase(Text(i, 0), info.psz, (info.flags & LVFI_PARTIAL) != 0))
            return i;
    }
    return -1;
}

void ListViewControl::Sort(PFNLVCOMPARE compare, LPARAM lParamSort, bool byIndex)
{
    if (!compare)
        return;
    EndEdit(false);
    // Row numbers are sorted first and the rows rebuilt afterwards. The rows thus keep their old
    // order while compare runs, and with byIndex it can look up the indexes it is given. The
    // stable sort leaves rows that compare equal in their order.
    std::vector<int> indexes(rows.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    std::stable_sort(indexes.begin(), indexes.end(),
                     [&](int a, int b)
                     {
                         const LPARAM x = byIndex ? a : rows[static_cast<size_t>(a)].param;
                         const LPARAM y = byIndex ? b : rows[static_cast<size_t>(b)].param;
                         return compare(x, y, lParamSort) < 0;
                     });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    int mark = -1;
    for (int k = 0; k < static_cast<int>(indexes.size()); ++k)
    {
        sorted.push_back(rows[static_cast<size_t>(indexes[static_cast<size_t>(k)])]);
        // The mark follows its row: with the new order {2, 0, 1}, a mark on old row 0 becomes 1.
        if (indexes[static_cast<size_t>(k)] == selectionMark)
            mark = k;
    }
    rows = std::move(sorted);
    selectionMark = mark;
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

// ---- Columns -----------------------------------------------------------------------------------------

int ListViewControl::InsertColumn(int i, const LVCOLUMN& column)
{
    if (i < 0)
        return -1;
    i = std::min(i, ColumnCount());
    Column c;
    if (column.mask & LVCF_FMT)
        c.fmt = column.fmt;
    if (i == 0)
        c.fmt = (c.fmt & ~LVCFMT_JUSTIFYMASK) | LVCFMT_LEFT; // the first column is always left-aligned
    // The subitem a column shows is kept apart from the column's position, so columns can be put
    // in between without touching the rows' texts.
    c.subItem = (column.mask & LVCF_SUBITEM) ? column.iSubItem : i;
    if (column.mask & LVCF_IMAGE)
        c.image = column.iImage;
    if ((column.mask & LVCF_TEXT) && column.pszText && column.pszText != LPSTR_TEXTCALLBACK)
        c.text = column.pszText;
    columns.insert(columns.begin() + i, c);
    HDITEM hdi = {};
    hdi.mask = HDI_FORMAT | HDI_TEXT | HDI_WIDTH | HDI_LPARAM;
    hdi.fmt = headerFormatOf(c.fmt);
    hdi.pszText = const_cast<LPSTR>(c.text.GetString());
    // The width is not stored in Column; the header holds it and ColumnWidth reads it back. A
    // column given no width starts at 0 and is not visible until it gets one.
    hdi.cxy = (column.mask & LVCF_WIDTH) ? column.cx : 0;
    hdi.lParam = c.subItem;
    if (column.mask & LVCF_IMAGE)
    {
        hdi.mask |= HDI_IMAGE;
        hdi.iImage = c.image;
    }
    if (column.mask & LVCF_ORDER)
    {
        hdi.mask |= HDI_ORDER;
        hdi.iOrder = column.iOrder;
    }
    ::SendMessage(header, HDM_INSERTITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&hdi));
    UpdateScroll();
    ::InvalidateRect(Handle(), nullptr, TRUE);
    return i;
}

bool ListViewControl::DeleteColumn(int i)
{
    if (i < 0 || i >= ColumnCount())
        return false;
    columns.erase(columns.begin() + i);
    ::SendMessage(header, HDM_DELETEITEM, static_cast<WPARAM>(i), 0);
    UpdateScroll();
    ::InvalidateRect(Handle(), nullptr, TRUE);
    return true;
}

bool ListViewControl::GetColumn(int i, LVCOLUMN& column) const
{
    if (i < 0 || i >= ColumnCount())
        return false;
    const Column& c = columns[static_cast<size_t>(i)];
    if (column.mask & LVCF_FMT)
        column.fmt = c.fmt;
    if (column.mask & LVCF_WIDTH)
        column.cx = ColumnWidth(i);
    if ((column.mask & LVCF_TEXT) && column.pszText && column.cchTextMax > 0)
    {
        const int n = std::min(c.text.GetLength(), column.cchTextMax - 1);
        std::memcpy(column.pszText, c.text.GetString(), static_cast<size_t>(n));
        column.pszText[n] = 0;
    }
    if (column.mask & LVCF_SUBITEM)
        column.iSubItem = c.subItem;
    if (column.mask & LVCF_IMAGE)
        column.iImage = c.image;
    if (column.mask & LVCF_ORDER)
    {
        const std::vector<int> order = ColumnOrder();
        // The order lists columns from left to right, so the position of a column is where it is
        // found: in {2, 0, 1}, column 0 is at 1.
        column.iOrder = static_cast<int>(std::find(order.begin(), order.end(), i) - order.begin());
    }
    return true;
}

bool ListViewControl::SetColumn(int i, const LVCOLUMN& column)
{
    if (i < 0 || i >= ColumnCount())
        return false;
    Column& c = columns[static_cast<size_t>(i)];
    // The header's mask is built up alongside the column's own fields, so whatever the caller did
    // not name stays as it is on both sides.
    HDITEM hdi = {};
    if (column.mask & LVCF_FMT)
    {
        // Clearing the justification bits leaves LVCFMT_LEFT, which is 0, so the first column
        // stays left-aligned whatever is asked for.
        c.fmt = i == 0 ? (column.fmt & ~LVCFMT_JUSTIFYMASK) : column.fmt;
        hdi.mask |= HDI_FORMAT;
        hdi.fmt = headerFormatOf(c.fmt);
    }
    if ((column.mask & LVCF_TEXT) && column.pszText != LPSTR_TEXTCALLBACK)
    {
        c.text = column.pszText ? column.pszText : "";
        hdi.mask |= HDI_TEXT;
        hdi.pszText = const_cast<LPSTR>(c.text.GetString());
    }
    if (column.mask & LVCF_WIDTH)
    {
        hdi.mask |= HDI_WIDTH;
        hdi.cxy = column.cx;
    }
    if (column.mask & LVCF_SUBITEM)
    {
        c.subItem = column.iSubItem;
        hdi.mask |= HDI_LPARAM;
        hdi.lParam = c.subItem;
    }
    if (column.mask & LVCF_IMAGE)
    {
        c.image = column.iImage;
        hdi.mask |= HDI_IMAGE;
        hdi.iImage = c.image;
    }
    if (column.mask & LVCF_ORDER)
    {
        hdi.mask |= HDI_ORDER;
        hdi.iOrder = column.iOrder;
    }
    ::SendMessage(header, HDM_SETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&hdi));
    UpdateScroll();
    ::InvalidateRect(Handle(), nullptr, TRUE);
    return true;
}

int ListViewControl::ColumnWidth(int i) const
{
    // Outside report view the header plays no part: column 0 stands for a whole cell and the
    // others have no width.
    if (!Report())
        return i == 0 ? CellWidth() : 0;
    HDITEM hdi = {};
    hdi.mask = HDI_WIDTH;
    if (!::SendMessage(header, HDM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&hdi)))
        return 0;
    return hdi.cxy;
}

bool ListViewControl::SetColumnWidth(int i, int cx)
{
    if (i < 0 || i >= ColumnCount())
        return false;
    if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER)
    {
        // As wide as the widest text of the column (and its heading with USEHEADER).
        const int sub = columns[static_cast<size_t>(i)].subItem;
        int widest =
            cx == LVSCW_AUTOSIZE_USEHEADER ? TextWidth(columns[static_cast<size_t>(i)].text) + 12 : 0;
        // In column 0 the icon and state image count as well: a text of 80 pixels with 18 for the
        // icon and 16 for the check box needs 80 + 12 + 34 = 126. Every row is measured, and
        // callback texts are requested from the parent.
        for (int k = 0; k < Count(); ++k)
            widest =
                std::max(widest, TextWidth(Text(k, sub)) + 12 + (i == 0 ? IconWidth() + StateWidth() : 0));
        cx = widest;
    }
    LVCOLUMN column = {};
    column.mask = LVCF_WIDTH;
    // Any other negative width becomes 0.
    column.cx = std::max(0, cx);
    return SetColumn(i, column);
}

std::vector<int> ListViewControl::ColumnOrder() const
{
    std::vector<int> order(static_cast<size_t>(ColumnCount()));
    std::iota(order.begin(), order.end(), 0);
    // The header knows the order after the user has dragged columns. Without a header, or if it
    // gives no answer, the plain order 0, 1, 2 serves.
    if (header && !order.empty())
    {
        std::vector<int> fromHeader(order.size());
        if (::SendMessage(header, HDM_GETORDERARRAY, fromHeader.size(),
                          reinterpret_cast<LPARAM>(fromHeader.data())))
            order = fromHeader;
    }
    return order;
}

// Adds up the widths of the columns shown before i. With widths 100, 50 and 80, order {2, 0, 1}
// and scrollX 30, column 0 begins at -30 + 80 = 50. The result can be negative for a column
// scrolled out to the left.
int ListViewControl::ColumnLeft(int i) const
{
    int x = -scrollX;
    for (int c : ColumnOrder())
    {
        if (c == i)
            return x;
        x += ColumnWidth(c);
    }
    return x;
}

int ListViewControl::TotalWidth() const
{
    int total = 0;
    for (int c = 0; c < ColumnCount(); ++c)
        total += ColumnWidth(c);
    return total;
}

// ---- Geometry ----------------------------------------------------------------------------------------

int ListViewControl::TextWidth(const CString& text) const
{
    int width = 0;
    // A memory DC: the window's own may be painting right now.
    CDC memory;
    if (CDC* dc = memory.CreateCompatibleDC(nullptr) ? &memory : nullptr)
    {
        if (Window()->font)
            dc->SelectObject(reinterpret_cast<HGDIOBJ>(Window()->font));
        width = dc->GetTextExtent(text).cx;
    }
    return width;
}

int ListViewControl::IconWidth() const
{
    int cx = 0;
    int cy = 0;
    if (images[LVSIL_SMALL] && ImageList_GetIconSize(images[LVSIL_SMALL], &cx, &cy))
        return cx + 2;
    return 0;
}

int ListViewControl::StateWidth() const
{
    int cx = 0;
    int cy = 0;
    if (images[LVSIL_STATE] && ImageList_GetIconSize(images[LVSIL_STATE], &cx, &cy))
        return cx + 2;
    // Check boxes take up 16 pixels even without a state image list.
    return (exStyle & LVS_EX_CHECKBOXES) ? 16 : 0;
}

void ListViewControl::Measure()
{
    int textHeight = 14;
    // A memory DC: the window's own may be painting right now.
    CDC memory;
    if (CDC* dc = memory.CreateCompatibleDC(nullptr) ? &memory : nullptr)
    {
        if (Window()->font)
            dc->SelectObject(reinterpret_cast<HGDIOBJ>(Window()->font));
        TEXTMETRIC tm = {};
        if (dc->GetTextMetrics(&tm))
            textHeight = tm.tmHeight;
    }
    int cx = 0;
    int cy = 0;
    // Room for the text plus 3 pixels, or the small image plus 1 if that is higher: text of 14
    // gives 17, and 32-pixel images raise it to 33. The parent of an owner-drawn report may then
    // replace the result.
    int height = textHeight + 3;
    if (images[LVSIL_SMALL] && ImageList_GetIconSize(images[LVSIL_SMALL], &cx, &cy))
        height = std::max(height, cy + 1);
    if ((Style() & LVS_OWNERDRAWFIXED) && Report() && Parent())
    {
        MEASUREITEMSTRUCT mis = {ODT_LISTVIEW, Id(), 0, 0, static_cast<UINT>(height), 0};
        ::SendMessage(Parent(), WM_MEASUREITEM, Id(), reinterpret_cast<LPARAM>(&mis));
        if (mis.itemHeight > 0)
            height = static_cast<int>(mis.itemHeight);
    }
    rowHeight = height;
    // The kept width may belong to another font; -1 makes CellWidth measure again.
    cellWidth = -1;
}

int ListViewControl::CellWidth() const
{
    if (View() == LVS_ICON)
        return kIconCell;
    // Measuring every label is dear: the width holds until the labels, images or font change.
    if (cellWidth < 0)
    {
        // The widest label counts between 40 and 300 pixels, so one very long text cannot stretch
        // all cells without limit. A label of 120 with 18 for the icon and 16 for the check box
        // gives 120 + 18 + 16 + 12 = 166.
        int widest = 40;
        for (const Row& row : rows)
            widest = std::max(widest, TextWidth(row.texts.empty() ? CString() : row.texts[0]));
        cellWidth = std::min(widest, 300);
    }
    return cellWidth + IconWidth() + StateWidth() + 12;
}

int ListViewControl::CellHeight() const
{
    if (View() != LVS_ICON)
        return rowHeight;
    int cx = 32;
    int cy = 32;
    if (images[LVSIL_NORMAL])
        ImageList_GetIconSize(images[LVSIL_NORMAL], &cx, &cy);
    // Image, gaps and two lines of text: a 32-pixel icon with rowHeight 17 gives 32 + 6 + 2 * 14 =
    // 66.
    return cy + 6 + 2 * (rowHeight - 3);
}

// Tells how many items fit before the layout breaks. List view fills downwards, so there it is the
// number of rows in a column; icon view gets the items in a row. It must never be 0, as callers
// divide by it.
int ListViewControl::GridColumns() const
{
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    if (View() == LVS_LIST)
        return std::max<int>(1, client.bottom / std::max(1, rowHeight));
    return std::max<int>(1, client.right / std::max(1, CellWidth()));
}

int ListViewControl::PerPage() const
{
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    // Only whole rows count: 200 pixels with a header of 20 and rows of 17 give 10. The result is
    // 0 when no row fits, so callers that need a page size raise it to 1.
    if (Report())
        return std::max(0, static_cast<int>(client.bottom - headerHeight) / std::max(1, rowHeight));
    if (View() == LVS_LIST)
        return GridColumns() * std::max<int>(1, client.right / std::max(1, CellWidth()));
    return GridColumns() * std::max<int>(1, client.bottom / std::max(1, CellHeight()));
}

bool ListViewControl::ItemRect(int i, int code, RECT& rc) const
{
    if (!Valid(i))
        return false;
    if (!Report())
    {
        const int perLine = GridColumns();
        int x = 0;
        int y = 0;
        if (View() == LVS_LIST)
        {
            // In list view top is an item index. With top 10 and 10 items per column, item 23 is
            // shifted to 13 and lands in the second column, fourth row.
            const int shifted = i - top;
            x = (shifted / perLine) * CellWidth();
            y = (shifted % perLine) * rowHeight;
        }
        else
        {
            x = (i % perLine) * CellWidth();
            y = (i / perLine - top) * CellHeight();
        }
        rc = RECT{x, y, x + CellWidth(), y + CellHeight()};
        if (View() == LVS_ICON)
        {
            int cx = 32;
            int cy = 32;
            if (images[LVSIL_NORMAL])
                ImageList_GetIconSize(images[LVSIL_NORMAL], &cx, &cy);
            if (code == LVIR_ICON)
                rc = RECT{x + (CellWidth() - cx) / 2, y + 2, x + (CellWidth() + cx) / 2, y + 2 + cy};
            else if (code == LVIR_LABEL)
                rc.top = y + cy + 4;
            return true;
        }
        const int iconRight = x + StateWidth() + IconWidth();
        if (code == LVIR_ICON)
            rc.right = iconRight;
        else if (code == LVIR_LABEL)
            rc.left = iconRight;
        return true;
    }
    const int y = headerHeight + (i - top) * rowHeight;
    const int left = ColumnLeft(0);
    rc = RECT{-scrollX, y, TotalWidth() - scrollX, y + rowHeight};
    // One indent level is as wide as a small icon, with 16 pixels as the least.
    const int indent = rows[static_cast<size_t>(i)].indent * std::max(IconWidth(), 16);
    const int iconLeft = left + StateWidth() + indent;
    switch (code)
    {
    case LVIR_ICON:
        rc.left = iconLeft;
        rc.right = iconLeft + IconWidth();
        break;
    case LVIR_LABEL:
        rc.left = iconLeft + IconWidth();
        rc.right = left + ColumnWidth(0);
        break;
    case LVIR_SELECTBOUNDS:
        rc.left = iconLeft;
        rc.right = (exStyle & LVS_EX_FULLROWSELECT) ? rc.right : left + ColumnWidth(0);
        break;
    default:
        break;
    }
    return true;
}

bool ListViewControl::SubItemRect(int i, int column, int code, RECT& rc) const
{
    if (!Valid(i) || column < 0 || (column > 0 && column >= ColumnCount()))
        return false;
    if (!ItemRect(i, LVIR_BOUNDS, rc))
        return false;
    // For column 0, LVIR_BOUNDS keeps the rectangle of the whole row and not just of that column;
    // callers wanting the column alone must use another code.
    if (column == 0)
        return code == LVIR_BOUNDS ? true : ItemRect(i, code, rc);
    rc.left = ColumnLeft(column);
    rc.right = rc.left + ColumnWidth(column);
    const bool images = (exStyle & LVS_EX_SUBITEMIMAGES) != 0;
    if (code == LVIR_ICON)
        rc.right = rc.left + (images ? IconWidth() : 0);
    else if (code == LVIR_LABEL && images)
        rc.left += IconWidth();
    return true;
}

int ListViewControl::HitTest(LVHITTESTINFO& info, bool bSubItem) const
{
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    const POINT pt = info.pt;
    info.iItem = -1;
    info.iSubItem = 0;
    info.flags = 0;
    if (pt.y < 0)
        info.flags |= LVHT_ABOVE;
    if (pt.y >= client.bottom)
        info.flags |= LVHT_BELOW;
    if (pt.x < 0)
        info.flags |= LVHT_TOLEFT;
    if (pt.x >= client.right)
        info.flags |= LVHT_TORIGHT;
    // A point outside the window gets only its direction flags, possibly two at a corner, and no
    // item.
    if (info.flags)
        return -1;
    info.flags = LVHT_NOWHERE;
    int found = -1;
    if (Report())
    {
        if (pt.y >= headerHeight)
        {
            const int i = top + (pt.y - headerHeight) / std::max(1, rowHeight);
            if (Valid(i))
                found = i;
        }
    }
    else
    {
        // In both views item top - 1 comes before the first visible one, so the search can begin
        // there and skip what lies further up.
        for (int i = std::max(0, top - 1); i < Count() && found < 0; ++i)
        {
            RECT rc = {};
            if (ItemRect(i, LVIR_BOUNDS, rc) && ::PtInRect(&rc, pt))
                found = i;
        }
    }
    if (found < 0)
        return -1;
    RECT icon = {};
    RECT label = {};
    ItemRect(found, LVIR_ICON, icon);
    ItemRect(found, LVIR_LABEL, label);
    RECT stateRect = icon;
    stateRect.right = icon.left;
    stateRect.left = icon.left - StateWidth();
    int column = 0;
    if (Report())
    {
        // Goes by the header's order, since columns may have been dragged. A column of width 0 can
        // never contain the point.
        for (int c : ColumnOrder())
        {
            const int left = ColumnLeft(c);
            if (pt.x >= left && pt.x < left + ColumnWidth(c))
                column = c;
        }
        if (pt.x >= TotalWidth() - scrollX)
            return -1;
    }
    // The tests run from the state image over the icon and label to the rest of the row. That rest
    // counts only in report view, for a subitem test or full row selection; otherwise the flags
    // stay LVHT_NOWHERE and no item is reported.
    if (column == 0 && StateWidth() && pt.x >= stateRect.left && pt.x < stateRect.right)
        info.flags = LVHT_ONITEMSTATEICON;
    else if (column == 0 && pt.x >= icon.left && pt.x < icon.right && pt.y >= icon.top && pt.y < icon.bottom)
        info.flags = LVHT_ONITEMICON;
    else if (column == 0 && (!Report() || pt.x < label.right) && pt.x >= label.left)
        info.flags = LVHT_ONITEMLABEL;
    else if (Report() && (bSubItem || (exStyle & LVS_EX_FULLROWSELECT)))
        info.flags = LVHT_ONITEMLABEL;
    else
        return -1;
    info.iItem = found;
    info.iSubItem = column;
    return found;
}

// Moving the header or showing a scroll bar can change the client area and lead back here, so
// layingOut turns an inner call into nothing. The header is placed before the scroll bars are
// updated, because PerPage subtracts headerHeight.
void ListViewControl::Layout()
{
    if (layingOut)
        return;
    layingOut = true;
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    const bool showHeader = Report() && !(Style() & LVS_NOCOLUMNHEADER);
    headerHeight = 0;
    if (header)
    {
        if (showHeader)
        {
            // The header starts at -scrollX so that its headings stay above their columns, and it
            // reaches past the last column.
            RECT rc = {-scrollX, 0, std::max<int>(client.right, TotalWidth() + 100), client.bottom};
            WINDOWPOS pos = {};
            HDLAYOUT layout = {&rc, &pos};
            ::SendMessage(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
            headerHeight = pos.cy;
            ::SetWindowPos(header, nullptr, pos.x, pos.y, pos.cx, pos.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        ::ShowWindow(header, showHeader ? SW_SHOWNA : SW_HIDE);
    }
    UpdateScroll();
    layingOut = false;
}

void ListViewControl::UpdateScroll()
{
    if (Style() & LVS_NOSCROLL)
        return;
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    SCROLLINFO v = {sizeof v, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    // Copies the size and mask. The bar a view does not use keeps the range 0 with a page of 1,
    // which leaves it nothing to scroll.
    SCROLLINFO h = v;
    if (Report())
    {
        v.nMax = std::max(0, Count() - 1);
        v.nPage = static_cast<UINT>(std::max(1, PerPage()));
        v.nPos = top;
        h.nMax = std::max(0, TotalWidth() - 1);
        h.nPage = static_cast<UINT>(std::max<LONG>(1, client.right));
        h.nPos = scrollX;
    }
    else if (View() == LVS_LIST)
    {
        const int perColumn = GridColumns();
        // The horizontal bar counts columns: 25 items with 10 per column give (25 + 9) / 10 - 1 =
        // 2, a range of 0 to 2 for three columns. The item index in top is divided to match.
        h.nMax = std::max(0, (Count() + perColumn - 1) / perColumn - 1);
        h.nPage = static_cast<UINT>(std::max<int>(1, client.right / std::max(1, CellWidth())));
        h.nPos = top / perColumn;
        v.nPage = 1;
    }
    else
    {
        const int perRow = GridColumns();
        v.nMax = std::max(0, (Count() + perRow - 1) / perRow - 1);
        v.nPage = static_cast<UINT>(std::max<int>(1, client.bottom / std::max(1, CellHeight())));
        v.nPos = top;
        h.nPage = 1;
    }
    if (Count() == 0)
        v.nPage = static_cast<UINT>(v.nMax + 1);
    ::SetScrollInfo(Handle(), SB_VERT, &v, TRUE);
    ::SetScrollInfo(Handle(), SB_HORZ, &h, TRUE);
}

// Limits row to the last useful position in the view's own unit. Report view stops at a full last
// page, 90 for 100 rows with 10 visible; list view at the first item of the last column, 20 for 25
// items in columns of 10; icon view at the last line.
void ListViewControl::SetTop(int row)
{
    int last = std::max(0, Count() - std::max(1, PerPage()));
    if (View() == LVS_LIST)
        last = std::max(0, Count() - 1) / GridColumns() * GridColumns();
    else if (!Report())
        last = std::max(0, (Count() + GridColumns() - 1) / GridColumns() - 1);
    row = std::clamp(row, 0, last);
    if (row == top)
        return;
    // An edit in progress ends before the rows move. The return above leaves it alone when the
    // position does not change.
    EndEdit(true);
    top = row;
    UpdateScroll();
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

void ListViewControl::ScrollX(int x)
{
    RECT client = {};
    ::GetClientRect(Handle(), &client);
    // The largest offset brings the right edge of the columns to the edge of the window: 500
    // pixels of columns in a window of 300 scroll by at most 200.
    x = std::clamp(x, 0, std::max(0, TotalWidth() - static_cast<int>(client.right)));
    if (x == scrollX)
        return;
    EndEdit(true);
    scrollX = x;
    // Layout must run with the new scrollX, or the headings would stay behind while the rows move.
    Layout();
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

void ListViewControl::EnsureVisible(int i)
{
    if (!Valid(i))
        return;
    if (Report())
    {
        // Scrolls no further than needed: with top 0 and 10 rows visible, item 14 gives 14 - 10 +
        // 1 = 5 and becomes the last whole row.
        const int page = std::max(1, PerPage());
        if (i < top)
            SetTop(i);
        else if (i >= top + page)
            SetTop(i - page + 1);
    }
    else if (View() == LVS_LIST)
    {
        const int perColumn = GridColumns();
        RECT client = {};
        ::GetClientRect(Handle(), &client);
        // Here top moves by whole columns, so it is set to a multiple of perColumn. Item 37 with
        // 10 per column and 2 columns shown gives (3 - 2 + 1) * 10 = 20, which shows columns 2 and
        // 3.
        const int columnsShown = std::max<int>(1, client.right / std::max(1, CellWidth()));
        if (i < top)
            SetTop(i / perColumn * perColumn);
        else if (i >= top + perColumn * columnsShown)
            SetTop((i / perColumn - columnsShown + 1) * perColumn);
    }
    else
    {
        // The item is turned into its line first, since top counts lines in icon view and could
        // not be compared with an item index.
        const int line = i / GridColumns();
        RECT client = {};
        ::GetClientRect(Handle(), &client);
        const int lines = std::max<int>(1, client.bottom / std::max(1, CellHeight()));
        if (line < top)
            SetTop(line);
        else if (line >= top + lines)
            SetTop(line - lines + 1);
    }
}
} // namespace tarvik::ui
