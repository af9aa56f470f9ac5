// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// A library on demand (cmake/TarvikLibraryOnDemand.cmake): this library carries every function of
// a real library (OnDemandEntries.inc lists them) and is linked in its place, so a start does not
// load the real one with the libraries it needs; the first call of any entry point loads it
// (TARVIK_ON_DEMAND_LOAD, by library name or path) and goes on into the real function with its
// arguments as they came (x86-64: the argument registers, %al and the vector registers are kept
// across the loading); later calls jump straight through a table. The stand-in's own source may
// define some functions itself (CurlOnDemand.cpp), which the entry list then leaves out.
#include "LibraryOnDemand.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace
{
const char* const kEntryNames[] = {
#define TARVIK_ON_DEMAND_ENTRY(index, name) #name,
#include "OnDemandEntries.inc"
#undef TARVIK_ON_DEMAND_ENTRY
};
constexpr unsigned kEntries = sizeof kEntryNames / sizeof kEntryNames[0];

void* g_library = nullptr; // the real library, set under Lock() once its entries are in the table

[[noreturn]] void GiveUp(const char* what, const char* detail)
{
    std::fprintf(stderr, "tarvik: %s %s: %s\n", TARVIK_ON_DEMAND_LOAD, what, detail ? detail : "");
    std::abort();
}
} // namespace

namespace tarvik::ondemand
{
std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

void* Library()
{
    return g_library;
}

void* Find(void* library, const char* name)
{
    const char* version = TARVIK_ON_DEMAND_VERSION;
    return version[0] ? ::dlvsym(library, name, version) : ::dlsym(library, name);
}
} // namespace tarvik::ondemand

extern "C"
{
    // The entry points of the real library in the order of OnDemandEntries.inc; null until it is
    // loaded. The entry points below jump through them.
    __attribute__((visibility("hidden"))) void* tarvik_on_demand_entries[kEntries];

    // Loads the real library (once) and gives the entry point of that index; called by an entry point
    // that finds its slot empty, with the caller's arguments kept aside.
    __attribute__((visibility("hidden"))) void* tarvik_on_demand_resolve(unsigned index)
    {
        {
            std::lock_guard<std::mutex> lock(tarvik::ondemand::Lock());
            if (!g_library)
            {
                void* library = ::dlopen(TARVIK_ON_DEMAND_LOAD, RTLD_NOW | RTLD_LOCAL);
                if (!library)
                    GiveUp("cannot be loaded", ::dlerror());
                for (unsigned i = 0; i < kEntries; ++i)
                    __atomic_store_n(&tarvik_on_demand_entries[i],
                                     tarvik::ondemand::Find(library, kEntryNames[i]), __ATOMIC_RELEASE);
                if (tarvik_on_demand_loaded)
                    tarvik_on_demand_loaded(library);
                g_library = library;
            }
        }
        void* entry =
            index < kEntries ? __atomic_load_n(&tarvik_on_demand_entries[index], __ATOMIC_ACQUIRE) : nullptr;
        if (!entry)
            GiveUp("lacks an entry point", index < kEntries ? kEntryNames[index] : "");
        return entry;
    }
}

// Each entry point jumps through its slot; an empty slot leads to tarvik_on_demand_load_and_go with
// the slot's index in %r11, which keeps the caller's arguments, has the library loaded and jumps
// on into the real entry point (the stack as the caller left it, so the real one returns to it).
#define TARVIK_ON_DEMAND_ENTRY(index, name)                                                                  \
    "    .globl " #name "\n"                                                                                 \
    "    .type " #name ", @function\n" #name ":\n"                                                           \
    "    movq tarvik_on_demand_entries+8*" #index "(%rip), %r11\n"                                           \
    "    testq %r11, %r11\n"                                                                                 \
    "    jz 1f\n"                                                                                            \
    "    jmp *%r11\n"                                                                                        \
    "1:  movl $" #index ", %r11d\n"                                                                          \
    "    jmp tarvik_on_demand_load_and_go\n"                                                                 \
    "    .size " #name ", .-" #name "\n"
asm(".text\n"
#include "OnDemandEntries.inc"
    "    .p2align 4\n"
    "    .type tarvik_on_demand_load_and_go, @function\n"
    "tarvik_on_demand_load_and_go:\n"
    "    pushq %rbp\n"
    "    movq %rsp, %rbp\n"
    "    pushq %rdi\n"
    "    pushq %rsi\n"
    "    pushq %rdx\n"
    "    pushq %rcx\n"
    "    pushq %r8\n"
    "    pushq %r9\n"
    "    pushq %rax\n"
    "    subq $136, %rsp\n" // the 16-byte alignment of a call
    "    movdqu %xmm0, 0(%rsp)\n"
    "    movdqu %xmm1, 16(%rsp)\n"
    "    movdqu %xmm2, 32(%rsp)\n"
    "    movdqu %xmm3, 48(%rsp)\n"
    "    movdqu %xmm4, 64(%rsp)\n"
    "    movdqu %xmm5, 80(%rsp)\n"
    "    movdqu %xmm6, 96(%rsp)\n"
    "    movdqu %xmm7, 112(%rsp)\n"
    "    movl %r11d, %edi\n"
    "    call tarvik_on_demand_resolve\n"
    "    movq %rax, %r11\n"
    "    movdqu 0(%rsp), %xmm0\n"
    "    movdqu 16(%rsp), %xmm1\n"
    "    movdqu 32(%rsp), %xmm2\n"
    "    movdqu 48(%rsp), %xmm3\n"
    "    movdqu 64(%rsp), %xmm4\n"
    "    movdqu 80(%rsp), %xmm5\n"
    "    movdqu 96(%rsp), %xmm6\n"
    "    movdqu 112(%rsp), %xmm7\n"
    "    addq $136, %rsp\n"
    "    popq %rax\n"
    "    popq %r9\n"
    "    popq %r8\n"
    "    popq %rcx\n"
    "    popq %rdx\n"
    "    popq %rsi\n"
    "    popq %rdi\n"
    "    popq %rbp\n"
    "    jmp *%r11\n"
    "    .size tarvik_on_demand_load_and_go, .-tarvik_on_demand_load_and_go\n");
#undef TARVIK_ON_DEMAND_ENTRY
