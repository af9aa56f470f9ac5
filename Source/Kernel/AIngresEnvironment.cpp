// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer: the shared OpenAPI environment of the Ingres connections (see
// AIngresEnvironment.h).
#include "Kernel/AIngresEnvironment.h"

#include "Kernel/AIngresClient.h"

#include <cstdlib>
#include <map>
#include <mutex>

namespace
{
struct Environment
{
    void* hEnvironment = nullptr;
    int nUsers = 0;
    IIapi_releaseEnv_t releaseEnv = nullptr;
    IIapi_terminate_t terminate = nullptr;
};

void ReleaseEnvironment(const Environment& environment)
{
    IIAPI_RELENVPARM release{environment.hEnvironment, IIAPI_ST_SUCCESS};
    environment.releaseEnv(&release);
    IIAPI_TERMPARM terminate{IIAPI_ST_SUCCESS};
    environment.terminate(&terminate);
}

// The environments by client library (its initialise entry point tells the library apart).
struct Environments
{
    std::mutex lock;
    std::map<IIapi_initialize_t, Environment> byClient;
};

Environments& AllEnvironments()
{
    static Environments environments;
    return environments;
}

// At the end of the process: the environments still in use are released. Registered once the
// first client has initialised, so that it runs before anything the client set up for itself
// is taken down (and the table, made before it, still exists); the client libraries stay
// loaded until then.
void ReleaseAtExit()
{
    Environments& all = AllEnvironments();
    std::lock_guard<std::mutex> guard(all.lock);
    for (const auto& [client, environment] : all.byClient)
        ReleaseEnvironment(environment);
    all.byClient.clear();
}
} // namespace

void* AIngresEnvironment::Acquire(const AIngresClient& client)
{
    Environments& all = AllEnvironments();
    std::lock_guard<std::mutex> guard(all.lock);
    auto found = all.byClient.find(client.initialize);
    if (found == all.byClient.end())
    {
        IIAPI_INITPARM init{-1, IIAPI_VERSION_2, IIAPI_ST_SUCCESS, nullptr};
        client.initialize(&init);
        if (init.in_status != IIAPI_ST_SUCCESS)
            return nullptr;
        static const bool bRegistered = std::atexit(ReleaseAtExit) == 0;
        (void)bRegistered;
        found = all.byClient
                    .emplace(client.initialize,
                             Environment{init.in_envHandle, 0, client.releaseEnv, client.terminate})
                    .first;
    }
    ++found->second.nUsers;
    return found->second.hEnvironment;
}

void AIngresEnvironment::Release(const AIngresClient& client)
{
    Environments& all = AllEnvironments();
    std::lock_guard<std::mutex> guard(all.lock);
    const auto found = all.byClient.find(client.initialize);
    if (found == all.byClient.end() || --found->second.nUsers > 0)
        return;
    ReleaseEnvironment(found->second);
    all.byClient.erase(found);
}
