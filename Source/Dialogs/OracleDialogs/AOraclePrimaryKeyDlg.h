// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOraclePrimaryKeyDlg, the primary key form of a table (dialog
// template 8614, first page of AOraclePrimaryKeyChildFrame): schema, table and constraint name,
// the constraint's columns chosen from the table's (a list pair), "Disable after create", an
// exception table, and the storage of the key's index, which the frame's "Storageparameter" page
// edits in the form's AOracleStorageData. Saving adds the constraint with ALTER TABLE ... ADD
// CONSTRAINT; altering drops it and adds it again, and brings the loaded definition back when the
// new one is refused (AOracleKeyConstraintDlg, the base of the constraint forms). The unique key
// form is this form with its own controls and texts (AOracleUniqueKeyDlg). The statement texts
// come from AOraclePrimaryKeySql; each key form is its Kind (its form row, controls and texts)
// with the binding rows KeyBindings makes of it, and the load of the index storage.
// User-interface thread only.
#pragma once

#include "DBUtilities/AOracleStorageData.h"
#include "Dialogs/OracleDialogs/AOracleKeyConstraintDlg.h"
#include "Dialogs/OracleDialogs/AOraclePrimaryKeySql.h"

#include <array>

class AOraclePrimaryKeyDlg : public AOracleKeyConstraintDlg
{
    DECLARE_DYNCREATE(AOraclePrimaryKeyDlg)
public:
    // One key form: its form row (template, texts, help, SELECT, binding rows, combos), its
    // controls in their roles with the message of an empty column list, its pair buttons, its
    // constraint lookup and image, and its keyword.
    struct Kind
    {
        const AFormView::FormRow* pForm;
        Controls controls;
        int add, addAll, remove, removeAll;
        const char* pszConstraintLookup; // the schema's constraints of the form's type
        int nConstraintImage;
        const char* pszKeyword; // "PRIMARY KEY" or "UNIQUE "
    };
    static const Kind kPrimaryKey;
    // The binding rows of a key form: schema (column 1), constraint (column 2, listed for the
    // schema) and table (column 3, listed for the schema), none editable in alter mode; the disable
    // box, not editable in alter mode; the list pair of the table's and the constraint's columns.
    static constexpr int kKeyBindingCount = 10;
    static std::array<AControlBindingRow, kKeyBindingCount> KeyBindings(const Kind& kind);

    AOraclePrimaryKeySql::Values ReadValues();
    AOracleStorageData& GetStorage() { return m_storage; }

    CString GetCreateSQL(BOOL bFormatted) override;
    void* GetStorageData() override;

protected:
    AOraclePrimaryKeyDlg();
    explicit AOraclePrimaryKeyDlg(const Kind& kind);

    // The storage of the key's index.
    void LoadDetails() override;

    DECLARE_MESSAGE_MAP()

private:
    const Kind& m_kind;
    AOracleStorageData m_storage; // the key index's storage; lives as long as the form
};
