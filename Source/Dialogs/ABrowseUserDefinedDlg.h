// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ABrowseUserDefinedDlg (template 30031), "User defined autofilter": the record of
// one result-grid column's user-defined filter — two conditions (an operator and a value each)
// joined by "and" or "or", an optional Adaptor script that decides per row, and an optional name
// ("Save User defined autofilter" checked). The browse grid copies its column's record in, runs
// the dialog and, unless it was cancelled, copies all seven fields back. Nothing is stored
// elsewhere. User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AComboBox.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/MacButtons/CMacButton.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"

class ABrowseUserDefinedDlg : public ADialog
{
    DECLARE_DYNAMIC(ABrowseUserDefinedDlg)
public:
    enum : UINT
    {
        IDD = 30031,
        kFirstOperatorId = 1093,
        kFirstValueId = 1685,
        kAndId = 1090,
        kOrId = 1091,
        kSecondOperatorId = 1095,
        kSecondValueId = 1490,
        kSaveId = 1394,
        kNameId = 1686,
        kScriptId = 1687,
        kBrowseId = 1688,
        kBrowseIcon = 5243,
    };
    // The operator labels in list order (index 0 to 11); the row filter gives them their meaning.
    static constexpr int kOperatorCount = 12;
    static const char* const kOperatorLabels[kOperatorCount];

    // The record starts empty: no operators (-1), empty texts, joined by "and".
    explicit ABrowseUserDefinedDlg(CWnd* pParent = nullptr);

    // The record; the setters and getters only copy.
    void SetFirstOperator(int nOperator) { m_nFirstOperator = nOperator; }
    void SetSecondOperator(int nOperator) { m_nSecondOperator = nOperator; }
    void SetFirstValue(const CString& value) { m_strFirstValue = value; }
    void SetSecondValue(const CString& value) { m_strSecondValue = value; }
    void SetJoinedByAnd(BOOL bAnd) { m_bJoinedByAnd = bAnd; }
    void SetScript(const CString& script) { m_strScript = script; }
    void SetName(const CString& name) { m_strName = name; }
    int GetFirstOperator() const { return m_nFirstOperator; }
    int GetSecondOperator() const { return m_nSecondOperator; }
    const CString& GetFirstValue() const { return m_strFirstValue; }
    const CString& GetSecondValue() const { return m_strSecondValue; }
    BOOL GetJoinedByAnd() const { return m_bJoinedByAnd; }
    const CString& GetScript() const { return m_strScript; }
    const CString& GetName() const { return m_strName; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Refused while "Save User defined autofilter" is checked and the name is empty; otherwise
    // the controls go into the record (the name also when the box is not checked).
    void OnOK() override;
    // The name box is enabled exactly while "Save User defined autofilter" is checked.
    afx_msg void UpdateNameBox();
    // "...": an existing Adaptor script chosen in a file dialog goes into the script box.
    afx_msg void OnBrowseScript();
    DECLARE_MESSAGE_MAP()

private:
    int m_nFirstOperator = -1;
    int m_nSecondOperator = -1;
    CString m_strFirstValue;
    CString m_strSecondValue;
    BOOL m_bJoinedByAnd = TRUE;
    CString m_strScript;
    CString m_strName;

    AComboBox m_firstOperator;
    AComboBox m_secondOperator;
    AEdit m_firstValue;
    AEdit m_secondValue;
    AEdit m_name;
    AEdit m_script;
    CMacRadioButton m_and;
    CMacRadioButton m_or;
    CMacCheckBox m_save;
    CMacButton m_browse;
    CMacButton m_ok;
    CMacButton m_cancel;
};
