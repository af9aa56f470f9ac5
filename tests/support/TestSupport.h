// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support shared by every test program: the fresh settings folder each test case gets,
// temporary folders, and the path of the running test program (for tests that start a second
// process of themselves).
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
} // namespace tarvik::test
