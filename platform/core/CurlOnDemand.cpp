// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// libcurl on demand for the XML library. Xerces-C is linked against libcurl (its reader of
// documents named by http and ftp URLs), so the loader would bring libcurl with its TLS, Kerberos,
// LDAP and SSH libraries into every start, some 6 MB, although the program's documents are local
// files. This library carries libcurl's library name and every entry point of it (a library on
// demand, LibraryOnDemand.cpp); the program finds it first (its RPATH), and the real libcurl is
// loaded with the first call of any entry point. curl_global_init and curl_global_cleanup, which
// the XML library calls as it starts and ends, only count until then: the real library gets the
// pending initialisations when it is loaded.
#include "LibraryOnDemand.h"

#include <cstdio>
#include <cstdlib>

namespace
{
using GlobalInit = int (*)(long);
using GlobalCleanup = void (*)();

// What curl_global_init and curl_global_cleanup did before the library came; under the loading's
// lock.
int g_pendingInits = 0;
long g_initFlags = 0;
GlobalInit g_init = nullptr;
GlobalCleanup g_cleanup = nullptr;
} // namespace

extern "C"
{
    __attribute__((visibility("hidden"))) void tarvik_on_demand_loaded(void* library)
    {
        g_init = reinterpret_cast<GlobalInit>(tarvik::ondemand::Find(library, "curl_global_init"));
        g_cleanup = reinterpret_cast<GlobalCleanup>(tarvik::ondemand::Find(library, "curl_global_cleanup"));
        if (!g_init || !g_cleanup)
        {
            std::fprintf(stderr, "tarvik: libcurl has no curl_global_init: %s\n", TARVIK_ON_DEMAND_LOAD);
            std::abort();
        }
        for (; g_pendingInits > 0; --g_pendingInits)
            g_init(g_initFlags);
    }

    __attribute__((visibility("default"))) int curl_global_init(long flags)
    {
        std::lock_guard<std::mutex> lock(tarvik::ondemand::Lock());
        if (tarvik::ondemand::Library())
            return g_init(flags);
        if (g_pendingInits++ == 0)
            g_initFlags = flags;
        return 0; // CURLE_OK
    }

    __attribute__((visibility("default"))) void curl_global_cleanup()
    {
        std::lock_guard<std::mutex> lock(tarvik::ondemand::Lock());
        if (tarvik::ondemand::Library())
            g_cleanup();
        else if (g_pendingInits > 0)
            --g_pendingInits;
    }
}
