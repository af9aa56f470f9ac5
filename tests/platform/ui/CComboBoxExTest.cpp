// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the extended combo box: items keep their image, indentation and data beside the inner
// combo box's texts, the images show in the list, and the inner box's notifications reach the
// parent as the extended box's own.
#include "WindowTestSupport.h"

#include "MemoryCanvas.h"
#include "ui/CBitmap.h"
#include "ui/CComboBoxEx.h"
#include "ui/CEdit.h"
#include "ui/CImageList.h"

#include <vector>

namespace
{
// Drives a CComboBoxEx inside a real parent window and checks it from two sides: through the box's
// own calls and through what the parent receives. The fixture makes the visible parent and a
// two-image list before each test; the box itself is a local of the test. Items go in through
// addItem or InsertItems, and CNotifyParent logs the resulting WM_NOTIFY and WM_COMMAND codes in
// order of arrival. The logs grow for the whole test, so a check on one step has to clear them
// first or expect the earlier entries too.
constexpr UINT kBoxId = 601;
const COLORREF kImageRed = RGB(255, 0, 0);
const COLORREF kImageBlue = RGB(0, 0, 255);

class CNotifyParent : public CRecorderWnd
{
public:
    std::vector<UINT> notes;    // WM_NOTIFY codes
    std::vector<UINT> commands; // WM_COMMAND codes of the box
    std::vector<int> inserted;  // item of each CBEN_INSERTITEM
    std::vector<int> deleted;   // item of each CBEN_DELETEITEM

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NOTIFY)
        {
            // Each WM_NOTIFY is viewed as NMCOMBOBOXEX. The NMHDR comes first in that structure,
            // so hdr.code can be read for any notification, but ceItem has meaning only once the
            // code says that an item was inserted or deleted.
            const auto* nm = reinterpret_cast<NMCOMBOBOXEX*>(lParam);
            notes.push_back(nm->hdr.code);
            if (nm->hdr.code == CBEN_INSERTITEM)
                inserted.push_back(static_cast<int>(nm->ceItem.iItem));
            else if (nm->hdr.code == CBEN_DELETEITEM)
                deleted.push_back(static_cast<int>(nm->ceItem.iItem));
        }
        // The low word of wParam is the control's id and the high word its notification code; the
        // id check keeps commands of other senders out of the log.
        if (message == WM_COMMAND && LOWORD(wParam) == kBoxId)
            commands.push_back(HIWORD(wParam));
        // Logging happens before the base class runs, and its result is returned unchanged, so
        // recording does not alter the answer the box gets.
        return CRecorderWnd::WindowProc(message, wParam, lParam);
    }
};

// Two 12x12 images: red and blue.
void makeImages(CImageList& list)
{
    // The whole strip starts red and the next call paints columns 12 to 23 blue, which gives two
    // 12 pixel wide halves.
    MemoryCanvas canvas(24, 12, kImageRed);
    canvas.dc.FillSolidRect(12, 0, 12, 12, kImageBlue);
    // Four bytes for each 32-bit pixel: 24 * 12 * 4 = 1152.
    std::vector<BYTE> bits(24 * 12 * 4);
    canvas.bitmap.GetBitmapBits(static_cast<DWORD>(bits.size()), bits.data());
    CBitmap strip;
    strip.CreateBitmap(24, 12, 1, 32, bits.data());
    list.Create(12, 12, ILC_COLOR32, 2, 2);
    // The list cuts the strip by its own image width: 24 / 12 = 2 images, index 0 red and index 1
    // blue.
    list.Add(&strip, CLR_NONE);
}

int addItem(CComboBoxEx& box, const char* text, int image, int indent, LPARAM data)
{
    COMBOBOXEXITEM item = {};
    // Only fields named in the mask are taken from the structure, so a field added below needs its
    // flag here as well.
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_INDENT | CBEIF_LPARAM;
    // Index -1 appends. The return value is the new item's index, 0 for the first call on an empty
    // box and 1 for the next.
    item.iItem = -1;
    item.pszText = const_cast<LPSTR>(text);
    item.iImage = item.iSelectedImage = image;
    item.iIndent = indent;
    item.lParam = data;
    return box.InsertItem(&item);
}
} // namespace

class CComboBoxExTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(parent.CreateTop(300, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        makeImages(images);
    }
    // A drop-down list with the two images.
    void createList(CComboBoxEx& box)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(box.Create(CBS_DROPDOWNLIST | WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(10, 10, 200, 200),
                               &parent, kBoxId));
        box.SetImageList(&images);
    }
    // Fixture members outlive the locals of a test body, so the box is destroyed while its parent
    // and its image list still exist.
    CNotifyParent parent;
    CImageList images;
};

TEST_F(CComboBoxExTest, ItemsKeepImageIndentAndDataBesideTheirText)
{
    CComboBoxEx box;
    ASSERT_NO_FATAL_FAILURE(createList(box));
    EXPECT_EQ(addItem(box, "tables", 0, 0, 11), 0);
    EXPECT_EQ(addItem(box, "views", 1, 2, 22), 1);
    EXPECT_EQ(std::count(parent.notes.begin(), parent.notes.end(), CBEN_INSERTITEM), 2);
    EXPECT_EQ(box.GetCount(), 2);
    EXPECT_EQ(box.GetItemData(1), 22u);
    EXPECT_EQ(box.GetEditCtrl(), nullptr) << "a drop-down list has no edit";
    ASSERT_NE(box.GetComboBoxCtrl(), nullptr);

    // The selection has to be made before GetItem, because index -1 below is resolved to the
    // selected item.
    box.SetCurSel(1);
    char text[16] = {};
    COMBOBOXEXITEM item = {};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_INDENT | CBEIF_LPARAM;
    item.iItem = -1; // the selected one
    item.pszText = text;
    // Tells GetItem how much room the buffer has, including the terminating null.
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(box.GetItem(&item));
    EXPECT_STREQ(text, "views");
    EXPECT_EQ(item.iImage, 1);
    EXPECT_EQ(item.iIndent, 2);
    EXPECT_EQ(item.lParam, 22);

    // The structure still holds image 1, indentation 2 and data 22 read from the other item.
    // Narrowing the mask to the text keeps these from being written to item 0.
    item.mask = CBEIF_TEXT;
    item.iItem = 0;
    item.pszText = const_cast<LPSTR>("all tables");
    ASSERT_TRUE(box.SetItem(&item));
    CString changed;
    box.GetLBText(0, changed);
    EXPECT_EQ(changed, "all tables");
    EXPECT_EQ(box.GetItemData(0), 11u) << "the item keeps its data when its text changes";
    EXPECT_EQ(box.GetCurSel(), 1);
    // The result is the number of items left, 2 - 1 = 1. "views" then moves from index 1 to 0 and
    // brings its data 22 along.
    EXPECT_EQ(box.DeleteItem(0), 1);
    EXPECT_EQ(box.GetItemData(0), 22u);
}

TEST_F(CComboBoxExTest, ItemsAppendedInOneRunAreAsIfInsertedOneByOneAndResetTellsEachGone)
{
    CComboBoxEx box;
    ASSERT_NO_FATAL_FAILURE(createList(box));
    addItem(box, "first", 0, 0, 10);
    box.SetCurSel(0);
    std::vector<COMBOBOXEXITEM> run(3);
    const char* texts[] = {"second", "third", "fourth"};
    for (int i = 0; i < 3; ++i)
    {
        run[i].mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_INDENT | CBEIF_LPARAM;
        run[i].iItem = 0; // a run always goes at the end
        run[i].pszText = const_cast<LPSTR>(texts[i]);
        run[i].iImage = i % 2;
        run[i].iIndent = i;
        run[i].lParam = 20 + i;
    }
    // The result counts the whole box: one item from before plus the run of three.
    EXPECT_EQ(box.InsertItems(run.data(), 3), 4);
    // The first 0 comes from addItem. The run reports 1, 2 and 3, the places the items really got,
    // not the 0 in their iItem.
    EXPECT_EQ(parent.inserted, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(box.GetCurSel(), 0) << "the selection stays on its item";
    for (int i = 1; i < 4; ++i)
    {
        char text[16] = {};
        COMBOBOXEXITEM item = {};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_INDENT | CBEIF_LPARAM;
        item.iItem = i;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ASSERT_TRUE(box.GetItem(&item));
        EXPECT_STREQ(text, texts[i - 1]);
        EXPECT_EQ(item.iImage, (i - 1) % 2);
        EXPECT_EQ(item.iIndent, i - 1);
        // Item i is entry i - 1 of the run, whose data is 20 + (i - 1); the last item, i = 3, has
        // 22.
        EXPECT_EQ(item.lParam, 19 + i);
    }
    // The inner box's list holds the run's texts.
    COMBOBOXINFO info = {};
    // GetComboBoxInfo needs the structure's size filled in before the call.
    info.cbSize = sizeof info;
    ASSERT_TRUE(box.GetComboBoxCtrl()->GetComboBoxInfo(&info));
    EXPECT_EQ(::SendMessage(info.hwndList, LB_GETCOUNT, 0, 0), 4);

    box.ResetContent();
    EXPECT_EQ(parent.deleted, (std::vector<int>{3, 2, 1, 0})) << "the last first";
    EXPECT_EQ(box.GetCount(), 0);
    EXPECT_EQ(box.GetCurSel(), CB_ERR);
}

TEST_F(CComboBoxExTest, TheListShowsEachItemsImageAtItsIndentation)
{
    CComboBoxEx box;
    ASSERT_NO_FATAL_FAILURE(createList(box));
    addItem(box, "red", 0, 0, 0);
    addItem(box, "blue", 1, 2, 0);
    box.GetComboBoxCtrl()->ShowDropDown();
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    ASSERT_TRUE(box.GetComboBoxCtrl()->GetComboBoxInfo(&info));
    CWnd* list = CWnd::FromHandle(info.hwndList);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(list, image));
    CRect first;
    CRect second;
    list->SendMessage(LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    list->SendMessage(LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    // With no indentation, x = 6 falls within the 12 pixel wide image at the left of the row.
    EXPECT_EQ(image.At(first.left + 6, first.CenterPoint().y), kImageRed);
    // One step of indentation is 10 pixels, so the same spot of the image moves to 6 + 2 * 10 =
    // 26.
    EXPECT_EQ(image.At(second.left + 26, second.CenterPoint().y), kImageBlue) << "indented by two steps";
    EXPECT_NE(image.At(second.left + 6, second.CenterPoint().y), kImageBlue);
}

TEST_F(CComboBoxExTest, TheInnerBoxsNotificationsComeFromTheExtendedBox)
{
    CComboBoxEx box;
    // CBS_DROPDOWN instead of the fixture's drop-down list, because only this style has an edit
    // part to type into.
    ASSERT_TRUE(box.Create(CBS_DROPDOWN | WS_CHILD | WS_VISIBLE, CRect(10, 10, 200, 200), &parent, kBoxId));
    addItem(box, "one", 0, 0, 0);
    addItem(box, "two", 0, 0, 0);
    CEdit* edit = box.GetEditCtrl();
    ASSERT_NE(edit, nullptr);
    edit->SetFocus();
    // Cleared after the focus change, so that the codes found below can come only from the typing.
    parent.commands.clear();
    ASSERT_TRUE(AfxTestTypeText(edit, "x"));
    EXPECT_TRUE(box.HasEditChanged());
    EXPECT_NE(std::find(parent.commands.begin(), parent.commands.end(), CBN_EDITCHANGE),
              parent.commands.end());
    ASSERT_TRUE(AfxTestKeyPress(edit, "Down"));
    EXPECT_EQ(box.GetCurSel(), 0);
    EXPECT_EQ(parent.commands.back(), static_cast<UINT>(CBN_SELCHANGE));
    // Taking an item with the Down key counts as a choice and resets the flag that typing "x" had
    // set.
    EXPECT_FALSE(box.HasEditChanged());
    CString text;
    box.GetWindowText(text);
    EXPECT_EQ(text, "one");
    // The mouse over the edit part comes to the parent as NM_SETCURSOR of the box.
    parent.notes.clear();
    ASSERT_TRUE(AfxTestMouse(edit, WM_MOUSEMOVE, 5, 5));
    EXPECT_NE(std::find(parent.notes.begin(), parent.notes.end(), NM_SETCURSOR), parent.notes.end());
}
