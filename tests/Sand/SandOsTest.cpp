// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Sand library's operating-system layer: folders, integer parsing, trimming and the
// recursive mutex.
#include "Sand/SandOs.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

using namespace sand;

TEST(SandOsTest, AllocateRefusesEmptyAndNegativeSizes)
{
    EXPECT_EQ(Allocate(0), nullptr);
    EXPECT_EQ(Allocate(-4), nullptr);
    void* block = Allocate(1);
    ASSERT_NE(block, nullptr);
    Release(block);
    Release(nullptr);
}

TEST(SandOsTest, DirectoryEnsureKeepsAnExistingFolderAndMakesOneLevel)
{
    const std::string root = tarvik::test::MakeTempFolder("ensure");
    EXPECT_EQ(DirectoryEnsure((root + "/").c_str()), 1);
    EXPECT_EQ(DirectoryEnsure((root + "/new/").c_str()), 1);
    struct stat st = {};
    EXPECT_EQ(::stat((root + "/new").c_str(), &st), 0);
    EXPECT_EQ(DirectoryEnsure((root + "/a/b").c_str()), 0) << "only one level is made";
    ASSERT_TRUE(tarvik::test::WriteFile(root + "/file", "x"));
    EXPECT_EQ(DirectoryEnsure((root + "/file").c_str()), 0);
    EXPECT_EQ(DirectoryEnsure(""), 0);
    EXPECT_EQ(DirectoryEnsure(nullptr), 0);
    EXPECT_EQ(FileExists((root + "/file").c_str()), 1);
    EXPECT_EQ(FileExists((root + "/none").c_str()), 0);
    EXPECT_EQ(FileExists(""), 0);
}

TEST(SandOsTest, ParseInt64ReadsALeadingNumberOnly)
{
    struct Case
    {
        const char* text;
        int result;
        int64_t value;
    };
    const Case cases[] = {
        {"  -42x", 1, -42}, {"x42", 0, 7}, {"9223372036854775807", 1, 9223372036854775807LL},
        {"+5", 1, 5},       {"-", 0, 7},   {"", 0, 7},
    };
    for (const Case& c : cases)
    {
        int64_t value = 7;
        EXPECT_EQ(ParseInt64(c.text, &value), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(ParseInt64("12", nullptr), 1);
}

TEST(SandOsTest, TrimRightEndsTheTextAfterTheLastNonBlank)
{
    char text[] = "ab  cd   ";
    EXPECT_EQ(TrimRight(text, 9), 5);
    EXPECT_STREQ(text, "ab  cd");
    char blanks[] = "   ";
    EXPECT_EQ(TrimRight(blanks, 3), -1);
    char upper[] = "aZ_z9";
    UpperCase(upper);
    EXPECT_STREQ(upper, "AZ_Z9");
}

TEST(SandOsTest, MutexIsMadeByItsFirstLockAndTakenAgainByItsHolder)
{
    SandMutex mutex = {};
    MutexLock(&mutex);
    EXPECT_EQ(mutex.valid, 1);
    MutexLock(&mutex);
    MutexUnlock(&mutex);
    MutexUnlock(&mutex);
    MutexClose(&mutex);
    EXPECT_EQ(mutex.valid, 0);
}
