// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the history combo box.
#include "Ftp/CHistoryCombo.h"

#include "DBUtilities/AUtil.h"

#include "ui/CWinApp.h"

IMPLEMENT_DYNAMIC(CHistoryCombo, CComboBox)

BEGIN_MESSAGE_MAP(CHistoryCombo, CComboBox)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
const char kQuickConnect[] = "QuickConnect";

// The profile key's path below HKEY_CURRENT_USER.
CString ProfileKeyPath()
{
    CWinApp* pApp = AfxGetApp();
    CString path = "Software";
    if (pApp && pApp->m_pszRegistryKey && *pApp->m_pszRegistryKey)
        path += CString("\\") + pApp->m_pszRegistryKey;
    if (pApp)
        path += "\\" + (pApp->m_pszProfileName && *pApp->m_pszProfileName ? CString(pApp->m_pszProfileName)
                                                                          : pApp->GetProfileNameOrDefault());
    return path;
}
} // namespace

CHistoryCombo::~CHistoryCombo()
{
    FreeItemData();
}

BOOL CHistoryCombo::IsQuickConnect() const
{
    return m_list.GetPrefix() == kQuickConnect;
}

CString CHistoryCombo::StoredData(const CString& data) const
{
    const int nComma = data.Find(',');
    if (!IsQuickConnect() || nComma < 0 || nComma + 1 == data.GetLength())
        return data;
    return data.Left(nComma + 1) + AUtil().ScrambleText(data.Mid(nComma + 1));
}

CString CHistoryCombo::LoadedData(const CString& stored) const
{
    const int nComma = stored.Find(',');
    if (!IsQuickConnect() || nComma < 0)
        return stored;
    const CString password = AUtil().UnscrambleText(stored.Mid(nComma + 1));
    // Not ours: a password written in plain text stays as it is.
    return password.IsEmpty() ? stored : stored.Left(nComma + 1) + password;
}

int CHistoryCombo::AddItem(const CString& display, const CString& data)
{
    const int nIndex = AddString(display);
    if (nIndex >= 0)
    {
        m_data.push_back(std::make_unique<CString>(data));
        SetItemDataPtr(nIndex, m_data.back().get());
    }
    return nIndex;
}

void CHistoryCombo::LoadHistory(LPCTSTR lpszName)
{
    if (!m_list.Open(HKEY_CURRENT_USER, ProfileKeyPath(), lpszName))
        return;
    CString entry;
    for (int i = 0; m_list.ReadEntry(i, entry); ++i)
    {
        const int nBar = entry.Find('|');
        if (nBar < 0)
        {
            AddItem(entry, CString());
            continue;
        }
        CString data = entry.Mid(nBar + 1);
        if (const int nNext = data.Find('|'); nNext >= 0)
            data = data.Left(nNext);
        AddItem(entry.Left(nBar), LoadedData(data));
    }
}

void CHistoryCombo::SaveHistory()
{
    for (int i = 0; i < GetCount(); ++i)
    {
        CString text;
        GetLBText(i, text);
        if (const CString* pData = GetItemDataText(i))
            text += "|" + StoredData(*pData);
        m_list.WriteEntry(i, text);
    }
}

int CHistoryCombo::AddToHistory(LPCTSTR lpszText)
{
    CString text;
    if (lpszText)
        text = lpszText;
    else
        GetWindowText(text);
    CString display = text;
    CString data;
    if (const int nBar = text.Find('|'); nBar >= 0)
    {
        display = text.Left(nBar);
        data = text.Mid(nBar + 1);
    }
    if (FindStringExact(-1, display) != CB_ERR)
        return -1;
    if (GetCount() >= m_nMaxEntries)
    {
        const CString* pFirst = GetItemDataText(0);
        DeleteString(0);
        std::erase_if(m_data, [pFirst](const std::unique_ptr<CString>& p) { return p.get() == pFirst; });
    }
    const int nIndex = AddItem(display, data);
    SaveHistory();
    return nIndex;
}

void CHistoryCombo::ClearHistory()
{
    m_list.DeleteAll();
    FreeItemData();
    if (GetSafeHwnd())
    {
        ResetContent();
        SetWindowText("");
    }
}

const CString* CHistoryCombo::GetItemDataText(int nIndex) const
{
    void* pData = GetItemDataPtr(nIndex);
    return pData == reinterpret_cast<void*>(-1) ? nullptr : static_cast<const CString*>(pData);
}

void CHistoryCombo::FreeItemData()
{
    if (GetSafeHwnd())
    {
        for (int i = 0; i < GetCount(); ++i)
            SetItemDataPtr(i, nullptr);
    }
    m_data.clear();
}

void CHistoryCombo::OnDestroy()
{
    FreeItemData();
    CComboBox::OnDestroy();
}
