// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the resource registry: string tables in English and German with fallback and
// escapes, damaged table lines reported, bitmaps, icons and cursors by id, from a folder and from
// a compiled-in Qt resource.
#include "MemoryCanvas.h"
#include "support/TestSupport.h"

#include "core/WinError.h"
#include "core/StringTable.h"
#include "ui/CResourceManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace
{
// Drives the program-wide CResourceManager through the Afx functions and the platform-style
// loaders, and checks which strings, bitmaps, icons and cursors come back. The fixture points the
// manager at one folder of test data and sets English before a test, then empties the folder list
// again afterwards, because folders and language are state that outlives a test. Some tests then
// swap that folder for a damaged one, a temporary one or a Qt resource path, and they must drop or
// add folders before they load. String tests watch the language fallback and the table version,
// while icon tests compare handles, since a shared icon must keep the same handle however often it
// is asked for.
class ResourceFixture : public testing::Test
{
protected:
    // Folders are removed first so that nothing a previous test registered can answer a lookup.
    // The folder is added with ASSERT because a wrong test data path would otherwise show up as
    // many unrelated failures.
    void SetUp() override
    {
        CResourceManager::Instance().RemoveAllFolders();
        AfxSetResourceLanguage("ENGLISH");
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_TEST_DATA_DIR "/ui/resources"));
    }
    void TearDown() override
    {
        CResourceManager::Instance().RemoveAllFolders();
        AfxSetResourceLanguage("ENGLISH");
    }
    // The result of AfxLoadString is dropped on purpose: for an id that cannot be loaded the
    // caller gets an empty text, which the tests for damaged entries compare with.
    static CString load(UINT id)
    {
        CString text;
        AfxLoadString(id, text);
        return text;
    }
};
} // namespace

TEST_F(ResourceFixture, StringsComeInTheChosenLanguageWithEnglishFallback)
{
    // One row holds the expected text in both languages. Row 103 has the same text twice, because
    // an id missing from the German table must fall back to English instead of failing.
    struct Case
    {
        UINT id;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {100, "Ready", "Bereit"},
        {101, "Line one\nLine two", "Zeile eins\nZeile zwei"},
        {102, "Tab\there, backslash \\ kept", "Tabulator\thier, Rückstrich \\ bleibt"},
        {103, "Only in English", "Only in English"},
        {104, "  leading blanks stay", "  führende Leerzeichen bleiben"},
        {105, "Größe", "Größe"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(load(c.id), c.english) << "id " << c.id;
    // The language name is taken without regard to case and handed back in upper case: "german"
    // goes in, "GERMAN" comes out.
    ASSERT_TRUE(AfxSetResourceLanguage("german"));
    EXPECT_EQ(AfxGetResourceLanguage(), "GERMAN");
    for (const Case& c : cases)
        EXPECT_EQ(load(c.id), c.german) << "id " << c.id;
    AfxSetResourceLanguage("ENGLISH");
    EXPECT_EQ(load(100), "Ready");

    // The string starts with content so that the check shows a failed load clears it and does not
    // leave the old text standing.
    CString missing("stale");
    EXPECT_FALSE(AfxLoadString(999, missing));
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_FALSE(AfxSetResourceLanguage(""));
    // Neither the fallback for 103, nor the unknown id 999, nor the refused empty language name
    // counts as a table error. The error list is for damaged lines only.
    EXPECT_TRUE(CResourceManager::Instance().GetErrors().empty());
}

TEST_F(ResourceFixture, TheTableVersionChangesWithTheLanguageAndTheFolders)
{
    // A keeper of a loaded text (the tree's placeholder) loads it anew exactly when this changes.
    const unsigned nEnglish = AfxStringTableVersion();
    // A keeper that starts with version 0 therefore sees a difference at its first comparison and
    // loads its text.
    EXPECT_NE(nEnglish, 0u);
    AfxSetResourceLanguage("english");
    EXPECT_EQ(AfxStringTableVersion(), nEnglish) << "the same language";
    EXPECT_EQ(load(100), "Ready");
    EXPECT_EQ(AfxStringTableVersion(), nEnglish) << "loading changes nothing";
    AfxSetResourceLanguage("GERMAN");
    const unsigned nGerman = AfxStringTableVersion();
    EXPECT_NE(nGerman, nEnglish);
    EXPECT_EQ(load(100), "Bereit");
    // This is the folder SetUp has already added. Adding it again must still change the version,
    // so the number follows the calls and not a comparison of table contents.
    ASSERT_TRUE(AfxAddResourceFolder(TARVIK_TEST_DATA_DIR "/ui/resources"));
    EXPECT_NE(AfxStringTableVersion(), nGerman) << "a folder added";
    const unsigned nAdded = AfxStringTableVersion();
    CResourceManager::Instance().RemoveAllFolders();
    EXPECT_NE(AfxStringTableVersion(), nAdded) << "the folders dropped";
}

TEST_F(ResourceFixture, BufferFormNeverCutsACharacterInTwo)
{
    // Four bytes leave room for three and the terminating zero. "Größe" starts with G, r and the
    // two bytes of 'ö' in UTF-8, so the third place would hold half a character. The text is cut
    // to "Gr", and the result 2 counts bytes without the zero.
    char buffer[4];
    EXPECT_EQ(AfxLoadString(105, buffer, sizeof buffer), 2) << "\"Gr\" and not half of the 'ö'";
    EXPECT_STREQ(buffer, "Gr");
    char big[32];
    EXPECT_EQ(AfxLoadString(100, big, sizeof big), 5);
    EXPECT_STREQ(big, "Ready");
    EXPECT_EQ(AfxLoadString(999, big, sizeof big), 0);
}

TEST_F(ResourceFixture, DamagedLinesAreReportedAndTheRestLoads)
{
    CResourceManager::Instance().RemoveAllFolders();
    ASSERT_TRUE(AfxAddResourceFolder(TARVIK_TEST_DATA_DIR "/ui/damaged"));
    EXPECT_EQ(load(1), "Good line");
    EXPECT_EQ(load(6), "Still read after the damage");
    for (UINT id : {3u, 4u, 5u})
        EXPECT_TRUE(load(id).IsEmpty()) << id;
    // The errors are fetched after the loads above. The count of 7 together with a search for
    // seven different line numbers means that no line may be reported twice and no further line
    // may be reported, while the order of the list is left open.
    const std::vector<std::string> errors = CResourceManager::Instance().GetErrors();
    ASSERT_EQ(errors.size(), 7u);
    const char* expected[] = {":3: no TAB",
                              ":4: id \"abc\" is not a number",
                              ":5: id 70000 is out of range",
                              ":6: id 1 appears twice",
                              ":7: unknown escape \\q",
                              ":8: backslash at the end",
                              ":9: text is not UTF-8"};
    for (const char* part : expected)
    {
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                                [&](const std::string& e) { return e.find(part) != std::string::npos; }))
            << "no error containing " << part;
    }
}

TEST_F(ResourceFixture, BitmapsLoadByIdAndMissingOnesFail)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(100));
    BITMAP bm;
    bitmap.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 16);
    EXPECT_EQ(bm.bmHeight, 16);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    EXPECT_EQ(dc.GetPixel(0, 0), kRed);
    EXPECT_EQ(dc.GetPixel(15, 15), RGB(255, 0, 255));
    // The bitmap is taken out of the device context before either is destroyed, since GDI does not
    // delete a bitmap that is still selected.
    dc.SelectObject(old);

    CBitmap missing;
    // The last error is cleared so that the code read below must come from this LoadBitmap and
    // cannot be left over from an earlier call.
    SetLastError(0);
    EXPECT_FALSE(missing.LoadBitmap(4711));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(missing.m_hObject, nullptr);
    EXPECT_FALSE(missing.LoadBitmap("../resources/bitmaps/100")) << "names stay inside the folder";
}

TEST_F(ResourceFixture, IconsAndCursorsAreSharedHandles)
{
    HICON icon = AfxLoadIcon(200);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(AfxLoadIcon(200), icon) << "loaded once";
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(AfxLoadIcon(200), icon) << "shared icons survive DestroyIcon";
    EXPECT_EQ(AfxLoadIcon(201), nullptr);

    // The canvas starts white, so a pixel that is still white after drawing shows that the icon
    // left it untouched, and the blue one shows that it was painted.
    MemoryCanvas canvas(16, 16, kWhite);
    EXPECT_TRUE(canvas.dc.DrawIcon(0, 0, icon));
    EXPECT_EQ(canvas.at(8, 8), kBlue);
    EXPECT_EQ(canvas.at(1, 1), kWhite) << "transparent part";

    HCURSOR cursor = AfxLoadCursor(300);
    ASSERT_NE(cursor, nullptr);
    ICONINFO info;
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    // A cursor handle is told from an icon by fIcon being false, and only then does the hot spot
    // carry a meaning of its own.
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 3u);
    EXPECT_EQ(info.yHotspot, 5u);
    // GetIconInfo creates both bitmaps for the caller, who has to delete them; the cursor itself
    // is shared and is not destroyed here.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    HCURSOR arrow = AfxLoadStandardCursor(IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), arrow);
    // Each other standard shape must differ from the arrow, so an id without a picture of its own
    // cannot pass by quietly falling back to it. The shapes are not compared with one another.
    for (LPCTSTR id : {IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_SIZEWE, IDC_SIZENS, IDC_SIZEALL, IDC_NO, IDC_HAND,
                       IDC_APPSTARTING, IDC_SIZENWSE, IDC_SIZENESW, IDC_UPARROW})
    {
        HCURSOR standard = AfxLoadStandardCursor(id);
        EXPECT_NE(standard, nullptr);
        EXPECT_NE(standard, arrow);
    }
    EXPECT_EQ(AfxLoadStandardCursor(MAKEINTRESOURCE(1)), nullptr);
}

TEST_F(ResourceFixture, PreparedIconsAreTheHandlesThatLoadingGivesWhicheverThreadReadThem)
{
    // A folder of its own, so that no other test loaded these icons before.
    namespace fs = std::filesystem;
    const std::string folder = tarvik::test::MakeTempFolder("prepared-icons");
    fs::create_directories(folder + "/icons");
    std::vector<UINT> ids;
    // Sixty copies of one picture give the batch enough work that the requests below can arrive
    // while it is still running.
    for (UINT id = 400; id < 460; ++id)
    {
        fs::copy_file(TARVIK_TEST_DATA_DIR "/ui/resources/icons/200.png",
                      folder + "/icons/" + std::to_string(id) + ".png");
        ids.push_back(id);
    }
    ids.push_back(399); // no such icon
    ASSERT_TRUE(AfxAddResourceFolder(folder.c_str()));

    AfxFinishPreparingIcons(); // nothing to finish
    AfxPrepareIcons(ids);
    // The user-interface thread asks while the batch runs: first for the ones its thread begins
    // with, then for one it comes to last.
    std::vector<HICON> early;
    for (UINT id : {459u, 458u, 400u})
        early.push_back(AfxLoadIcon(id));
    // The second batch names ids that are partly loaded already. It must neither replace a handle
    // handed out before nor lose an icon the stopped batch had not reached.
    AfxPrepareIcons(ids); // the running batch is stopped first
    AfxFinishPreparingIcons();

    // These handles were given out while a batch could be running. They must still be the ones
    // returned now, or a caller that kept one would hold a different icon from later callers.
    EXPECT_EQ(AfxLoadIcon(459), early[0]);
    EXPECT_EQ(AfxLoadIcon(458), early[1]);
    EXPECT_EQ(AfxLoadIcon(400), early[2]);
    EXPECT_EQ(AfxLoadIcon(399), nullptr);
    for (UINT id = 400; id < 460; ++id)
    {
        HICON icon = AfxLoadIcon(id);
        ASSERT_NE(icon, nullptr) << id;
        EXPECT_EQ(AfxLoadIcon(id), icon) << id;
        // Drawing checks the pixels too, because a handle that is not null and stays the same says
        // nothing about whether the picture was read.
        MemoryCanvas canvas(16, 16, kWhite);
        EXPECT_TRUE(canvas.dc.DrawIcon(0, 0, icon));
        EXPECT_EQ(canvas.at(8, 8), kBlue) << id;
    }
}

TEST_F(ResourceFixture, LoadImageReadsFilesAndOwnedIconsCanBeDestroyed)
{
    // Width and height 0 without LR_DEFAULTSIZE ask for the picture's own size, here 16.
    HBITMAP fromFile = static_cast<HBITMAP>(LoadImage(
        nullptr, TARVIK_TEST_DATA_DIR "/ui/resources/bitmaps/100.png", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(fromFile, nullptr);
    BITMAP bm;
    EXPECT_EQ(GetObject(fromFile, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 16);
    EXPECT_TRUE(DeleteObject(fromFile));

    // Without LR_SHARED the icon belongs to the caller. DestroyIcon therefore really ends it,
    // unlike the handles from AfxLoadIcon, and the size query afterwards must fail.
    HICON scaled = static_cast<HICON>(LoadImage(nullptr, MAKEINTRESOURCE(200), IMAGE_ICON, 32, 32, 0));
    ASSERT_NE(scaled, nullptr);
    SIZE size;
    ASSERT_TRUE(AfxGetIconSize(scaled, &size));
    EXPECT_EQ(size.cx, 32);
    EXPECT_TRUE(DestroyIcon(scaled));
    EXPECT_FALSE(AfxGetIconSize(scaled, &size)) << "destroyed";
    EXPECT_EQ(LoadImage(nullptr, "/no/such/file.png", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

TEST_F(ResourceFixture, CompiledInFoldersWorkLikeFileFolders)
{
    CResourceManager::Instance().RemoveAllFolders();
    // A path starting with ":/" names a Qt resource compiled into the program. The ids and the
    // folder layout are used as on disk, and a resource path that does not exist is refused when
    // it is added.
    ASSERT_TRUE(AfxAddResourceFolder(":/uitest"));
    EXPECT_EQ(load(100), "Ready");
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(100));
    EXPECT_NE(AfxLoadIcon(200), nullptr);
    EXPECT_FALSE(AfxAddResourceFolder(":/no-such-folder"));
}
