// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the per-thread last error and FormatMessage texts.
#include "core/WinError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <thread>

// Checks the thread-local error code, the texts FormatMessage returns for Win32 codes, and the
// errno to Win32 mapping. The cases share no state beyond the calling thread's last error, which a
// failing FormatMessage overwrites.
TEST(LastErrorTest, EachThreadKeepsItsOwnLastError)
{
    SetLastError(ERROR_FILE_NOT_FOUND);
    // 99 is neither of the two codes used here, so a thread that stored nothing would fail the
    // check.
    DWORD seenByOther = 99;
    std::thread other(
        [&]
        {
            SetLastError(ERROR_ACCESS_DENIED);
            seenByOther = GetLastError();
        });
    // The lambda writes seenByOther by reference, so it may be read only after the join.
    other.join();
    EXPECT_EQ(seenByOther, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(LastErrorTest, FormatMessageGivesSystemTextWithWindowsLineEnd)
{
    char buffer[256];
    const DWORD n = FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_MOD_NOT_FOUND, 0, buffer,
                                  sizeof buffer, nullptr);
    EXPECT_STREQ(buffer, "The specified module could not be found.\r\n");
    EXPECT_EQ(n, std::strlen(buffer));

    // Four bytes cannot hold the text: the call answers 0 and leaves the reason in the last error.
    char tiny[4];
    EXPECT_EQ(FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_MOD_NOT_FOUND, 0, tiny, sizeof tiny,
                            nullptr),
              0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is the address of a pointer, hence
    // the cast, and the caller releases the text with LocalFree.
    LPTSTR allocated = nullptr;
    ASSERT_GT(FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER, nullptr,
                            ERROR_ACCESS_DENIED, 0, reinterpret_cast<LPTSTR>(&allocated), 0, nullptr),
              0u);
    EXPECT_STREQ(allocated, "Access is denied.\r\n");
    LocalFree(allocated);

    // A number with no system text gives 0.
    EXPECT_EQ(FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 987654, 0, buffer, sizeof buffer, nullptr),
              0u);
}

TEST(LastErrorTest, ErrnoMapsToWin32Codes)
{
    const struct
    {
        int err;
        DWORD code;
    } cases[] = {{ENOENT, ERROR_FILE_NOT_FOUND},
                 {EACCES, ERROR_ACCESS_DENIED},
                 {EEXIST, ERROR_ALREADY_EXISTS},
                 {ENOSPC, ERROR_DISK_FULL},
                 {ENOTEMPTY, ERROR_DIR_NOT_EMPTY}};
    for (const auto& c : cases)
        EXPECT_EQ(AfxErrnoToWin32(c.err), c.code) << "errno " << c.err;
}
