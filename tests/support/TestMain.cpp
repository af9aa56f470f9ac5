// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// main() of every test program: Qt's offscreen platform, a fresh TARVIK_HOME per test case
// (removed afterwards), and failed platform assertions reported as test failures.
#include "core/Diagnostics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
void failOnAssert(LPCSTR file, int line, LPCSTR expression)
{
    ADD_FAILURE_AT(file ? file : "?", line) << "platform assertion failed: " << (expression ? expression : "");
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
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        std::error_code ignored;
        if (!std::getenv("TARVIK_KEEP_TEST_FOLDERS"))
            std::filesystem::remove_all(m_root, ignored);
        unsetenv("TARVIK_HOME");
    }

private:
    std::string m_root;
};
} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshSettingsFolder);
    AfxSetAssertHook(failOnAssert);
    return RUN_ALL_TESTS();
}
