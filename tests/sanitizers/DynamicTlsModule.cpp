// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// A module with thread storage of its own, loaded at run time by the sanitizer set-up test: each
// thread that calls it keeps one pointer there, and nowhere else.

namespace
{
thread_local void* t_pHeld = nullptr;
} // namespace

extern "C" void* TarvikHoldInThreadStorage(void* p)
{
    if (p)
        t_pHeld = p;
    return t_pHeld;
}
