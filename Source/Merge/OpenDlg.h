// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: OpenDlg, "Select Files or Directories..." (template 109), in which the
// compare command's user names two existing files or two existing folders, the extensions a folder
// comparison keeps and Recursive. The three boxes remember their last 20 entries in the profile
// sections "Files\Left", "Files\Right" and "Files\Ext" ("Count", "Item_%d", newest first), written
// only by OK; Recursive starts from "Recurse" in "Settings", which it never writes. The pair is
// checked one second after the last keystroke and at once after a pick. User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/SuperComboBox/SuperComboBox.h"

#include "ui/CButton.h"

class OpenDlg : public ADialog
{
public:
    enum : UINT
    {
        IDD = 109,
        kHelpId = 35000,
        kLeftBox = 110,
        kLeftBrowse = 111,
        kRightBox = 112,
        kRightBrowse = 113,
        kExtensionBox = 114,
        kRecursive = 115,
        kFolderIcon = 5243,
        kCheckTimer = 1,
        kCheckDelay = 1000,
        kHistoryCount = 20,
        kMaxExtensionText = 2047,
    };

    explicit OpenDlg(CWnd* pParent = nullptr);
    ~OpenDlg() override;

    // Output only: the file-name filter built from the extension text on OK.
    CString m_strExtensionPattern = ".*";
    // The caller may preset these; after IDOK both paths name existing files or existing folders
    // (the same kind for both), tidied.
    CString m_strLeft;
    CString m_strRight;
    int m_nRecursive = 0;
    CString m_strExtension = "*.*";

    // The filter for an extension text: ".*" when it lists no extension, else
    // "^.*\.(" ext|EXT|... ")$" with each listed extension in lower and in upper case. Blanks,
    // ";" and the other separators of file patterns part the extensions; the trimmed text is cut
    // at 2047 characters.
    static CString BuildExtensionPattern(const CString& strExtension);
    // TRUE when both paths name existing files or both existing folders.
    static BOOL IsValidPair(const CString& strLeft, const CString& strRight);

    // Reads the boxes and enables OK for a valid pair and Recursive for two folders.
    void UpdateButtonStates();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    const DWORD* GetHelpIDs() override;

    afx_msg void OnLeftBrowse();
    afx_msg void OnRightBrowse();
    afx_msg void OnSelchangeLeft();
    afx_msg void OnSelchangeRight();
    afx_msg void OnEditchange();
    afx_msg void OnSelendcancel();
    afx_msg void OnTimer(UINT nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // The chooser of one side: the path's folder (or the path itself when it is one) to start in;
    // a folder chosen by its "Directory Selection" name becomes that folder with a "/".
    void Browse(CString& strPath);
    void TakeSelection(SuperComboBox& box, CString& strPath);
    // The chooser starting in the folder; FALSE on Cancel.
    BOOL ChooseFile(CString& strPath, const CString& strStartFolder);

    SuperComboBox m_extensionBox;
    CButton m_okButton;
    CButton m_recursiveBox;
    SuperComboBox m_rightBox;
    SuperComboBox m_leftBox;
};
