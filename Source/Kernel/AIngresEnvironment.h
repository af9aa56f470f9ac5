// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Connection layer, private to the Ingres classes: AIngresEnvironment, the OpenAPI environment
// that one loaded client library gives all Ingres connections of the process. The first
// connection that logs in initialises it (IIapi_initialize); the last one that closes releases it
// (IIapi_releaseEnv, then IIapi_terminate), and so does the end of the process for connections
// never closed. Thread-safe: connections log in and close on any thread.
#pragma once

struct AIngresClient;

class AIngresEnvironment
{
public:
    // The environment handle of the client's library, initialised for its first user, and one
    // more user counted. Null, and nothing counted, when the client refuses the initialisation.
    static void* Acquire(const AIngresClient& client);
    // One user of the client's environment fewer; the last releases it.
    static void Release(const AIngresClient& client);
};
