// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOraclePrimaryKeyDlg, the primary key form of a table (dialog
// template 8614, first page of AOraclePrimaryKeyChildFrame): schema, table and constraint name,
// the constraint's columns chosen from the table's (a list pair), "Disable after create", an
// exception table, and the storage of the key's index, which the frame's "Storageparameter" page
// edits in the form's AOracleStorageData. Saving adds the constraint with ALTER TABLE ... ADD
// CONSTRAINT; altering drops it and adds it again, and brings the loaded definition back when the
// new one is refused. The unique key form is this form with its own controls and texts
// (AOracleUniqueKeyDlg); the foreign key and check constraint forms share the exception-table
// check and the restore. The statement texts come from AOraclePrimaryKeySql; each key form is its
// Kind (its form row, controls and texts) with the binding rows KeyBindings makes of it, and the
// load of the index storage, the checks and the restore. User-interface thread only.
#pragma once

#include "AFormView.h"
#include "DBUtilities/AOracleStorageData.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/AListBox.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeySql.h"

#include <array>
#include <vector>

class AOraclePrimaryKeyDlg : public AFormView
{
    DECLARE_DYNCREATE(AOraclePrimaryKeyDlg)
public:
    enum ControlId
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
    // One key form: its form row (template, texts, help, SELECT, binding rows, combos), its
    // controls in their roles, its constraint lookup and image, its keyword and the message of an
    // empty column list.
    struct Kind
    {
        const AFormView::FormRow* pForm;
        int schema, table, constraint, disable, available, add, addAll, remove, removeAll, columns,
            exceptions;
        const char* pszConstraintLookup; // the schema's constraints of the form's type
        int nConstraintImage;
        const char* pszKeyword; // "PRIMARY KEY" or "UNIQUE "
        UINT nEmptyListMessage;
    };
    static const Kind kPrimaryKey;
    // The binding rows of a key form: schema (column 1), constraint (column 2, listed for the
    // schema) and table (column 3, listed for the schema), none editable in alter mode; the disable
    // box, not editable in alter mode; the list pair of the table's and the constraint's columns.
    static constexpr int kKeyBindingCount = 10;
    static std::array<AControlBindingRow, kKeyBindingCount> KeyBindings(const Kind& kind);

    // The check of the constraint forms before a save on the exception table in the edit: a name
    // that is not [schema.]name is refused (message 61420, focus on the edit, 0); a table that
    // cannot be read gives question 1292: Cancel 0, Yes creates it (on failure 1293 and the
    // server's text on the output bar) and goes on, No goes on. -1 to go on.
    static int CheckExceptionTable(AFormView& form, CWnd& exceptionEdit);
    // The checks of the key forms before a save: an empty constraint text gives message 1291
    // (focus on the combo), an empty column list the form's message, then CheckExceptionTable.
    // -1 to go on, 0 to stop.
    static int CheckKeyBeforeSaving(AFormView& form, OracleIconListBox& constraintCombo, CListBox& columns,
                                    UINT nEmptyListMessage, CWnd& exceptionEdit);
    // What the constraint forms do when the ADD of an alter fails after the DROP ran: the loaded
    // definition is added again and the save reported as not altered; when that fails too the
    // output bar says that the constraint was dropped and could not be restored (altered with
    // errors). -1 for any other statement (the base goes on).
    static int RestoreLoadedConstraint(AFormView& form, BOOL bAlter, int nIndex, const CString& loadedAdd,
                                       const CString& schema, const CString& constraint);

    AOraclePrimaryKeySql::Values ReadValues();
    AOracleStorageData& GetStorage() { return m_storage; }
    // The ADD text of the definition the last load found (empty in create mode).
    const CString& GetLoadedDefinition() const { return m_loadedAdd; }
    const Kind& GetKind() const { return m_kind; }

    BOOL EnableControls(CString* pSchema, CString* pName) override;
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    CString GetNextAlterSQL(int nIndex, BOOL bFormatted) override;
    int BeforeApplyCreate() override;
    int BeforeApplyAlter() override;
    int NextStatementFailed(BOOL bAlter, int nIndex) override;
    void* GetStorageData() override;

protected:
    AOraclePrimaryKeyDlg();
    explicit AOraclePrimaryKeyDlg(const Kind& kind);
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnTableChanged();
    afx_msg void OnDisableClicked();
    afx_msg void OnAdd();
    afx_msg void OnAddAll();
    afx_msg void OnRemove();
    afx_msg void OnRemoveAll();
    DECLARE_MESSAGE_MAP()

private:
    int checkBeforeSaving();

    const Kind& m_kind;
    OracleIconListBox m_schemaCombo;
    OracleIconListBox m_tableCombo;
    OracleIconListBox m_constraintCombo;
    AListBox m_availableList;
    AListBox m_columnsList;
    AEdit m_exceptionEdit;
    CMacCheckBox m_disableCheck;
    AOracleStorageData m_storage; // the key index's storage; lives as long as the form
    CString m_loadedAdd;
};
