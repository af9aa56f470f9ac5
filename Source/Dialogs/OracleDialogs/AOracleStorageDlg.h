// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleStorageDlg, the "Storageparameter" page (dialog template
// 30008) of the primary and unique key windows: tablespace, PCTFREE, INITRANS, MAXTRANS and the
// storage clause of the key's index. The page builds no statement: when first shown it binds to
// the storage record of the form on the frame's first page (AFormView::GetStorageData), shows its
// values and writes every change back into it at once, setting the field's change flag and the
// record's used flag; the form writes the clause from the record. Without a record it shows its
// defaults and stores nothing. Saving on this page saves through the first page's form. The page
// is its row and its binding rows with the binding to the record. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"

#include "ui/CComboBox.h"

struct AOracleStorageData;

class AOracleStorageDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleStorageDlg)
public:
    enum ControlId
    {
        IDC_TABLESPACE = 1572,
        IDC_PCT_FREE = 1489,
        IDC_INI_TRANS = 1490,
        IDC_MAX_TRANS = 1491,
        IDC_INITIAL = 1492,
        IDC_INITIAL_UNIT = 1577,
        IDC_NEXT = 1493,
        IDC_NEXT_UNIT = 279,
        IDC_PCT_INCREASE = 1494,
        IDC_MIN_EXTENTS = 1495,
        IDC_MAX_EXTENTS = 1496,
        IDC_UNLIMITED = 1394,
    };
    // The dictionary's max_extents of an unlimited storage.
    static constexpr const char* kUnlimitedExtents = "2147483645";

    // The record the page edits; null while it is unbound.
    AOracleStorageData* GetBoundData() const { return m_pData; }

    // Saves through the form of the frame's first page; nothing without a frame or that form.
    void SaveObject() override;
    void OnInitialUpdate() override;

protected:
    AOracleStorageDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnTablespaceChanged();
    // A change of one of the edits IDC_PCT_FREE to IDC_MAX_EXTENTS: its field of the record by
    // the text rule, with the field's own zero rule.
    afx_msg void OnTextChanged(UINT nControlId);
    afx_msg void OnInitialUnitChanged();
    afx_msg void OnNextUnitChanged();
    afx_msg void OnUnlimitedClicked();
    DECLARE_MESSAGE_MAP()

private:
    // The first page's form, or null.
    AFormView* firstForm() const;
    void bind();
    // The text rule: a text that differs from the value sets its flag and the used flag and
    // becomes the value; the zero rule then clears the flags given for a text of "0".
    void takeText(int nControlId, CString& value, BOOL& bChanged, BOOL* pZeroClears1 = nullptr,
                  BOOL* pZeroClears2 = nullptr);
    void takeUnit(CComboBox& combo, CString& unit, BOOL& bChanged);
    static void selectUnit(CComboBox& combo, const CString& unit);

    OracleIconListBox m_tablespaceCombo;
    CComboBox m_initialUnitCombo;
    CComboBox m_nextUnitCombo;
    CMacCheckBox m_unlimitedCheck;
    AOracleStorageData* m_pData = nullptr; // the first page's form owns it
};
