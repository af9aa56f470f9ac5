// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: IconListBox, the icon combo box (see IconListBox.h).
#include "Dialogs/Controls/IconListBox.h"

#include "Services/AMainFrameServices.h"

#include "ui/CImageList.h"
#include "ui/CWinApp.h"

IconListBox::IconListBox()
{
    if (auto* pFrame = dynamic_cast<AMainFrameServices*>(AfxGetMainWnd()))
        m_pImageList = pFrame->GetNodeImages(TRUE);
}

IconListBox::~IconListBox() = default;

namespace
{
// An item at the end: image and selected image nImage, no indentation, data 0.
COMBOBOXEXITEM itemAtEnd(int nImage, const CString& strText)
{
    COMBOBOXEXITEM item = {};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_INDENT | CBEIF_LPARAM;
    item.iItem = -1;
    item.pszText = const_cast<LPSTR>(strText.GetString());
    item.iImage = nImage;
    item.iSelectedImage = nImage;
    item.iIndent = 0;
    item.lParam = 0;
    return item;
}
} // namespace

void IconListBox::AddItem(int nImage, CString strText)
{
    const COMBOBOXEXITEM item = itemAtEnd(nImage, strText);
    InsertItem(&item);
    if (!m_bImageListSet && m_pImageList && m_pImageList->GetSafeHandle())
    {
        SetImageList(m_pImageList);
        m_bImageListSet = TRUE;
    }
}

void IconListBox::AddItems(const CString* pTexts, int nCount, const std::vector<int>& images)
{
    int nFirst = 0;
    // The box's first item goes alone: it attaches the image list.
    if (nCount > 0 && !m_bImageListSet)
    {
        AddItem(images[0], pTexts[0]);
        nFirst = 1;
    }
    // The items go in runs built on the stack: a record per item for the whole lookup (half a
    // megabyte for ten thousand rows) cost more to write and read back than the runs' list updates.
    constexpr int kRun = 256;
    COMBOBOXEXITEM run[kRun];
    // The lists take room for all at once instead of growing run by run.
    InitStorage(nCount - nFirst, 0);
    for (int i = nFirst; i < nCount;)
    {
        int n = 0;
        for (; n < kRun && i < nCount; ++n, ++i)
            run[n] = itemAtEnd(images[static_cast<size_t>(i)], pTexts[i]);
        InsertItems(run, n);
    }
}

CString IconListBox::ReadItemText(int nIndex)
{
    CString text;
    if (nIndex < 0)
    {
        // The item the edit part shows, read through a buffer that grows until the whole text
        // fits (a fixed buffer would cut a long text, perhaps inside a UTF-8 sequence).
        for (int nSize = 256; nSize <= (1 << 24); nSize *= 4)
        {
            CString buffer;
            LPSTR p = buffer.GetBuffer(nSize);
            p[0] = 0;
            COMBOBOXEXITEM item = {};
            item.mask = CBEIF_TEXT;
            item.iItem = -1;
            item.pszText = p;
            item.cchTextMax = nSize;
            const BOOL ok = GetItem(&item);
            buffer.ReleaseBuffer();
            if (!ok)
                return CString();
            if (buffer.GetLength() < nSize - 1)
                return buffer;
        }
        return text;
    }
    if (nIndex < GetCount())
        GetLBText(nIndex, text);
    return text;
}

CString& IconListBox::GetSelectedText()
{
    static CString* s_pText = new CString; // shared by all boxes, lives to the end of the process
    const int nSel = GetCurSel();
    *s_pText = nSel >= 0 ? ReadItemText(nSel) : CString();
    return *s_pText;
}

int IconListBox::FindItem(CString strText)
{
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (ReadItemText(i) == strText)
            return i;
    return -1;
}

int IconListBox::SelectItem(CString strText)
{
    const int nIndex = FindItem(strText);
    if (nIndex != -1)
        SetCurSel(nIndex);
    return nIndex;
}
