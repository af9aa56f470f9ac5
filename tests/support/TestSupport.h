// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support shared by every test program: the fresh settings folder each test case gets,
// temporary folders, the path of the running test program (for tests that start a second
// process of themselves), and a decimal-comma number locale for tests of locale independence.
#pragma once

#include <string>

namespace tarvik::test
{
// The settings folder ($TARVIK_HOME) made for the running test case; removed after it.
std::string SettingsFolder();
// Makes a new empty folder below the running test case's own temporary folder.
std::string MakeTempFolder(const std::string& name);
// Path of the running test executable.
std::string SelfPath();
// The kernel's id of the calling thread, for WaitUntilThreadBlocks.
int CurrentThreadId();
// Returns once the thread (of this process) is blocked in the kernel, e.g. inside a wait that
// another thread is about to end: a test that means to wake a waiter waits for this instead of
// sleeping for a guessed time. Returns at once when the thread has ended.
void WaitUntilThreadBlocks(int threadId);
// Writes text to a file, replacing it; returns false when it cannot.
bool WriteFile(const std::string& path, const std::string& bytes);
// Reads a whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// Sets LC_NUMERIC to a locale that writes a decimal comma (as Qt may set the user's) for its
// lifetime and puts the previous one back after. When none is installed, a German one is
// compiled into the test case's own folder with localedef; Name() is empty when that fails too
// (the test should then skip).
class CommaDecimalLocale
{
public:
    CommaDecimalLocale();
    ~CommaDecimalLocale();
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;
    const std::string& Name() const { return m_name; }

private:
    std::string m_previous;
    std::string m_name;
};
} // namespace tarvik::test
