// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of SHGetFileInfo: the system image list's index of each kind of file by its extension,
// folders open and closed, names that need not exist, the two lists' sizes and their pictures.
// Also the type descriptions of the shared MIME database by extension.
#include "ui/ShellFileInfo.h"

#include "core/WinFile.h"
#include "ui/CImageList.h"
#include "ui/CResourceManager.h"
#include "ui/UiTestHooks.h"

#include "MemoryCanvas.h"
#include "WindowTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Checks what a file name alone yields from SHGetFileInfo and what needs a real path on disk. With
// SHGFI_USEFILEATTRIBUTES the name and the attributes passed in decide the answer, so the paths
// need not exist; without it the path itself is looked up and a missing one gives 0. The return
// value doubles as the handle of the small or large system image list, and iIcon is the index into
// it. Icons handed out through hIcon are destroyed by the test that asked for them.
class ShellFileInfoTest : public UiTest
{
};
} // namespace

TEST_F(ShellFileInfoTest, SystemImageIndexFollowsTheKindOfFile)
{
    struct Case
    {
        const char* path;
        DWORD dwAttributes;
        // ORed into the flags that all rows share, so a row names only what sets it apart, such as
        // SHGFI_OPENICON.
        UINT uExtraFlags;
        int nExpected;
    };
    const Case cases[] = {
        {"/tmp/none/report.SQL", FILE_ATTRIBUTE_NORMAL, 0, SHFI_SCRIPT}, // case does not matter
        {"notes.txt", FILE_ATTRIBUTE_NORMAL, 0, SHFI_TEXT},
        {"page.html", FILE_ATTRIBUTE_NORMAL, 0, SHFI_MARKUP},
        {"dump.tar.gz", FILE_ATTRIBUTE_NORMAL, 0, SHFI_ARCHIVE},
        {"logo.png", FILE_ATTRIBUTE_NORMAL, 0, SHFI_IMAGE},
        {"manual.pdf", FILE_ATTRIBUTE_NORMAL, 0, SHFI_DOCUMENT},
        {"libclntsh.so", FILE_ATTRIBUTE_NORMAL, 0, SHFI_PROGRAM},
        {"Makefile", FILE_ATTRIBUTE_NORMAL, 0, SHFI_FILE},
        {".profile", FILE_ATTRIBUTE_NORMAL, 0, SHFI_FILE},
        {"data.unknownext", FILE_ATTRIBUTE_NORMAL, 0, SHFI_FILE},
        {"dir.sql", FILE_ATTRIBUTE_DIRECTORY, 0, SHFI_FOLDER}, // a folder whatever its name
        {"dir", FILE_ATTRIBUTE_DIRECTORY, SHGFI_OPENICON, SHFI_FOLDEROPEN},
        {"file.txt", FILE_ATTRIBUTE_NORMAL, SHGFI_OPENICON, SHFI_TEXT}, // open means nothing for files
    };
    for (const Case& c : cases)
    {
        SHFILEINFO sfi{};
        // No image has index -1, so a call that returns a list but leaves iIcon unset cannot pass
        // as index 0.
        sfi.iIcon = -1;
        const DWORD_PTR hList =
            SHGetFileInfo(c.path, c.dwAttributes, &sfi, sizeof(sfi),
                          SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES | c.uExtraFlags);
        ASSERT_NE(hList, 0u) << c.path;
        EXPECT_EQ(sfi.iIcon, c.nExpected) << c.path;
    }
}

TEST_F(ShellFileInfoTest, SystemImageListsHoldAnImageOfEachKind)
{
    SHFILEINFO sfi{};
    auto hSmall = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfo("a.sql", FILE_ATTRIBUTE_NORMAL, &sfi, sizeof(sfi), 0x4011));
    auto hLarge = reinterpret_cast<HIMAGELIST>(SHGetFileInfo(
        "a.sql", FILE_ATTRIBUTE_NORMAL, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES));
    ASSERT_NE(hSmall, nullptr);
    // Small and large pictures live in separate lists; one shared handle would make the size
    // checks below contradict each other.
    ASSERT_NE(hSmall, hLarge);
    int cx = 0;
    int cy = 0;
    ASSERT_TRUE(ImageList_GetIconSize(hSmall, &cx, &cy));
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);
    ASSERT_TRUE(ImageList_GetIconSize(hLarge, &cx, &cy));
    EXPECT_EQ(cx, 32);
    // Both lists need one image per kind, since the same kind index is used with either size.
    EXPECT_EQ(ImageList_GetImageCount(hSmall), SHFI_KIND_COUNT);
    EXPECT_EQ(ImageList_GetImageCount(hLarge), SHFI_KIND_COUNT);
}

TEST_F(ShellFileInfoTest, SystemImageListsShowTheirPicturesOnceTheLoopTurnsOrAPictureIsAskedFor)
{
    // Pixels of the kind's picture that are not the white background.
    auto drawn = [](HIMAGELIST hList, int nKind, int nSize)
    {
        // A fresh canvas for each call keeps pixels of an earlier attempt out of the count.
        MemoryCanvas canvas(nSize, nSize);
        CImageList::FromHandle(hList)->Draw(&canvas.dc, nKind, CPoint(0, 0), ILD_NORMAL);
        return canvas.countOther(RGB(255, 255, 255), 0, 0, nSize, nSize);
    };
    SHFILEINFO sfi{};
    const auto hLarge =
        reinterpret_cast<HIMAGELIST>(SHGetFileInfo("/", 0, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX));
    ASSERT_NE(hLarge, nullptr);
    const int nFolder = sfi.iIcon;
    // The picture may arrive only while events are handled, so the drawing is repeated between
    // them until a pixel differs from white.
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return drawn(hLarge, nFolder, 32) > 0; }, 10000));

    // A picture taken out of a list is there at once.
    ASSERT_NE(SHGetFileInfo("a.sql", FILE_ATTRIBUTE_NORMAL, &sfi, sizeof(sfi),
                            SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_ICON | SHGFI_USEFILEATTRIBUTES),
              0u);
    // No events are pumped before this icon is drawn, so its picture must already be complete.
    ASSERT_NE(sfi.hIcon, nullptr);
    MemoryCanvas canvas(16, 16);
    EXPECT_TRUE(canvas.dc.DrawIcon(0, 0, sfi.hIcon));
    EXPECT_GT(canvas.countOther(RGB(255, 255, 255), 0, 0, 16, 16), 0);
    DestroyIcon(sfi.hIcon);
}

TEST_F(ShellFileInfoTest, FileInfoOfAnExistingPathLooksAtThePath)
{
    const std::string folder = tarvik::test::MakeTempFolder("info");
    SHFILEINFO sfi{};
    ASSERT_NE(SHGetFileInfo(folder.c_str(), 0, &sfi, sizeof(sfi),
                            SHGFI_SYSICONINDEX | SHGFI_TYPENAME | SHGFI_DISPLAYNAME | SHGFI_ICON),
              0u);
    EXPECT_EQ(sfi.iIcon, SHFI_FOLDER);
    EXPECT_STREQ(sfi.szTypeName, "File folder");
    EXPECT_STREQ(sfi.szDisplayName, "info");
    EXPECT_NE(sfi.hIcon, nullptr);
    DestroyIcon(sfi.hIcon);
    // The folder exists but this file does not, and without SHGFI_USEFILEATTRIBUTES that is a
    // failure.
    EXPECT_EQ(SHGetFileInfo((folder + "/missing.sql").c_str(), 0, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX), 0u);
    ASSERT_NE(SHGetFileInfo("x.sql", 0, &sfi, sizeof(sfi), SHGFI_USEFILEATTRIBUTES | SHGFI_TYPENAME), 0u);
    EXPECT_STREQ(sfi.szTypeName, "SQL File");
}

TEST_F(ShellFileInfoTest, TypeDescriptionsComeFromTheExtensionAlone)
{
    // Failure must leave the output alone. The text is not reset between names, so one stray write
    // also fails the names after it.
    CString text = "unchanged";
    // The last name has a known extension but is refused for its directory part; a bare readme.TXT
    // succeeds below.
    for (const char* name : {"README", "Makefile", "archive.zzqq", "", "dir/readme.txt"})
    {
        EXPECT_FALSE(SHGetFileTypeDescription(name, text)) << name;
        EXPECT_EQ(std::string(text), "unchanged") << name;
    }
    ASSERT_TRUE(SHGetFileTypeDescription("readme.TXT", text));
    // Copied because the next call overwrites text, and the later results are compared with this
    // one.
    const std::string plain = text.GetString();
    EXPECT_FALSE(plain.empty());
    ASSERT_TRUE(SHGetFileTypeDescription("other.txt", text));
    EXPECT_EQ(std::string(text), plain) << "one kind, one text";
    ASSERT_TRUE(SHGetFileTypeDescription("page.html", text));
    EXPECT_NE(std::string(text), plain);
}
