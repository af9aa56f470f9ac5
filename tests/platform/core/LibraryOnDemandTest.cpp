// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the program's libraries on demand (platform/core/LibraryOnDemand.cpp, built by
// Source/CMakeLists.txt for SQLite, libsodium, minizip and the ODBC driver manager): this program
// links none of the real libraries, so each is loaded by the first call into its stand-in, which
// then reaches the real function with its arguments.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace
{
struct Library
{
    const char* standIn; // the library on demand's file; empty where the build makes none
    const char* real;    // the real library's name
};

#ifndef TARVIK_SQLITE_ON_DEMAND
#define TARVIK_SQLITE_ON_DEMAND ""
#define TARVIK_SQLITE_REAL ""
#endif
#ifndef TARVIK_SODIUM_ON_DEMAND
#define TARVIK_SODIUM_ON_DEMAND ""
#define TARVIK_SODIUM_REAL ""
#endif
#ifndef TARVIK_MINIZIP_ON_DEMAND
#define TARVIK_MINIZIP_ON_DEMAND ""
#define TARVIK_MINIZIP_REAL ""
#endif
#ifndef TARVIK_ODBC_ON_DEMAND
#define TARVIK_ODBC_ON_DEMAND ""
#define TARVIK_ODBC_REAL ""
#endif

bool Loaded(const char* real)
{
    void* library = ::dlopen(real, RTLD_NOW | RTLD_NOLOAD);
    if (library)
        ::dlclose(library);
    return library != nullptr;
}

template <class Function> Function Entry(void* library, const char* name)
{
    return reinterpret_cast<Function>(::dlsym(library, name));
}

// A file in a folder of the test's own, removed with it.
struct ScratchFile
{
    char folder[40] = "/tmp/tarvik-on-demand-XXXXXX";
    std::string path;
    ScratchFile() { path = std::string(::mkdtemp(folder) ? folder : "/nonexistent") + "/file"; }
    ~ScratchFile()
    {
        ::unlink(path.c_str());
        ::rmdir(folder);
    }
};

// The first call through each stand-in: the real library is not there before it and is after, and
// what the call gave is what the real function gives. The calls take pointers, integers, texts,
// doubles through a variadic function and callbacks.
void CheckSqlite(void* library)
{
    auto print = Entry<char* (*)(const char*, ...)>(library, "sqlite3_mprintf");
    auto freeText = Entry<void (*)(void*)>(library, "sqlite3_free");
    auto open = Entry<int (*)(const char*, void**, int, const char*)>(library, "sqlite3_open_v2");
    auto exec = Entry<int (*)(void*, const char*, int (*)(void*, int, char**, char**), void*, char**)>(
        library, "sqlite3_exec");
    auto close = Entry<int (*)(void*)>(library, "sqlite3_close");
    ASSERT_TRUE(print && freeText && open && exec && close);
    char* text = print("%d %Q %.2f %lld", 7, "it's", 2.5, 1234567890123LL);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "7 'it''s' 2.50 1234567890123");
    freeText(text);
    void* db = nullptr;
    ASSERT_EQ(open(":memory:", &db, 0x2 | 0x4, nullptr), 0); // SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
    std::string result;
    auto collect = [](void* user, int, char** values, char**)
    {
        static_cast<std::string*>(user)->append(values[0]);
        return 0;
    };
    EXPECT_EQ(exec(db, "SELECT 6 * 7", collect, &result, nullptr), 0);
    EXPECT_EQ(result, "42");
    EXPECT_EQ(close(db), 0);
}

void CheckSodium(void* library)
{
    auto init = Entry<int (*)()>(library, "sodium_init");
    auto toBase64 =
        Entry<char* (*)(char*, size_t, const unsigned char*, size_t, int)>(library, "sodium_bin2base64");
    ASSERT_TRUE(init && toBase64);
    EXPECT_GE(init(), 0);
    char text[16] = {};
    const unsigned char bytes[] = {'t', 'a', 'r'};
    EXPECT_EQ(toBase64(text, sizeof text, bytes, sizeof bytes, 1 /* original variant */), text);
    EXPECT_STREQ(text, "dGFy");
}

void CheckMinizip(void* library)
{
    auto open = Entry<void* (*)(const void*, int)>(library, "zipOpen64");
    auto close = Entry<int (*)(void*, const char*)>(library, "zipClose");
    ASSERT_TRUE(open && close);
    ScratchFile file;
    void* zip = open(file.path.c_str(), 0 /* APPEND_STATUS_CREATE */);
    ASSERT_NE(zip, nullptr);
    EXPECT_EQ(close(zip, "comment"), 0);
    EXPECT_EQ(::access(file.path.c_str(), F_OK), 0);
}

void CheckOdbc(void* library)
{
    auto alloc = Entry<short (*)(short, void*, void**)>(library, "SQLAllocHandle");
    auto release = Entry<short (*)(short, void*)>(library, "SQLFreeHandle");
    ASSERT_TRUE(alloc && release);
    void* environment = nullptr;
    ASSERT_EQ(alloc(1 /* SQL_HANDLE_ENV */, nullptr, &environment), 0);
    EXPECT_NE(environment, nullptr);
    EXPECT_EQ(release(1, environment), 0);
}
} // namespace

TEST(LibraryOnDemandTest, FirstCallLoadsTheRealLibraryAndReachesIt)
{
    struct Case
    {
        Library library;
        std::function<void(void*)> check;
    };
    const Case cases[] = {
        {{TARVIK_SQLITE_ON_DEMAND, TARVIK_SQLITE_REAL}, CheckSqlite},
        {{TARVIK_SODIUM_ON_DEMAND, TARVIK_SODIUM_REAL}, CheckSodium},
        {{TARVIK_MINIZIP_ON_DEMAND, TARVIK_MINIZIP_REAL}, CheckMinizip},
        {{TARVIK_ODBC_ON_DEMAND, TARVIK_ODBC_REAL}, CheckOdbc},
    };
    for (const Case& c : cases)
    {
        if (!c.library.standIn[0])
            continue;
        SCOPED_TRACE(c.library.real);
        ASSERT_FALSE(Loaded(c.library.real)) << "loaded before the first call";
        void* library = ::dlopen(c.library.standIn, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << ::dlerror();
        EXPECT_FALSE(Loaded(c.library.real)) << "loaded with its stand-in";
        c.check(library);
        EXPECT_TRUE(Loaded(c.library.real)) << "not loaded by the first call";
    }
}
