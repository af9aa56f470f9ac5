// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// libcurl on demand for the XML library. Xerces-C is linked against libcurl (its reader of
// documents named by http and ftp URLs), so the loader would bring libcurl with its TLS, Kerberos,
// LDAP and SSH libraries into every start, some 6 MB, although the program's documents are local
// files. This library carries libcurl's library name and every entry point of it
// (cmake/TarvikCurlOnDemand.cmake lists them in CurlOnDemandEntries.inc); the program finds it
// first (its RPATH), and the real libcurl is loaded with the first call of any entry point, which
// then goes on into the real one with its arguments as they came (x86-64: the argument registers,
// %al and the vector registers are kept across the loading). curl_global_init and curl_global_cleanup, which
// the XML library calls as it starts and ends, only count until then: the real library gets the pending
// initialisations when it is loaded.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace
{
const char* const kEntryNames[] = {
#define TARVIK_CURL_ENTRY(index, name) #name,
#include "CurlOnDemandEntries.inc"
#undef TARVIK_CURL_ENTRY
};
constexpr unsigned kEntries = sizeof kEntryNames / sizeof kEntryNames[0];

using GlobalInit = int (*)(long);
using GlobalCleanup = void (*)();

// What curl_global_init and curl_global_cleanup did before the library came.
struct State
{
    std::mutex mutex;
    void* library = nullptr;
    int pendingInits = 0;
    long initFlags = 0;
    GlobalInit init = nullptr;
    GlobalCleanup cleanup = nullptr;
};

State& TheState()
{
    static State state;
    return state;
}

[[noreturn]] void GiveUp(const char* what, const char* detail)
{
    std::fprintf(stderr, "tarvik: %s: %s\n", what, detail ? detail : "");
    std::abort();
}
} // namespace

extern "C"
{
    // The entry points of the real library in the order of CurlOnDemandEntries.inc; null until it is
    // loaded. The entry points below jump through them.
    __attribute__((visibility("hidden"))) void* tarvik_curl_entries[kEntries];

    // Loads the real library (once) and gives the entry point of that index; called by an entry point that
    // finds its slot empty, with the caller's arguments kept aside.
    __attribute__((visibility("hidden"))) void* tarvik_curl_resolve(unsigned index)
    {
        State& state = TheState();
        {
            std::lock_guard<std::mutex> lock(state.mutex);
            if (!state.library)
            {
                void* library = ::dlopen(TARVIK_CURL_FILE, RTLD_NOW | RTLD_LOCAL);
                if (!library)
                    GiveUp("libcurl cannot be loaded", ::dlerror());
                for (unsigned i = 0; i < kEntries; ++i)
                {
                    void* entry = ::dlvsym(library, kEntryNames[i], TARVIK_CURL_VERSION);
                    __atomic_store_n(&tarvik_curl_entries[i], entry, __ATOMIC_RELEASE);
                }
                state.init =
                    reinterpret_cast<GlobalInit>(::dlvsym(library, "curl_global_init", TARVIK_CURL_VERSION));
                state.cleanup = reinterpret_cast<GlobalCleanup>(
                    ::dlvsym(library, "curl_global_cleanup", TARVIK_CURL_VERSION));
                if (!state.init || !state.cleanup)
                    GiveUp("libcurl has no curl_global_init", TARVIK_CURL_FILE);
                for (; state.pendingInits > 0; --state.pendingInits)
                    state.init(state.initFlags);
                state.library = library;
            }
        }
        void* entry =
            index < kEntries ? __atomic_load_n(&tarvik_curl_entries[index], __ATOMIC_ACQUIRE) : nullptr;
        if (!entry)
            GiveUp("libcurl lacks an entry point", index < kEntries ? kEntryNames[index] : "");
        return entry;
    }

    __attribute__((visibility("default"))) int curl_global_init(long flags)
    {
        State& state = TheState();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.library)
            return state.init(flags);
        if (state.pendingInits++ == 0)
            state.initFlags = flags;
        return 0; // CURLE_OK
    }

    __attribute__((visibility("default"))) void curl_global_cleanup()
    {
        State& state = TheState();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.library)
            state.cleanup();
        else if (state.pendingInits > 0)
            --state.pendingInits;
    }
}

// Each entry point jumps through its slot; an empty slot leads to tarvik_curl_load_and_go with
// the slot's index in %r11, which keeps the caller's arguments, has the library loaded and jumps
// on into the real entry point (the stack as the caller left it, so the real one returns to it).
#define TARVIK_CURL_ENTRY(index, name)                                                                       \
    "    .globl " #name "\n"                                                                                 \
    "    .type " #name ", @function\n" #name ":\n"                                                           \
    "    movq tarvik_curl_entries+8*" #index "(%rip), %r11\n"                                                \
    "    testq %r11, %r11\n"                                                                                 \
    "    jz 1f\n"                                                                                            \
    "    jmp *%r11\n"                                                                                        \
    "1:  movl $" #index ", %r11d\n"                                                                          \
    "    jmp tarvik_curl_load_and_go\n"                                                                      \
    "    .size " #name ", .-" #name "\n"
asm(".text\n"
#include "CurlOnDemandEntries.inc"
    "    .p2align 4\n"
    "    .type tarvik_curl_load_and_go, @function\n"
    "tarvik_curl_load_and_go:\n"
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
    "    call tarvik_curl_resolve\n"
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
    "    .size tarvik_curl_load_and_go, .-tarvik_curl_load_and_go\n");
#undef TARVIK_CURL_ENTRY
