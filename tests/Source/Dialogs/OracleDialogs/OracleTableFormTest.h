// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Oracle table window's tests: the form fixture (OracleFormTest) with a table of
// the stand-in's dictionary put together row by row (its all_tables and comment rows, columns,
// column comments, constraints and their columns), the window opened through its opener, and
// its two pages.
#pragma once

#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableFieldDlg.h"
#include "OracleFormTest.h"

#include "GridCtrl/CGridCtrl.h"
#include "Dialogs/Controls/OracleIconListBox.h"

class OracleTableFormTest : public OracleFormTest
{
protected:
    struct Column
    {
        const char* name;
        const char* type;
        const char* length;
        const char* precision; // "NULL" for none
        const char* scale;     // "NULL" for none
        const char* nullable;
        const char* comment = nullptr;
        const char* defaultValue = nullptr;
    };
    // A table of SCOTT with these values of all_tables (max extents as a number, the cluster's
    // owner and name "" for none) and a comment row.
    void AddTable(const char* pszName, const char* pszComment, const char* pszLogging = "YES",
                  const char* pszMonitoring = "NO", const char* pszCache = "N",
                  const char* pszMaxExtents = "121", const char* pszClusterOwner = "",
                  const char* pszClusterName = "")
    {
        CString sql;
        sql.Format(
            "INSERT INTO sys.all_tables(owner, table_name, tablespace_name, logging, monitoring, cache,"
            " pct_free, pct_used, ini_trans, max_trans, initial_extent, next_extent, pct_increase,"
            " min_extents, max_extents, freelists, freelist_groups, buffer_pool, cluster_owner,"
            " cluster_name) VALUES ('SCOTT', '%s', 'USERS', '%s', '%s', '%s', 10, 40, 1, 255, 65536,"
            " 1048576, 0, 1, %s, 1, 1, 'DEFAULT', NULLIF('%s', ''), NULLIF('%s', ''))",
            pszName, pszLogging, pszMonitoring, pszCache, pszMaxExtents, pszClusterOwner, pszClusterName);
        Sql(sql);
        sql.Format("INSERT INTO sys.all_tab_comments(owner, table_name, table_type, comments) VALUES"
                   " ('SCOTT', '%s', 'TABLE', '%s')",
                   pszName, pszComment);
        Sql(sql);
    }
    void AddColumns(const char* pszTable, const std::vector<Column>& columns)
    {
        int nId = 0;
        for (const Column& c : columns)
        {
            CString sql;
            sql.Format(
                "INSERT INTO sys.all_tab_columns(owner, table_name, column_name, data_type, data_length,"
                " data_precision, data_scale, nullable, column_id, data_default) VALUES ('SCOTT', '%s',"
                " '%s', '%s', %s, %s, %s, '%s', %d, %s)",
                pszTable, c.name, c.type, c.length, c.precision, c.scale, c.nullable, ++nId,
                c.defaultValue ? (CString("'") + c.defaultValue + "'").GetString() : "NULL");
            Sql(sql);
            if (c.comment)
            {
                sql.Format("INSERT INTO sys.all_col_comments(owner, table_name, column_name, comments) VALUES"
                           " ('SCOTT', '%s', '%s', '%s')",
                           pszTable, c.name, c.comment);
                Sql(sql);
            }
        }
    }
    // A constraint of the type on the columns (a check's condition, "" for none).
    void AddConstraint(const char* pszTable, const char* pszName, const char* pszType,
                       const char* pszCondition, const std::vector<const char*>& columns)
    {
        CString sql;
        sql.Format(
            "INSERT INTO sys.all_constraints(owner, constraint_name, constraint_type, table_name,"
            " search_condition, status) VALUES ('SCOTT', '%s', '%s', '%s', NULLIF('%s', ''), 'ENABLED')",
            pszName, pszType, pszTable, pszCondition);
        Sql(sql);
        int nPosition = 0;
        for (const char* pszColumn : columns)
        {
            sql.Format("INSERT INTO sys.all_cons_columns(owner, constraint_name, table_name, column_name,"
                       " position) VALUES ('SCOTT', '%s', '%s', '%s', %d)",
                       pszName, pszTable, pszColumn, ++nPosition);
            Sql(sql);
        }
    }
    AOracleTableDlg* OpenTable(BOOL bAlter, const CString& name = CString())
    {
        AOracleTableDlg* pForm = Open<AOracleTableDlg>(&CTarvikApp::OpenOracleTableTemplate, bAlter, name);
        pTableFrame = dynamic_cast<AOracleTableChildFrame*>(pFrame);
        return pForm;
    }
    // The column grid, its tab chosen once (and the form's page chosen again).
    AOracleTableFieldDlg* ColumnPage()
    {
        if (!pTableFrame || !pTableFrame->SelectTab(1))
            return nullptr;
        pTableFrame->SelectTab(0);
        return pTableFrame->GetColumnPage();
    }
    // Selects the whole data rows given, as clicks on their row numbers do.
    static void SelectRows(AOracleTableFieldDlg* pPage, const std::vector<int>& rows)
    {
        CGridCtrl* pGrid = pPage->GetGridCtrl();
        pGrid->SetSelectedRange(-1, -1, -1, -1);
        for (int nRow : rows)
            for (int nColumn = 0; nColumn < pGrid->GetColumnCount(); ++nColumn)
                pGrid->SetItemState(nRow, nColumn, pGrid->GetItemState(nRow, nColumn) | GVIS_SELECTED);
    }
    static std::vector<std::string> ColumnTexts(AOracleTableFieldDlg* pPage, int nColumn)
    {
        std::vector<std::string> texts;
        for (int nRow = 1; nRow < pPage->GetRowCount(); ++nRow)
            texts.emplace_back(pPage->GetCellText(nRow, nColumn).GetString());
        return texts;
    }
    static std::vector<std::string> Texts(const CStringArray& list)
    {
        std::vector<std::string> texts;
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            texts.emplace_back(list[i].GetString());
        return texts;
    }
    // The selected item of a form's icon combo box; "" when none is.
    static CString OracleIconListBoxText(CWnd* pForm, int nId)
    {
        auto* pCombo = dynamic_cast<OracleIconListBox*>(pForm->GetDlgItem(nId));
        return pCombo ? CString(pCombo->GetSelectedText(TRUE)) : CString("(not an icon combo box)");
    }
    static BOOL Enabled(CWnd* pForm, int nId) { return pForm->GetDlgItem(nId)->IsWindowEnabled(); }
    // The selected text of a plain combo box.
    static CString Selected(CWnd* pForm, int nId)
    {
        CWnd* pCombo = pForm->GetDlgItem(nId);
        const int nSelected = static_cast<int>(pCombo->SendMessage(CB_GETCURSEL));
        char buffer[256] = {};
        if (nSelected >= 0)
            pCombo->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nSelected),
                                reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }

    AOracleTableChildFrame* pTableFrame = nullptr;
};
