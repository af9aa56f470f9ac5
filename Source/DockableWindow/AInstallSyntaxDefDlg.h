// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AInstallSyntaxDefDlg (template 30048), "Syntax highlighting definition", opened
// by the installation dialog's Edit for one syntax entry after it loaded the entry's keyword
// file into the application's ASyntaxClass. It edits that definition in place: the keywords
// with their enable marks and attached scripts, the comment markers, the extended-syntax
// character and the case rule. The keyword file is written when the window goes, and only after
// New or Apply; Enable, Disable, Delete and Delete all change the lists in memory alone. "Load
// from" passes an import to the owner and then shows this dialog's own file again. Modal;
// user-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"

class AInstallSyntaxDlg;
class ASyntaxClass;

class AInstallSyntaxDefDlg : public ADialog
{
    DECLARE_DYNAMIC(AInstallSyntaxDefDlg)
public:
    enum : UINT
    {
        IDD = 30048,
        kHelpId = 38100,
        kSyntaxFileId = 280,
        kExtensionsId = 282,
        kDescriptionId = 283,
        kListId = 1981,
        kNewId = 1988,
        kEnableId = 1982,
        kDisableId = 1983,
        kDeleteId = 1984,
        kDeleteAllId = 1980,
        kLoadFromId = 1979,
        kKeywordId = 1985,
        kCaseSensitiveId = 1395,
        kScriptId = 1492,
        kBrowseScriptId = 1986,
        kScriptDisableId = 1394,
        kLineCommentId = 1489,
        kBlockCommentOnId = 1012,
        kBlockCommentOffId = 1013,
        kExtendedSyntaxId = 1014,
        kApplyId = 1987,
        kBrowseIcon = 5243,
        kDisabledImage = 79,
    };

    explicit AInstallSyntaxDefDlg(CWnd* pParent = nullptr);

    // Before DoModal: the installation dialog that opened it, and the entry shown read-only.
    void SetOwner(AInstallSyntaxDlg* pOwner) { m_pOwner = pOwner; }
    void SetSyntaxFileName(const CString& text) { m_strSyntaxFileName = text; }
    void SetExtensions(const CString& text) { m_strExtensions = text; }
    void SetDescription(const CString& text) { m_strDescription = text; }
    BOOL IsModified() const { return m_bModified; }

    // The steps of the dialog, public for its tests as well as its handlers.
    void InitKeywordList();
    // Reads the keyword file again and shows it; Escape (question 1883 answered Yes) stops with
    // the rows shown so far and the comment fields empty.
    void FillKeywordList();
    // TRUE when an Escape key press waits for this dialog and the user confirms the stop. Other
    // input stays queued.
    BOOL CheckStopRequest();
    void ShowSelectedKeyword();
    void SelectRow(int nRow);
    void OnEnable();
    void OnDisable();
    void OnApply();
    void OnNew();
    void OnDelete();
    void OnDeleteAll();
    void OnBrowseScript();
    void OnLoadFrom();

    AListCtrl& GetList() { return m_list; }
    const DWORD* GetHelpIDs() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    static ASyntaxClass* Syntax();
    // The row's images from the keyword's flags; bFilled: the rule of a fresh fill.
    void ShowRowImages(int nRow, BOOL bFilled);
    void SetKeywordFlag(const char* pszFlag);
    void EnableControl(int nId, BOOL bEnable);
    CString FieldText(int nId)
    {
        CString text;
        GetItemText(nId, text);
        return text;
    }

    AListCtrl m_list;
    AInstallSyntaxDlg* m_pOwner = nullptr;
    CString m_strSyntaxFileName;
    CString m_strExtensions;
    CString m_strDescription;
    CString m_strKeywordFile; // the keyword file this dialog edits (the store's when it opened)
    BOOL m_bModified = FALSE; // New or Apply was used: the file is written on close
    BOOL m_bFilling = FALSE;  // selection notifications are ignored while set
};
