// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the NORQ tree: a data dictionary of 10,000 synonyms in a database of the kit's
// PostgreSQL reached through NorqGate over unixODBC (the source "dsn://<host>:<port>" of the
// benchmark's own odbc.ini), the started program (offscreen) connected to it with a NORQ root, and
// the "Synonyms" folder inserted (its count) and expanded (10,000 synonym nodes made, inserted and
// registered) in the work tree, against what a user would run instead: "psql -At -c '<the same list
// query>' > /dev/null", in the same run. Prints the median of three runs of each and their ratio
// (goal: at most 3x psql). Needs the kit's PostgreSQL server:
//   testing/servers/with-test-servers postgresql build/bin/bench_norq_expand
#include "ANORQ/ATreeNORQRoot.h"
#include "ANORQ/ATreeNORQFolders.h"
#include "AProgramConnectionServices.h"
#include "AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "ui/MessageBoxTestHooks.h"

#include "OdbcTestSources.h"
#include "PostgreSQLTestDatabase.h"
#include "TestServerEnv.h"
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
constexpr int kRuns = 3;
constexpr double kGoal = 3.0;

using tarvik::bench::Median;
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

int Measure(CTarvikApp& app, const tarvik::test::PostgreSQLTestDatabase& db, const std::string& home)
{
    AWorkBarDlg* pWorkBar = app.GetWorkBarDlg();
    app.GetPreferenceStore()->GetSettings().m_sCheckChild = "1";
    app.GetPreferenceStore()->GetSettings().m_sShowCount = "1";
    const CString user = db.User().c_str(), password = "secret", server = db.Host().c_str(),
                  port = db.Port().c_str();
    pWorkBar->GetWorkTree()->SelectItem(pWorkBar->GetProjectElement()->GetTreeItem());
    ATreeElement* pRoot = pWorkBar->InsertNewNORQRoot(&user, &password, &server, &port);
    if (pRoot == nullptr || pRoot->GetConnection() == nullptr)
    {
        std::fprintf(stderr, "bench_norq_expand: the root did not connect\n");
        return 1;
    }
    std::vector<double> expands, psqls;
    CString listStatement;
    int nChildren = 0;
    const CString schema;
    for (int run = 0; run < kRuns; ++run)
    {
        auto* pFolder = new ATreeNORQSynonymRoot(&schema);
        const double fExpand = tarvik::bench::TimeFolderExpansion(pWorkBar, pFolder, pRoot, nChildren);
        if (fExpand < 0)
            return 1;
        expands.push_back(fExpand);
        listStatement = pFolder->CatalogueStatement(pFolder->GetNodeRow()->expansion.pszList);
        pWorkBar->RemoveElement(pFolder, TRUE, FALSE);

        const std::string file = home + "/list.sql";
        std::ofstream(file) << listStatement.GetString() << ";\n";
        // The tree's own login, and a failing query fails the run (psql -f alone exits 0 on it).
        const std::string psql = "psql -X -At -v ON_ERROR_STOP=1 -h '" + db.Host() + "' -p '" + db.Port() +
                                 "' -U '" + db.User() + "' -d '" + db.Name() + "' -f '" + file +
                                 "' > /dev/null";
        const auto psqlStart = std::chrono::steady_clock::now();
        if (std::system(psql.c_str()) != 0)
        {
            std::fprintf(stderr, "bench_norq_expand: psql failed\n");
            return 1;
        }
        psqls.push_back(Seconds(psqlStart));
    }
    if (nChildren != kSynonyms)
    {
        std::fprintf(stderr, "bench_norq_expand: %d nodes listed, %d expected\n", nChildren, kSynonyms);
        return 1;
    }
    const double expand = Median(expands), psql = Median(psqls);
    const double ratio = expand / psql;
    std::printf("list statement: %s\n", listStatement.GetString());
    std::printf(
        "\"Synonyms\" of %d rows, count and list through unixODBC: work tree %.3f s; psql -At %.3f s; "
        "ratio %.2fx (goal at most %.0fx: %s)\n",
        kSynonyms, expand, psql, ratio, kGoal, ratio <= kGoal ? "met" : "NOT MET");
    return ratio <= kGoal ? 0 : 3;
}
} // namespace

int main(int, char** argv)
{
    std::optional<tarvik::test::PostgreSQLTestDatabase> database;
    if (const int nFailed =
            tarvik::bench::OpenPostgreSQLBenchDatabase("bench_norq_expand", argv[0], database))
        return nFailed;
    tarvik::test::PostgreSQLTestDatabase& db = *database;
    ProgramBenchHome home("tarvik-norq-tree-bench", TARVIK_SHARE_DIR, TARVIK_PROGRAM_RESOURCE_DIR);
    tarvik::test::OdbcTestSources sources(home.Folder() + "/odbc");
    sources.AddPostgreSQL("dsn://" + db.Host() + ":" + db.Port(), db.Host(), db.Port(), db.Name());
    int nResult = 1;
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
            nResult = Measure(app, db, home.Folder());
            app.GetMainFrame()->DestroyWindow();
        }
    }
    return nResult;
}
