// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server forms: AMSSQLDatabaseDlg, the "Databasedata" page of the SQL Server database form
// (document template 59, dialog 30024) in AMSSQLDatabaseChildFrame. It shows the database's name
// and creation date from master's database list, looked up by the name as given, and the layout
// of a CREATE DATABASE: the primary file group, the data files and the log files (each list with
// its "Database files" item editor, reached through the lists' context menu) and the options FOR
// LOAD and FOR ATTACH. The lists stay empty and the options are only enabled or disabled by the
// mode; Save object sends the bare keywords "CREATE DATABASE " or "ALTER DATABASE "
// (AMSSQLDatabaseSql), which the server refuses with its message on the output bar. In create mode
// another database chosen in the name combo loads that one. The form is its row and its binding
// rows; the file lists' item editors are the form's members. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ListCtrl/AListCtrl.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/MSSQLDialogs/AMSSQLDatafilesDlg.h"
#include "Dialogs/MSSQLDialogs/AMSSQLDatabaseSql.h"

class AMSSQLDatabaseDlg : public AFormView
{
    DECLARE_DYNCREATE(AMSSQLDatabaseDlg)
public:
    enum : UINT
    {
        kTitleId = 1626,        // "Database : [%s] / MSSQL Database %s - %s"
        kObjectTypeText = 1625, // "Database"
    };
    // The controls of dialog 30024.
    enum ControlId : int
    {
        IDC_NAME = 1666,
        IDC_CREATED = 1700,
        IDC_PRIMARY = 1667,
        IDC_DATA_FILES = 1668,
        IDC_FOR_LOAD = 1196,
        IDC_FOR_ATTACH = 1197,
        IDC_LOG_FILES = 1088,
    };
    // The file lists' commands.
    enum Command : UINT
    {
        ID_REFRESH_LIST = 1155,
        ID_NEW_FILE = 1156,
        ID_ALTER_FILE = 1157,
        ID_DELETE_FILE = 1158,
    };

    // ---- The form's operations (AFormView) ----
    // Alter mode on the database the name combo shows, when it shows one (the form's row reloads
    // on a choice there), as the form's schema text; then the title.
    void ReloadObject(CString* pSchema, CString* pName) override;
    // AMSSQLDatabaseSql's keywords.
    CString GetCreateSQL(BOOL bFormatted) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    // Through the statement runner (AFormView::ExecuteInWorker), the server's text on the output
    // bar.
    BOOL ExecuteStatement(CString sql) override { return ExecuteInWorker(sql); }
    // The file lists' menu: Refresh list, Enter new file, Alter active file (grayed without a
    // selected entry) and Delete active datafile (always grayed).
    void OnControlContextMenu(int nControlId, int x, int y) override;

    AMSSQLDatafilesDlg& GetDataFileEditor() { return m_dataFileEditor; }
    AMSSQLDatafilesDlg& GetLogFileEditor() { return m_logFileEditor; }

protected:
    AMSSQLDatabaseDlg();

    void OnInitialUpdate() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The document's title: the database, the server and the user (the base's title takes an
    // object name this form has none of).
    void retitle();

    OracleIconListBox m_nameCombo;
    AEdit m_createdEdit;
    CMacCheckBox m_primary, m_forLoad, m_forAttach;
    AListCtrl m_dataFiles, m_logFiles;
    AMSSQLDatafilesDlg m_dataFileEditor;
    AMSSQLDatafilesDlg m_logFileEditor;
};
