// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// What the fuzz targets share (each target includes it once): the leak suppressions of system
// libraries, a private folder of the process (the settings folder of the targets that read
// settings or write files), files written from and read into bytes, an input cut into two parts,
// a target's default libFuzzer flags, and the report of a broken invariant (which ends the
// process, so the fuzzer keeps the input).
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Leaks of system libraries the project does not own, as testing/sanitizers/lsan.supp lists them
// for the sanitizer run: fontconfig keeps its caches for the life of the process (Qt's font
// database); Debian's Xerces-C 3.2 keeps the entity record it makes for an external document type,
// 124 bytes per parse of a file naming one.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:xercesc_3_2::IGXMLScanner::scanDocTypeDecl\n"
           "leak:xercesc_3_2::XMLScanner::scanProlog\n";
}

namespace fuzz
{
// The folder of this process, made at the first call in memory-backed storage when there is some
// (the targets write files for every input), else in $TMPDIR or /tmp, and removed at exit. The
// path lives in a plain array, so the removal at exit never reads a destroyed string.
inline const char* PrivateFolder()
{
    static char folder[256];
    if (!folder[0])
    {
        const char* tmp = std::getenv("TMPDIR");
        const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (tmp && *tmp ? tmp : "/tmp");
        std::snprintf(folder, sizeof folder, "%s/tarvik-fuzz-XXXXXX", base);
        if (!mkdtemp(folder))
        {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit(
            []
            {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            });
    }
    return folder;
}

// Makes the private folder's "home" the settings folder (TARVIK_HOME) and its "run" the user's
// runtime folder, so that nothing the target does reaches the user's own; returns the settings
// folder.
inline std::string UsePrivateSettings()
{
    const std::string home = std::string(PrivateFolder()) + "/home";
    const std::string run = std::string(PrivateFolder()) + "/run";
    ::mkdir(home.c_str(), 0700);
    ::mkdir(run.c_str(), 0700);
    ::setenv("TARVIK_HOME", home.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
    return home;
}

// A new folder below the private folder (emptied when it exists).
inline std::string MakeFolder(const char* name)
{
    const std::string path = std::string(PrivateFolder()) + "/" + name;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    std::filesystem::create_directories(path);
    return path;
}

inline bool WriteBytes(const std::string& path, const void* data, size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file)
        return false;
    const bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

inline bool WriteBytes(const std::string& path, const std::string& bytes)
{
    return WriteBytes(path, bytes.data(), bytes.size());
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The input as two parts: its first two bytes (little-endian) give the length of the first part
// (cut to what is there), the rest is the second part.
struct TwoParts
{
    std::string first;
    std::string second;
};
inline TwoParts SplitInTwo(const uint8_t* data, size_t size)
{
    if (size < 2)
        return {};
    const size_t wanted = data[0] | (size_t(data[1]) << 8);
    const size_t length = wanted < size - 2 ? wanted : size - 2;
    const char* text = reinterpret_cast<const char*>(data) + 2;
    return {std::string(text, length), std::string(text + length, size - 2 - length)};
}

// libFuzzer flags a target runs with by default, each added unless the command line gives that
// flag (use TARVIK_FUZZ_FLAGS). Two are of use here:
//   -detect_leaks=0  for the targets whose inputs each leave a library's record behind (Xerces-C's
//                    document type entity) and whose heap holds the window layer: libFuzzer's
//                    check after such an input runs it again and scans the whole heap, which costs
//                    several times the input. LeakSanitizer then checks once, when the process
//                    ends (a leak fails the run with its stack, though not with its input).
//   -entropic=0      for the targets that reach most of the program: the entropic schedule keeps
//                    the frequency of each of tens of thousands of features per input, which
//                    costs more than the input itself.
inline void AddFlags(int* argc, char*** argv, std::initializer_list<const char*> flags)
{
    static std::vector<std::string> added;
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    for (const char* flag : flags)
    {
        const std::string name(flag, std::strchr(flag, '=') - flag + 1);
        bool given = false;
        for (int i = 1; i < *argc; ++i)
            given = given || std::strncmp((*argv)[i], name.c_str(), name.size()) == 0;
        if (!given)
            added.emplace_back(flag);
    }
    for (std::string& flag : added)
        args.insert(args.begin() + 1, flag.data());
    *argc = int(args.size());
    args.push_back(nullptr);
    *argv = args.data();
}

// Reports a broken invariant and ends the process.
[[noreturn]] inline void Fail(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline void Fail(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::abort();
}
} // namespace fuzz

// libFuzzer's start hook of a target with default flags (see AddFlags).
#define TARVIK_FUZZ_FLAGS(...)                                                                               \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)                                             \
    {                                                                                                        \
        fuzz::AddFlags(argc, argv, {__VA_ARGS__});                                                           \
        return 0;                                                                                            \
    }
