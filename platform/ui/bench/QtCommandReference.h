// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark support in the window layer: the reference side of the command-dispatch benchmark,
// a command reached through Qt (a signal with a connected slot, or a triggered QAction). Kept here
// because only platform/ui may use Qt; the benchmark itself lives in bench/ui.
#pragma once

#include <memory>

class QtCommandReference
{
public:
    // handler is what each command does; it is called through Qt's own dispatch.
    explicit QtCommandReference(void (*handler)());
    ~QtCommandReference();
    // Emits a signal connected to the handler nCalls times.
    void RunSignals(int nCalls);
    // Triggers a QAction connected to the handler nCalls times.
    void RunActions(int nCalls);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
