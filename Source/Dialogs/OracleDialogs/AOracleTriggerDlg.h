// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTriggerDlg, the property form of one Oracle trigger (dialog
// template 343, page "Triggerdata" of AOracleTriggerChildFrame). In alter mode it loads the
// trigger from sys.all_triggers through its ADialogController: timing, level, the DML events or
// the DDL and database events, the UPDATE OF columns (from the description), the WHEN clause, the
// REFERENCING names and the body. Creating and changing both run one CREATE OR REPLACE TRIGGER
// built from the controls and the body, which the "Sourcecode" page (AOracleTriggerView) edits;
// after every save the trigger's compile errors are listed in the output bar. The statement
// texts come from AOracleTriggerSql, which needs no window. The form is its row and its binding
// rows; choosing a schema lists its triggers, choosing a trigger loads it. User-interface thread
// only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/AListBox.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleTriggerSql.h"

#include <vector>

class AConnection;
class AOracleTriggerView;

class AOracleTriggerDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleTriggerDlg)
public:
    enum ControlId
    {
        IDC_SCHEMA = 1225,
        IDC_TRIGGER = 1224,
        IDC_TABLE_SCHEMA = 1237,
        IDC_TABLE = 1226,
        IDC_CREATED = 1486,
        IDC_MODIFIED = 1012,
        IDC_INSERT = 1227,
        IDC_UPDATE = 1228,
        IDC_DELETE = 1229,
        IDC_BEFORE = 1090,
        IDC_AFTER = 1091,
        IDC_INSTEAD_OF = 1092,
        IDC_EVENTS = 1088,
        IDC_EVENT_ADD = 1238,
        IDC_EVENT_ADD_ALL = 1239,
        IDC_EVENT_REMOVE = 1240,
        IDC_EVENT_REMOVE_ALL = 1241,
        IDC_SELECTED_EVENTS = 1089,
        IDC_TABLE_COLUMNS = 1087,
        IDC_COLUMN_ADD = 1233,
        IDC_COLUMN_ADD_ALL = 1234,
        IDC_COLUMN_REMOVE = 1235,
        IDC_COLUMN_REMOVE_ALL = 1236,
        IDC_UPDATE_COLUMNS = 1230,
        IDC_EACH_ROW = 1231,
        IDC_STATEMENT = 1232,
        IDC_WHEN = 280,
        IDC_NEW_AS = 282,
        IDC_OLD_AS = 283,
    };
    // The images of the table/view combo's items: its empty choice, a table, a view.
    enum TableImage
    {
        kNoneImage = 23,
        kTableImage = 9,
        kViewImage = 13,
    };

    AOracleTriggerSql::Values ReadValues();
    // The body the statement takes: the Sourcecode page's source text once that page exists,
    // else the form's own body.
    CString GetBodyText();
    const CString& GetBody() const { return m_strBody; }
    void SetBody(const CString& body) { m_strBody = body; }
    // The Sourcecode page, or null while its tab was never chosen.
    AOracleTriggerView* GetSourcePage() const;
    // TRUE when the last save's statement was accepted (created or altered).
    BOOL WasSaved() const { return m_bSaved; }

    // The table/view choice: its columns listed, the chosen UPDATE OF columns dropped, the
    // controls that depend on the kind of target set.
    void OnTableChanged();
    void UpdateTableDependentControls();
    void UpdateColumnControls();
    void UpdateEventControls();

    BOOL EnableControls(CString* pSchema, CString* pName) override;
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    // Notes whether the save was accepted, then the base's result line.
    void ReportResult(int nStatus) override;
    int BeforeApplyCreate() override;
    int BeforeApplyAlter() override;
    // The save of the base, then the trigger's compile errors in the output bar; a save whose
    // statement was accepted clears the document's source-modified flag and makes the page's
    // text its unchanged text.
    void SaveObject() override;
    void OnInitialUpdate() override;

protected:
    AOracleTriggerDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnTableSchemaChanged();
    afx_msg void OnUpdateClicked();
    afx_msg void OnBeforeClicked();
    afx_msg void OnAfterClicked();
    afx_msg void OnInsteadOfClicked();
    afx_msg void OnEachRowClicked();
    afx_msg void OnStatementClicked();
    DECLARE_MESSAGE_MAP()

private:
    void LoadUpdateColumns();
    void setTiming(int nCheckedId);
    void setLevel(BOOL bEachRow);
    BOOL tableChosen();
    // The text of a control of the form (empty while it does not exist).

    OracleIconListBox m_schemaCombo, m_triggerCombo, m_tableSchemaCombo, m_tableCombo;
    AListBox m_events, m_selectedEvents, m_tableColumns, m_updateColumns;
    CMacButton m_eventAdd, m_eventAddAll, m_eventRemove, m_eventRemoveAll;
    CMacButton m_columnAdd, m_columnAddAll, m_columnRemove, m_columnRemoveAll;
    CMacCheckBox m_insertCheck, m_updateCheck, m_deleteCheck;
    CMacRadioButton m_beforeRadio, m_afterRadio, m_insteadOfRadio, m_eachRowRadio, m_statementRadio;
    AEdit m_createdEdit, m_modifiedEdit, m_whenEdit, m_newAsEdit, m_oldAsEdit;
    CWnd* m_pParentFrame = nullptr; // remembered by OnInitialUpdate; not owned
    CString m_strBody;
    BOOL m_bSaved = FALSE;
};
