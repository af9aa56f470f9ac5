// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CEditReplaceDlg (template 8602), the modal Replace dialog of the edit views. Find
// Next highlights the next hit; Replace replaces the highlighted hit and highlights the next one;
// Replace All replaces every hit from the current position to the end of the text or of the
// selection block, ending with the not-found box. Searches run downwards without wrapping. It keeps
// two histories (search and replacement texts, by the rule of CFindTextDlg) and its option states
// in the registry. User-interface thread only.
//
// Registry, HKEY_LOCAL_MACHINE, all values REG_SZ:
//   Software\Tarvik\Replace Strings       "String1", ...  the search texts, most recent first (25)
//                                          "WholeWord", "MatchCase", "RegularExpression",
//                                          "Selection", "WholeFile": "1" or "0", the states of the
//                                          boxes 1834, 1840, 1841 and the radios 1837, 1838;
//                                          written only once the key exists
//   Software\Tarvik\Replace With Strings  "String1", ...  the replacement texts (25)
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AComboBox.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/MacButtons/CMacButton.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"

#include "core/CPoint.h"

class CCrystalEditView;

class CEditReplaceDlg : public ADialog
{
    DECLARE_DYNAMIC(CEditReplaceDlg)
public:
    enum : UINT
    {
        IDD = 8602,
        kHelpId = 24000,
        kFindTextId = 1833,
        kReplaceTextId = 8609,
        kWholeWordId = 1834,
        kMatchCaseId = 1840,
        kRegularExpressionId = 1841,
        kSelectionId = 1837,
        kWholeFileId = 1838,
        kScriptPathId = 1835,
        kScriptBrowseId = 1836,
        kFindNextId = 1839,
        kReplaceId = 8607,
        kReplaceAllId = 8608,
        kCannotFindString = 8606,     // "Cannot find string '%s'"
        kCannotFindExpression = 8608, // "Cannot find regular expression '%s'"
    };
    static constexpr const char* kSearchHistoryKey = "Software\\Tarvik\\Replace Strings";
    static constexpr const char* kReplaceHistoryKey = "Software\\Tarvik\\Replace With Strings";

    // Over no parent; pView (never null) is the view searched and changed.
    explicit CEditReplaceDlg(CCrystalEditView* pView);
    ~CEditReplaceDlg() override;

    // Set by the caller before DoModal (the texts and options read back afterwards).
    CCrystalEditView* m_view;   // not owned
    BOOL m_found = FALSE;       // a hit is highlighted and is what Replace replaces
    CPoint m_foundPos;          // the highlighted hit, and where the next search starts
    int m_foundLength = 0;      // the highlighted hit's length in bytes
    BOOL m_blockEnabled = TRUE; // the caller gave a selection block: Selection can be chosen
    CPoint m_startPos;          // where the first search starts; after a miss the block's start
                                // (selection scope) or (0, 0)
    CPoint m_blockBegin;        // the block of the selection scope
    CPoint m_blockEnd;
    CString m_findText;
    CString m_replaceText;
    BOOL m_matchCase = FALSE;
    BOOL m_wholeWord = FALSE;
    int m_scope = -1; // 0 the selection, 1 the whole file

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    const DWORD* GetHelpIDs() override;

    afx_msg void OnFindNext();
    afx_msg void OnReplace();
    afx_msg void OnReplaceAll();
    afx_msg void OnRegularExpressionsClick();
    afx_msg void OnFindTextChange();
    DECLARE_MESSAGE_MAP()

    // One search step downwards from m_foundPos in the scope: highlights the hit (TRUE), or shows
    // the not-found box and puts the start back to the scope's beginning (FALSE).
    BOOL FindAndHighlight();
    // Replaces the highlighted hit; the block bounds behind it on its line follow, and the next
    // search starts behind the inserted text (one character further after an empty hit). FALSE
    // when the view refused (read-only text).
    BOOL ReplaceHit();
    // With the regular-expression box checked: TRUE when the search text compiles, else the
    // error box with the compiler's text (and nothing is searched or stored).
    BOOL CheckPattern();
    // What Find Next, Replace and Replace All do next: options stored, fields from the controls,
    // both texts into their histories.
    void TakeControls();
    void AddToHistory(const CString& findText, const CString& replaceText);
    void SaveOptions();
    void LoadOptions();
    BOOL IsChecked(UINT nId) const;

    AComboBox m_findCombo;
    AComboBox m_replaceCombo;
    CMacCheckBox m_wholeWordBox;
    CMacCheckBox m_matchCaseBox;
    CMacCheckBox m_regularExpressionBox;
    CMacRadioButton m_selectionRadio;
    CMacRadioButton m_wholeFileRadio;
    AEdit m_scriptPath;
    CMacButton m_scriptBrowse;
    CMacButton m_findNextButton;
    CMacButton m_replaceButton;
    CMacButton m_replaceAllButton;
    CMacButton m_cancelButton;
};
