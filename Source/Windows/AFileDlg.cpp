// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AFileDlg, the file-open dialog with many files and its own texts.
#include "Windows/AFileDlg.h"

#include "core/Diagnostics.h"
#include "core/WinStyles.h"

#include <algorithm>
#include <cstring>

// Runs the common file dialog on a heap buffer that belongs to the object, so the choice can be
// read only while the object lives. The constructor allocates the buffer and marks it empty,
// SetFileName may then fill in a starting name, and DoModal hands it to the base class just before
// the dialog runs. OnInitDialog replaces the control texts.
AFileDlg::AFileDlg(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                   LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd),
      m_pFileBuffer(new char[kFileBufferSize])
{
    std::memset(m_pFileBuffer, 0, 4);
}

AFileDlg::~AFileDlg()
{
    delete[] m_pFileBuffer;
}

INT_PTR AFileDlg::DoModal()
{
    ASSERT(m_ofn.Flags & OFN_ALLOWMULTISELECT);
    m_ofn.Flags |= OFN_EXPLORER;
    if (m_bOpenFileDialog)
        m_ofn.Flags |= OFN_FILEMUSTEXIST;
    m_ofn.lpstrFile = m_pFileBuffer;
    m_ofn.nMaxFile = kFileBufferSize;
    return CFileDialog::DoModal();
}

void AFileDlg::SetFileName(const CString& strName)
{
    // Two bytes are kept back for the two closing zeros: a name is cut at 204798 characters, and
    // the zeros then fill bytes 204798 and 204799.
    const size_t nLength = std::min<size_t>(size_t(strName.GetLength()), kFileBufferSize - 2);
    std::memcpy(m_pFileBuffer, strName.GetString(), nLength);
    m_pFileBuffer[nLength] = '\0';
    m_pFileBuffer[nLength + 1] = '\0';
}

BOOL AFileDlg::OnInitDialog()
{
    static const struct
    {
        int nID;
        LPCTSTR lpszText;
    } kTexts[] = {
        {IDOK, "&Open"},     {IDCANCEL, "&Cancel"}, {stc3, "Filename:"},
        {stc2, "Filetype:"}, {stc4, "&Search in:"},
    };
    for (const auto& text : kTexts)
        SetControlText(text.nID, text.lpszText); // FALSE for a control the dialog lacks: skipped
    return CFileDialog::OnInitDialog();
}
