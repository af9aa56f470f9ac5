// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the NORQ tree: a data dictionary of 10,000 synonyms in a database of the kit's
// PostgreSQL reached through NorqGate over unixODBC (the source "dsn://<host>:<port>" of the
// benchmark's own odbc.ini), the started program (offscreen) connected to it with a NORQ root, and
// the "Synonyms" folder inserted (its count) and expanded (10,000 synonym nodes made, inserted and
// registered) in the work tree, against what a user would run instead: "psql -At -f <the same list
// query>", and against the plain libpq fetch of the same list on a connection already open to the
// same database, five runs of each interleaved, the rows of each counted. Prints the medians and
// their ratios (goals: at most 3x psql, at most 2x the plain fetch). Needs the kit's PostgreSQL
// server:
//   testing/servers/with-test-servers postgresql build/bin/bench_norq_expand
#include "ANORQ/ATreeNORQRoot.h"
#include "ANORQ/ATreeNORQFolders.h"
#include "AProgramConnectionServices.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "ui/MessageBoxTestHooks.h"

#include "OdbcTestSources.h"
#include "PostgreSQLTestDatabase.h"
#include "TestServerEnv.h"
#include "support/BenchVerdict.h"
#include "support/FileLines.h"
#include "support/PlainLibpqFetch.h"
#include "support/PostgreSQLBenchDatabase.h"
#include "support/ProgramBenchHome.h"
#include "support/TreeExpandTiming.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr int kSynonyms = 10000;
constexpr int kRuns = 5;
constexpr double kGoal = 3.0;
constexpr double kPlainGoal = 2.0;

using tarvik::bench::Seconds;

bool MakeDictionary(tarvik::test::PostgreSQLTestDatabase& db)
{
    const bool ok = db.Exec("CREATE SCHEMA datadictionary;"
                            "CREATE TABLE datadictionary.norq_synonym (synonymname varchar(64));"
                            "INSERT INTO datadictionary.norq_synonym SELECT 'SYN_' || lpad(i::text, 5, '0') "
                            "FROM generate_series(1, " +
                            std::to_string(kSynonyms) + ") AS i");
    if (!ok)
        std::fprintf(stderr, "bench_norq_expand: %s\n", db.Error().c_str());
    return ok;
}

void Measure(tarvik::bench::BenchVerdict& verdict, CTarvikApp& app,
             const tarvik::test::PostgreSQLTestDatabase& db, const std::string& home)
{
    const std::string what = "\"Synonyms\" of 10,000 rows counted and listed through unixODBC";
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    app.GetPreferenceStore()->GetSettings().m_sCheckChild = "1";
    app.GetPreferenceStore()->GetSettings().m_sShowCount = "1";
    const CString user = db.User().c_str(), password = "secret", server = db.Host().c_str(),
                  port = db.Port().c_str();
    pWorkBar->GetWorkTree()->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
    ATreeElement* pRoot = pWorkBar->InsertNewNORQRoot(&user, &password, &server, &port);
    if (pRoot == nullptr || pRoot->GetConnection() == nullptr)
        return verdict.Failed(what, "the root did not connect");
    PGconn* pConn = PQsetdbLogin(db.Host().c_str(), db.Port().c_str(), nullptr, nullptr, db.Name().c_str(),
                                 db.User().c_str(), nullptr);
    if (PQstatus(pConn) != CONNECTION_OK)
    {
        PQfinish(pConn);
        return verdict.Failed(what, "libpq did not connect");
    }
    CString listStatement;
    const CString schema;
    const std::string file = home + "/list.sql", output = home + "/list.txt";
    // The tree's own login, and a failing query fails the run (psql -f alone exits 0 on it).
    const std::string psql = "psql -X -At -v ON_ERROR_STOP=1 -h '" + db.Host() + "' -p '" + db.Port() +
                             "' -U '" + db.User() + "' -d '" + db.Name() + "' -f '" + file + "' > '" +
                             output + "'";
    // Round 0 expands first (the sides go first in turn), so the statement is known before psql
    // and the plain fetch run.
    const tarvik::bench::InterleavedRuns runs = tarvik::bench::RunInterleaved(
        kRuns,
        {[&]
         {
             auto* pFolder = new ATreeNORQSynonymRoot(&schema);
             int nChildren = 0;
             const double dExpand = tarvik::bench::TimeFolderExpansion(pWorkBar, pFolder, pRoot, nChildren);
             if (dExpand < 0)
                 return -1.0;
             listStatement = pFolder->CatalogueStatement(pFolder->GetNodeRow()->expansion.pszList);
             std::ofstream(file) << listStatement.GetString() << ";\n";
             pWorkBar->RemoveElement(pFolder, TRUE, FALSE);
             return nChildren == kSynonyms ? dExpand : -1.0;
         },
         [&] { return tarvik::bench::TimeRowsCommand(psql, output, kSynonyms, kSynonyms); },
         [&] { return tarvik::bench::TimePlainLibpqFetch(pConn, listStatement.GetString(), kSynonyms); }});
    PQfinish(pConn);
    if (runs.failed)
        return verdict.Failed(what, "a run failed or listed other than 10,000 synonyms");
    std::printf("list statement: %s\n", listStatement.GetString());
    const std::string label = what + " (medians of " + std::to_string(runs.Rounds()) + ")";
    verdict.Ratio(label, "work tree", runs.Median(0), "psql -At", runs.Median(1), kGoal);
    verdict.Ratio(label, "work tree", runs.Median(0), "libpq on an open connection", runs.Median(2),
                  kPlainGoal);
}
} // namespace

int main(int, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_norq_expand");
    std::optional<tarvik::test::PostgreSQLTestDatabase> database;
    if (tarvik::bench::OpenPostgreSQLBenchDatabase("bench_norq_expand", argv[0], database))
        return verdict.Close();
    tarvik::test::PostgreSQLTestDatabase& db = *database;
    ProgramBenchHome home("tarvik-norq-tree-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    tarvik::test::OdbcTestSources sources(home.Folder() + "/odbc");
    sources.AddPostgreSQL("dsn://" + db.Host() + ":" + db.Port(), db.Host(), db.Port(), db.Name());
    if (home.IsReady() && MakeDictionary(db))
    {
        AfxSetMessageBoxHook(
            [](LPCTSTR lpszText, LPCTSTR, UINT)
            {
                std::fprintf(stderr, "bench_norq_expand: box: %s\n", lpszText);
                return IDOK;
            });
        CTarvikApp app;
        if (app.InitInstance() && app.GetWorkBarDlg())
        {
            AProgramConnectionServices::Install(); // as the program's start does
            Measure(verdict, app, db, home.Folder());
            app.GetMainFrame()->DestroyWindow();
        }
    }
    return verdict.Close();
}
