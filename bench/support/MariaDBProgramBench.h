// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: the frame of a benchmark program that times the started program on the kit's
// MariaDB: a settings folder of its own (ProgramBenchHome), a test database prepared by the
// benchmark, message boxes answered and written to stderr, the program started offscreen, the
// benchmark run and the main window closed. Used by the MySQL table form benchmark.
#pragma once

#include "CMainFrame.h"
#include "CTarvikApp.h"

#include "support/ProgramBenchHome.h"

#include "ui/MessageBoxTestHooks.h"

#include "MariaDBTestDatabase.h"

#include <cstdio>
#include <functional>

namespace tarvik::bench
{
// 1 when the database, the settings or the program could not be made, else what run returned.
inline int RunOnMariaDB(const char* pszName,
                        const std::function<bool(tarvik::test::MariaDBTestDatabase&)>& prepare,
                        const std::function<int(CTarvikApp&, tarvik::test::MariaDBTestDatabase&)>& run)
{
    static const char* s_pszName = nullptr;
    s_pszName = pszName;
    ProgramBenchHome home((std::string("tarvik-home-") + pszName).c_str(), TARVIK_SHARE_DIR,
                          TARVIK_PROGRAM_RESOURCE_DIR);
    tarvik::test::MariaDBTestDatabase server;
    if (!server.IsValid() || !prepare(server) || !home.IsReady())
    {
        std::fprintf(stderr, "%s: the database or the settings could not be made: %s\n", pszName,
                     server.Error().c_str());
        return 1;
    }
    AfxSetMessageBoxHook(
        [](LPCTSTR lpszText, LPCTSTR, UINT)
        {
            std::fprintf(stderr, "%s: box: %s\n", s_pszName, lpszText);
            return IDOK;
        });
    int nResult = 1;
    CTarvikApp app;
    if (app.InitInstance() && app.GetWorkBarDlg())
    {
        nResult = run(app, server);
        app.GetMainFrame()->DestroyWindow();
    }
    return nResult;
}
} // namespace tarvik::bench
