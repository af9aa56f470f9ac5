// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the property forms: ATestForm, a form of dialog template 39100 with one
// control of every binding kind (icon combos with a dependent lookup, edits, both check kinds, a
// spin edit, a combo, a list, a list pair with its four buttons and a bound list control), a
// catalogue SELECT of ten columns and extra statements after CREATE and ALTER; its bindings are a
// table of rows (AControlBindingRow), its cursors its own. ATestFormFrame is
// its tabbed frame (the form, then "Show DDL"). Used by the form framework's tests, its
// screenshot and bench_controller_fill.
#pragma once

#include "Forms/AFormView.h"
#include "Forms/ATabChildFrm.h"
#include "Dialogs/Controls/ASpinCtrl.h"
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"
#include "Dialogs/Controls/MacButtons/CMacButton.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"

#include <vector>

class ATestForm : public AFormView
{
    DECLARE_DYNCREATE(ATestForm)
public:
    static constexpr UINT kTemplate = 39100;
    static constexpr int kObjectElementType = 140; // the element type of the form's objects
    enum ControlId
    {
        IDC_SCHEMA = 1001,
        IDC_NAME = 1002,
        IDC_TABLESPACE = 1003,
        IDC_COMMENT = 1004,
        IDC_LOGGING = 1005,
        IDC_ENABLED = 1006,
        IDC_PCTFREE = 1007,
        IDC_PCTFREE_SPIN = 1008,
        IDC_COMPRESSION = 1009,
        IDC_ROLES = 1010,
        IDC_AVAILABLE = 1011,
        IDC_MOVE_SELECTED = 1012,
        IDC_MOVE_BACK_SELECTED = 1013,
        IDC_MOVE_ALL = 1014,
        IDC_MOVE_BACK_ALL = 1015,
        IDC_INDEXED = 1016,
        IDC_PARTITIONS = 1017,
        IDC_KIND = 1019,
    };
    // The lookups and the catalogue SELECT (":1" is the schema combo's selection).
    static constexpr const char* kUserLookup = "SELECT username FROM all_users ORDER BY 1";
    static constexpr const char* kTablespaceLookup =
        "SELECT tablespace_name FROM all_tablespaces WHERE owner = ':1' ORDER BY 1";
    static constexpr const char* kRoleLookup = "SELECT role FROM dba_roles ORDER BY 1";
    static constexpr const char* kColumnLookup = "SELECT column_name FROM all_tab_columns ORDER BY 1";
    static constexpr const char* kIndexedLookup = "SELECT column_name FROM all_ind_columns ORDER BY 1";

    // The values the statements are built from.
    struct Values
    {
        CString schema, name, tablespace, comment, compression, pctFree;
        BOOL logging = FALSE, enabled = FALSE;
        std::vector<CString> indexedColumns;
    };
    // The statements, callable without a window.
    static CString BuildCreateSQL(const Values& values, const CString& clauseSeparator);
    static CString BuildAlterSQL(const Values& values, const CString& clauseSeparator);
    // Extra statement nIndex (from 1): the comment (when there is one), then one index per
    // indexed column, then "NOMORESTATEMENTS".
    static CString BuildExtraSQL(const Values& values, int nIndex);
    // The catalogue SELECT for the object.
    static CString BuildSelectSQL(const CString& schema, const CString& name);

    // What the controls hold now.
    Values ReadValues();

    CString GetCreateSQL(BOOL bFormatted) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetNextCreateSQL(int nIndex, BOOL bFormatted) override;
    CString GetNextAlterSQL(int nIndex, BOOL bFormatted) override;
    void InitializeController(CString* pSchema, CString* pName) override;
    void ReloadObject(CString* pSchema, CString* pName) override;
    int BeforeApplyCreate() override { return m_nBeforeApply; }
    int BeforeApplyAlter() override { return m_nBeforeApply; }
    // Custom list: one row per fill, the binding's value in its first cell.
    int FillCustomControl(BOOL bRow, AControlBinding* pBinding) override;
    // Records the call (a right click in the bound list control).
    void OnControlContextMenu(int nControlId, int x, int y) override;
    void OnInitialUpdate() override;

    int m_nBeforeApply = -1; // what both apply hooks return
    int m_nReloads = 0;      // ReloadObject calls
    struct ContextMenuCall
    {
        int nControlId;
        int x; // screen coordinates
        int y;
    };
    std::vector<ContextMenuCall> m_contextMenuCalls;

    OracleIconListBox m_schemaCombo;
    OracleIconListBox m_tablespaceCombo;
    CMacCheckBox m_loggingCheck;
    CMacCheckBox m_enabledCheck;
    ASpinCtrl m_pctFreeSpin;
    CMacButton m_pairButtons[4];
    AListCtrl m_partitionList;

protected:
    ATestForm();
};

class ATestFormFrame : public ATabChildFrm
{
    DECLARE_DYNCREATE(ATestFormFrame)
public:
    ATestFormFrame();
};

// Adds the template script (once per resource generation) so that the form can be created.
void AddTestFormTemplate();
