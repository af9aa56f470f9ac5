// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CFindTextDlg (template 8601), the modal Find dialog of the editor views. It searches
// its view for a plain text or a regular expression (whole word, match case, up or down, wrapping
// once), selects the first hit and closes, or reports the miss and stays open with the start
// reset to the top of the text. It keeps the search history and its option states in the
// registry. The history rule is shared with the replace dialog (CEditReplaceDlg).
// User-interface thread only.
//
// Registry, HKEY_LOCAL_MACHINE\Software\Tarvik\Find Strings, all values REG_SZ:
//   "String1", "String2", ...   the search history, most recent first; read from "String1" up to
//                                the first missing value, at most 25 written
//   "WholeWord", "MatchCase", "RegularExpression", "Up", "Down"
//                                "1" or "0": the states of the boxes 8603, 8604, 8606 and the
//                                radios 8611, 8612; written only once the key exists
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AComboBox.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/MacButtons/CMacButton.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"

#include "core/CPoint.h"

#include <vector>

class CCrystalTextView;

class CFindTextDlg : public ADialog
{
    DECLARE_DYNAMIC(CFindTextDlg)
public:
    enum : UINT
    {
        IDD = 8601,
        kHelpId = 23000,
        kFindTextId = 8605,
        kWholeWordId = 8603,
        kMatchCaseId = 8604,
        kRegularExpressionId = 8606,
        kUpId = 8611,
        kDownId = 8612,
        kScriptPathId = 1831,
        kScriptBrowseId = 1832,
        kBrowseIcon = 5243,
        kCannotFindString = 8606,     // "Cannot find string '%s'"
        kCannotFindExpression = 8608, // "Cannot find regular expression '%s'"
        kInvalidExpression = 8609,    // "This regular expressions is not valid.\n%s"
    };
    // The number of entries a history keeps.
    static constexpr int kMaxHistory = 25;
    static constexpr const char* kHistoryKey = "Software\\Tarvik\\Find Strings";

    // Over no parent; pView (never null) is the view searched. The start is (0, 0).
    explicit CFindTextDlg(CCrystalTextView* pView);
    ~CFindTextDlg() override;

    // ---- The history rule (the replace dialog's histories follow it too) ----
    // The history stored under the key (HKEY_LOCAL_MACHINE), "String1" up to the first missing
    // value; empty when the key cannot be read.
    static std::vector<CString> ReadHistory(LPCTSTR pszKey);
    // Fills the combo box's list with the stored history.
    static void LoadHistory(LPCTSTR pszKey, CComboBox& combo);
    // Puts text at the front of the history (an equal entry, compared with case, moves there),
    // writes the first kMaxHistory entries as "String1" ... (creating the key when needed),
    // refills the combo box's list with them and selects the entry equal to text. When the key
    // cannot be written the list stays empty.
    static void AddToHistory(LPCTSTR pszKey, CComboBox& combo, const CString& text);

    // ---- The option and button rules (the replace dialog follows them too) ----
    // A search option kept under a history key: its value name and its control.
    struct OptionValue
    {
        LPCTSTR pszName;
        UINT nControlId;
    };
    // Writes "1" or "0" for the state of each option's control in the dialog, only when the key
    // (HKEY_LOCAL_MACHINE) exists already.
    static void WriteOptions(const CWnd& dialog, LPCTSTR pszKey, const OptionValue* pOptions, size_t nCount);
    // Enables Find Next while the combo box's edit part holds text, or, right after a pick from
    // the list (shown in the edit part only afterwards), the picked entry does.
    static void EnableFindNext(AComboBox& combo, CWnd& findNext);
    // Clears Whole word and Match case; only plain text (no regular expression) enables them.
    static void ApplyRegularExpression(BOOL bRegularExpression, CMacCheckBox& wholeWord,
                                       CMacCheckBox& matchCase);

    // Set by the caller before DoModal; read back afterwards whatever closed the dialog.
    CCrystalTextView* m_view; // not owned
    CString m_findText;       // the search text; every search sets it
    CPoint m_startPos;        // where the next search starts; (0, 0) again after a miss
    BOOL m_matchCase = FALSE; // the options of the last search (the controls start from the
    BOOL m_wholeWord = FALSE; // stored option states, not from these)
    int m_searchDown = 1;     // 1 down, 0 up

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Find Next.
    void OnOK() override;
    void OnCancel() override;
    const DWORD* GetHelpIDs() override;

    afx_msg void OnFindTextChange();
    afx_msg void OnRegularExpressionsClick();
    DECLARE_MESSAGE_MAP()

    // The search text into the history; m_findText becomes it.
    void AddToHistory(const CString& text);
    // The five option states, written only when the key exists already.
    void SaveOptions();
    // Sets each control whose stored state exists.
    void LoadOptions();
    BOOL IsChecked(UINT nId) const;

    AComboBox m_findCombo;
    CMacCheckBox m_wholeWordBox;
    CMacCheckBox m_matchCaseBox;
    CMacCheckBox m_regularExpressionBox;
    CMacRadioButton m_upRadio;
    CMacRadioButton m_downRadio;
    AEdit m_scriptPath;
    CMacButton m_scriptBrowse;
    CMacButton m_findNextButton;
    CMacButton m_cancelButton;
};
