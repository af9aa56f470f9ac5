// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of child processes as kernel objects: the handle is signalled when the process ends and
// gives its exit code (a signal's as 128 + its number); several waits on one handle; a program
// that does not exist starts nothing; a handle of another kind is refused.
#include "core/Processes.h"
#include "core/WinError.h"

#include <gtest/gtest.h>

#include <csignal>

namespace
{
HANDLE StartShell(const char* script)
{
    const char* argv[] = {"sh", "-c", script, nullptr};
    return AfxStartProcess("/bin/sh", argv, nullptr);
}
} // namespace

TEST(ProcessesTest, TheHandleIsSignalledAtTheEndAndGivesTheExitCode)
{
    const struct
    {
        const char* script;
        DWORD code;
    } cases[] = {{"exit 0", 0}, {"exit 42", 42}, {"kill -9 $$", 128 + SIGKILL}};
    for (const auto& c : cases)
    {
        HANDLE process = StartShell(c.script);
        ASSERT_NE(process, nullptr) << c.script;
        EXPECT_NE(GetProcessId(process), 0u);
        EXPECT_EQ(WaitForSingleObject(process, INFINITE), WAIT_OBJECT_0) << c.script;
        // Still signalled for the next wait, as a thread's handle is.
        EXPECT_EQ(WaitForSingleObject(process, 0), WAIT_OBJECT_0) << c.script;
        DWORD code = STILL_ACTIVE;
        EXPECT_TRUE(GetExitCodeProcess(process, &code));
        EXPECT_EQ(code, c.code) << c.script;
        EXPECT_TRUE(CloseHandle(process));
    }
}

TEST(ProcessesTest, AMissingProgramStartsNothing)
{
    const char* argv[] = {"nothing", nullptr};
    SetLastError(0);
    EXPECT_EQ(AfxStartProcess("/nonexistent/program", argv, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(AfxStartProcess("", argv, nullptr), nullptr);
}

TEST(ProcessesTest, OtherHandlesAreRefused)
{
    HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    DWORD code = 0;
    EXPECT_FALSE(GetExitCodeProcess(event, &code));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GetProcessId(event), 0u);
    CloseHandle(event);
}
