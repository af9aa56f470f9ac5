// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AInstallation: the installation's folders found from the running program's path.
#include "Base/AInstallation.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(AInstallationTest, TheDataFolderLiesBesideTheProgramsFolderAndTheBuildTreeHasIt)
{
    const fs::path program = fs::read_symlink("/proc/self/exe");
    const fs::path expected = program.parent_path().parent_path() / "share" / "tarvik";
    EXPECT_EQ(fs::path(AInstallation::DataFolder().GetString()), expected);
    EXPECT_EQ(fs::path(AInstallation::Folder("syntax").GetString()), expected / "syntax");
    // The build copies share/ and the resources there, as an installation has them.
    EXPECT_TRUE(fs::is_regular_file(expected / "preference.xml"));
    EXPECT_TRUE(fs::is_regular_file(expected / "syntax" / "SYNTAX.XML"));
    EXPECT_TRUE(fs::is_directory(expected / "Resources" / "strings"));
    // And the manual made from README.md and docs/manual/.
    EXPECT_TRUE(fs::is_regular_file(expected / "help" / "index.html"));
    EXPECT_TRUE(fs::is_regular_file(expected / "help" / "contexts"));
}
