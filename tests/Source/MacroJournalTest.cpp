// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the macro recorder's journal without its dialog: the macro file read and written byte
// for byte, the waits a playback asks for between events, the message names and the
// diagnostic text of a recorded key.
#include "MacroJournal.h"

#include "platform/ui/WindowTestSupport.h"
#include "support/TestSupport.h"

#include "ui/WinHook.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
std::string record(UINT message, UINT paramL, UINT paramH, UINT time)
{
    std::string bytes;
    for (UINT v : {message, paramL, paramH, time})
    {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Loads the bytes as a macro file into the (emptied) event list; returns ReadMacroEvents' result.
int load(const std::string& bytes, int& nCount)
{
    FreeMacroEvents();
    std::string copy = bytes;
    FILE* f = fmemopen(copy.empty() ? nullptr : copy.data(), copy.size(), "rb");
    if (!f)
        f = fopen("/dev/null", "rb");
    const int result = ReadMacroEvents(f, nCount);
    fclose(f);
    return result;
}

std::vector<std::vector<UINT>> events()
{
    std::vector<std::vector<UINT>> result;
    for (const MacroEvent* p = GetMacroEvents(); p; p = p->pNext)
        result.push_back({p->message, p->paramL, p->paramH, p->time, p->hwnd ? 1u : 0u});
    return result;
}

class MacroJournalTest : public UiTest
{
protected:
    void TearDown() override
    {
        StopJournalPlayback(0);
        StopJournalRecord(0);
        FreeMacroEvents();
        UiTest::TearDown();
    }
};
} // namespace

TEST_F(MacroJournalTest, FileRecordsAreReadUntilTheFirstShortOne)
{
    const std::string two = record(256, 0x1E41, 1, 0) + record(512, 640, 480, 7);
    struct Case
    {
        const char* id;
        std::string bytes;
        int count;
    } cases[] = {
        {"40 bytes", two + std::string(8, '\x55'), 2},
        {"15 bytes", two.substr(0, 15), 0},
        {"empty", "", 0},
        {"exactly two", two, 2},
    };
    for (const Case& c : cases)
    {
        int nCount = -1;
        EXPECT_EQ(load(c.bytes, nCount), kMacroFileDone) << c.id;
        EXPECT_EQ(nCount, c.count) << c.id;
        EXPECT_EQ(CountMacroEvents(), c.count) << c.id;
    }
    int nCount = 0;
    load(two, nCount);
    EXPECT_EQ(events(), (std::vector<std::vector<UINT>>{{256, 0x1E41, 1, 0, 0}, {512, 640, 480, 7, 0}}));
}

TEST_F(MacroJournalTest, SaveAndLoadKeepOrderAndFieldsLoseHandlesAndTheFileIsPrivate)
{
    int nCount = 0;
    const std::string bytes =
        record(256, 0x1E41, 1, 0) + record(0x0101, 0xFFFFFFFF, 0x8001, 12345678) + record(513, 10, 20, 500);
    load(bytes, nCount);
    GetMacroEvents()->hwnd = reinterpret_cast<HWND>(0x1234); // a recorded window is not stored
    const std::string folder = tarvik::test::MakeTempFolder("macro");
    const std::string path = folder + "/keys.rev";
    ASSERT_TRUE(tarvik::test::WriteFile(path, "old content that is replaced"));
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(WriteMacroFile(path.c_str()), kMacroFileDone);
    EXPECT_EQ(tarvik::test::ReadFile(path), bytes);
    struct stat st = {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    FreeMacroEvents();
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ReadMacroEvents(f, nCount), kMacroFileDone);
    fclose(f);
    EXPECT_EQ(events(),
              (std::vector<std::vector<UINT>>{
                  {256, 0x1E41, 1, 0, 0}, {257, 0xFFFFFFFF, 0x8001, 12345678, 0}, {513, 10, 20, 500, 0}}));

    EXPECT_EQ(WriteMacroFile((folder + "/missing/keys.rev").c_str()), kMacroFileCannotCreate);
}

TEST_F(MacroJournalTest, PlaybackWaitsTheTimeBetweenEventsAndOneMillisecondForABackwardStep)
{
    int nCount = 0;
    load(record(256, 'A', 1, 200) + record(257, 'A', 1, 500) + record(256, 'B', 1, 400), nCount);
    ASSERT_EQ(StartJournalPlayback(nullptr, FALSE), 0);
    EXPECT_EQ(StartJournalPlayback(nullptr, FALSE), -1); // one playback at a time
    // The platform would ask these between its events; the test asks them itself.
    EVENTMSG em = {};
    EXPECT_EQ(JournalPlaybackProc(HC_GETNEXT, 0, reinterpret_cast<LPARAM>(&em)), 0);
    EXPECT_EQ(em.message, 256u);
    EXPECT_EQ(JournalPlaybackProc(HC_SKIP, 0, 0), 0);
    EXPECT_EQ(JournalPlaybackProc(HC_GETNEXT, 0, reinterpret_cast<LPARAM>(&em)), 300);
    EXPECT_EQ(JournalPlaybackProc(HC_GETNEXT, 0, reinterpret_cast<LPARAM>(&em)),
              0); // asked again after the wait
    EXPECT_EQ(em.message, 257u);
    EXPECT_EQ(JournalPlaybackProc(HC_SKIP, 0, 0), 0);
    EXPECT_EQ(JournalPlaybackProc(HC_GETNEXT, 0, reinterpret_cast<LPARAM>(&em)), 1);
    EXPECT_EQ(JournalPlaybackProc(HC_GETNEXT, 0, reinterpret_cast<LPARAM>(&em)), 0);
    EXPECT_EQ(em.paramL, UINT('B'));
    EXPECT_EQ(JournalPlaybackProc(HC_SKIP, 0, 0), 0); // the last one ends the playback
    EXPECT_FALSE(IsJournalPlaying());
    EXPECT_EQ(CountMacroEvents(), 3); // not consumed
}

TEST_F(MacroJournalTest, PlaybackOfAnEmptyListEndsAtOnce)
{
    FreeMacroEvents();
    ASSERT_EQ(StartJournalPlayback(nullptr, FALSE), 0);
    EVENTMSG em = {};
    EXPECT_EQ(JournalPlaybackProc(HC_GETNEXT, 0, reinterpret_cast<LPARAM>(&em)), 0);
    EXPECT_FALSE(IsJournalPlaying());
    EXPECT_EQ(StopJournalPlayback(1), -1);
}

TEST_F(MacroJournalTest, MessageNamesAndRecordedKeyTexts)
{
    EXPECT_STREQ(GetMessageName(0), "WM_NULL");
    EXPECT_STREQ(GetMessageName(256), "WM_KEYDOWN");
    EXPECT_STREQ(GetMessageName(512), "WM_MOUSEMOVE");
    EXPECT_STREQ(GetMessageName(911), "WM_PENWINLAST");
    EXPECT_STREQ(GetMessageName(0x0B00), "UNKNOWN");

    struct Case
    {
        UINT message;
        UINT vk;
        const char* text;
    } cases[] = {
        {WM_KEYDOWN, VK_SPACE, "Recording: WM_KEYDOWN VK_SPACE\n"},
        {WM_KEYDOWN, 'Q', "Recording: WM_KEYDOWN Q\n"},
        {WM_KEYDOWN, '7', "Recording: WM_KEYDOWN 7\n"},
        {WM_KEYDOWN, 99, "Recording: WM_KEYDOWN 3\n"},
        {WM_KEYDOWN, 107, "Recording: WM_KEYDOWN VK_ADD\n"},
        {WM_KEYDOWN, 135, "Recording: WM_KEYDOWN VK_F24\n"},
        {WM_KEYDOWN, 0x2E, "Recording: WM_KEYDOWN 00000001 0000532e - .\n"},
        {WM_KEYUP, 'Q', "Recording: WM_KEYUP \n"},
    };
    for (const Case& c : cases)
    {
        const MacroEvent e = {c.message, c.vk | (c.vk == 0x2E ? 0x5300u : 0u), 1, 0, nullptr, nullptr};
        EXPECT_STREQ(DescribeRecordedEvent(&e), c.text) << c.vk;
    }
    EXPECT_STREQ(DescribeRecordedEvent(nullptr), "Recording: (null)\n");
}
