// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CHistoryCombo, a combo box that remembers the entries typed into it in the
// application's profile key (HKEY_CURRENT_USER\Software\<registry key>\<profile name>), at most
// ten, the oldest dropped first. Each entry has a display text (the item) and a data text (a heap
// string in the item's data, owned by the combo), stored as "display|data".
//
// The history "QuickConnect" keeps the user name, a comma and the password as its data; the
// password is stored in AUtil::ScrambleText's form and read back from it (an entry stored in
// plain text is read unchanged).
#pragma once

#include "Ftp/CHistoryList.h"

#include "ui/CComboBox.h"

#include <memory>
#include <vector>

class CHistoryCombo : public CComboBox
{
    DECLARE_DYNAMIC(CHistoryCombo)
public:
    CHistoryCombo() = default;
    ~CHistoryCombo() override;

    // Opens the history and adds its stored entries (reading stops at the first gap).
    void LoadHistory(LPCTSTR lpszName);
    void SaveHistory();
    // Adds the entry ("display|data"; null: the edit text) unless its display text is listed
    // already in any letter case (-1). The eleventh entry drops the first. Saves; returns the
    // new item's index.
    int AddToHistory(LPCTSTR lpszText = nullptr);
    // Deletes the stored values up to the first gap and empties the combo.
    void ClearHistory();

    // The data text of an item; null for an item without data.
    const CString* GetItemDataText(int nIndex) const;
    int GetMaxEntries() const { return m_nMaxEntries; }

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    int AddItem(const CString& display, const CString& data);
    void FreeItemData();
    BOOL IsQuickConnect() const;
    // The stored form of a data text, and the data text of a stored form.
    CString StoredData(const CString& data) const;
    CString LoadedData(const CString& stored) const;

    CHistoryList m_list;
    int m_nMaxEntries = 10;
    // The items' data texts, owned here rather than by the control: a combo emptied before its
    // window goes (the dialog's controls go after the dialog) still frees them.
    std::vector<std::unique_ptr<CString>> m_data;
};
