// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: SuperComboBox, the combo box that remembers what the user entered
// in earlier runs, takes a file dropped from the desktop and can carry a special first entry
// whose choice its owner may act on. UI thread.
//
// History layout, one section of the application profile per box (named by the owner):
//   "Count"    integer  number of stored entries
//   "Item_0"   string   the text that was in the box when it was saved (the newest entry)
//   "Item_%d"  string   1 to Count - 1: the other list entries, in list order
// Entries beyond Count may remain in the section from an earlier save; they are ignored.
#pragma once

#include "ui/CComboBox.h"

class SuperComboBox : public CComboBox
{
public:
    // The special entry's text without a string id.
    static constexpr const char* kDefaultSpecialEntry = " <<new template>>";

    // Without bWithSpecialEntry no special entry; with it, the entry's text is string nStringId,
    // or kDefaultSpecialEntry for 0. The entry is inserted when the box is created as a window.
    SuperComboBox(BOOL bWithSpecialEntry = FALSE, UINT nStringId = 0);
    ~SuperComboBox() override;

    // Reads up to nMaximum entries of the section: the first becomes the box's text; every one
    // that is not empty and not yet in the list (same bytes) is added.
    void LoadHistory(LPCTSTR lpszSection, UINT nMaximum);
    // Writes the box's text as "Item_0" (when not empty), then the other non-empty list items
    // that differ from it, in list order, while fewer than nMaximum are written; then "Count".
    void SaveHistory(LPCTSTR lpszSection, int nMaximum);
    // Without bEnable the special entry's text is emptied and nothing is inserted. With it the
    // text becomes string nStringId (when not 0), or kDefaultSpecialEntry when it is empty, and
    // is inserted at list position 0.
    void SetSpecialEntry(BOOL bEnable, UINT nStringId);
    const CString& GetSpecialEntry() const { return m_strSpecialEntry; }

    // Called when the user picks the special entry; TRUE when the owner has handled it. The base
    // returns FALSE, and the box goes back to what it showed before.
    virtual BOOL OnSpecialEntry();

    // The target a dropped path stands for: the fully resolved target when the path names a
    // symbolic link; empty when it does not, or when the link cannot be resolved.
    static CString ResolveLink(const CString& strPath);

protected:
    DECLARE_MESSAGE_MAP()

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDropFiles(HDROP hDropInfo);
    // Reflected CBN_SELCHANGE; TRUE keeps the parent from hearing of the change.
    afx_msg BOOL OnSelChange();
    // Reflected CBN_EDITCHANGE; the parent hears of it as well.
    afx_msg BOOL OnEditChange();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CString m_strPreviousText; // the text shown before the current selection change
    CString m_strSpecialEntry; // empty: no special entry
    // The text the box shows, kept up to date outside of selection changes: the control already
    // shows the new selection when it tells of the change, and the steps above need the old one.
    CString m_strShownText;
};
