// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: the frame of a benchmark program that times the started program on the kit's
// MariaDB: a settings folder of its own (ProgramBenchHome), a test database prepared by the
// benchmark, message boxes answered and written to stderr, the program started offscreen, the
// benchmark run with the program's BenchVerdict, the main window closed and the closing line
// printed. Used by the MySQL table form, user manager and session monitor benchmarks.
#pragma once

#include "CMainFrame.h"
#include "CTarvikApp.h"

#include "support/BenchVerdict.h"
#include "support/ProgramBenchHome.h"

#include "ui/MessageBoxTestHooks.h"

#include "MariaDBTestDatabase.h"

#include <cstdio>
#include <functional>

namespace tarvik::bench
{
// What the verdict's Close returns (the goals run checked; not met when the database, the settings
// or the program could not be made). run's own result is 0, or 1 when it stopped early (its reason
// on standard error).
inline int
RunOnMariaDB(const char* pszName, const std::function<bool(tarvik::test::MariaDBTestDatabase&)>& prepare,
             const std::function<int(BenchVerdict&, CTarvikApp&, tarvik::test::MariaDBTestDatabase&)>& run)
{
    BenchVerdict verdict(pszName);
    static const char* s_pszName = nullptr;
    s_pszName = pszName;
    ProgramBenchHome home((std::string("tarvik-home-") + pszName).c_str(), TARVIK_SHARE_DIR,
                          TARVIK_PROGRAM_RESOURCE_DIR);
    tarvik::test::MariaDBTestDatabase server;
    if (!server.IsValid() || !prepare(server) || !home.IsReady())
    {
        std::fprintf(stderr, "%s: the database or the settings could not be made: %s\n", pszName,
                     server.Error().c_str());
        return verdict.Close();
    }
    AfxSetMessageBoxHook(
        [](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            std::fprintf(stderr, "%s: box: %s\n", s_pszName, lpszText);
            return IDOK;
        });
    CTarvikApp app;
    if (app.InitInstance() && app.GetWorkBarDlg())
    {
        if (run(verdict, app, server) != 0)
            verdict.Failed(pszName, "the run stopped early (see its standard error)");
        app.GetMainFrame()->DestroyWindow();
    }
    return verdict.Close();
}
} // namespace tarvik::bench
