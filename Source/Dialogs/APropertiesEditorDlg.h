// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: APropertiesEditorDlg (template 5303 "Editor properties"), the modal dialog that
// shows and changes the editing settings of one SQL editor view: tabs or spaces and the tab size,
// non-printable characters, the bracket indentation style, auto indent, word completion, the line
// end, automatic saving and (read only) the view's syntax definition entry. The caller fills the
// values through the setters, runs the dialog and, after OK, reads them back; the dialog itself
// stores nothing. User-interface thread.
#pragma once

#include "Dialogs/ADialog.h"

class APropertiesEditorDlg : public ADialog
{
    DECLARE_DYNAMIC(APropertiesEditorDlg)
public:
    enum : UINT
    {
        IDD = 5303,
        kHelpId = 22000, // The controls have the help ids 22001 to 22022.
        kInsertTabsId = 1714,
        kInsertSpacesId = 1715,
        kTabSizeId = 1716,
        kViewTabsId = 1717,
        kBracketNoId = 1718,
        kBracketAnsiId = 1719,
        kBracketGnuId = 1720,
        kAutoIndentId = 1721,
        kLineEndAutoId = 1722,
        kLineEndDosId = 1723,
        kLineEndUnixId = 1724,
        kLineEndMacId = 1725,
        kAutoSaveId = 1730,
        kAutoSaveMinutesId = 1731,
        kSyntaxFileId = 2003,
        kExtensionId = 2004,
        kDescriptionId = 2005,
        kWordCompletionId = 2007,
        kNoneString = 309, // "<none>"
    };

    explicit APropertiesEditorDlg(CWnd* pParent = nullptr);
    ~APropertiesEditorDlg() override;

    // ---- The values (set before DoModal, read after OK) ----
    void SetInsertTabs(BOOL b) { m_bInsertTabs = b; }
    BOOL GetInsertTabs() const { return m_bInsertTabs; }
    void SetInsertSpaces(BOOL b) { m_bInsertSpaces = b; }
    BOOL GetInsertSpaces() const { return m_bInsertSpaces; }
    void SetTabSize(long n) { m_nTabSize = n; }
    long GetTabSize() const { return m_nTabSize; }
    void SetViewTabs(BOOL b) { m_bViewTabs = b; }
    BOOL GetViewTabs() const { return m_bViewTabs; }
    void SetBracketNo(BOOL b) { m_bBracketNo = b; }
    BOOL GetBracketNo() const { return m_bBracketNo; }
    void SetBracketAnsi(BOOL b) { m_bBracketAnsi = b; }
    BOOL GetBracketAnsi() const { return m_bBracketAnsi; }
    void SetBracketGnu(BOOL b) { m_bBracketGnu = b; }
    BOOL GetBracketGnu() const { return m_bBracketGnu; }
    void SetAutoIndent(BOOL b) { m_bAutoIndent = b; }
    BOOL GetAutoIndent() const { return m_bAutoIndent; }
    void SetWordCompletion(BOOL b) { m_bWordCompletion = b; }
    BOOL GetWordCompletion() const { return m_bWordCompletion; }
    // -1 automatic, 0 DOS, 1 UNIX, 2 MAC (any other value shows as MAC).
    void SetLineEndStyle(int n) { m_nLineEndStyle = n; }
    int GetLineEndStyle() const { return m_nLineEndStyle; }
    void SetAutoSave(BOOL b) { m_bAutoSave = b; }
    BOOL GetAutoSave() const { return m_bAutoSave; }
    void SetAutoSaveMinutes(long n) { m_nAutoSaveMinutes = n; }
    long GetAutoSaveMinutes() const { return m_nAutoSaveMinutes; }
    // The syntax entry, shown read-only; an empty text shows (and becomes) "<none>".
    void SetSyntaxFile(const CString& text) { m_strSyntaxFile = text; }
    const CString& GetSyntaxFile() const { return m_strSyntaxFile; }
    void SetExtension(const CString& text) { m_strExtension = text; }
    const CString& GetExtension() const { return m_strExtension; }
    void SetDescription(const CString& text) { m_strDescription = text; }
    const CString& GetDescription() const { return m_strDescription; }

    // The decimal number at the start of the text (blanks skipped); 0 when there is none.
    static long LeadingNumber(const CString& text);

    const DWORD* GetHelpIDs() override;

protected:
    BOOL OnInitDialog() override;
    // Reads every value back; with automatic saving on, the interval must lie between 1 and 60
    // minutes (message and the dialog stays open otherwise).
    void OnOK() override;
    // Command 1730: the interval edit is enabled exactly when the switch is set.
    afx_msg void OnAutoSave();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bInsertTabs = FALSE;
    BOOL m_bInsertSpaces = FALSE;
    long m_nTabSize = 0;
    BOOL m_bViewTabs = FALSE;
    BOOL m_bBracketNo = FALSE;
    BOOL m_bBracketAnsi = FALSE;
    BOOL m_bBracketGnu = FALSE;
    BOOL m_bAutoIndent = FALSE;
    BOOL m_bWordCompletion = FALSE;
    int m_nLineEndStyle = 0;
    BOOL m_bAutoSave = FALSE;
    long m_nAutoSaveMinutes = 0;
    CString m_strSyntaxFile;
    CString m_strExtension;
    CString m_strDescription;
};
