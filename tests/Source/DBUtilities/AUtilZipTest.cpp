// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the AUtil zip packing: new archives, adding to an existing one and the failures.
#include "DBUtilities/AUtil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <unzip.h>

namespace
{
// Fixture for the zip tests. They put their sources and archives directly in m_folder, call AUtil
// to pack, and check the result with Entries, which reads through minizip's own unzip functions.
// An archive AUtil writes must therefore be readable by another reader.
class AUtilZipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* pszHome = std::getenv("TARVIK_HOME");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, and it comes
        // before the assignment because a std::string must not be built from a null pointer.
        ASSERT_NE(pszHome, nullptr);
        m_folder = pszHome;
    }

    std::string WriteFile(const std::string& name, const std::string& content)
    {
        const std::string path = m_folder + "/" + name;
        // The stream is a temporary, destroyed at the end of this statement, so the content is
        // flushed and the file closed before a test hands the path to AddFileToZip.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // The entry names (and the first entry's content); empty when the archive cannot be read.
    static std::multiset<std::string> Entries(const std::string& archive,
                                              std::string* pFirstContent = nullptr)
    {
        // A multiset, so that an entry stored twice under one name shows up twice and fails the
        // comparison; a set would hide it.
        std::multiset<std::string> names;
        unzFile zip = unzOpen64(archive.c_str());
        if (zip == nullptr)
            return names;
        for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip))
        {
            char name[256];
            unz_file_info64 info;
            if (unzGetCurrentFileInfo64(zip, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK)
                break;
            names.insert(name);
            // The name was inserted just above, so a size of 1 means the first entry. Later
            // entries have their names listed but their data is not opened.
            if (pFirstContent != nullptr && names.size() == 1 && unzOpenCurrentFile(zip) == UNZ_OK)
            {
                char buffer[4096];
                const int n = unzReadCurrentFile(zip, buffer, sizeof(buffer));
                // A read error gives a negative count, which becomes an empty content. At most
                // 4096 bytes are compared, which is ample for these few-byte sources.
                pFirstContent->assign(buffer, n > 0 ? static_cast<size_t>(n) : 0);
                unzCloseCurrentFile(zip);
            }
        }
        unzClose(zip);
        return names;
    }

    std::string m_folder;
};
} // namespace

TEST_F(AUtilZipTest, NewArchiveHoldsTheFileUnderItsBaseName)
{
    const std::string src = WriteFile("export.csv", "a;b\n1;2\n");
    const std::string archive = m_folder + "/export.zip";
    ASSERT_TRUE(AUtil().AddFileToZip(archive.c_str(), src.c_str(), FALSE));
    std::string content;
    EXPECT_EQ(Entries(archive, &content), std::multiset<std::string>{"export.csv"});
    EXPECT_EQ(content, "a;b\n1;2\n");
    EXPECT_EQ(::access(src.c_str(), R_OK), 0); // the source is kept
}

TEST_F(AUtilZipTest, WithoutTheAddFlagAnExistingArchiveIsReplaced)
{
    const std::string first = WriteFile("first.csv", "1");
    const std::string second = WriteFile("second.csv", "2");
    const std::string archive = m_folder + "/export.zip";
    ASSERT_TRUE(AUtil().AddFileToZip(archive.c_str(), first.c_str(), FALSE));
    // Same archive path, second source: had the call appended, both names would be listed.
    ASSERT_TRUE(AUtil().AddFileToZip(archive.c_str(), second.c_str(), FALSE));
    EXPECT_EQ(Entries(archive), std::multiset<std::string>{"second.csv"});
}

TEST_F(AUtilZipTest, WithTheAddFlagTheEntriesAlreadyThereAreKept)
{
    const std::string first = WriteFile("first.csv", "1");
    const std::string second = WriteFile("second.csv", "2");
    const std::string archive = m_folder + "/export.zip";
    ASSERT_TRUE(AUtil().AddFileToZip(archive.c_str(), first.c_str(), FALSE));
    ASSERT_TRUE(AUtil().AddFileToZip(archive.c_str(), second.c_str(), TRUE));
    // The extra parentheses keep the comma between the two names from splitting the macro's
    // arguments; braces alone do not protect it.
    EXPECT_EQ(Entries(archive), (std::multiset<std::string>{"first.csv", "second.csv"}));
}

TEST_F(AUtilZipTest, FailuresCreateNoArchive)
{
    // The folder must hold no export.zip when this test starts: the call with the add flag expects
    // to find none, and the access check expects none afterwards.
    const std::string archive = m_folder + "/export.zip";
    const std::string missing = m_folder + "/missing.csv";
    const std::string src = WriteFile("export.csv", "x");
    AUtil util;
    EXPECT_FALSE(util.AddFileToZip(archive.c_str(), missing.c_str(), FALSE));
    EXPECT_FALSE(util.AddFileToZip("", src.c_str(), FALSE));
    EXPECT_FALSE(util.AddFileToZip(archive.c_str(), nullptr, FALSE));
    // Adding needs an archive to add to.
    EXPECT_FALSE(util.AddFileToZip(archive.c_str(), src.c_str(), TRUE));
    // Checked once after the calls that were given this path, so an empty archive left behind by
    // one of them would be noticed.
    EXPECT_NE(::access(archive.c_str(), F_OK), 0);
    EXPECT_FALSE(util.AddFileToZip((m_folder + "/no/such/folder/x.zip").c_str(), src.c_str(), FALSE));
}
