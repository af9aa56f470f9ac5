// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the macro manager dialog: typing recorded in a window and played back, Ctrl+Break,
// what is not recorded (password fields, the mouse with "Only Keyboard Events"), playback while
// recording, "Clear Playback Events", and loading and saving macro files.
#include "CHookManagerDlg.h"

#include "MacroJournal.h"
#include "Source/ProgramResourcesTest.h"
#include "platform/ui/ControlTestSupport.h"
#include "support/TestSupport.h"

#include "ui/CButton.h"
#include "ui/CEdit.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/MessageBoxTestHooks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{
constexpr UINT kEditId = 101;
constexpr UINT kPasswordId = 102;
constexpr UINT kButtonId = 103;

std::string record(UINT message, UINT paramL)
{
    std::string bytes;
    for (UINT v : {message, paramL, 1u, 0u})
    {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    return bytes;
}

CString textOf(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

std::vector<UINT> recordedMessages()
{
    std::vector<UINT> result;
    for (const MacroEvent* p = GetMacroEvents(); p; p = p->pNext)
        result.push_back(p->message);
    return result;
}

class CHookManagerDlgTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(window.CreateTop(400, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 210, 34), &window, kEditId));
        ASSERT_TRUE(password.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_PASSWORD, CRect(10, 40, 210, 64),
                                    &window, kPasswordId));
        ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(220, 10, 300, 34),
                                  &window, kButtonId));
        dlg = new CHookManagerDlg(nullptr); // deletes itself with its window
        ASSERT_TRUE(dlg->Create());
        AfxSetMessageBoxHook(
            [this](LPCTSTR text, LPCTSTR, UINT nType)
            {
                boxes.push_back(text);
                return (nType & 0x0F) == MB_OK ? IDOK : answer;
            });
        AfxClearCommonDialogAnswers();
        AfxClearCommonDialogRecords();
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        AfxClearCommonDialogAnswers();
        ProgramResourcesTest::TearDown(); // destroys the dialog, which frees the events
        EXPECT_EQ(GetMacroEvents(), nullptr);
        EXPECT_FALSE(IsJournalRecording());
    }
    void Click(UINT nId)
    {
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED),
                         reinterpret_cast<LPARAM>(dlg->GetDlgItem(static_cast<int>(nId))->GetSafeHwnd()));
    }
    BOOL Enabled(UINT nId) { return dlg->GetDlgItem(static_cast<int>(nId))->IsWindowEnabled(); }
    CString Text(UINT nId) { return textOf(*dlg->GetDlgItem(static_cast<int>(nId))); }
    // Records the text typed into the edit, ended by Ctrl+Break.
    void RecordTyping(const char* text)
    {
        Click(CHookManagerDlg::kStartRecordingId);
        ASSERT_TRUE(IsJournalRecording());
        edit.SetFocus();
        ASSERT_TRUE(AfxTestTypeText(&edit, text));
        ASSERT_TRUE(AfxTestKeyPress(&edit, "Ctrl+Pause"));
        AfxPumpTestEvents(1);
        ASSERT_FALSE(IsJournalRecording());
    }
    // The notice of the recording's start ("To stop recording press Ctrl+Break") is still up. The
    // offscreen platform activates every window it shows, so it would take the keys of a
    // playback; a desktop does not. It goes before a playback.
    static void CloseNotices()
    {
        std::vector<HWND> notices;
        EnumWindows(
            [](HWND hWnd, LPARAM lParam) -> BOOL
            {
                if (::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW)
                    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&notices));
        for (HWND hWnd : notices)
            ::DestroyWindow(hWnd);
    }
    // Plays the events into the edit, from empty, and waits for the end.
    void PlayIntoEdit()
    {
        CloseNotices();
        edit.SetWindowText("");
        Click(CHookManagerDlg::kStartPlaybackId);
        edit.SetFocus();
        ASSERT_TRUE(AfxPumpTestEventsUntil([] { return !IsJournalPlaying(); }, 20000));
        AfxPumpTestEvents(1);
    }
    std::string TempFile(const std::string& name, const std::string& bytes)
    {
        if (folder.empty())
            folder = tarvik::test::MakeTempFolder("macro");
        const std::string path = folder + "/" + name;
        EXPECT_TRUE(tarvik::test::WriteFile(path, bytes));
        return path;
    }

    CControlParentWnd window;
    CEdit edit;
    CEdit password;
    CButton button;
    CHookManagerDlg* dlg = nullptr;
    std::vector<CString> boxes;
    int answer = IDYES;
    std::string folder;
};
} // namespace

TEST_F(CHookManagerDlgTest, TypingRecordedPlaysBackAsTheSameText)
{
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(dlg->IsDlgButtonChecked(CHookManagerDlg::kKeyboardOnlyId), UINT(BST_CHECKED));
    EXPECT_FALSE(Enabled(CHookManagerDlg::kStartPlaybackId));

    Click(CHookManagerDlg::kStartRecordingId);
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_STREQ(textOf(*dlg), "Ctrl+Break to stop recording");
    EXPECT_FALSE(Enabled(CHookManagerDlg::kStartRecordingId));
    edit.SetFocus();
    ASSERT_TRUE(AfxTestTypeText(&edit, "Select 42 FROM Dual"));
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Ctrl+Pause"));
    AfxPumpTestEvents(1);

    // Ctrl+Break released ended it: its key-down is the last event kept, the dialog stays hidden.
    EXPECT_FALSE(IsJournalRecording());
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_STREQ(textOf(*dlg), "Makromanager");
    const std::vector<UINT> messages = recordedMessages();
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages.back(), UINT(WM_KEYDOWN));
    const MacroEvent* last = GetMacroEvents();
    while (last->pNext)
        last = last->pNext;
    EXPECT_EQ(last->paramL & 0xFF, UINT(VK_CANCEL));
    EXPECT_EQ(Text(CHookManagerDlg::kRecordedCountId), CString(std::to_string(messages.size()).c_str()));
    EXPECT_TRUE(Enabled(CHookManagerDlg::kStartPlaybackId));
    EXPECT_TRUE(Enabled(CHookManagerDlg::kStartRecordingId));

    PlayIntoEdit();
    EXPECT_STREQ(textOf(edit), "Select 42 FROM Dual");
    // The recording ended with Ctrl held (released only after the Break key); the end of the
    // playback lets it go.
    EXPECT_EQ(::GetKeyState(VK_CONTROL) & 0x8000, 0);
    EXPECT_EQ(CountMacroEvents(), static_cast<int>(messages.size())); // not consumed
    EXPECT_EQ(Text(CHookManagerDlg::kPlayedCountId), CString(std::to_string(messages.size()).c_str()));
    EXPECT_TRUE(Enabled(CHookManagerDlg::kStartPlaybackId));
}

TEST_F(CHookManagerDlgTest, PasswordKeysAreNeverRecordedAndOnlyKeyboardEventsLeavesTheMouseOut)
{
    Click(CHookManagerDlg::kStartRecordingId);
    password.SetFocus();
    ASSERT_TRUE(AfxTestTypeText(&password, "secret"));
    ASSERT_TRUE(AfxTestClick(&button, 5, 5));
    edit.SetFocus();
    ASSERT_TRUE(AfxTestTypeText(&edit, "x"));
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Ctrl+Pause"));
    AfxPumpTestEvents(1);
    EXPECT_STREQ(textOf(password), "secret");
    // x down and up, Ctrl down, Break down: nothing of the password, no click.
    EXPECT_EQ(recordedMessages(), (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_KEYDOWN, WM_KEYDOWN}));

    dlg->CheckDlgButton(CHookManagerDlg::kKeyboardOnlyId, BST_UNCHECKED);
    Click(CHookManagerDlg::kStartRecordingId);
    ASSERT_TRUE(AfxTestClick(&button, 5, 5));
    edit.SetFocus();
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Ctrl+Pause"));
    AfxPumpTestEvents(1);
    const std::vector<UINT> messages = recordedMessages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), UINT(WM_LBUTTONDOWN)), 1);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), UINT(WM_LBUTTONUP)), 1);
}

TEST_F(CHookManagerDlgTest, PlaybackWhileRecordingIsRefusedAndFreesTheList)
{
    Click(CHookManagerDlg::kStartRecordingId);
    edit.SetFocus();
    ASSERT_TRUE(AfxTestTypeText(&edit, "ab"));
    ASSERT_EQ(CountMacroEvents(), 4);
    Click(CHookManagerDlg::kStartPlaybackId); // as command 8743 does
    ASSERT_TRUE(AfxPumpTestEventsUntil([] { return !IsJournalPlaying(); }, 20000));
    EXPECT_EQ(GetMacroEvents(), nullptr);
    EXPECT_TRUE(IsJournalRecording());
    EXPECT_STREQ(textOf(edit), "ab");
    ASSERT_TRUE(AfxTestKeyPress(&edit, "Ctrl+Pause"));
    AfxPumpTestEvents(1);
    EXPECT_FALSE(IsJournalRecording());
}

TEST_F(CHookManagerDlgTest, ClearPlaybackEventsConsumesEachEventPlayed)
{
    RecordTyping("abc");
    const int recorded = CountMacroEvents();
    dlg->CheckDlgButton(CHookManagerDlg::kClearPlaybackId, BST_CHECKED);
    PlayIntoEdit();
    EXPECT_STREQ(textOf(edit), "abc");
    EXPECT_EQ(GetMacroEvents(), nullptr);
    EXPECT_EQ(Text(CHookManagerDlg::kRecordedCountId), "0");
    EXPECT_EQ(Text(CHookManagerDlg::kPlayedCountId), CString(std::to_string(recorded).c_str()));
    EXPECT_FALSE(Enabled(CHookManagerDlg::kStartPlaybackId));
}

TEST_F(CHookManagerDlgTest, OpeningAFileAsksFirstWhenEventsExistAndLoadsWholeRecordsOnly)
{
    const std::string forty = TempFile("two.rev", record(256, 'A') + record(257, 'A') + "12345678");
    const std::string fifteen = TempFile("short.rev", record(256, 'A').substr(0, 15));

    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {forty.c_str()});
    Click(CHookManagerDlg::kOpenId);
    EXPECT_TRUE(boxes.empty()); // nothing to lose yet
    EXPECT_EQ(CountMacroEvents(), 2);
    EXPECT_EQ(Text(CHookManagerDlg::kRecordedCountId), "2");
    EXPECT_EQ(Text(CHookManagerDlg::kFileNameId), CString(forty.c_str()));
    EXPECT_TRUE(Enabled(CHookManagerDlg::kStartPlaybackId));
    const std::vector<AFX_COMMONDIALOG_RECORD> asked = AfxGetCommonDialogRecords();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_STREQ(asked[0].request.strDefExt, "rev");

    answer = IDNO;
    AfxQueueCommonDialogOk(AFX_DLG_OPEN, {fifteen.c_str()});
    Click(CHookManagerDlg::kOpenId);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_STREQ(boxes[0],
                 "When you open a new makro all the recorded events will be lost !\n Are you sure you want "
                 "to open a new makro ?");
    EXPECT_EQ(CountMacroEvents(), 2);

    answer = IDYES;
    Click(CHookManagerDlg::kOpenId);
    EXPECT_EQ(CountMacroEvents(), 0);
    EXPECT_EQ(Text(CHookManagerDlg::kRecordedCountId), "0");
    EXPECT_FALSE(Enabled(CHookManagerDlg::kStartPlaybackId));
}

TEST_F(CHookManagerDlgTest, SavingWritesEveryEventPrivatelyOrSaysThereAreNone)
{
    Click(CHookManagerDlg::kSaveId);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_STREQ(boxes[0], "No events to save");
    EXPECT_TRUE(AfxGetCommonDialogRecords().empty());

    RecordTyping("q");
    const std::string path = TempFile("typed.rev", "");
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {path.c_str()});
    Click(CHookManagerDlg::kSaveId);
    EXPECT_EQ(tarvik::test::ReadFile(path).size(), 16u * CountMacroEvents());
    struct stat st = {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Text(CHookManagerDlg::kFileNameId), CString(path.c_str()));

    // A file that cannot be made: the box says so and the path stays.
    ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
    AfxQueueCommonDialogOk(AFX_DLG_SAVE, {(folder + "/other.rev").c_str()});
    boxes.clear();
    Click(CHookManagerDlg::kSaveId);
    chmod(folder.c_str(), 0700);
    if (geteuid() != 0) // root writes anyway
    {
        ASSERT_FALSE(boxes.empty());
        EXPECT_STREQ(boxes.back(), "Unable to open the requested file.");
        EXPECT_EQ(Text(CHookManagerDlg::kFileNameId), CString(path.c_str()));
    }
}
