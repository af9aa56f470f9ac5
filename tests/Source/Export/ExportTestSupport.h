// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the export tests: a result view in a child frame of the started program whose
// grid a test fills itself (header row, typed columns), an SQL editor whose buffer gives the line
// end, a connection of a given server kind that runs nothing, a private folder for the files,
// and a writer run with the answers a test gives to the overwrite question.
#pragma once

#include "ResultView/ResultViewTestSupport.h"

#include "SqlEditor/CSampleDoc.h"
#include "Dialogs/AInformationDlg.h"
#include "SqlEditor/CSampleView.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Export/ADelimitedCSVExport.h"
#include "Export/AExport.h"
#include "Connection/AConnection.h"

#include "support/TestSupport.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>
#include <vector>

// A connection that runs nothing: only its kind counts.
class AKindConnection : public AConnection
{
public:
    explicit AKindConnection(int nKind) { m_nKind = nKind; }
};

class ExportTest : public ResultViewTest
{
protected:
    void SetUp() override
    {
        ResultViewTest::SetUp();
        StartProgram();
        char pattern[] = "/tmp/tarvik-export-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        AfxClearMessageBoxRecords();
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        if (m_pEditor)
            m_pEditor->GetDocument()->OnCloseDocument();
        ResultViewTest::TearDown();
        const std::string command = "rm -rf '" + m_folder + "'";
        (void)std::system(command.c_str());
    }

    // Fills the grid: rows[0] is the header, the row-number column is added in front; types are
    // the result columns' types (CMyGridView::ColumnType), one per column.
    void Fill(const std::vector<std::vector<std::string>>& rows, const std::vector<int>& types)
    {
        CGridCtrl& grid = Grid();
        grid.SetRowCount(static_cast<int>(rows.size()));
        grid.SetColumnCount(static_cast<int>(rows[0].size()) + 1);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        for (size_t r = 0; r < rows.size(); ++r)
        {
            if (r > 0)
                grid.SetItemText(static_cast<int>(r), 0, std::to_string(r).c_str());
            for (size_t c = 0; c < rows[r].size(); ++c)
                grid.SetItemText(static_cast<int>(r), static_cast<int>(c) + 1, rows[r][c].c_str());
        }
        for (size_t c = 0; c < types.size(); ++c)
            m_pView->SetColumnType(static_cast<int>(c) + 1, types[c]);
    }

    // An SQL editor window whose buffer has the line-end mode (0 CR LF, 1 LF, 2 CR).
    CSampleView* Editor(int nLineEndMode)
    {
        if (!m_pEditor)
        {
            CDocument* pDoc = m_app.GetSqlEditorTemplate()->OpenDocumentFile(nullptr);
            POSITION pos = pDoc ? pDoc->GetFirstViewPosition() : nullptr;
            m_pEditor = pos ? dynamic_cast<CSampleView*>(pDoc->GetNextView(pos)) : nullptr;
        }
        if (m_pEditor && m_pEditor->LocateTextBuffer())
            m_pEditor->LocateTextBuffer()->SetLineEndMode(nLineEndMode);
        return m_pEditor;
    }

    // The view runs on its own connection of a server: the writers get no connection of their own,
    // and the hint that cursor mode shows is counted in m_nHints and closed.
    void UseOwnConnection(AConnection* pConnection, int nKind)
    {
        m_pView->OpenOwnConnection(pConnection, nKind);
        ASSERT_NE(m_pView->GetOwnConnection(), nullptr);
        m_bNoConnection = TRUE;
        AfxSetModalLoopHook(
            [this](CWnd* pWnd)
            {
                if (auto* pHint = dynamic_cast<AInformationDlg*>(pWnd))
                {
                    ++m_nHints;
                    pHint->EndDialog(IDOK);
                }
            });
    }

    // Runs a CSV writer over the view's last statement into the file, as the export does when the
    // grid has not fetched every row: the writer must be in cursor mode, succeed and write nRows.
    void ExportInCursorMode(const char* pszFile, int nRows)
    {
        ADelimitedCSVExport writer(m_pView, nullptr);
        ASSERT_TRUE(writer.IsCursorMode());
        writer.SetConnection(m_pView->GetOwnConnection());
        writer.SetStatement(m_pView->GetLastSql());
        ASSERT_TRUE(Export(writer, Path(pszFile)));
        EXPECT_EQ(writer.GetExportedCount(), nRows);
    }

    std::string Path(const char* pszName) const { return m_folder + "/" + pszName; }
    static std::string Read(const std::string& path) { return tarvik::test::ReadFile(path); }
    // The names in the folder (the work folder of an export must not stay behind).
    std::vector<std::string> Entries() const;

    // Runs the writer into the file, answering the overwrite question with nAnswer.
    BOOL Export(AExport& writer, const std::string& path, int nAnswer = IDYES)
    {
        AfxSetMessageBoxHook(
            [nAnswer](LPCTSTR, LPCTSTR, UINT nType)
            {
                const UINT nButtons = nType & MB_TYPEMASK;
                return nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL ? nAnswer : IDOK;
            });
        if (!m_bNoConnection)
            writer.SetConnection(&m_connection);
        return writer.Export(nullptr, "Exporting the listed records", path.c_str());
    }

    AKindConnection m_connection{DBKIND_POSTGRESQL};
    BOOL m_bNoConnection = FALSE;
    int m_nHints = 0; // cursor-mode hints shown since UseOwnConnection
    CSampleView* m_pEditor = nullptr;
    std::string m_folder;
};

inline std::vector<std::string> ExportTest::Entries() const
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(m_folder.c_str()))
    {
        while (dirent* entry = ::readdir(dir))
        {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}
