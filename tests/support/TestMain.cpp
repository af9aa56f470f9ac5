// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// main() of every test program: Qt's offscreen platform, a fresh TARVIK_HOME and runtime folder
// (XDG_RUNTIME_DIR) per test case (removed afterwards), and failed platform assertions reported as
// test failures.
#include "core/Diagnostics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
void failOnAssert(LPCSTR file, int line, LPCSTR expression)
{
    ADD_FAILURE_AT(file ? file : "?", line)
        << "platform assertion failed: " << (expression ? expression : "");
}

class FreshSettingsFolder : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarvik-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
        {
            std::perror("mkdtemp");
            std::abort();
        }
        m_root = pattern;
        const std::string home = m_root + "/home";
        std::filesystem::create_directories(home);
        setenv("TARVIK_HOME", home.c_str(), 1);
        // The user's runtime folder holds named mutexes, events and single-instance sockets under
        // fixed names ("TarvikSQLClass"); a folder per test case keeps test cases that run at the
        // same time (ctest -j, or another test run on the machine) from meeting there. A test
        // program that a test case started as a second process shares that test case's folder,
        // as a second instance of the program would (TARVIK_TEST_RUNTIME_DIR, inherited).
        m_runtime = Saved("XDG_RUNTIME_DIR");
        m_bOwnRuntime = false;
        std::string runtime;
        if (const char* inherited = std::getenv("TARVIK_TEST_RUNTIME_DIR"); inherited && *inherited)
            runtime = inherited;
        else
        {
            runtime = m_root + "/run";
            if (mkdir(runtime.c_str(), 0700) != 0)
            {
                std::perror("mkdir");
                std::abort();
            }
            setenv("TARVIK_TEST_RUNTIME_DIR", runtime.c_str(), 1);
            m_bOwnRuntime = true;
        }
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        std::error_code ignored;
        if (!std::getenv("TARVIK_KEEP_TEST_FOLDERS"))
            std::filesystem::remove_all(m_root, ignored);
        unsetenv("TARVIK_HOME");
        if (m_bOwnRuntime)
            unsetenv("TARVIK_TEST_RUNTIME_DIR");
        if (m_runtime)
            setenv("XDG_RUNTIME_DIR", m_runtime->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

private:
    static std::optional<std::string> Saved(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    std::string m_root;
    std::optional<std::string> m_runtime; // XDG_RUNTIME_DIR before the test case
    bool m_bOwnRuntime = false;           // the test case made the runtime folder (not inherited)
};
} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Test programs run threads (the user interface's, workers, Qt's own): a death test's child
    // starts the program afresh instead of going on from a fork of a threaded process, which
    // ThreadSanitizer refuses and which may deadlock on a lock a vanished thread held.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettingsFolder);
    AfxSetAssertHook(failOnAssert);
    return RUN_ALL_TESTS();
}
