// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTriggerDlg, the property form of one Oracle trigger (dialog
// template 343, page "Triggerdata" of AOracleTriggerChildFrame). In alter mode it loads the
// trigger from sys.all_triggers through its ADialogController: timing, level, the DML events or
// the DDL and database events, the UPDATE OF columns (from the description), the WHEN clause, the
// REFERENCING names and the body. Creating and changing both run one CREATE OR REPLACE TRIGGER
// built from the controls and the body, which the "Sourcecode" page (AOracleTriggerView) edits;
// after every save the trigger's compile errors are listed in the output bar. The statement
// texts are built by static functions that need no window. User-interface thread only.
#pragma once

#include "AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/AListBox.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"
#include "Dialogs/Controls/OracleIconListBox.h"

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

    // What the controls hold for the statement.
    struct Values
    {
        CString schema, trigger, tableSchema;
        CString table; // empty when the table combo shows "<none>": a database trigger
        BOOL before = FALSE, after = FALSE, insteadOf = FALSE;
        BOOL insert = FALSE, update = FALSE, del = FALSE;
        BOOL eachRow = FALSE;
        std::vector<CString> updateColumns; // the UPDATE OF columns, in list order
        std::vector<CString> events;        // the selected DDL and database events, in list order
        CString whenClause, newAs, oldAs;
        CString body;
    };

    // The twenty DDL and database event keywords, in list order.
    static const std::vector<CString>& EventKeywords();
    // The form's SELECT for owner and name (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // CREATE OR REPLACE TRIGGER; separator stands between the clauses (one blank, or a line end
    // and two tabs), lineBreak before the body (one blank, or a line end). Every CR LF of the body
    // becomes a LF; formatted (lineBreak a line end), every line end of the body becomes lineBreak.
    static CString BuildCreateSQL(AConnection* pConnection, const Values& values, const CString& separator,
                                  const CString& lineBreak);
    // The body of a new trigger: "BEGIN", the comment line, "NULL;", "END;", each line ended by a
    // line feed followed by a carriage return.
    static CString DefaultBody();
    // The UPDATE OF columns of a trigger's description, in the order the form lists them (each is
    // put at the top of the list): empty without "UPDATE OF".
    static std::vector<CString> ParseUpdateColumns(const CString& description);
    // The event keywords a loaded event text contains (a substring match), in the order the form
    // lists them (each is put at the top of the list).
    static std::vector<CString> SelectEvents(const CString& eventText);
    // The NEW and OLD names of a REFERENCING text ("REFERENCING NEW AS n OLD AS o"); a name the
    // text lacks is empty.
    static void ParseReferencingNames(const CString& text, CString& newAs, CString& oldAs);

    Values ReadValues();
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
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    void InitializeController(CString* pSchema, CString* pName) override;
    void ReloadObject(CString* pSchema, CString* pName) override;
    void ReportResult(int nStatus) override;
    const DWORD* GetHelpIDs() override;
    int BeforeApplyCreate() override;
    int BeforeApplyAlter() override;
    // The save of the base, then the trigger's compile errors in the output bar; a save whose
    // statement was accepted clears the document's source-modified flag and makes the page's
    // text its unchanged text.
    void SaveObject() override;
    // The CREATE runs through the statement runner, so a silent server does not freeze the window.
    BOOL ExecuteStatement(CString sql) override;
    void OnInitialUpdate() override;

protected:
    AOracleTriggerDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSchemaChanged();
    afx_msg void OnTriggerChanged();
    afx_msg void OnTableSchemaChanged();
    afx_msg void OnUpdateClicked();
    afx_msg void OnBeforeClicked();
    afx_msg void OnAfterClicked();
    afx_msg void OnInsteadOfClicked();
    afx_msg void OnEachRowClicked();
    afx_msg void OnStatementClicked();
    afx_msg void OnColumnAdd();
    afx_msg void OnColumnAddAll();
    afx_msg void OnColumnRemove();
    afx_msg void OnColumnRemoveAll();
    afx_msg void OnEventAdd();
    afx_msg void OnEventAddAll();
    afx_msg void OnEventRemove();
    afx_msg void OnEventRemoveAll();
    DECLARE_MESSAGE_MAP()

private:
    void LoadUpdateColumns();
    void setTiming(int nCheckedId);
    void setLevel(BOOL bEachRow);
    BOOL tableChosen();

    OracleIconListBox m_schemaCombo, m_triggerCombo, m_tableSchemaCombo, m_tableCombo;
    AListBox m_events, m_selectedEvents, m_tableColumns, m_updateColumns;
    CMacButton m_eventAdd, m_eventAddAll, m_eventRemove, m_eventRemoveAll;
    CMacButton m_columnAdd, m_columnAddAll, m_columnRemove, m_columnRemoveAll;
    CMacCheckBox m_insertCheck, m_updateCheck, m_deleteCheck;
    CMacRadioButton m_beforeRadio, m_afterRadio, m_insteadOfRadio, m_eachRowRadio, m_statementRadio;
    AEdit m_createdEdit, m_modifiedEdit, m_whenEdit, m_newAsEdit, m_oldAsEdit;
    // Table positions of the value bindings read after a load.
    int m_nTypeBinding = -1, m_nEventBinding = -1, m_nReferencingBinding = -1;
    int m_nDescriptionBinding = -1, m_nBodyBinding = -1;
    CWnd* m_pParentFrame = nullptr; // remembered by OnInitialUpdate; not owned
    CString m_strBody;
    BOOL m_bSaved = FALSE;
};
