// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CFileDialog, MFC's open and save dialog over GetOpenFileName/GetSaveFileName, and
// the walk over the chosen files.
#include "ui/CFileDialog.h"

#include "core/WinStyles.h"
#include "ui/dialog/CFileDialog_p.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

namespace
{
// The text after the last '/' of a path.
CString nameOf(const CString& path)
{
    return path.Mid(path.ReverseFind('/') + 1);
}
} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog)
{
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof(m_szFileName);
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof(m_szFileTitle);
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    SetDefExt(lpszDefExt);
    if (lpszFileName != nullptr)
    {
        const size_t nCopy = std::min(std::strlen(lpszFileName), sizeof(m_szFileName) - 1);
        std::memcpy(m_szFileName, lpszFileName, nCopy);
        m_szFileName[nCopy] = '\0';
    }
    if (lpszFilter != nullptr)
    {
        // MFC's form: '|' between the texts; the record wants '\0' and an empty text at the end.
        m_filter = lpszFilter;
        std::replace(m_filter.begin(), m_filter.end(), '|', '\0');
        m_filter.append(2, '\0');
        m_ofn.lpstrFilter = m_filter.c_str();
    }
}

void CFileDialog::SetDefExt(LPCTSTR lpszExt)
{
    m_strDefExt = lpszExt != nullptr ? lpszExt : "";
    m_ofn.lpstrDefExt = lpszExt != nullptr ? m_strDefExt.GetString() : nullptr;
}

INT_PTR CFileDialog::DoModal()
{
    if (m_ofn.hwndOwner == nullptr)
        m_ofn.hwndOwner = PreModal();
    OnInitDialog();
    const BOOL bChosen = tarvik::ui::RunFileDialog(&m_ofn, m_bOpenFileDialog != FALSE, m_controlTexts);
    return bChosen ? IDOK : IDCANCEL;
}

BOOL CFileDialog::OnInitDialog()
{
    return TRUE;
}

BOOL CFileDialog::SetControlText(int nID, LPCTSTR lpsz)
{
    if (nID != IDOK && nID != IDCANCEL && nID != stc2 && nID != stc3 && nID != stc4)
        return FALSE;
    const CString text = lpsz != nullptr ? lpsz : "";
    for (auto& entry : m_controlTexts)
    {
        if (entry.first == nID)
        {
            entry.second = text;
            return TRUE;
        }
    }
    m_controlTexts.emplace_back(nID, text);
    return TRUE;
}

CString CFileDialog::GetControlText(int nID) const
{
    for (const auto& entry : m_controlTexts)
        if (entry.first == nID)
            return entry.second;
    return CString();
}

CString CFileDialog::GetPathName() const
{
    return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const
{
    return nameOf(GetPathName());
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int nDot = name.ReverseFind('.');
    return nDot >= 0 ? name.Mid(nDot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int nDot = name.ReverseFind('.');
    return nDot >= 0 ? name.Left(nDot) : name;
}

CString CFileDialog::GetFolderPath() const
{
    const CString path = GetPathName();
    const int nSlash = path.ReverseFind('/');
    if (nSlash < 0)
        return CString();
    return nSlash == 0 ? CString("/") : path.Left(nSlash);
}

POSITION CFileDialog::GetStartPosition() const
{
    return m_ofn.lpstrFile != nullptr && *m_ofn.lpstrFile != '\0'
               ? reinterpret_cast<POSITION>(m_ofn.lpstrFile)
               : nullptr;
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    LPCTSTR psz = reinterpret_cast<LPCTSTR>(pos);
    if (psz == nullptr)
        return CString();
    const bool bMulti = (m_ofn.Flags & OFN_ALLOWMULTISELECT) != 0;
    if (psz == m_ofn.lpstrFile)
    {
        // One file: its full path, and nothing after it.
        LPCTSTR pszNext = psz + std::strlen(psz) + 1;
        if (!bMulti || *pszNext == '\0')
        {
            pos = nullptr;
            return CString(psz);
        }
        psz = pszNext; // past the folder, to the first name
    }
    CString folder(m_ofn.lpstrFile);
    if (folder.Right(1) != "/")
        folder += "/";
    const CString path = folder + psz;
    LPCTSTR pszNext = psz + std::strlen(psz) + 1;
    pos = *pszNext != '\0' ? reinterpret_cast<POSITION>(const_cast<LPTSTR>(pszNext)) : nullptr;
    return path;
}
