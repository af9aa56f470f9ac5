// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: SuperComboBox, the history combo (see SuperComboBox.h).
#include "Dialogs/Controls/SuperComboBox/SuperComboBox.h"

#include "ui/CWinApp.h"
#include "ui/WindowMessageMacros.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

BEGIN_MESSAGE_MAP(SuperComboBox, CComboBox)
ON_WM_CREATE()
ON_WM_DROPFILES()
ON_CONTROL_REFLECT_EX(CBN_SELCHANGE, OnSelChange)
ON_CONTROL_REFLECT_EX(CBN_EDITCHANGE, OnEditChange)
END_MESSAGE_MAP()

namespace
{
CString itemName(int n)
{
    CString name;
    name.Format("Item_%d", n);
    return name;
}

CString specialText(UINT nStringId)
{
    if (nStringId == 0)
        return SuperComboBox::kDefaultSpecialEntry;
    CString text;
    // A string the program does not have is a fault of the caller.
    SOFT_ASSERT(text.LoadString(nStringId), return SuperComboBox::kDefaultSpecialEntry);
    return text;
}
} // namespace

SuperComboBox::SuperComboBox(BOOL bWithSpecialEntry, UINT nStringId)
{
    if (bWithSpecialEntry)
        m_strSpecialEntry = specialText(nStringId);
}

SuperComboBox::~SuperComboBox() = default;

int SuperComboBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetSpecialEntry(!m_strSpecialEntry.IsEmpty(), 0);
    DragAcceptFiles(TRUE);
    return 0;
}

void SuperComboBox::SetSpecialEntry(BOOL bEnable, UINT nStringId)
{
    if (!bEnable)
    {
        m_strSpecialEntry.Empty();
        return;
    }
    if (nStringId != 0)
        m_strSpecialEntry = specialText(nStringId);
    if (m_strSpecialEntry.IsEmpty())
        m_strSpecialEntry = kDefaultSpecialEntry;
    InsertString(0, m_strSpecialEntry);
}

BOOL SuperComboBox::OnSpecialEntry()
{
    return FALSE;
}

void SuperComboBox::LoadHistory(LPCTSTR lpszSection, UINT nMaximum)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return;
    const int nCount = static_cast<int>(pApp->GetProfileInt(lpszSection, "Count", 0));
    const int nLimit = static_cast<int>(std::min<UINT>(nMaximum, INT_MAX));
    for (int i = 0; i < nCount && i < nLimit; ++i)
    {
        const CString strItem = pApp->GetProfileString(lpszSection, itemName(i), "");
        if (i == 0)
            SetWindowText(strItem);
        if (strItem.IsEmpty())
            continue;
        // Paths differ by case on this system, so only the same bytes count as the same entry.
        bool bListed = false;
        for (int n = 0, nItems = GetCount(); n < nItems && !bListed; ++n)
        {
            CString strListed;
            GetLBText(n, strListed);
            bListed = strListed == strItem;
        }
        if (!bListed)
            AddString(strItem);
    }
}

void SuperComboBox::SaveHistory(LPCTSTR lpszSection, int nMaximum)
{
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return;
    CString strText;
    GetWindowText(strText);
    int n = 0;
    if (!strText.IsEmpty())
        pApp->WriteProfileString(lpszSection, itemName(n++), strText);
    for (int i = 0, nItems = GetCount(); i < nItems && n < nMaximum; ++i)
    {
        CString strItem;
        GetLBText(i, strItem);
        if (!strItem.IsEmpty() && strItem != strText)
            pApp->WriteProfileString(lpszSection, itemName(n++), strItem);
    }
    pApp->WriteProfileInt(lpszSection, "Count", n);
}

BOOL SuperComboBox::OnSelChange()
{
    const CString strBefore = m_strShownText;
    if (m_strSpecialEntry.IsEmpty() || strBefore != m_strSpecialEntry)
        m_strPreviousText = strBefore;
    BOOL bHandled = FALSE;
    const int nSelected = GetCurSel();
    CString strSelected;
    if (nSelected >= 0)
        GetLBText(nSelected, strSelected);
    if (!m_strSpecialEntry.IsEmpty() && nSelected >= 0 && strSelected == m_strSpecialEntry &&
        !OnSpecialEntry())
    {
        if (m_strPreviousText.IsEmpty() || m_strPreviousText == m_strSpecialEntry)
            SetCurSel(1);
        else if (SelectString(0, m_strPreviousText) != CB_ERR)
            bHandled = TRUE;
    }
    GetWindowText(m_strShownText);
    return bHandled;
}

BOOL SuperComboBox::OnEditChange()
{
    GetWindowText(m_strShownText);
    return FALSE;
}

void SuperComboBox::OnDropFiles(HDROP hDropInfo)
{
    CString strPath;
    const UINT nFiles = DragQueryFile(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    if (nFiles > 0)
    {
        const UINT nLength = DragQueryFile(hDropInfo, 0, nullptr, 0);
        DragQueryFile(hDropInfo, 0, strPath.GetBuffer(static_cast<int>(nLength) + 1), nLength + 1);
        strPath.ReleaseBuffer(static_cast<int>(nLength));
    }
    DragFinish(hDropInfo);
    if (nFiles == 0)
        return;
    const CString strTarget = ResolveLink(strPath);
    SetWindowText(strTarget.IsEmpty() ? strPath : strTarget);
}

CString SuperComboBox::ResolveLink(const CString& strPath)
{
    struct stat info;
    if (::lstat(strPath, &info) != 0 || !S_ISLNK(info.st_mode))
        return CString();
    char* resolved = ::realpath(strPath, nullptr);
    if (!resolved)
        return CString();
    CString strTarget(resolved);
    std::free(resolved);
    return strTarget;
}

LRESULT SuperComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CComboBox::WindowProc(message, wParam, lParam);
    switch (message)
    {
    case WM_SETTEXT:
    case CB_SETCURSEL:
    case CB_SELECTSTRING:
    case CB_RESETCONTENT:
    case CB_DELETESTRING:
        if (::IsWindow(m_hWnd))
            GetWindowText(m_strShownText);
        break;
    default:
        break;
    }
    return result;
}
