// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test extension of the Sand library (tests only): no init function, so it must be refused; its
// entry hook would stop every request if it were installed.
extern "C" int SandExtensionEntry(void*, void*)
{
    return -7;
}
