// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The workbench program's entry: registers the resources, makes the application object and
// runs it.
#include "TarvikProgram.h"

#include "CTarvikApp.h"
#include "Kernel/AProgramConnectionServices.h"
#include "Registry/ARegistry.h"

#include "core/PlatformCore.h"
#include "ui/CResourceManager.h"
#include "ui/UiPlatform.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace
{
// The resource folder beside the program (an installation), else the one of the source tree
// the program was built from.
// A folder of the installation: the one of that name beside the program, else the one given
// (in the source tree the program was built from).
std::filesystem::path InstalledFolder(const char* name, const char* fallback)
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
    {
        const std::filesystem::path beside = exe.parent_path() / name;
        if (std::filesystem::is_directory(beside, error))
            return beside;
    }
    return fallback;
}

void RegisterResources()
{
    AfxAddResourceFolder(InstalledFolder("Resources", TARVIK_RESOURCE_DIR).c_str());
}

// An installation names the folder of its syntax definitions; a first start without that
// setting takes the one the program comes with.
void SetInstalledSyntaxFolder()
{
    ARegistry registry;
    CString folder;
    if (registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ) && registry.ReadString("Syntax", folder))
        return;
    registry.Close();
    if (registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE))
        registry.WriteString("Syntax", InstalledFolder("syntax", TARVIK_SHARE_DIR "/syntax").c_str());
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
    RegisterResources();
    // Made here rather than as a static object, so that the settings folder and the resources
    // are in place before its constructor reads the start-up settings.
    CTarvikApp app;
    SetInstalledSyntaxFolder(); // after the application object named the settings' version
    return AfxWinMain(argc, argv);
}
