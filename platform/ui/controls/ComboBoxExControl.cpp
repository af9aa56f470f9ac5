// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ComboBoxExControl and ComboBoxExProc, the "ComboBoxEx32" window class: a combo box
// whose items carry images and an indentation. It holds an owner-drawn "ComboBox" child that keeps
// the texts and does the selecting; the extended box keeps each item's image, indentation and
// data, draws the items and passes the child's notifications on as its own. Used through messages
// only (CComboBoxEx, the program's icon combo boxes).
#include "ui/controls/ControlHost_p.h"

#include "ui/CDC.h"
#include "ui/CImageList.h"
#include "ui/CommCtrl.h"
#include "ui/controls/ComboBoxControl_p.h"
#include "ui/controls/ListBoxControl_p.h"
#include "ui/SystemMetrics.h"
#include "ui/window/WindowWidget_p.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tarvik::ui
{
namespace
{
// An item with indent 3 starts 30 pixels further right in the list.
constexpr int kIndentStep = 10; // pixels per indentation step

// Items are kept in two places under one index: the text in the child, the rest in this object's
// items. Each path that adds or removes an entry has to do so on both sides, or images and data
// would show up beside the wrong texts.
class ComboBoxExControl : public ControlHost
{
public:
    explicit ComboBoxExControl(WindowWidget* window) : ControlHost(window)
    {
        window->hscroll.shown = false;
        window->vscroll.shown = false;
    }

    struct Item
    {
        // -1 means no image. For selectedImage it makes Draw use the normal image for the selected
        // state too.
        int image = -1;
        int selectedImage = -1;
        int overlay = 0;
        int indent = 0;
        LPARAM lParam = 0;
    };

    LRESULT ToCombo(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return combo ? ::SendMessage(combo, message, wParam, lParam) : CB_ERR;
    }
    int Count() const { return static_cast<int>(items.size()); }
    bool Valid(int i) const { return i >= 0 && i < Count(); }

    static const char* textOf(const COMBOBOXEXITEM& item)
    {
        // A text that is not given, or that is to be supplied by callback, is stored as an empty
        // string; the parent is not asked for it. The pointer returned belongs to the caller's
        // structure, so it is good just as long as that is.
        return (item.mask & CBEIF_TEXT) && item.pszText && item.pszText != LPSTR_TEXTCALLBACK ? item.pszText
                                                                                              : "";
    }

    int Insert(const COMBOBOXEXITEM& item)
    {
        // Negative positions and those past the end both append: with 3 items, -1 and 7 each
        // become 3.
        const int index = item.iItem < 0 || item.iItem > Count() ? Count() : static_cast<int>(item.iItem);
        const int at = static_cast<int>(
            ToCombo(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(textOf(item))));
        // The child goes first. If it refuses the text, no item data is added and the two sides
        // keep the same count.
        return at < 0 ? -1 : Inserted(item, at);
    }

    // Item data for a text the child took at index at, and the parent told.
    int Inserted(const COMBOBOXEXITEM& item, int at)
    {
        // Starting from the defaults matters: fields whose mask bit is missing keep them, for
        // example image -1 instead of whatever the caller's structure holds.
        Item data;
        apply(data, item);
        items.insert(items.begin() + at, data);
        NMCOMBOBOXEX nm = {};
        nm.hdr.code = CBEN_INSERTITEM;
        nm.ceItem = item;
        nm.ceItem.iItem = at;
        // The parent is told after both sides hold the item, so its handler can already query it.
        // The copy it gets carries the real index in place of a request such as -1.
        NotifyParent(nm.hdr);
        return at;
    }

    // Appends the items as CBEM_INSERTITEM at the end would one by one (the parent hears of
    // each), the child's list taking the texts in one run with one scroll bar update and one
    // repaint. Returns the number of items.
    int Append(const COMBOBOXEXITEM* pItems, int nCount)
    {
        // The quick way needs the list object itself, to get past one message per item. When it
        // cannot be had, the loop below inserts the items singly with the same result.
        auto* box = ControlHost::OfType<ComboBoxControl>(combo);
        auto* list = box ? ControlHost::OfType<ListBoxControl>(box->list) : nullptr;
        if (!list)
        {
            for (int i = 0; i < nCount; ++i)
            {
                // A copy is changed, since the caller's array is const; its own iItem values are
                // ignored in both ways.
                COMBOBOXEXITEM item = pItems[i];
                item.iItem = -1;
                Insert(item);
            }
            return Count();
        }
        list->AddAll(
            nCount, [&](int i) { return textOf(pItems[i]); },
            [&](int i, int at)
            {
                if (at >= 0)
                    Inserted(pItems[i], at);
            });
        // AddAll works on the list directly, past the combo, so the selection the combo last
        // reported is brought in line with the list here. Commit and a cancelled drop-down both
        // rely on it.
        box->notifiedSel = box->CurSel();
        return Count();
    }

    // Tells the parent that item i goes and drops the item's own data; false when the parent
    // took the item away meanwhile.
    bool Forget(int i)
    {
        NMCOMBOBOXEX nm = {};
        nm.hdr.code = CBEN_DELETEITEM;
        nm.ceItem.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_INDENT | CBEIF_LPARAM;
        nm.ceItem.iItem = i;
        // The notification goes out while the item still exists and carries its lParam, which
        // gives the parent the chance to release what it refers to.
        nm.ceItem.lParam = items[static_cast<size_t>(i)].lParam;
        NotifyParent(nm.hdr);
        // The handler may itself have deleted items, so the index is tested again before the
        // erase. The child's text is not touched here; Delete and Reset see to that.
        if (!Valid(i))
            return false;
        items.erase(items.begin() + i);
        return true;
    }

    LRESULT Delete(int i)
    {
        // The own data goes before the child's text. Should the child ask for drawing in between,
        // Draw tests the index against the shortened vector.
        if (!Valid(i) || !Forget(i))
            return CB_ERR;
        return ToCombo(CB_DELETESTRING, static_cast<WPARAM>(i));
    }

    // Every item is told gone, the last first, then the child lets go of all texts at once (one
    // child message per item made emptying a long list cost as much as filling it).
    LRESULT Reset()
    {
        // Going from the end, the erase moves no other items. The count is read again in each
        // round because the parent can remove items in its handler; Forget then returns false, but
        // the count has shrunk all the same and the loop goes on.
        while (Count() > 0)
            Forget(Count() - 1);
        return ToCombo(CB_RESETCONTENT);
    }

    static void apply(Item& data, const COMBOBOXEXITEM& item)
    {
        // Fields without their mask bit stay as they are, which lets Set change a single property
        // of an item. The text is not handled here, since the child owns it.
        if (item.mask & CBEIF_IMAGE)
            data.image = item.iImage;
        if (item.mask & CBEIF_SELECTEDIMAGE)
            data.selectedImage = item.iSelectedImage;
        if (item.mask & CBEIF_OVERLAY)
            data.overlay = item.iOverlay;
        if (item.mask & CBEIF_INDENT)
            data.indent = item.iIndent;
        if (item.mask & CBEIF_LPARAM)
            data.lParam = item.lParam;
    }

    bool Get(COMBOBOXEXITEM& item) const
    {
        int i = static_cast<int>(item.iItem);
        // For -1 the image, indentation and data come from the selected item, while the text below
        // comes from the edit, which may hold something typed that matches no item.
        if (i == -1)
            i = static_cast<int>(ToCombo(CB_GETCURSEL));
        if ((item.mask & CBEIF_TEXT) && item.pszText && item.cchTextMax > 0)
        {
            CString text;
            if (static_cast<int>(item.iItem) == -1)
            {
                // The item shown in the edit part: its text is what the edit holds.
                const int n = static_cast<int>(ToCombo(WM_GETTEXTLENGTH));
                ToCombo(WM_GETTEXT, static_cast<WPARAM>(n + 1),
                        reinterpret_cast<LPARAM>(text.GetBuffer(n + 1)));
                text.ReleaseBuffer(n);
            }
            else if (Valid(i))
            {
                const int n = static_cast<int>(ToCombo(CB_GETLBTEXTLEN, static_cast<WPARAM>(i)));
                ToCombo(CB_GETLBTEXT, static_cast<WPARAM>(i),
                        reinterpret_cast<LPARAM>(text.GetBuffer(n + 1)));
                text.ReleaseBuffer(n);
            }
            // One place of cchTextMax is kept for the terminator: a text of 9 with cchTextMax 6 is
            // cut to 5 plus the zero. The copy goes into the caller's buffer; pszText is not
            // pointed at storage of this object.
            const int n = std::min(text.GetLength(), item.cchTextMax - 1);
            std::memcpy(item.pszText, text.GetString(), static_cast<size_t>(n));
            item.pszText[n] = 0;
        }
        // Asking for -1 with nothing selected still succeeds, with the fields below left as the
        // caller set them. Another invalid index fails, though a requested text buffer has been
        // set to an empty string by then.
        if (!Valid(i))
            return static_cast<int>(item.iItem) == -1;
        const Item& data = items[static_cast<size_t>(i)];
        if (item.mask & CBEIF_IMAGE)
            item.iImage = data.image;
        if (item.mask & CBEIF_SELECTEDIMAGE)
            item.iSelectedImage = data.selectedImage;
        if (item.mask & CBEIF_OVERLAY)
            item.iOverlay = data.overlay;
        if (item.mask & CBEIF_INDENT)
            item.iIndent = data.indent;
        if (item.mask & CBEIF_LPARAM)
            item.lParam = data.lParam;
        return true;
    }

    bool Set(const COMBOBOXEXITEM& item)
    {
        int i = static_cast<int>(item.iItem);
        if (i == -1)
        {
            // Item -1 is the edit part: only its text can be set.
            if ((item.mask & CBEIF_TEXT) && item.pszText)
                ToCombo(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(item.pszText));
            return true;
        }
        if (!Valid(i))
            return false;
        apply(items[static_cast<size_t>(i)], item);
        if ((item.mask & CBEIF_TEXT) && item.pszText && item.pszText != LPSTR_TEXTCALLBACK)
        {
            // The child has no "set text": the item is put back in its place with the new text.
            const int selected = static_cast<int>(ToCombo(CB_GETCURSEL));
            // A copy, not a reference, as the erase on the next line would leave a reference
            // pointing at another element. The parent gets no CBEN_DELETEITEM or CBEN_INSERTITEM
            // for this exchange, since it bypasses Forget and Inserted: to the parent it is still
            // the same item.
            const Item data = items[static_cast<size_t>(i)];
            items.erase(items.begin() + i);
            ToCombo(CB_DELETESTRING, static_cast<WPARAM>(i));
            ToCombo(CB_INSERTSTRING, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.pszText));
            items.insert(items.begin() + i, data);
            if (selected == i)
                ToCombo(CB_SETCURSEL, static_cast<WPARAM>(i));
        }
        ::InvalidateRect(combo, nullptr, TRUE);
        return true;
    }

    int ItemHeight() const
    {
        int height = 16;
        CDC memory;
        if (memory.CreateCompatibleDC(nullptr))
        {
            if (Window()->font)
                memory.SelectObject(reinterpret_cast<HGDIOBJ>(Window()->font));
            TEXTMETRIC tm = {};
            if (memory.GetTextMetrics(&tm))
                height = tm.tmHeight + 2;
        }
        int cx = 0;
        int cy = 0;
        // The taller of text and image decides, each with 2 pixels to spare: a font height of 13
        // gives 15, an image height of 16 gives 18, so the row is 18 high.
        if (images && ImageList_GetIconSize(images, &cx, &cy))
            height = std::max(height, cy + 2);
        return height;
    }

    void Draw(const DRAWITEMSTRUCT& dis)
    {
        CDC* dc = CDC::FromHandle(dis.hDC);
        if (!dc)
            return;
        int i = static_cast<int>(dis.itemID);
        const bool field = (dis.itemState & ODS_COMBOBOXEDIT) != 0;
        // The field can be drawn without an item number; it then shows the child's current
        // selection.
        if (i < 0 && field)
            i = static_cast<int>(ToCombo(CB_GETCURSEL));
        const bool selected = (dis.itemState & ODS_SELECTED) != 0;
        RECT rc = dis.rcItem;
        // Filled before the index is tested, so that a field with no selection is still cleared of
        // what it showed before.
        dc->FillSolidRect(&rc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        if (!Valid(i))
            return;
        const Item& data = items[static_cast<size_t>(i)];
        // The field shows no indentation, as the list's item in the edit part would not.
        if (!field)
            rc.left += data.indent * kIndentStep;
        // For a list row starting at 0 with indent 2 and images 16 wide, the image is drawn at 20
        // + 2 = 22 and the text at 22 + 16 + 4 = 42.
        rc.left += 2;
        const int image = selected && data.selectedImage >= 0 ? data.selectedImage : data.image;
        int cx = 0;
        int cy = 0;
        if (images && ImageList_GetIconSize(images, &cx, &cy))
        {
            // An item without an image, or a field with CBES_EX_NOEDITIMAGE, skips the drawing but
            // not the advance below, so the texts of items with and without images line up.
            if (image >= 0 && !(field && (exStyle & CBES_EX_NOEDITIMAGE)))
            {
                if (CImageList* list = CImageList::FromHandle(images))
                    list->Draw(dc, image, POINT{rc.left, (rc.top + rc.bottom - cy) / 2},
                               ILD_TRANSPARENT | INDEXTOOVERLAYMASK(data.overlay));
            }
            rc.left += cx + 4;
        }
        // With an edit part the edit shows the text.
        if (field && ::GetDlgItem(combo, kComboEditId))
            return;
        CString text;
        const int n = static_cast<int>(ToCombo(CB_GETLBTEXTLEN, static_cast<WPARAM>(i)));
        ToCombo(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.GetBuffer(n + 1)));
        text.ReleaseBuffer(n);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        dc->DrawText(text, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }

    // Places the edit of a drop-down child after the image of the item it shows.
    void PlaceEdit()
    {
        // Without an edit, without images or with CBES_EX_NOEDITIMAGE the edit stays where the
        // child put it. The child's LayoutParts moves it back to x = 3, so this has to run again
        // after the child was resized or given a new field height.
        const HWND edit = ::GetDlgItem(combo, kComboEditId);
        int cx = 0;
        int cy = 0;
        if (!edit || !images || (exStyle & CBES_EX_NOEDITIMAGE) || !ImageList_GetIconSize(images, &cx, &cy))
            return;
        RECT rc = {};
        ::GetWindowRect(edit, &rc);
        ::ScreenToClient(combo, reinterpret_cast<POINT*>(&rc.left));
        ::ScreenToClient(combo, reinterpret_cast<POINT*>(&rc.right));
        // The child's field margin of 3, then the 2 before and the 4 after the image as in Draw:
        // an image width of 16 puts the edit at 25. The right edge stays, so the edit gets
        // narrower by as much as it moves.
        const int left = 3 + 2 + cx + 4;
        if (rc.left != left)
            ::MoveWindow(edit, left, rc.top, std::max<int>(0, rc.right - left), rc.bottom - rc.top, TRUE);
    }

    HWND combo = nullptr;
    std::vector<Item> items;
    HIMAGELIST images = nullptr;
    // Holds the CBES_EX_ bits, apart from the window's ordinary extended style.
    DWORD exStyle = 0;
    bool editChanged = false;
};

LRESULT create(ComboBoxExControl* x, const CREATESTRUCT& cs)
{
    // CBS_SORT is not passed on: the child would then choose positions itself, while this object
    // relies on the index it asks for. The two styles added below make the child keep the strings
    // yet leave the drawing to this window.
    const DWORD kept =
        static_cast<DWORD>(cs.style) & (3 | CBS_AUTOHSCROLL | CBS_UPPERCASE | CBS_LOWERCASE |
                                        CBS_NOINTEGRALHEIGHT | CBS_DISABLENOSCROLL | WS_VSCROLL);
    // The child asks for its row height while it is being made, when x->combo is still null. The
    // answer in WM_MEASUREITEM works then because ItemHeight uses just the font and the image
    // list.
    x->combo = ::CreateWindowEx(
        0, WC_COMBOBOX, "", kept | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_CHILD | WS_VISIBLE, 0, 0, cs.cx,
        cs.cy, x->Handle(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(x->Id())), nullptr, nullptr);
    // Returning -1 from WM_CREATE makes the creation of the box fail. The resizing below uses
    // SWP_NOSENDCHANGING, as WM_WINDOWPOSCHANGING would otherwise hand the field height to the
    // child as its new full height.
    if (!x->combo)
        return -1;
    // The box is as high as its child's field.
    RECT rc = {};
    ::GetWindowRect(x->combo, &rc);
    ::SetWindowPos(x->Handle(), nullptr, 0, 0, cs.cx, rc.bottom - rc.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
    return 0;
}

LRESULT exMessage(ComboBoxExControl* x, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case CBEM_INSERTITEM:
        return lParam ? x->Insert(*reinterpret_cast<const COMBOBOXEXITEM*>(lParam)) : -1;
    case CBEM_INSERTITEMS:
        return lParam ? x->Append(reinterpret_cast<const COMBOBOXEXITEM*>(lParam), static_cast<int>(wParam))
                      : x->Count();
    case CB_ADDSTRING:
    case CB_INSERTSTRING:
    {
        // Plain combo box messages take the same way as CBEM_INSERTITEM, so these items get an
        // entry in items as well. Passing them straight to the child would shift the two sides
        // against each other.
        COMBOBOXEXITEM item = {};
        item.mask = CBEIF_TEXT;
        item.iItem = message == CB_ADDSTRING ? -1 : static_cast<INT_PTR>(static_cast<int>(wParam));
        item.pszText = reinterpret_cast<LPSTR>(lParam);
        return x->Insert(item);
    }
    case CB_DELETESTRING:
        return x->Delete(static_cast<int>(wParam));
    case CB_INITSTORAGE:
        // Room for the items' own data too, beside the child's texts.
        x->items.reserve(x->items.size() + wParam);
        return x->ToCombo(message, wParam, lParam);
    case CB_RESETCONTENT:
        return x->Reset();
    case CBEM_GETITEM:
        return lParam && x->Get(*reinterpret_cast<COMBOBOXEXITEM*>(lParam)) ? TRUE : FALSE;
    case CBEM_SETITEM:
        return lParam && x->Set(*reinterpret_cast<const COMBOBOXEXITEM*>(lParam)) ? TRUE : FALSE;
    case CB_GETITEMDATA:
        // Answered from the own items and not by the child, because lParam is stored here, where
        // CBEM_SETITEM and the delete notification use it too.
        return x->Valid(static_cast<int>(wParam)) ? x->items[wParam].lParam : CB_ERR;
    case CB_SETITEMDATA:
        if (!x->Valid(static_cast<int>(wParam)))
            return CB_ERR;
        x->items[wParam].lParam = lParam;
        return CB_OKAY;
    case CBEM_SETIMAGELIST:
    {
        // The previous list is handed back to the caller, and neither list is destroyed here.
        const HIMAGELIST old = x->images;
        x->images = reinterpret_cast<HIMAGELIST>(lParam);
        const int height = x->ItemHeight();
        // Index 0 sets the height of the rows in the list, -1 that of the selection field.
        // PlaceEdit follows, since it needs the new image width and any layout the child does for
        // the new height would move the edit back.
        x->ToCombo(CB_SETITEMHEIGHT, 0, height);
        x->ToCombo(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height);
        x->PlaceEdit();
        ::InvalidateRect(x->combo, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(old);
    }
    case CBEM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(x->images);
    case CBEM_GETCOMBOCONTROL:
        return reinterpret_cast<LRESULT>(x->combo);
    case CBEM_GETEDITCONTROL:
        return reinterpret_cast<LRESULT>(::GetDlgItem(x->combo, kComboEditId));
    case CBEM_SETEXSTYLE:
    case CBEM_SETEXTENDEDSTYLE:
    {
        const DWORD old = x->exStyle;
        // The mask says which bits may change. With old bits 5, mask 4 and new value 0 the result
        // is 1. A mask of 0, or CBEM_SETEXSTYLE, replaces the whole value.
        const DWORD mask =
            message == CBEM_SETEXTENDEDSTYLE && wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        x->exStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
        ::InvalidateRect(x->combo, nullptr, TRUE);
        return old;
    }
    case CBEM_GETEXTENDEDSTYLE:
        return x->exStyle;
    case CBEM_HASEDITCHANGED:
        return x->editChanged ? TRUE : FALSE;
    default:
        // Everything else (selection, texts, the list) is the child's.
        if ((message >= CB_GETEDITSEL && message <= CB_GETCOMBOBOXINFO) || message == WM_GETTEXT ||
            message == WM_GETTEXTLENGTH || message == WM_SETTEXT || message == WM_CUT || message == WM_COPY ||
            message == WM_PASTE || message == WM_CLEAR)
            return x->ToCombo(message, wParam, lParam);
        return x->Default(message, wParam, lParam);
    }
}

LRESULT CALLBACK ComboBoxExProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w)
            return FALSE;
        // The pointer is not kept here: later messages find the object through the window handle
        // with OfType. Messages that arrive before there is one get the default handling.
        new ComboBoxExControl(w);
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    auto* x = ControlHost::OfType<ComboBoxExControl>(hWnd);
    if (!x)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    switch (message)
    {
    case WM_CREATE:
        return create(x, *reinterpret_cast<const CREATESTRUCT*>(lParam));
    case WM_WINDOWPOSCHANGING:
        // The combo test covers size changes during creation, before the child exists. Asked for
        // 200 by 120, the child is given both; if its window then comes out 24 high, pos->cy
        // becomes 24 and the box takes that height.
        if (auto* pos = reinterpret_cast<WINDOWPOS*>(lParam); pos && x->combo && !(pos->flags & SWP_NOSIZE))
        {
            // A new height is the child's to take (as its dropped height); the box follows it.
            ::SetWindowPos(x->combo, nullptr, 0, 0, pos->cx, pos->cy,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            RECT rc = {};
            ::GetWindowRect(x->combo, &rc);
            pos->cy = rc.bottom - rc.top;
        }
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    case WM_SIZE:
        if (x->combo)
        {
            RECT rc = {};
            ::GetWindowRect(x->combo, &rc);
            // Just the width is passed on, and with SWP_NOSENDCHANGING, so that the child does not
            // take its present field height for a new dropped height.
            if (rc.right - rc.left != LOWORD(lParam))
                ::SetWindowPos(x->combo, nullptr, 0, 0, LOWORD(lParam), rc.bottom - rc.top,
                               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
            x->PlaceEdit();
        }
        return 0;
    case WM_SETFONT:
    {
        const LRESULT result = x->Default(message, wParam, lParam);
        x->ToCombo(message, wParam, lParam);
        return result;
    }
    case WM_SETFOCUS:
        // The box itself takes no keys; typing and selecting happen in the child.
        if (x->combo)
            ::SetFocus(x->combo);
        return 0;
    case WM_ENABLE:
        if (x->combo)
            ::EnableWindow(x->combo, static_cast<BOOL>(wParam));
        return 0;
    case WM_COMMAND:
        // Commands from the child end here and go out again under the box's own name, so the
        // parent deals with the extended box and need not know of the inner one. A selection
        // discards the edit's changed state, just as in the child.
        if (reinterpret_cast<HWND>(lParam) == x->combo)
        {
            const UINT code = HIWORD(wParam);
            if (code == CBN_EDITCHANGE)
                x->editChanged = true;
            else if (code == CBN_SELCHANGE)
                x->editChanged = false;
            x->NotifyCommand(code);
        }
        return 0;
    case WM_SETCURSOR:
    {
        // The parent hears where the mouse is over the box (the program's tool tips follow it).
        NMMOUSE nm = {};
        nm.hdr.code = NM_SETCURSOR;
        // -1 stands for no particular item, as the message concerns the box as a whole.
        nm.dwItemSpec = static_cast<DWORD_PTR>(-1);
        ::GetCursorPos(&nm.pt);
        ::ScreenToClient(hWnd, &nm.pt);
        nm.dwHitInfo = static_cast<LPARAM>(LOWORD(lParam));
        // A reply other than zero means that the parent has set the cursor; the default handling
        // would replace it.
        if (x->NotifyParent(nm.hdr))
            return TRUE;
        return x->Default(message, wParam, lParam);
    }
    case WM_MEASUREITEM:
        // Measured for the row and the field alike, so the item number is not looked at.
        if (auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))
            mis->itemHeight = static_cast<UINT>(x->ItemHeight());
        return TRUE;
    case WM_DRAWITEM:
        if (const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))
            x->Draw(*dis);
        return TRUE;
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
        // The child has nothing of its own to release or compare: its items are deleted through
        // Forget, which tells the parent, and the order is the one they were inserted in.
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        // The colours are the outer parent's to choose, though the child asks this window as its
        // own parent.
        return x->Parent() ? ::SendMessage(x->Parent(), message, wParam, lParam) : 0;
    default:
        return exMessage(x, message, wParam, lParam);
    }
}
} // namespace

WNDCLASS ComboBoxExControlClass()
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ComboBoxExProc;
    // A system colour number plus one is accepted by window classes in place of a real brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = WC_COMBOBOXEX;
    return wc;
}
} // namespace tarvik::ui
