// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AForumDateSelector, the date-range combo of the forum windows: how
// far back the thread list reaches ("one day" ... "from beginning"). A choice is remembered in the
// versioned registry value ForumDateSelector (HKLM Software\Tarvik, REG_SZ: the entry's text) and
// handed to the driven thread list. No Qt; user-interface thread only.
#pragma once

#include "core/CStringArray.h"
#include "ui/CComboBox.h"

class AForumThreadList;

class AForumDateSelector : public CComboBox
{
public:
    static constexpr const char* kValueName = "ForumDateSelector";

    AForumDateSelector() = default;
    ~AForumDateSelector() override = default;

    // Adds the five ranges (strings 962, 963, 964, 965, 1969) to the entry texts and the combo.
    void Fill();
    // The thread list connects itself when first shown: the remembered range is read (the
    // default written when there is none) and its entry selected; the list becomes the driven
    // view (not owned; null: none).
    void ConnectThreadList(AForumThreadList* pThreadList, const CString& defaultRange);
    AForumThreadList* GetThreadList() const { return m_pThreadList; }
    const CStringArray& GetEntryTexts() const { return m_entryTexts; }

    // The remembered range; empty when none was stored.
    static CString ReadStoredRange();

    // An entry was chosen: a non-empty text is stored and handed to the thread list, which
    // reloads.
    afx_msg void OnSelChange();

protected:
    DECLARE_MESSAGE_MAP()

private:
    CStringArray m_entryTexts;
    AForumThreadList* m_pThreadList = nullptr;
};
