// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The workbench program's entry: registers the resources, makes the application object and
// runs it.
#include "TarvikProgram.h"

#include "Base/AInstallation.h"
#include "CTarvikApp.h"
#include "AProgramConnectionServices.h"
#include "Profiler/AOracleDbmsDebugger.h"

#include "core/PlatformCore.h"
#include "ui/CResourceManager.h"
#include "ui/UiPlatform.h"

#include <cstdio>
#include <cstring>

namespace
{
// The string tables, dialog templates, menus and images lie in the installation's Resources folder.
void RegisterResources()
{
    AfxAddResourceFolder(AInstallation::Folder("Resources"));
}
} // namespace

int TarvikRunProgram(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--version") == 0)
        {
            CString line;
            line.Format("TarvikSQL %s (%s)\n", "0.1.0", AfxGetToolkitVersion());
            std::fputs(line, stdout);
            return 0;
        }
    }
    AProgramConnectionServices::Install();
    // F9 in an Oracle editor with the debug mode on debugs through DBMS_DEBUG.
    AOracleDbmsDebugger::Install();
    RegisterResources();
    // Made here rather than as a static object, so that the settings folder and the resources
    // are in place before its constructor reads the start-up settings.
    CTarvikApp app;
    return AfxWinMain(argc, argv);
}
