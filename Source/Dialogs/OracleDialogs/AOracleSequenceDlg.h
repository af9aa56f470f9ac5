// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSequenceDlg, the property form of one Oracle sequence
// (dialog template 279, first page of AOracleSequenceChildFrame). In alter mode it loads the
// sequence from sys.all_sequences through its ADialogController and builds ALTER SEQUENCE, which
// writes a limit only when it differs from the one loaded last; in create mode it builds CREATE
// SEQUENCE. The statement texts come from AOracleSequenceSql; the form is its row and its binding
// rows with the cache box and the remembered limits. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleSequenceSql.h"

class AOracleSequenceDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleSequenceDlg)
public:
    enum ControlId
    {
        IDC_SCHEMA = 1093,
        IDC_SEQUENCE = 278,
        IDC_INCREMENT = 1496,
        IDC_START_WITH = 1137,
        IDC_MINIMUM = 1012,
        IDC_MAXIMUM = 280,
        IDC_CYCLE = 1008,
        IDC_ORDER = 279,
        IDC_CACHE = 281,
        IDC_CACHE_SIZE = 282,
        IDC_LAST_NUMBER = 283,
    };

    AOracleSequenceSql::Values ReadValues();
    const CString& GetLoadedMinimum() const { return m_loadedMinimum; }
    const CString& GetLoadedMaximum() const { return m_loadedMaximum; }

    BOOL EnableControls(CString* pSchema, CString* pName) override;
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    // Also remembers the limits of the loaded sequence.
    void ReloadObject(CString* pSchema, CString* pName) override;
    void OnInitialUpdate() override;

protected:
    AOracleSequenceDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnCacheClicked();
    DECLARE_MESSAGE_MAP()

private:
    void rememberLimits();

    OracleIconListBox m_schemaCombo;
    OracleIconListBox m_sequenceCombo;
    AEdit m_incrementEdit, m_startEdit, m_minimumEdit, m_maximumEdit, m_cacheSizeEdit, m_lastNumberEdit;
    CMacCheckBox m_cycleCheck, m_orderCheck, m_cacheCheck;
    CString m_loadedMinimum; // the limits as the last load left them
    CString m_loadedMaximum;
};
