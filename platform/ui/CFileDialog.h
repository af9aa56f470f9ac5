// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CFileDialog, the open and save file dialog of MFC over GetOpenFileName and
// GetSaveFileName (CommDlg.h): filters in MFC's "Text (*.txt)|*.txt|All Files (*.*)|*.*||" form,
// a default extension, the OFN_ flags, the chosen filter, and the walk over several chosen files.
// The dialog is Qt's own (non-native) file dialog; tests answer it through
// CommonDialogTestHooks.h. OnInitDialog and SetControlText rename the buttons and labels of the
// explorer dialog by their control ids. Users: AUtil::ChooseFile, AFileDlg and the program's
// file prompts.
#pragma once

#include "core/CString.h"
#include "core/Position.h"
#include "ui/CCommonDialog.h"
#include "ui/CommDlg.h"

#include <string>
#include <utility>
#include <vector>

// Control ids of the explorer dialog's labels (IDOK and IDCANCEL are its two buttons).
#define stc2 0x0441 // 1089, the file-type label
#define stc3 0x0442 // 1090, the file-name label
#define stc4 0x0443 // 1091, the folder ("look in") label

class CFileDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    // lpszFilter: pairs separated by '|', ending with "||"; null: every file. OFN_EXPLORER is
    // always added. lpszFileName is the initial name (it may carry a folder).
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr);

    // The record the dialog runs with. Callers may change it before DoModal: point lpstrFile at a
    // bigger buffer for many files, set lpstrInitialDir, lpstrTitle, nFilterIndex, Flags.
    OPENFILENAME m_ofn{};
    BOOL m_bOpenFileDialog;

    // IDOK with the choice in m_ofn, IDCANCEL on Cancel or when the dialog failed (a name that
    // did not fit lpstrFile: CommDlgExtendedError gives FNERR_BUFFERTOOSMALL).
    INT_PTR DoModal() override;

    // The chosen file's full path (with several files: the folder).
    CString GetPathName() const;
    // Its name with extension, the extension alone (no dot), the name without extension, and its
    // folder (no trailing '/').
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }
    void SetDefExt(LPCTSTR lpszExt);

    // Called by DoModal just before the dialog is shown; the place to rename its controls.
    // Default: TRUE.
    virtual BOOL OnInitDialog();
    // Gives the dialog's control nID (IDOK, IDCANCEL, stc2, stc3, stc4) the text; '&' marks the
    // mnemonic. FALSE for an id the dialog has no control of. Texts set before or during
    // OnInitDialog apply to the next run.
    BOOL SetControlText(int nID, LPCTSTR lpsz);
    // The text given to control nID, empty when none was given.
    CString GetControlText(int nID) const;

    // The chosen files, one after the other: pos starts at GetStartPosition() and is NULL after
    // the last one; each call returns a full path. NULL when nothing was chosen.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

private:
    std::vector<std::pair<int, CString>> m_controlTexts; // (control id, text) in the order set
    std::string m_filter;              // the filter with '\0' for '|', which m_ofn.lpstrFilter points at
    CString m_strDefExt;               // m_ofn.lpstrDefExt points at it
    TCHAR m_szFileTitle[64] = {};      // m_ofn.lpstrFileTitle
    TCHAR m_szFileName[MAX_PATH] = {}; // m_ofn.lpstrFile unless the caller points it elsewhere
};
