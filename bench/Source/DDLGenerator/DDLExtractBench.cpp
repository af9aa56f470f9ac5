// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the DDL extract of a MySQL database against mysqldump: a database of 1,000 tables
// (eight columns of mixed types with defaults, a primary key, a two-column index and a prefix
// index each) on the kit's MariaDB, extracted from the program running offscreen as the user
// does it (a node under a MariaDB root extracting the database through the main frame's "Extract
// DDL from objects" with the options dialog's defaults: the tables and indexes queued by the
// extract-all, duplicates deleted, ordered, every script appended to the connection's script
// window), against "mysqldump --no-data --skip-triggers <database> > /dev/null" in the same run.
// Three runs of each in turn; prints the medians, their ratio (goal: at most 2x mysqldump) and
// the statements the extract sent. Needs the kit's MariaDB server:
//   testing/servers/with-test-servers mariadb build/bin/bench_ddl_extract
#include "ARecordingNode.h"
#include "AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DBUtilities/AMySqlUtil.h"
#include "Dialogs/AExtractDDLDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AMySqlConnection.h"
#include "Kernel/AMySqlCursor.h"
#include "ViewContainer.h"

#include "core/CObList.h"
#include "core/Registry.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CResourceManager.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include "support/ProgramBenchHome.h"

#include "TestServerEnv.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kTables = 1000;
constexpr int kRuns = 3;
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

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double MedianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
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
    tarvik::test::TestServerEnv env("mariadb");
    if (!env.IsValid())
    {
        std::fprintf(stderr,
                     "bench_ddl_extract: %s\n(run it as testing/servers/with-test-servers mariadb "
                     "build/bin/bench_ddl_extract)\n",
                     env.Error().c_str());
        return 1;
    }
    const CString host = env.Get("TARVIK_MARIADB_HOST").c_str(),
                  port = env.Get("TARVIK_MARIADB_PORT").c_str(),
                  user = env.Get("TARVIK_MARIADB_USER").c_str(),
                  password = env.Get("TARVIK_MARIADB_PASSWORD").c_str();
    CString database;
    database.Format("ddl_bench_%d", static_cast<int>(getpid()));

    const ProgramBenchHome home("tarvik-ddl-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    int nResult = 1;
    AMySqlConnection admin(nullptr);
    CString h = host, u = user, p = password, o = port;
    if (!home.IsReady())
        std::fprintf(stderr, "bench_ddl_extract: no settings folder or user-interface layer\n");
    else if (admin.connect(&h, &u, &p, &o) != 0)
        std::fprintf(stderr, "bench_ddl_extract: no connection to the server\n");
    else if (!CreateTables(&admin, database))
        std::fprintf(stderr, "bench_ddl_extract: the tables could not be made\n");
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
        std::vector<double> ours, theirs;
        long long nStatements = 0;
        bool ok = pNode != nullptr;
        // The password goes to mysqldump through its environment, never on the command line.
        setenv("MYSQL_PWD", password.GetString(), 1);
        const std::string dump = std::string("mysqldump --no-data --skip-triggers -h '") + host.GetString() +
                                 "' -P '" + port.GetString() + "' -u '" + user.GetString() + "' '" +
                                 database.GetString() + "' > /dev/null";
        for (int run = 0; run < kRuns && ok; ++run)
        {
            auto start = std::chrono::steady_clock::now();
            ok = std::system(dump.c_str()) == 0;
            theirs.push_back(Seconds(start));
            const double seconds = ExtractOnce(app, pNode, &nStatements);
            ok = ok && seconds >= 0;
            ours.push_back(seconds);
        }
        unsetenv("MYSQL_PWD");
        if (ok)
        {
            const double mine = MedianOf(ours), plain = MedianOf(theirs);
            const double ratio = mine / plain;
            std::printf("DDL extract of %d tables: %.3f s (median of %d), %lld statements sent\n", kTables,
                        mine, kRuns, nStatements);
            std::printf("mysqldump --no-data --skip-triggers: %.3f s (median of %d)\n", plain, kRuns);
            std::printf("ratio: %.2fx mysqldump (goal: at most %.0fx) %s\n", ratio, kGoal,
                        ratio <= kGoal ? "met" : "NOT MET");
            nResult = ratio <= kGoal ? 0 : 2;
        }
        else
            std::fprintf(stderr, "bench_ddl_extract: a run failed\n");
        if (app.GetMainFrame())
            app.GetMainFrame()->DestroyWindow();
    }
    admin.DropDatabase(database);
    return nResult;
}
