// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleKeyConstraintDlg, what the constraint forms of a table share
// (the primary, unique, foreign key and check constraint forms): the schema, table and constraint
// combo boxes, "Disable after create" with its exception table, and for a key its column list pair
// (the table's columns and the key's); the checks before a save, the drop of the constraint as the
// alter's first statement and its add as the second, and the restore of the loaded definition when
// the new one is refused. Each form hands the base its row and the ids of these controls and adds
// its own controls and statements. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/AListBox.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"

class AOracleKeyConstraintDlg : public AFormView
{
    DECLARE_DYNAMIC(AOracleKeyConstraintDlg)
public:
    // The controls of the primary and the foreign key form's templates, which share them; the
    // unique key and check constraint forms name their own.
    enum KeyControlId
    {
        IDC_SCHEMA = 1566,
        IDC_TABLE = 1567,
        IDC_CONSTRAINT = 1012,
        IDC_DISABLE = 1394,
        IDC_AVAILABLE = 1088,
        IDC_ADD = 1568,
        IDC_ADD_ALL = 1569,
        IDC_REMOVE = 1570,
        IDC_REMOVE_ALL = 1571,
        IDC_COLUMNS = 1087,
        IDC_EXCEPTIONS = 280,
    };
    // The controls every constraint form has, by role; available and columns 0 for a form with no
    // column list pair (the check constraint).
    struct Controls
    {
        int schema, table, constraint, disable, exceptions;
        int available = 0, columns = 0;
        UINT nEmptyListMessage = 0; // the message of an empty column list
    };

    // The ADD text of the definition the last load found (empty in create mode).
    const CString& GetLoadedDefinition() const { return m_loadedAdd; }

    BOOL EnableControls(CString* pSchema, CString* pName) override;
    // The base's load, then LoadDetails, then the definition as loaded (LoadedDefinition), which an
    // alter whose new definition is refused adds again.
    BOOL LoadData(CString* pSchema, CString* pName) override;
    // ALTER TABLE ... DROP CONSTRAINT; the alter's second statement is the create text.
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetNextAlterSQL(int nIndex, BOOL bFormatted) override;
    int BeforeApplyCreate() override;
    int BeforeApplyAlter() override;
    // When the ADD of an alter fails after the DROP ran: the loaded definition is added again and
    // the save reported as not altered; when that fails too the output bar says that the
    // constraint was dropped and could not be restored (altered with errors). -1 for any other
    // statement (the base goes on).
    int NextStatementFailed(BOOL bAlter, int nIndex) override;
    // A selection of the table (a form with a column pair: OnTableChanged) and a click on the
    // disable box (OnDisableClicked) are the base's, by the controls' roles; then the form base's
    // routing.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    AOracleKeyConstraintDlg(const FormRow& row, const Controls& controls);
    void DoDataExchange(CDataExchange* pDX) override;

    // What a form loads beyond its bindings, before the loaded definition is taken (nothing here).
    virtual void LoadDetails() {}
    // The ADD text of the definition just loaded: the create text here.
    virtual CString LoadedDefinition() { return GetCreateSQL(FALSE); }
    // The constraint's name: the selected text here; the check constraint takes the typed text.
    virtual CString ConstraintName() { return CString(m_constraintCombo.GetSelectedText(FALSE)); }

    // The parts of a form's Values that every constraint form has: schema, table, constraint,
    // exception table, disable, and the key's columns where the Values have them.
    template <class Values> void ReadKeyValues(Values& values)
    {
        selectedNames(&values.schema, &values.table, &values.constraint);
        GetControlText(m_controls.exceptions, &values.exceptionTable);
        values.disable = m_disableCheck.GetCheckState() == BST_CHECKED;
        if constexpr (requires { values.columns; })
            values.columns = ListTexts(&m_columnsList);
    }
    // A list pair's source is filled again for the chosen table, its target emptied.
    void RefillColumnPair(int nSourceId, CListBox& target);

    // Selection change of the table: the column pair's source refilled, the key's columns emptied.
    afx_msg void OnTableChanged();
    // A click on the disable box: the exception table is editable exactly when it is not checked.
    afx_msg void OnDisableClicked();
    DECLARE_MESSAGE_MAP()

    OracleIconListBox m_schemaCombo;
    OracleIconListBox m_tableCombo;
    OracleIconListBox m_constraintCombo;
    AListBox m_availableList; // bound only with a column list pair
    AListBox m_columnsList;
    AEdit m_exceptionEdit;
    CMacCheckBox m_disableCheck;

private:
    // An empty constraint text (message 1291, focus on the combo) and an empty column list (the
    // form's message) stop a key's save; then the exception table in the edit: a name that is not
    // [schema.]name is refused (message 61420, focus on the edit, 0); a table that cannot be read
    // gives question 1292: Cancel 0, Yes creates it (on failure 1293 and the server's text on the
    // output bar) and goes on, No goes on. -1 to go on, 0 to stop.
    int checkBeforeSaving();
    int checkExceptionTable();
    // The selected schema and table and the constraint's name; left as they are without a window.
    void selectedNames(CString* pSchema, CString* pTable, CString* pConstraint);

    const Controls m_controls;
    CString m_loadedAdd;
};
