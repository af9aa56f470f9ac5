// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The workbench program's entry.
#include "TarvikProgram.h"

#include "Kernel/AProgramConnectionServices.h"

#include "core/PlatformCore.h"
#include "ui/UiPlatform.h"

#include <cstdio>
#include <cstring>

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
    std::fputs("TarvikSQL: the workbench window is not built yet.\n", stderr);
    return 0;
}
