// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AFileDlg, the program's file-open dialog: many files at once into a buffer
// of its own, and its own button and label texts. Used by the editor's, the document manager's
// and the main frame's open commands. User-interface thread (the dialog runs there).
#pragma once

#include "ui/CFileDialog.h"

class AFileDlg : public CFileDialog
{
public:
    // Size in bytes of the name buffer: the folder and every chosen name, each ended by a zero.
    static constexpr DWORD kFileBufferSize = 204800;

    // The arguments of CFileDialog. The initial name does not reach the dialog: DoModal hands
    // it the dialog's own, empty buffer.
    explicit AFileDlg(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                      DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                      CWnd* pParentWnd = nullptr);
    ~AFileDlg() override;
    AFileDlg(const AFileDlg&) = delete;
    AFileDlg& operator=(const AFileDlg&) = delete;

    // The caller asks for many files (OFN_ALLOWMULTISELECT); the dialog adds OFN_EXPLORER and,
    // in its open form, OFN_FILEMUSTEXIST (a save form must accept new names) and collects the choice in its
    // 204800-byte buffer. IDOK with the choice (GetStartPosition/GetNextPathName walk it), IDCANCEL on Cancel
    // and when the folder and the names do not fit the buffer (CommDlgExtendedError: FNERR_BUFFERTOOSMALL).
    INT_PTR DoModal() override;

    // Puts a name into the dialog's buffer, where the dialog starts with it (cut to the buffer).
    void SetFileName(const CString& strName);

    // "&Open", "&Cancel", "Filename:", "Filetype:" and "&Search in:" on the two buttons and
    // the three labels; a control the dialog does not have is skipped.
    BOOL OnInitDialog() override;

private:
    char* m_pFileBuffer; // kFileBufferSize bytes, owned
};
