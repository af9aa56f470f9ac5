// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: loading extension libraries and installing their hooks (see the header).
#include "SandExtension.h"

#include "EngApiLayer.h"
#include "SandTrace.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

namespace sand
{
namespace
{
InstalledExtension g_installed;

// The name the loader gets: a ".dll" ending (after the last '\') is cut, since the platform
// adds its own.
std::string LoadName(const char* path)
{
    std::string name = path ? path : "";
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('\\');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
        strcasecmp(name.c_str() + dot + 1, "dll") == 0)
        name.resize(dot);
    return name;
}

void Refuse(int code, const std::string& name)
{
    static const char* const kMessages[] = {
        "ERROR: Sand extension library version mismatch (%s)\n",
        "ERROR: Sand extension library conflict detected (%s)\n",
        "ERROR: Sand extension library already loaded (%s)\n",
        "ERROR: Sand extension library raised exception (%s)\n",
        "ERROR: Sand extension library not found or could not be read (%s)\n",
    };
    if (code > -1 || code < -5 || !TraceOn(ApiTrace()))
        return;
    char line[1200];
    std::snprintf(line, sizeof line, kMessages[-code - 1], name.c_str());
    TraceWrite(ApiTrace(), 1, line);
}

int CallInit(SandExtensionInitFn init, uintptr_t* block)
{
    try
    {
        return init(block);
    }
    catch (...)
    {
        return -4;
    }
}

void FillBlock(uintptr_t block[kInitBlockWords])
{
    std::memset(block, 0, kInitBlockWords * sizeof(uintptr_t));
    block[2] = reinterpret_cast<uintptr_t>(g_installed.module);
    block[3] = reinterpret_cast<uintptr_t>(g_installed.init);
    block[4] = reinterpret_cast<uintptr_t>(g_installed.destroy);
    block[5] = reinterpret_cast<uintptr_t>(g_installed.entry);
    block[6] = reinterpret_cast<uintptr_t>(g_installed.exit);
    block[7] = reinterpret_cast<uintptr_t>(&EngApiCommand);
    block[8] = reinterpret_cast<uintptr_t>(&EngApiDescribeColumns);
    block[9] = reinterpret_cast<uintptr_t>(&EngApiFetch);
    block[10] = reinterpret_cast<uintptr_t>(&EngApiQend);
    block[11] = reinterpret_cast<uintptr_t>(&EngApiCommit);
    block[12] = reinterpret_cast<uintptr_t>(&EngApiRollback);
}
} // namespace

InstalledExtension* Extensions()
{
    return &g_installed;
}

int LoadExtension(const char* path)
{
    const std::string name = LoadName(path);
    void* module = name.empty() ? nullptr : dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    int code = -5;
    InstalledExtension found{module, nullptr, nullptr, nullptr, nullptr};
    if (module)
    {
        found.init = reinterpret_cast<SandExtensionInitFn>(dlsym(module, "SandExtensionInit"));
        found.destroy = dlsym(module, "SandExtensionDestroy");
        found.entry = reinterpret_cast<SandExtensionHookFn>(dlsym(module, "SandExtensionEntry"));
        found.exit = reinterpret_cast<SandExtensionHookFn>(dlsym(module, "SandExtensionExit"));
        code = -1;
        if (found.init)
        {
            uintptr_t block[kInitBlockWords];
            FillBlock(block);
            code = CallInit(found.init, block);
        }
    }
    if (code < 0)
    {
        Refuse(code, name);
        if (module)
            dlclose(module);
        return 0;
    }
    g_installed.module = module;
    g_installed.init = found.init;
    if (found.destroy)
        g_installed.destroy = found.destroy;
    if (found.entry)
        g_installed.entry = found.entry;
    if (found.exit)
        g_installed.exit = found.exit;
    return 1;
}

void ForgetExtensions()
{
    g_installed = {};
}
} // namespace sand
