// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the InterBase tree on a database of 10,000 tables with primary keys (made by one
// isql-fb script on the kit's embedded Firebird), in the started program (offscreen, a settings
// folder of its own whose demo profile names the database): the expansion of the root's "Tables"
// and "Indexes" folders of a connected root (CheckChild "1": the catalogue read on the statement
// runner's worker, one node per row with its placeholder, inserted and registered; the folder's
// insertion with its count inside the clock) against isql-fb running each folder's SELECT on the
// same file into /dev/null, as a user would list the catalogue, and against the plain Firebird
// client fetching the same list on an attachment already open (every row fetched into its XSQLDA). The
// repetitions are interleaved. Goals: each at most 2 times isql-fb and at most 2 times the plain fetch; the
// time per node is printed.
//   testing/servers/with-test-servers firebird build/bin/bench_interbase_tree_expand
#include "AInterbase/AInterLoginDlg.h"
#include "AInterbase/ATreeInterbaseFolders.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Kernel/AInterbaseConnection.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"
#include "TestServerEnv.h"

#include "support/BenchVerdict.h"
#include "support/ProgramBenchHome.h"
#include "support/RatioReporter.h"
#include "support/TreeExpandTiming.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <benchmark/benchmark.h>

#include <ibase.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr int kTables = 10000;
constexpr double kGoal = 2.0;
// The folders' own listings, as they send them.
constexpr char kTableList[] =
    "SELECT RDB$RELATION_NAME, RDB$SYSTEM_FLAG FROM RDB$RELATIONS WHERE (RDB$VIEW_SOURCE "
    "IS NULL) ORDER BY RDB$RELATION_NAME ASC";
constexpr char kIndexList[] = "SELECT RDB$INDEX_NAME,RDB$RELATION_NAME, RDB$SYSTEM_FLAG from rdb$indices";

// The plain client's way: one attachment through the Firebird client as SYSDBA, and per query a
// transaction, a statement prepared with an XSQLDA of its own, executed and fetched to the end.
class PlainFirebird
{
public:
    bool Attach(const std::string& path)
    {
        const char dpb[] = {isc_dpb_version1, isc_dpb_user_name, 6, 'S', 'Y', 'S', 'D', 'B', 'A'};
        return isc_attach_database(m_status, 0, path.c_str(), &m_db, sizeof dpb, dpb) == 0;
    }
    void Detach()
    {
        if (m_db)
            isc_detach_database(m_status, &m_db);
        m_db = 0;
    }
    // The rows of the query, -1 on an error.
    long Fetch(const char* pszQuery)
    {
        constexpr int kMaxColumns = 8;
        std::vector<char> area(XSQLDA_LENGTH(kMaxColumns));
        auto* pOut = reinterpret_cast<XSQLDA*>(area.data());
        pOut->version = SQLDA_VERSION1;
        pOut->sqln = kMaxColumns;
        isc_tr_handle tr = 0;
        isc_stmt_handle stmt = 0;
        long nRows = -1;
        if (isc_start_transaction(m_status, &tr, 1, &m_db, 0, nullptr) == 0 &&
            isc_dsql_allocate_statement(m_status, &m_db, &stmt) == 0 &&
            isc_dsql_prepare(m_status, &tr, &stmt, 0, pszQuery, SQL_DIALECT_V6, pOut) == 0 &&
            pOut->sqld <= kMaxColumns)
        {
            std::vector<std::vector<char>> values(static_cast<size_t>(pOut->sqld));
            std::vector<short> nulls(static_cast<size_t>(pOut->sqld));
            for (size_t i = 0; i < values.size(); ++i)
            {
                values[i].resize(static_cast<size_t>(pOut->sqlvar[i].sqllen) + 2);
                pOut->sqlvar[i].sqldata = values[i].data();
                pOut->sqlvar[i].sqlind = &nulls[i];
            }
            if (isc_dsql_execute(m_status, &tr, &stmt, SQL_DIALECT_V6, nullptr) == 0)
            {
                nRows = 0;
                ISC_STATUS fetched = 0;
                while ((fetched = isc_dsql_fetch(m_status, &stmt, SQL_DIALECT_V6, pOut)) == 0)
                    ++nRows;
                nRows = fetched == 100 ? nRows : -1;
            }
        }
        if (stmt)
            isc_dsql_free_statement(m_status, &stmt, DSQL_drop);
        if (tr)
            isc_commit_transaction(m_status, &tr);
        return nRows;
    }

private:
    ISC_STATUS_ARRAY m_status = {};
    isc_db_handle m_db = 0;
};
PlainFirebird g_plain;

CTarvikApp* g_pApp = nullptr;
ATreeElement* g_pRoot = nullptr;
std::string g_isql, g_database, g_folder;

AWorkBarDlg& WorkBar()
{
    return *g_pApp->GetWorkBarDlg();
}

int ChildCount(ATreeElement* pFolder)
{
    AWorkTree* pTree = WorkBar().GetWorkTree();
    int nChildren = 0;
    for (HTREEITEM h = pTree->GetChildItem(pFolder->GetTreeItem()); h; h = pTree->GetNextSiblingItem(h))
        ++nChildren;
    return nChildren;
}

std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// isql-fb with the script on the database, its output to /dev/null (its errors to stderr).
bool RunIsql(const std::string& script)
{
    const std::string command = Quoted(g_isql) + " -q -bail -user SYSDBA -i " + Quoted(script) + " " +
                                Quoted(g_database) + " >/dev/null";
    return std::system(command.c_str()) == 0;
}

// The embedded engine of one process opens a database file for itself alone: the root lets the
// file go while isql-fb runs, and attaches again afterwards (neither is timed).
void DetachRoot()
{
    g_plain.Detach();
    if (auto* pConnection = dynamic_cast<AInterbaseConnection*>(g_pRoot->GetConnection()))
        pConnection->disconnect();
}
bool AttachRoot()
{
    auto* pConnection = dynamic_cast<AInterbaseConnection*>(g_pRoot->GetConnection());
    CString user = "SYSDBA", password, database = g_database.c_str();
    return pConnection && pConnection->connect(&user, &password, &database, 0) == 1 &&
           g_plain.Attach(g_database);
}

// A script file of the folder with the statement.
std::string StatementScript(const char* pszName, const char* pszStatement)
{
    const std::string path = g_folder + "/" + pszName + ".sql";
    std::ofstream(path) << pszStatement << ";\n";
    return path;
}

void TimeIsql(benchmark::State& state, const char* pszName, const char* pszStatement)
{
    const std::string script = StatementScript(pszName, pszStatement);
    for (auto _ : state)
    {
        state.PauseTiming();
        DetachRoot();
        state.ResumeTiming();
        const bool bRan = RunIsql(script);
        state.PauseTiming();
        const bool bAttached = AttachRoot();
        state.ResumeTiming();
        if (!bRan || !bAttached)
        {
            state.SkipWithError(bRan ? "the root did not attach again" : "isql-fb failed");
            return;
        }
    }
}

// Times the insertion (with its count) and expansion of a new folder of class T under the root; at
// least nMinimum children.
template <class T> void TimeFolder(benchmark::State& state, int nMinimum)
{
    int nChildren = 0;
    for (auto _ : state)
    {
        const CString schema;
        auto* pFolder = new T(&schema);
        const double dSeconds = tarvik::bench::TimeFolderExpansion(&WorkBar(), pFolder, g_pRoot, nChildren);
        if (dSeconds < 0)
        {
            state.SkipWithError("the folder was not inserted");
            return;
        }
        state.SetIterationTime(dSeconds);
        state.PauseTiming();
        if (nChildren < nMinimum)
            state.SkipWithError("not every object was made");
        WorkBar().RemoveElement(pFolder, TRUE, FALSE);
        state.ResumeTiming();
    }
    state.counters["nodes"] = nChildren;
}

// The plain fetch of a folder's list: at least nMinimum rows.
void TimePlain(benchmark::State& state, const char* pszList, long nMinimum)
{
    for (auto _ : state)
    {
        if (g_plain.Fetch(pszList) < nMinimum)
        {
            state.SkipWithError("the plain fetch failed or listed too few rows");
            return;
        }
    }
}

void Isql_Tables(benchmark::State& state)
{
    TimeIsql(state, "tables", kTableList);
}
void Tree_Tables(benchmark::State& state)
{
    TimeFolder<ATreeInterbaseTableRoot>(state, kTables);
}
void Isql_Indexes(benchmark::State& state)
{
    TimeIsql(state, "indexes", kIndexList);
}
void Tree_Indexes(benchmark::State& state)
{
    TimeFolder<ATreeInterbaseIndexRoot>(state, kTables);
}
void Plain_Tables(benchmark::State& state)
{
    TimePlain(state, kTableList, kTables);
}
void Plain_Indexes(benchmark::State& state)
{
    TimePlain(state, kIndexList, kTables);
}

BENCHMARK(Isql_Tables)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);
BENCHMARK(Tree_Tables)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(9);
BENCHMARK(Plain_Tables)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);
BENCHMARK(Isql_Indexes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);
BENCHMARK(Tree_Indexes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(9);
BENCHMARK(Plain_Indexes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(9);

// Checks each goal and prints the time per node.
void CheckRatios(tarvik::bench::BenchVerdict& verdict, const RatioReporter& reporter)
{
    for (const char* pszFolder : {"Tables", "Indexes"})
    {
        const std::string ours = std::string("Tree_") + pszFolder, isql = std::string("Isql_") + pszFolder,
                          plain = std::string("Plain_") + pszFolder;
        const std::string what = std::string(pszFolder) + " of 10,000 tables counted and expanded";
        double tree = 0, isqlTime = 0;
        if (reporter.GetMedians(ours.c_str(), isql.c_str(), tree, isqlTime))
            std::printf("%s: %.1f us a node\n", pszFolder, tree * 1000.0 / kTables);
        reporter.CheckRatio(verdict, what, ours.c_str(), "work tree", isql.c_str(), "isql-fb", kGoal);
        reporter.CheckRatio(verdict, what, ours.c_str(), "work tree", plain.c_str(),
                            "the plain Firebird client on an open attachment", kGoal);
    }
}

// The database: 10,000 tables, each with a primary key, by one isql-fb script.
bool MakeDatabase()
{
    const std::string script = g_folder + "/tables.sql";
    {
        std::ofstream out(script);
        out << "CREATE DATABASE '" << g_database << "' USER 'SYSDBA';\nSET AUTODDL OFF;\n";
        for (int i = 1; i <= kTables; ++i)
        {
            out << "CREATE TABLE T_" << i << " (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40));\n";
            if (i % 500 == 0)
                out << "COMMIT;\n";
        }
        out << "COMMIT;\n";
    }
    const std::string command = Quoted(g_isql) + " -q -bail -i " + Quoted(script) + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// The settings' demo profile names the database; the root connects through the login's OK.
bool ConnectRoot()
{
    const std::string preferences = std::string(std::getenv("TARVIK_HOME")) + "/preference.xml";
    std::stringstream text;
    text << std::ifstream(preferences).rdbuf();
    std::string xml = text.str();
    const std::string placeholder = "@TARVIK_DEMO_DATABASE@";
    const size_t n = xml.find(placeholder);
    if (n == std::string::npos)
        return false;
    xml.replace(n, placeholder.size(), g_database);
    std::ofstream(preferences) << xml;
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_interbase_tree_expand");
    tarvik::test::TestServerEnv env("firebird");
    if (!env.IsValid())
    {
        std::fprintf(stderr, "bench_interbase_tree_expand: %s\n", env.Error().c_str());
        return verdict.Close();
    }
    setenv("FIREBIRD_LOCK", env.Get("FIREBIRD_LOCK").c_str(), 1);
    setenv("FIREBIRD_TMP", env.Get("FIREBIRD_TMP").c_str(), 1);
    g_isql = env.Get("TARVIK_FB_ISQL");
    g_folder = env.Get("TARVIK_FB_FOLDER");
    g_database = g_folder + "/bench-tree-" + std::to_string(getpid()) + ".fdb";
    ProgramBenchHome home("tarvik-interbase-tree-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    if (!home.IsReady() || !MakeDatabase() || !ConnectRoot())
    {
        std::fprintf(stderr, "bench_interbase_tree_expand: the database or the settings could not be made\n");
        std::remove(g_database.c_str());
        return verdict.Close();
    }
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    {
        CTarvikApp app;
        if (app.InitInstance() && app.GetWorkBarDlg())
        {
            g_pApp = &app;
            app.GetPreferenceStore()->GetSettings().m_sCheckChild = "1";
            app.GetPreferenceStore()->GetSettings().m_sShowCount = "1";
            AfxSetModalLoopHook(
                [](CWnd* pWnd)
                {
                    if (auto* pLogin = dynamic_cast<AInterLoginDlg*>(pWnd))
                        pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                });
            WorkBar().GetWorkTree()->SelectItem(WorkBar().GetProjectElement()->GetTreeItem());
            app.GetMainFrame()->SendMessage(WM_COMMAND, 32898);
            AfxSetModalLoopHook({});
            g_pRoot = WorkBar().GetActiveElement();
            if (g_pRoot && g_pRoot->GetConnection() && g_plain.Attach(g_database))
            {
                // The runs alternate, so a drift in the machine's load hits all alike.
                InitializeInterleaved(argc, argv);
                RatioReporter reporter;
                benchmark::RunSpecifiedBenchmarks(&reporter);
                benchmark::Shutdown();
                CheckRatios(verdict, reporter);
                g_plain.Detach();
            }
            else
                verdict.Failed("the InterBase folders", "the root or the plain client did not attach");
            app.GetMainFrame()->DestroyWindow();
        }
    }
    std::remove(g_database.c_str());
    return verdict.Close();
}
