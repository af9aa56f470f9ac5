// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the settings folder's location rules.
#include "core/SettingsFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace
{
// Restores an environment variable when the test ends.
struct SavedEnv
{
    // Keeps the pointer and not the text, so name must outlive the guard, as string literals do.
    explicit SavedEnv(const char* name) : name(name)
    {
        const char* v = std::getenv(name);
        // Tells an unset variable from one set to empty text, so that the destructor can bring
        // back either state.
        had = v != nullptr;
        if (had)
            value = v;
    }
    ~SavedEnv()
    {
        if (had)
            setenv(name, value.c_str(), 1);
        else
            unsetenv(name);
    }
    const char* name;
    bool had = false;
    std::string value;
};
} // namespace

TEST(SettingsFolderTest, FollowsTarvikHomeThenXdgThenHome)
{
    SavedEnv home("TARVIK_HOME"), xdg("XDG_CONFIG_HOME"), user("HOME");
    setenv("TARVIK_HOME", "/tmp/somewhere/", 1);
    // The trailing slash is dropped.
    EXPECT_STREQ(AfxGetSettingsFolder(), "/tmp/somewhere");
    // An empty TARVIK_HOME counts as unset, so the lookup moves on to XDG_CONFIG_HOME.
    setenv("TARVIK_HOME", "", 1);
    setenv("XDG_CONFIG_HOME", "/xdg", 1);
    EXPECT_STREQ(AfxGetSettingsFolder(), "/xdg/tarvik");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/ann", 1);
    EXPECT_STREQ(AfxGetSettingsFolder(), "/home/ann/.config/tarvik");
}

TEST(SettingsFolderTest, EnsureCreatesMissingParentsPrivately)
{
    SavedEnv home("TARVIK_HOME");
    const std::string base = std::string(std::getenv("TARVIK_HOME")) + "/a/b/c";
    setenv("TARVIK_HOME", base.c_str(), 1);
    CString folder;
    ASSERT_TRUE(AfxEnsureSettingsFolder(folder));
    EXPECT_EQ(folder.str(), base);
    struct stat st;
    ASSERT_EQ(stat(base.c_str(), &st), 0);
    // The mask drops the file type bits from st_mode; 0700 leaves access to the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}
