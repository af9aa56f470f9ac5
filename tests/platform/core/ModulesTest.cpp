// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of LoadLibrary, GetProcAddress, FreeLibrary, GetModuleHandle and GetModuleFileName.
#include "core/Modules.h"
#include "core/WinError.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

// Exercises the Win32 module calls against the C math library and names that do not exist. Handles
// from LoadLibrary are counted and given back with FreeLibrary, while GetModuleHandle only looks
// up what is already loaded. Failures are read from the last error, and for loading and lookup
// also from the loader's own text, which should contain the missing name.
TEST(ModulesTest, MissingLibraryGivesModNotFoundAndKeepsTheLoaderText)
{
    // Clears the last error so that a code left by an earlier call cannot satisfy the check.
    SetLastError(0);
    EXPECT_EQ(LoadLibrary("libtarvik-no-such-client.so.9"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_NE(AfxGetLastModuleError().str().find("libtarvik-no-such-client.so.9"), std::string::npos)
        << AfxGetLastModuleError().str();
}

TEST(ModulesTest, EntryPointsResolveByNameOnly)
{
    HMODULE libm = LoadLibrary("libm.so.6");
    ASSERT_NE(libm, nullptr) << AfxGetLastModuleError().str();

    typedef double (*CosProc)(double);
    // The cast goes through a neutral function pointer type before the real signature.
    CosProc cosine = reinterpret_cast<CosProc>(reinterpret_cast<void (*)()>(GetProcAddress(libm, "cos")));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);

    SetLastError(0);
    EXPECT_EQ(GetProcAddress(libm, "tarvik_no_such_entry"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    EXPECT_NE(AfxGetLastModuleError().str().find("tarvik_no_such_entry"), std::string::npos);

    double (*typed)(double) = nullptr;
    ASSERT_TRUE(AfxGetProcAddress(libm, "cos", typed));
    EXPECT_DOUBLE_EQ(typed(0.0), 1.0);
    // On failure the output is set to null, so the pointer from the earlier success does not
    // survive.
    EXPECT_FALSE(AfxGetProcAddress(libm, "tarvik_no_such_entry", typed));
    EXPECT_EQ(typed, nullptr);

    SetLastError(0);
    // MAKEINTRESOURCE(1) is a number in a pointer's place, so it must be recognised before it is
    // read as a name.
    EXPECT_EQ(GetProcAddress(libm, MAKEINTRESOURCE(1)), nullptr) << "an ordinal is never resolved";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));

    EXPECT_TRUE(FreeLibrary(libm));
}

TEST(ModulesTest, FreeLibraryRefusesHandlesItDoesNotOwn)
{
    HMODULE first = LoadLibrary("libm.so.6");
    HMODULE second = LoadLibrary("libm.so.6");
    ASSERT_NE(first, nullptr);
    // Loading twice gives one handle but two references, so it takes two FreeLibrary calls.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_TRUE(FreeLibrary(second));

    SetLastError(0);
    // The math library is still in the process, yet the third call is refused, since the loads
    // made here are used up.
    EXPECT_FALSE(FreeLibrary(first)) << "freed once more than loaded";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(FreeLibrary(nullptr));
    EXPECT_FALSE(FreeLibrary(GetModuleHandle(nullptr))) << "GetModuleHandle gives no reference";
}

TEST(ModulesTest, ModuleHandlesAndFileNames)
{
    char path[MAX_PATH];
    ASSERT_NE(GetModuleHandle(nullptr), nullptr);
    // The length excludes the terminator, so it can build the string directly.
    const DWORD length = GetModuleFileName(nullptr, path, sizeof path);
    EXPECT_EQ(std::string(path, length), tarvik::test::SelfPath());

    // libm is in the process already (the C++ library needs it), so it has a handle without a load.
    HMODULE libm = GetModuleHandle("libm.so.6");
    ASSERT_NE(libm, nullptr);
    ASSERT_GT(GetModuleFileName(libm, path, sizeof path), 0u);
    EXPECT_NE(std::string(path).find("libm"), std::string::npos) << path;

    char tiny[4];
    // A path that does not fit is cut to three characters and a terminator, and the return value
    // is the buffer size, 4.
    EXPECT_EQ(GetModuleFileName(nullptr, tiny, sizeof tiny), static_cast<DWORD>(sizeof tiny));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(tiny[3], '\0');

    SetLastError(0);
    EXPECT_EQ(GetModuleHandle("libtarvik-not-loaded.so"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}
