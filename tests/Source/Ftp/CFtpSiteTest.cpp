// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the site record and the site file: the bytes of sites.dat (empty list, one record,
// long and non-1252 strings), the header check, a file cut short, a failed write, protected
// passwords and the lookup by profile name.
#include "Ftp/CConnectDlg.h"
#include "Ftp/CFtpSite.h"

#include "core/CArchive.h"
#include "core/CFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

using tarvik::test::ReadFile;
using tarvik::test::SettingsFolder;
using tarvik::test::WriteFile;

namespace
{
// Each value is narrowed to one char, so a test can list bytes such as 0xFF as they appear in the
// file. Zeros are kept, because a std::string knows its length and does not end at the first zero.
std::string Bytes(std::initializer_list<int> values)
{
    std::string result;
    for (int v : values)
        result += static_cast<char>(v);
    return result;
}

// Least significant byte first: 2121 is 0x0849 and becomes 49 08 00 00.
std::string Int32(int value)
{
    return Bytes({value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, (value >> 24) & 0xFF});
}

// The leading byte 38 is the length of the text after it, which makes 39 bytes in all. The tests
// below use that sum as the offset of the first record.
std::string Header()
{
    return std::string(1, char(38)) + "Drusk Software Solutions - StoreObject";
}

// Fills every field of the record but m_nReserved, which keeps its default of 0. Retries, port,
// delay and passive mode differ from the constructor's values, so a field lost in copying or
// saving shows up. The byte test depends on these exact values: change one here and its expected
// string has to change too.
CFtpSite Site(const char* name, const char* password = "")
{
    CFtpSite site;
    site.m_strAddress = "ftp.example.org";
    site.m_nRetries = 3;
    site.m_strDescription = "";
    site.m_strLocalPath = "/home/ann/dl";
    site.m_strLogin = "ann";
    site.m_strName = name;
    site.m_strPassword = password;
    site.m_nPort = 2121;
    site.m_strRemotePath = "/pub";
    site.m_nRetryDelay = 10;
    site.m_bUsePASVMode = TRUE;
    return site;
}

std::string SiteFile()
{
    return SettingsFolder() + "/sites.dat";
}
} // namespace

TEST(CFtpSiteTest, DefaultsAndAssignmentCopyEveryField)
{
    const CFtpSite blank;
    EXPECT_EQ(blank.m_nRetries, 1);
    EXPECT_EQ(blank.m_nPort, 21);
    EXPECT_EQ(blank.m_nRetryDelay, 15);
    EXPECT_EQ(blank.m_nReserved, 0);
    EXPECT_FALSE(blank.m_bUsePASVMode);
    CFtpSite copy;
    copy = Site("Mirror", "pw");
    // An assignment that emptied its strings before copying them would lose the name and the
    // password here.
    copy = copy; // to itself: nothing changes
    EXPECT_EQ(copy.m_strName, "Mirror");
    EXPECT_EQ(copy.m_strPassword, "pw");
    EXPECT_EQ(copy.m_nPort, 2121);
    EXPECT_EQ(copy.m_strRemotePath, "/pub");
    EXPECT_TRUE(copy.m_bUsePASVMode);
}

TEST(CFtpSiteTest, EmptyListIsTheHeaderAlone)
{
    CConnectDlg dlg;
    EXPECT_EQ(dlg.GetSiteFile(), CString(SiteFile().c_str()));
    // Set by hand because no site was added. Without it the check after the save could pass even
    // if saving never cleared the flag.
    dlg.m_bModified = TRUE;
    ASSERT_TRUE(dlg.SerializeSites(TRUE));
    EXPECT_FALSE(dlg.m_bModified);
    const std::string data = ReadFile(SiteFile());
    EXPECT_EQ(data.size(), 39u);
    EXPECT_EQ(data, Header());
}

// The expected bytes are put together by hand instead of being loaded again, so a mistake made
// alike in writing and reading still shows.
TEST(CFtpSiteTest, RecordHoldsTheTwelveFieldsInOrder)
{
    CConnectDlg dlg;
    dlg.AddSite(Site("Mirror"));
    ASSERT_TRUE(dlg.SerializeSites(TRUE));
    // 7 length bytes, the characters and 20 bytes of integers; an empty password stays empty.
    const std::string expected = Header() + Bytes({15}) + "ftp.example.org" + Int32(3) + Bytes({0}) +
                                 Bytes({12}) + "/home/ann/dl" + Bytes({3}) + "ann" + Bytes({6}) + "Mirror" +
                                 Bytes({0}) + Int32(2121) + Bytes({4}) + "/pub" + Int32(10) + Int32(0) +
                                 Int32(1);
    // The whole file is compared: 39 header bytes, 7 length bytes, 40 characters and 20 bytes of
    // integers, 106 in all.
    EXPECT_EQ(ReadFile(SiteFile()), expected);
}

TEST(CFtpSiteTest, LongAndNonAnsiTextsKeepTheirPrefixes)
{
    CConnectDlg dlg;
    CFtpSite site = Site("Mirror");
    site.m_strDescription = CString(std::string(300, 'd').c_str());
    site.m_strLocalPath = "/home/ann/日本";
    dlg.AddSite(site);
    ASSERT_TRUE(dlg.SerializeSites(TRUE));
    const std::string data = ReadFile(SiteFile());
    // The description starts after the header (39), the address with its length byte (1 + 15) and
    // the retries (4), at offset 59.
    const size_t description = 39 + 1 + 15 + 4;
    // 300 does not fit in one length byte, so 0xFF announces a two-byte length, low byte first:
    // 0x012C is 2C 01.
    EXPECT_EQ(data.substr(description, 3), Bytes({0xFF, 0x2C, 0x01}));
    // "/home/ann/日本": 12 UTF-16 units after the UTF-16 mark.
    const size_t local = description + 3 + 300;
    // The count is in UTF-16 units, ten ASCII characters and two others, so 24 bytes of text
    // follow it.
    EXPECT_EQ(data.substr(local, 4), Bytes({0xFF, 0xFE, 0xFF, 12}));
    CConnectDlg loaded;
    ASSERT_TRUE(loaded.SerializeSites(FALSE));
    ASSERT_EQ(loaded.GetSiteCount(), 1);
    EXPECT_EQ(loaded.GetSite(0).m_strDescription, site.m_strDescription);
    EXPECT_EQ(loaded.GetSite(0).m_strLocalPath, "/home/ann/日本");
    // This field lies behind the wide string. It only comes out right if the reader consumed
    // exactly the bytes the writer put there.
    EXPECT_EQ(loaded.GetSite(0).m_strRemotePath, "/pub");
}

TEST(CFtpSiteTest, PasswordIsStoredProtectedAndReadBackEqual)
{
    CConnectDlg dlg;
    dlg.AddSite(Site("Mirror", "s3cret pass"));
    ASSERT_TRUE(dlg.SerializeSites(TRUE));
    EXPECT_EQ(ReadFile(SiteFile()).find("s3cret"), std::string::npos);
    // A second dialog does the loading, so the password can only come from the file and not from
    // the first dialog's list.
    CConnectDlg loaded;
    ASSERT_TRUE(loaded.SerializeSites(FALSE));
    ASSERT_EQ(loaded.GetSiteCount(), 1);
    EXPECT_EQ(loaded.GetSite(0).m_strPassword, "s3cret pass");
}

TEST(CFtpSiteTest, PlainPasswordIsReadAsItStandsAndProtectedAtTheNextSave)
{
    // A file written elsewhere with the password in clear.
    std::string data = Header() + Bytes({4}) + "host" + Int32(1) + Bytes({0, 0, 0}) + Bytes({4}) + "Site" +
                       Bytes({5}) + "tiger" + Int32(21) + Bytes({0}) + Int32(15) + Int32(0) + Int32(0);
    // The three zero bytes in the data are the empty description, local path and login. The empty
    // remote path after the port is a single zero as well.
    ASSERT_TRUE(WriteFile(SiteFile(), data));
    CConnectDlg dlg;
    ASSERT_TRUE(dlg.SerializeSites(FALSE));
    ASSERT_EQ(dlg.GetSiteCount(), 1);
    EXPECT_EQ(dlg.GetSite(0).m_strPassword, "tiger");
    ASSERT_TRUE(dlg.SerializeSites(TRUE));
    EXPECT_EQ(ReadFile(SiteFile()).find("tiger"), std::string::npos);
    CConnectDlg again;
    ASSERT_TRUE(again.SerializeSites(FALSE));
    ASSERT_EQ(again.GetSiteCount(), 1);
    EXPECT_EQ(again.GetSite(0).m_strPassword, "tiger");
}

TEST(CFtpSiteTest, HeaderInOtherLetterCaseLoadsNothing)
{
    ASSERT_TRUE(WriteFile(SiteFile(), std::string(1, char(38)) + "drusk software solutions - storeobject"));
    CConnectDlg dlg;
    // The length byte still matches and only the letter case differs, so the header comparison is
    // exact. An unknown header counts as nothing to load, not as a failure: the result is TRUE
    // with no sites.
    EXPECT_TRUE(dlg.SerializeSites(FALSE));
    EXPECT_EQ(dlg.GetSiteCount(), 0);
    // A missing file adds nothing either.
    ASSERT_EQ(std::remove(SiteFile().c_str()), 0);
    EXPECT_TRUE(dlg.SerializeSites(FALSE));
    EXPECT_EQ(dlg.GetSiteCount(), 0);
}

TEST(CFtpSiteTest, FileCutInTheFifthRecordLoadsFour)
{
    CConnectDlg dlg;
    for (const char* name : {"one", "two", "three", "four", "five"})
        dlg.AddSite(Site(name));
    ASSERT_TRUE(dlg.SerializeSites(TRUE));
    const std::string full = ReadFile(SiteFile());
    // The last 10 bytes are the passive flag (4), the reserved number (4) and half of the retry
    // delay (2), so the fifth record breaks off inside an integer.
    ASSERT_TRUE(WriteFile(SiteFile(), full.substr(0, full.size() - 10)));
    CConnectDlg loaded;
    // The load reports failure but keeps the records read completely before the cut. The broken
    // one is not added half filled.
    EXPECT_FALSE(loaded.SerializeSites(FALSE));
    ASSERT_EQ(loaded.GetSiteCount(), 4);
    EXPECT_EQ(loaded.GetSite(3).m_strName, "four");
    // Loading twice appends twice.
    ASSERT_TRUE(WriteFile(SiteFile(), full));
    // Loading does not empty the list first: five sites read twice make ten. Code that wants just
    // the file's contents has to start with a fresh dialog.
    CConnectDlg twice;
    twice.SerializeSites(FALSE);
    twice.SerializeSites(FALSE);
    EXPECT_EQ(twice.GetSiteCount(), 10);
}

TEST(CFtpSiteTest, FailedWriteLeavesTheOldFile)
{
    CConnectDlg dlg;
    dlg.AddSite(Site("Kept"));
    ASSERT_TRUE(dlg.SerializeSites(TRUE));
    const std::string before = ReadFile(SiteFile());
    CConnectDlg other;
    other.AddSite(Site("Lost"));
    // This makes the record far larger than the 6000 bytes allowed below, so the save has to fail.
    other.GetSite(0).m_strDescription = CString(std::string(20000, 'x').c_str());
    {
        // The disk fills up part-way (past the archive's first buffer).
        tarvik::test::FileSizeLimit limit(6000);
        EXPECT_FALSE(other.SerializeSites(TRUE));
    }
    // Compared byte for byte: a save may not touch the old contents before the new ones are
    // written completely.
    EXPECT_EQ(ReadFile(SiteFile()), before);
}

TEST(CFtpSiteTest, LookupByProfileNameIgnoresCaseAndTakesTheFirst)
{
    CConnectDlg dlg;
    CFtpSite first = Site("Mirror");
    first.m_strAddress = "first.example.org";
    CFtpSite second = Site("MIRROR");
    second.m_strAddress = "second.example.org";
    dlg.AddSite(Site("Other"));
    dlg.AddSite(first);
    dlg.AddSite(second);
    // LookupSite is static and reads the site file, not this dialog's list, so the list has to be
    // saved first. "Other" stands in front so that simply returning the first record would fail.
    ASSERT_TRUE(dlg.SerializeSites(TRUE));
    CFtpSite found;
    ASSERT_TRUE(CConnectDlg::LookupSite("mIrRoR", found));
    EXPECT_EQ(found.m_strAddress, "first.example.org");
    CFtpSite untouched;
    EXPECT_FALSE(CConnectDlg::LookupSite("Nowhere", untouched));
    // A failed lookup leaves the caller's record alone; the port still has its default.
    EXPECT_EQ(untouched.m_nPort, 21);
    // Takes out "Other". The later sites move down one place, so indexes held from before no
    // longer fit.
    dlg.RemoveSite(0);
    EXPECT_EQ(dlg.GetSiteCount(), 2);
    EXPECT_EQ(dlg.GetSite(0).m_strAddress, "first.example.org");
}
