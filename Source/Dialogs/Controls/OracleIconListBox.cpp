// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: OracleIconListBox, the forms' icon combo box with type-ahead, tool
// tips and the edit part's menu (see OracleIconListBox.h).
#include "Dialogs/Controls/OracleIconListBox.h"

#include "Base/AUtilText.h"
#include "Dialogs/Controls/AEdit.h"

#include "core/AfxRes.h"
#include "ui/CClientDC.h"
#include "ui/CEdit.h"
#include "ui/CMenuCmdUI.h"
#include "ui/CommCtrl.h"
#include "ui/MessageBox.h"
#include "ui/WinMenu.h"
#include "ui/WindowFunctions.h"

#include <utility>

namespace
{
const int kEditLimit = 200;
} // namespace

BEGIN_MESSAGE_MAP(OracleIconListBox, IconListBox)
ON_WM_CREATE()
ON_WM_PARENTNOTIFY()
ON_NOTIFY_REFLECT(NM_SETCURSOR, OnSetCursorNotify)
ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
ON_COMMAND(ID_EDIT_CUT, OnEditCut)
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_AEDIT_DELETE, OnEditDelete)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_AEDIT_DELETE, OnUpdateEditCommand)
ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateEditCommand)
END_MESSAGE_MAP()

OracleIconListBox::OracleIconListBox() = default;

OracleIconListBox::~OracleIconListBox() = default;

void OracleIconListBox::createToolTip()
{
    if (!m_toolTip.GetSafeHwnd() && m_hWnd)
        m_toolTip.Create(this);
}

int OracleIconListBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (IconListBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    createToolTip();
    return 0;
}

void OracleIconListBox::PreSubclassWindow()
{
    IconListBox::PreSubclassWindow();
    createToolTip();
}

BOOL OracleIconListBox::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= CBS_AUTOHSCROLL;
    return IconListBox::PreCreateWindow(cs);
}

void OracleIconListBox::AddItem(int nImage, CString strText)
{
    m_toolTipTexts.Add(strText);
    IconListBox::AddItem(nImage, strText);
}

void OracleIconListBox::AddItems(CStringArray& texts, const std::vector<int>& images)
{
    const INT_PTR nFirst = m_toolTipTexts.GetSize();
    const INT_PTR nCount = texts.GetSize();
    m_toolTipTexts.SetSize(nFirst + nCount);
    for (INT_PTR i = 0; i < nCount; ++i)
        m_toolTipTexts[nFirst + i] = std::move(texts[i]);
    IconListBox::AddItems(m_toolTipTexts.GetData() + nFirst, static_cast<int>(nCount), images);
}

CString& OracleIconListBox::GetSelectedText(BOOL bEmptyWhenNone)
{
    static CString* s_pText = new CString; // shared by all boxes, lives to the end of the process
    int nSel = GetCurSel();
    // A text typed over the chosen item is no choice of it: the box then reads as one with
    // nothing selected.
    if (nSel >= 0 && GetEditCtrl() && HasEditChanged() && ReadItemText(-1) != ReadItemText(nSel))
        nSel = -1;
    if (nSel >= 0)
        *s_pText = ReadItemText(nSel);
    else
        *s_pText = bEmptyWhenNone ? CString() : ReadItemText(-1);
    return *s_pText;
}

CString& OracleIconListBox::GetNoneText()
{
    static CString* s_pText = new CString; // shared by all callers, lives to the end of the process
    *s_pText = AUtilText::NoneText();
    return *s_pText;
}

void OracleIconListBox::GetText(CString& rString)
{
    GetWindowText(rString);
}

int OracleIconListBox::GetItemImage(int nIndex)
{
    COMBOBOXEXITEM item = {};
    item.mask = CBEIF_IMAGE;
    item.iItem = nIndex;
    item.iImage = -1;
    GetItem(&item);
    return item.iImage;
}

int OracleIconListBox::GetSelectedImage()
{
    return GetItemImage(GetCurSel());
}

int OracleIconListBox::MeasureText(const CString& strText)
{
    CClientDC dc(this);
    CFont* pFont = GetFont();
    CFont* pOld = pFont ? dc.SelectObject(pFont) : nullptr;
    const int cx = dc.GetTextExtent(strText).cx;
    if (pOld)
        dc.SelectObject(pOld);
    return cx;
}

BOOL OracleIconListBox::IsDroppedList(HWND hList)
{
    if (hList == nullptr || !GetDroppedState() || !::IsWindowVisible(hList))
        return FALSE;
    COMBOBOXINFO info = {};
    info.cbSize = sizeof info;
    return GetComboBoxInfo(&info) && info.hwndList == hList;
}

BOOL OracleIconListBox::TypeAhead(UINT nKey)
{
    const int nStart = GetCurSel();
    const CString key(static_cast<char>(nKey));
    CString current = nStart >= 0 ? ReadItemText(nStart) : CString();
    current.MakeUpper();
    const int nCount = GetCount();
    int i = nStart + 1;
    BOOL bWrapped = FALSE;
    BOOL bFound = FALSE;
    while (i != nStart)
    {
        if (i >= nCount)
        {
            i = 0;
            if (bWrapped)
                break;
            bWrapped = TRUE;
        }
        SetCurSel(i);
        CString text = ReadItemText(i);
        text.MakeUpper();
        if (text.Left(1) == key)
        {
            bFound = TRUE;
            break;
        }
        ++i;
        if (i >= nCount)
        {
            i = 0;
            if (bWrapped)
                break;
            bWrapped = TRUE;
        }
    }
    if (!bFound)
    {
        if (current.Left(1) != key)
            ::MessageBeep(0xFFFFFFFF);
        SetCurSel(nStart);
    }
    return TRUE;
}

BOOL OracleIconListBox::PreTranslateMessage(MSG* pMsg)
{
    CEdit* pEdit = m_hWnd ? GetEditCtrl() : nullptr;
    if (pEdit && pEdit->GetSafeHwnd())
    {
        const DWORD dwAdd = (m_bUpperCase ? ES_UPPERCASE : 0) | (m_bNumbersOnly ? ES_NUMBER : 0);
        if (dwAdd && (pEdit->GetStyle() & dwAdd) != dwAdd)
            pEdit->ModifyStyle(0, dwAdd);
        pEdit->LimitText(kEditLimit);
        if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_DELETE || pMsg->wParam == VK_BACK))
        {
            // Straight to the edit, before any accelerator; handled here so that it acts once.
            pEdit->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        if (pMsg->hwnd == pEdit->GetSafeHwnd() && pMsg->message == WM_RBUTTONDOWN)
        {
            // The box hears of the press as its parent notification and shows the program's menu;
            // the edit part's own menu (on the release) does not come up.
            SendMessage(WM_PARENTNOTIFY, MAKEWPARAM(WM_RBUTTONDOWN, 0), pMsg->lParam);
            return TRUE;
        }
        if (pMsg->hwnd == pEdit->GetSafeHwnd() && pMsg->message == WM_RBUTTONUP)
            return TRUE;
    }
    else if (m_hWnd && pMsg->message == WM_KEYDOWN && pMsg->wParam >= 0x30 && pMsg->wParam <= 0x5A &&
             GetCount() > 0)
    {
        // Consumed: the list's own first-letter search must not move the selection again.
        if (TypeAhead(static_cast<UINT>(pMsg->wParam)))
            return TRUE;
    }
    return IconListBox::PreTranslateMessage(pMsg);
}

LRESULT OracleIconListBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CTLCOLOREDIT)
        m_toolTip.Hide();
    else if (message == WM_CTLCOLORLISTBOX && IsDroppedList(reinterpret_cast<HWND>(lParam)))
    {
        const HWND hList = reinterpret_cast<HWND>(lParam);
        const int nItem = static_cast<int>(::SendMessage(hList, LB_GETCURSEL, 0, 0));
        if (nItem < 0)
            m_toolTip.Hide();
        else if (nItem < m_toolTipTexts.GetSize())
        {
            m_toolTip.Hide();
            const CString& text = m_toolTipTexts[nItem];
            CRect box;
            GetWindowRect(&box);
            CPoint cursor;
            ::GetCursorPos(&cursor);
            if (MeasureText(text) > box.Width() - 5 && cursor.y > box.bottom)
            {
                m_toolTip.SetText(text);
                // It goes with the list's hover, as a tool tip of the list would.
                if (m_toolTip.Show(CPoint(box.Width() - 5, cursor.y - box.top)))
                    ::AfxTrackTipWindow(m_toolTip.GetSafeHwnd(), hList);
            }
        }
    }
    return IconListBox::DefWindowProc(message, wParam, lParam);
}

void OracleIconListBox::OnSetCursorNotify(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    const CString text = GetSelectedText(TRUE);
    CRect box;
    GetWindowRect(&box);
    if (MeasureText(text) > box.Width() - 5)
    {
        CPoint cursor;
        ::GetCursorPos(&cursor);
        CRect inner(box);
        inner.DeflateRect(5, 5);
        if (!inner.PtInRect(cursor))
            m_toolTip.Hide();
        else if (!::AfxIsTipWindowExpired(m_toolTip.GetSafeHwnd(), m_hWnd))
        {
            m_toolTip.SetText(text);
            // The tip of the closed box goes as a tool tip goes: on leave, click, key, focus
            // change, another window shown or moved, and when its time is up (then it comes back
            // only after the mouse went away); otherwise nothing would take it away again.
            if (m_toolTip.Show(CPoint(box.Width() - 5, 2)))
                ::AfxTrackTipWindow(m_toolTip.GetSafeHwnd(), m_hWnd);
        }
    }
    *pResult = 0;
}

void OracleIconListBox::OnParentNotify(UINT message, LPARAM lParam)
{
    CEdit* pEdit = GetEditCtrl();
    if (LOWORD(message) == WM_RBUTTONDOWN && pEdit && pEdit->GetSafeHwnd())
    {
        CPoint point;
        ::GetCursorPos(&point);
        ShowEditMenu(point);
        return;
    }
    IconListBox::OnParentNotify(message, lParam);
}

void OracleIconListBox::ShowEditMenu(CPoint ptScreen)
{
    AEdit::TrackEditMenu(this, ptScreen);
}

void OracleIconListBox::OnEditUndo()
{
    AEdit::RunEditCommand(GetEditCtrl(), ID_EDIT_UNDO);
}

void OracleIconListBox::OnEditCut()
{
    AEdit::RunEditCommand(GetEditCtrl(), ID_EDIT_CUT);
}

void OracleIconListBox::OnEditCopy()
{
    AEdit::RunEditCommand(GetEditCtrl(), ID_EDIT_COPY);
}

void OracleIconListBox::OnEditPaste()
{
    AEdit::RunEditCommand(GetEditCtrl(), ID_EDIT_PASTE);
}

void OracleIconListBox::OnEditDelete()
{
    AEdit::RunEditCommand(GetEditCtrl(), ID_AEDIT_DELETE);
}

void OracleIconListBox::OnEditSelectAll()
{
    AEdit::RunEditCommand(GetEditCtrl(), ID_EDIT_SELECT_ALL);
}

void OracleIconListBox::OnUpdateEditCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
