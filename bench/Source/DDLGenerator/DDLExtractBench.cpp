// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the DDL extract of a MySQL database against mysqldump: a database of 1,000 tables
// (eight columns of mixed types with defaults, a primary key, a two-column index and a prefix
// index each) on the kit's MariaDB, extracted from the program running offscreen as the user
// does it (a node under a MariaDB root extracting the database through the main frame's "Extract
// DDL from objects" with the options dialog's defaults: the tables and indexes queued by the
// extract-all, duplicates deleted, ordered, every script appended to the connection's script
// window), against "mysqldump --no-data --routines --triggers <database> > file" in the same run.
// Five runs of each interleaved; the objects the script creates must be mysqldump's (the same
// tables, views, routines and triggers by name). Prints the medians, their ratio (goal: at most 2x
// mysqldump) and the statements the extract sent. Needs the kit's MariaDB server:
//   testing/servers/with-test-servers mariadb build/bin/bench_ddl_extract
#include "ARecordingNode.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AMySqlUtil.h"
#include "Dialogs/AExtractDDLDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "SqlEditor/CSampleView.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Windows/ViewContainer.h"

#include "core/CObList.h"
#include "core/Registry.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include "support/BenchVerdict.h"
#include "support/Interleaved.h"
#include "support/ProgramBenchHome.h"

#include "TestServerEnv.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kTables = 1000;
constexpr int kRuns = 5;
constexpr double kGoal = 2.0;

// Runs a statement that returns no rows; false (with the server's error printed) when refused.
bool Exec(AMySqlConnection* pConnection, const CString& statement)
{
    CString text = statement;
    AMySqlCursor cursor(pConnection, &text, FALSE);
    const bool ok = cursor.execute(0) == 0;
    if (!ok)
        std::fprintf(stderr, "bench_ddl_extract: %s: %s\n", statement.GetString(),
                     pConnection->GetError().GetString());
    cursor.close();
    return ok;
}

// The number of statements the session has sent so far (its own question included).
long long Questions(AConnection* pConnection)
{
    CString text("SHOW SESSION STATUS LIKE 'Questions'");
    AMySqlCursor cursor(pConnection, &text, FALSE);
    CString name(' ', 4096), value(' ', 4096);
    cursor.describeSelect(pConnection, &name);
    cursor.describeSelect(pConnection, &value);
    long long count = -1;
    if (cursor.execute(0) == 0 && cursor.fetch() == 0)
        count = std::atoll(value);
    cursor.close();
    return count;
}

bool CreateTables(AMySqlConnection* pConnection, const CString& database)
{
    if (pConnection->CreateDatabase(database) != 1)
        return false;
    pConnection->UseDatabase(database);
    for (int i = 0; i < kTables; ++i)
    {
        CString statement;
        statement.Format(
            "CREATE TABLE t%04d (id int NOT NULL AUTO_INCREMENT, code varchar(20) NOT NULL DEFAULT "
            "'none', name varchar(80) DEFAULT 'x', amount decimal(10,2) DEFAULT 0.00, qty int DEFAULT "
            "1, created datetime DEFAULT current_timestamp(), note text, flag tinyint(1) DEFAULT 0, "
            "PRIMARY KEY (id), INDEX by_code_qty (code, qty), INDEX by_name (name(10)))",
            i);
        if (!Exec(pConnection, statement))
            return false;
    }
    return true;
}

using tarvik::bench::Seconds;

// The objects a script creates, as "<kind> <name>" (kind table, view, routine or trigger, the
// name without its database), from its CREATE statements; mysqldump's version comments
// ("/*!50003 CREATE*/ /*!50020 DEFINER=...*/") are read as the statements they hold.
std::set<std::string> CreatedObjects(std::string script)
{
    script = std::regex_replace(script, std::regex(R"(/\*!\d+\s*|\*/)"), " ");
    static const std::regex create(
        R"(\bCREATE\s+(?:OR\s+REPLACE\s+)?(?:ALGORITHM\s*=\s*\S+\s+)?(?:DEFINER\s*=\s*\S+\s+)?)"
        R"((?:SQL\s+SECURITY\s+\S+\s+)?(TABLE|VIEW|PROCEDURE|FUNCTION|TRIGGER)\s+(?:IF\s+NOT\s+EXISTS\s+)?)"
        R"((?:[`"]?\w+[`"]?\.)?[`"]?(\w+))",
        std::regex::icase);
    std::set<std::string> objects;
    for (std::sregex_iterator it(script.begin(), script.end(), create), end; it != end; ++it)
    {
        std::string kind = (*it)[1];
        std::transform(kind.begin(), kind.end(), kind.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (kind == "procedure" || kind == "function")
            kind = "routine";
        std::string name = (*it)[2];
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        objects.insert(kind + " " + name);
    }
    return objects;
}

// Empty when the script creates mysqldump's objects, else what differs.
std::string CompareObjects(const std::string& script, const std::string& dump)
{
    const std::set<std::string> ours = CreatedObjects(script), theirs = CreatedObjects(dump);
    if (ours == theirs)
        return ours.empty() ? "neither created an object" : "";
    std::string missing, extra;
    for (const std::string& object : theirs)
        if (!ours.count(object) && missing.size() < 200)
            missing += " " + object;
    for (const std::string& object : ours)
        if (!theirs.count(object) && extra.size() < 200)
            extra += " " + object;
    return "the script creates " + std::to_string(ours.size()) + " objects, mysqldump " +
           std::to_string(theirs.size()) + (missing.empty() ? "" : "; missing:" + missing) +
           (extra.empty() ? "" : "; not in the dump:" + extra);
}

// A node of the kind the database node is: it allows the extract command and extracts the
// database.
class ADatabaseNode : public ARecordingNode
{
public:
    void OnSetFocus() override
    {
        ARecordingNode::OnSetFocus();
        if (CTarvikApp* pApp = TarvikGetApp(); pApp && pApp->GetMainFrame())
            pApp->GetMainFrame()->SetExtractObjectEnabled(TRUE);
    }
};

// The open script windows' frames.
std::vector<CWnd*> ScriptFrames(CTarvikApp& app)
{
    std::vector<CWnd*> frames;
    CObList* pList = app.GetViewContainerList();
    for (POSITION pos = pList->GetHeadPosition(); pos;)
    {
        auto* pContainer = static_cast<ViewContainer*>(pList->GetNext(pos));
        if (pContainer->IsOutputWindow() && pContainer->GetWindow())
            if (CWnd* pFrame = pContainer->GetWindow()->GetParentFrame())
                frames.push_back(pFrame);
    }
    return frames;
}

// The text of the one script window, lines joined with line feeds.
std::string ScriptText(CTarvikApp& app)
{
    CString text;
    CObList* pList = app.GetViewContainerList();
    for (POSITION pos = pList->GetHeadPosition(); pos;)
    {
        auto* pContainer = static_cast<ViewContainer*>(pList->GetNext(pos));
        auto* pEditor = dynamic_cast<CSampleView*>(pContainer->GetWindow());
        if (!pContainer->IsOutputWindow() || pEditor == nullptr)
            continue;
        CCrystalTextBuffer* pBuffer = pEditor->LocateTextBuffer();
        const int nLast = pBuffer->GetLineCount() - 1;
        pBuffer->GetTextRange(0, 0, nLast, pBuffer->GetLineLength(nLast), text, "\n");
    }
    return text.GetString();
}

// One extract through the main frame: its seconds and the statements it sent; seconds < 0 when
// no script window came of it.
double ExtractOnce(CTarvikApp& app, ATreeElement* pNode, long long* pStatements)
{
    for (CWnd* pFrame : ScriptFrames(app))
        pFrame->DestroyWindow();
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    pWorkBar->GetWorkTree()->SelectItem(pNode->GetTreeItem());
    pWorkBar->SetActiveElement(pNode->GetTreeItem());
    AfxSetModalLoopHook(
        [](CWnd* pWnd)
        {
            if (dynamic_cast<AExtractDDLDlg*>(pWnd))
                pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    const long long nBefore = Questions(pNode->GetConnection());
    const auto start = std::chrono::steady_clock::now();
    app.GetMainFrame()->SendMessage(WM_COMMAND, 32846);
    const double seconds = Seconds(start);
    *pStatements = Questions(pNode->GetConnection()) - nBefore - 1;
    AfxSetModalLoopHook({});
    return ScriptFrames(app).size() == 1 ? seconds : -1;
}
} // namespace

int main()
{
    tarvik::bench::BenchVerdict verdict("bench_ddl_extract");
    const char* const pszGoal = "DDL extract of 1,000 tables at most 2x mysqldump";
    tarvik::test::TestServerEnv env("mariadb");
    if (!env.IsValid())
    {
        std::fprintf(stderr,
                     "bench_ddl_extract: %s\n(run it as testing/servers/with-test-servers mariadb "
                     "build/bin/bench_ddl_extract)\n",
                     env.Error().c_str());
        return verdict.Close();
    }
    const CString host = env.Get("TARVIK_MARIADB_HOST").c_str(),
                  port = env.Get("TARVIK_MARIADB_PORT").c_str(),
                  user = env.Get("TARVIK_MARIADB_USER").c_str(),
                  password = env.Get("TARVIK_MARIADB_PASSWORD").c_str();
    CString database;
    database.Format("ddl_bench_%d", static_cast<int>(getpid()));

    const ProgramBenchHome home("tarvik-ddl-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    AMySqlConnection admin(nullptr);
    CString h = host, u = user, p = password, o = port;
    if (!home.IsReady())
        verdict.Failed(pszGoal, "no settings folder or user-interface layer");
    else if (admin.connect(&h, &u, &p, &o) != 0)
        verdict.Failed(pszGoal, "no connection to the server");
    else if (!CreateTables(&admin, database))
        verdict.Failed(pszGoal, "the tables could not be made");
    else
    {
        AfxSetMessageBoxHook(
            [](LPCTSTR lpszText, LPCTSTR, UINT nType)
            {
                std::fprintf(stderr, "bench_ddl_extract: message: %s\n", lpszText);
                return (nType & MB_TYPEMASK) == MB_OK ? IDOK : IDNO;
            });
        CTarvikApp app;
        AWorkBarDlg* pWorkBar = app.InitInstance() ? app.GetWorkBarDlg() : nullptr;
        ATreeElement* pRoot = nullptr;
        if (pWorkBar && pWorkBar->GetProjectElement())
        {
            pWorkBar->GetWorkTree()->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
            const CString library;
            pRoot = pWorkBar->InsertNewMySqlRoot(&host, &port, &user, &password, &database, &library);
        }
        auto* pNode = pRoot ? new ADatabaseNode : nullptr;
        if (pNode)
        {
            pNode->SetName(database);
            pNode->SetElementType(301);
            pNode->InsertIntoTree(pWorkBar->GetWorkTree(), pRoot);
            pWorkBar->AddElement(pNode, pNode->GetTreeItem());
            pNode->m_fnOnExtract = [pNode, database] {
                AMySqlUtil().ExtractTablesAndIndexes(static_cast<AMySqlConnection*>(pNode->GetConnection()),
                                                     database);
            };
        }
        long long nStatements = 0;
        // The password goes to mysqldump through its environment, never on the command line.
        setenv("MYSQL_PWD", password.GetString(), 1);
        const std::string output = home.Folder() + "/dump.sql";
        const std::string dump = std::string("mysqldump --no-data --routines --triggers -h '") +
                                 host.GetString() + "' -P '" + port.GetString() + "' -u '" +
                                 user.GetString() + "' '" + database.GetString() + "' > '" + output + "'";
        const tarvik::bench::InterleavedRuns runs =
            pNode ? tarvik::bench::RunInterleaved(
                        kRuns, [&] { return ExtractOnce(app, pNode, &nStatements); },
                        [&]
                        {
                            const auto start = std::chrono::steady_clock::now();
                            const bool ok = std::system(dump.c_str()) == 0;
                            return ok ? Seconds(start) : -1;
                        })
                  : tarvik::bench::InterleavedRuns{{}, true};
        unsetenv("MYSQL_PWD");
        // Every run extracts the same database: the last script and dump are compared.
        std::stringstream dumped;
        dumped << std::ifstream(output).rdbuf();
        const std::string mismatch = runs.failed ? "" : CompareObjects(ScriptText(app), dumped.str());
        if (runs.failed)
            verdict.Failed(pszGoal, pNode ? "a run failed" : "no MariaDB root");
        else if (!mismatch.empty())
            verdict.Failed(pszGoal, mismatch);
        else
        {
            std::printf(
                "DDL extract of %d tables: %lld statements sent; its script creates the objects of the "
                "dump (%zu)\n",
                kTables, nStatements, CreatedObjects(dumped.str()).size());
            verdict.Ratio("DDL extract of 1,000 tables (medians of " + std::to_string(runs.Rounds()) + ")",
                          "extract", runs.Ours(), "mysqldump --no-data --routines --triggers", runs.Theirs(),
                          kGoal);
        }
        if (app.GetMainFrame())
            app.GetMainFrame()->DestroyWindow();
    }
    admin.DropDatabase(database);
    return verdict.Close();
}
