// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// A library on demand (cmake/TarvikLibraryOnDemand.cmake): a shared library with every function
// of a real library, each of which loads the real one at the first call of any of them. This is
// what the stand-in's own source (the one beside LibraryOnDemand.cpp, as CurlOnDemand.cpp) sees of
// the loading; nothing else includes it.
#pragma once

#include <mutex>

namespace tarvik::ondemand
{
// Held while the real library is loaded; a function of the stand-in's own that must not race the
// loading holds it too.
std::mutex& Lock();

// The real library once it is loaded, else null; read with Lock() held.
void* Library();

// The function of that name in the real library (of the real library's symbol version where it has
// one), null when it has none.
void* Find(void* library, const char* name);
} // namespace tarvik::ondemand

// Defined by a stand-in that has more to do when the real library comes (CurlOnDemand.cpp hands on
// the initialisations it counted): called once, with Lock() held, before any call goes on into it.
extern "C" __attribute__((weak, visibility("hidden"))) void tarvik_on_demand_loaded(void* library);
