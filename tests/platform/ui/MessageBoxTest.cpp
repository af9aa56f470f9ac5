// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of message boxes: answers from the hook and the record of every box, titles and the icons
// AfxMessageBox adds, the default answer when nobody can see a box, the Qt dialog built for each
// button set, a shown box driven with the keyboard the way Windows handles its keys, boxes of a
// window, and a box asked for by a worker thread.
#include "ui/MessageBox.h"
#include "ui/MessageBoxTestHooks.h"

#include "core/StringTable.h"
#include "core/WinError.h"

#include "WindowTestSupport.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The hooks, the title and the records are set through free functions and outlive a single test,
// so the fixture empties the records before each test and puts everything back after it. A test
// that counts records can therefore start from zero.
class MessageBoxTest : public testing::Test
{
protected:
    void SetUp() override { AfxClearMessageBoxRecords(); }
    // Runs after a failed ASSERT too. Some key hooks capture locals of the test body by reference,
    // and these are gone by now, so the hooks must be dropped before another box could call them.
    void TearDown() override
    {
        AfxSetMessageBoxHook(nullptr);
        AfxSetMessageBoxKeyHook(nullptr);
        AfxClearMessageBoxRecords();
        AfxSetMessageBoxTitle("");
    }
};

TEST_F(MessageBoxTest, HookAnswersAndEveryBoxIsRecorded)
{
    AfxSetMessageBoxTitle("TarvikSQL");
    // An answer of 0 means that the hook leaves the box alone, and the box then takes its default
    // button. MB_TYPEMASK cuts off the icon and default-button bits, so a yes-no box with the
    // question icon, 0x24, still compares equal to MB_YESNO, 4.
    AfxSetMessageBoxHook([](LPCTSTR lpszText, LPCTSTR, UINT nType)
                         { return (nType & MB_TYPEMASK) == MB_YESNO ? IDNO : 0; });
    EXPECT_EQ(AfxMessageBox("Drop table EMP?", MB_YESNO), IDNO);
    EXPECT_EQ(::MessageBox(nullptr, "Disk full", nullptr, MB_OK | MB_ICONSTOP),
              IDOK); // not answered: default
    EXPECT_EQ(::MessageBox(nullptr, "Saved", "Export", MB_OK), IDOK);

    std::vector<AFX_MESSAGEBOX_RECORD> records = AfxGetMessageBoxRecords();
    // An ASSERT, because the lines below index the vector and must not run on a shorter one.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].strText, "Drop table EMP?");
    EXPECT_EQ(records[0].strTitle, "TarvikSQL");
    // The record holds the type after AfxMessageBox has added its icon: MB_YESNO, 0x04, went in
    // and 0x24 is recorded.
    EXPECT_EQ(records[0].nType, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(records[0].nAnswer, IDNO);
    EXPECT_FALSE(records[0].bShown);
    EXPECT_EQ(records[1].strTitle, "Error"); // ::MessageBox without a caption, as Windows titles it
    EXPECT_EQ(records[1].nType, static_cast<UINT>(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(records[2].strTitle, "Export");
    EXPECT_EQ(records[2].nType, static_cast<UINT>(MB_OK)); // ::MessageBox adds no icon
    AfxClearMessageBoxRecords();
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(MessageBoxTest, BeepsAreRecordedWithTheirType)
{
    // Beeps have a list and a clear call of their own, which the fixture does not use, so this
    // test empties the list before and after.
    AfxClearMessageBeeps();
    EXPECT_TRUE(MessageBeep(MB_ICONWARNING));
    EXPECT_TRUE(MessageBeep(0xFFFFFFFF));
    const std::vector<UINT> expected = {MB_ICONWARNING, 0xFFFFFFFF};
    EXPECT_EQ(AfxGetMessageBeeps(), expected);
    AfxClearMessageBeeps();
    EXPECT_TRUE(AfxGetMessageBeeps().empty());
}

TEST_F(MessageBoxTest, AfxMessageBoxAddsTheIconMfcProgramsExpect)
{
    // nType is what the caller passes, nShown what the record must hold. An icon is added only
    // when the caller gave none: exclamation for the OK sets, question for the yes-no sets,
    // nothing for the retry sets. Default-button bits pass through unchanged.
    struct Case
    {
        UINT nType;
        UINT nShown;
    } cases[] = {
        {MB_OK, MB_OK | MB_ICONEXCLAMATION},
        {MB_OKCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION},
        {MB_YESNO, MB_YESNO | MB_ICONQUESTION},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_ICONQUESTION},
        {MB_RETRYCANCEL, MB_RETRYCANCEL},
        {MB_ABORTRETRYIGNORE, MB_ABORTRETRYIGNORE},
        {MB_YESNO | MB_ICONSTOP, MB_YESNO | MB_ICONSTOP},
        {MB_OK | MB_ICONINFORMATION, MB_OK | MB_ICONINFORMATION},
    };
    for (const Case& c : cases)
    {
        // Records pile up from box to box. Without this the second case would find two of them,
        // and index 0 would still be the first case's.
        AfxClearMessageBoxRecords();
        AfxMessageBox("x", c.nType);
        ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u);
        EXPECT_EQ(AfxGetMessageBoxRecords()[0].nType, c.nShown) << std::hex << c.nType;
    }
}

// With no hook set, each box answers at once with the button its MB_DEFBUTTON bits name, counted
// from the left. A number past the last button falls back to the first: MB_DEFBUTTON4 on the three
// buttons of abort-retry-ignore gives IDABORT.
TEST_F(MessageBoxTest, UnansweredBoxOnTheOffscreenPlatformTakesItsDefaultButton)
{
    struct Case
    {
        UINT nType;
        int nAnswer;
    } cases[] = {
        {MB_OKCANCEL, IDOK},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON3, IDYES}, // past the last button: the first
        {MB_CANCELTRYCONTINUE | MB_DEFBUTTON2, IDTRYAGAIN},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON4, IDABORT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(::MessageBox(nullptr, "x", "t", c.nType), c.nAnswer) << std::hex << c.nType;

    // Cleared first, so that the error read below can only come from this call. The button sets
    // end at MB_CANCELTRYCONTINUE, 6, so 7 names none and the box returns 0, which is no button's
    // ID.
    SetLastError(0);
    EXPECT_EQ(::MessageBox(nullptr, "x", "t", 7), 0); // no such button set
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(MessageBoxTest, PromptComesFromTheStringTable)
{
    // The loader knows the single ID 4711 and returns FALSE for others. The fixture does not
    // restore string loaders, so the previous one is kept and put back by hand below.
    AFX_STRING_LOADER previous = AfxSetStringLoader(
        [](UINT nID, CString& rString) -> BOOL
        {
            if (nID != 4711)
                return FALSE;
            rString = "Connection lost.";
            return TRUE;
        });
    AfxMessageBox(4711, MB_OK);
    // The macro catches the failure that the unknown ID reports and passes only if its text
    // contains the given words. The box still runs, with an empty prompt, which is why two records
    // are expected.
    EXPECT_NONFATAL_FAILURE(AfxMessageBox(4712, MB_OK), "no string resource");
    AfxSetStringLoader(previous);
    std::vector<AFX_MESSAGEBOX_RECORD> records = AfxGetMessageBoxRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].strText, "Connection lost.");
    EXPECT_EQ(records[1].strText, "");
}

TEST_F(MessageBoxTest, HookAnswerTheBoxCannotGiveIsATestMistake)
{
    // IDYES is not among the buttons of an OK-Cancel box. Unlike 0, which means no answer, such a
    // value is reported as a test failure.
    AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDYES; });
    EXPECT_NONFATAL_FAILURE(AfxMessageBox("x", MB_OKCANCEL), "nAnswer");
}

// ---- The dialog ---------------------------------------------------------------------------------------
TEST(MessageBoxDialogTest, EachButtonSetBuildsTheWindowsButtons)
{
    struct Case
    {
        const char* id;
        UINT nType;
        std::vector<int> buttons;
        std::vector<std::string> texts;
        // Names of the Qt standard buttons, in the order of the IDs. An empty name stands for a
        // button without a standard one, as with Try Again and Continue.
        std::vector<std::string> qtButtons;
        int nDefault;
        // The answer Escape gives: Cancel where there is one, OK where it is the only button, and
        // 0 where Escape does nothing.
        int nEscape;
    } cases[] = {
        {"ok", MB_OK, {IDOK}, {"OK"}, {"Ok"}, IDOK, IDOK},
        {"ok cancel", MB_OKCANCEL, {IDOK, IDCANCEL}, {"OK", "Cancel"}, {"Ok", "Cancel"}, IDOK, IDCANCEL},
        {"abort retry ignore",
         MB_ABORTRETRYIGNORE | MB_DEFBUTTON2,
         {IDABORT, IDRETRY, IDIGNORE},
         {"&Abort", "&Retry", "&Ignore"},
         {"Abort", "Retry", "Ignore"},
         IDRETRY,
         0},
        {"yes no cancel",
         MB_YESNOCANCEL | MB_DEFBUTTON3,
         {IDYES, IDNO, IDCANCEL},
         {"&Yes", "&No", "Cancel"},
         {"Yes", "No", "Cancel"},
         IDCANCEL,
         IDCANCEL},
        {"yes no", MB_YESNO | MB_DEFBUTTON2, {IDYES, IDNO}, {"&Yes", "&No"}, {"Yes", "No"}, IDNO, 0},
        {"retry cancel",
         MB_RETRYCANCEL,
         {IDRETRY, IDCANCEL},
         {"&Retry", "Cancel"},
         {"Retry", "Cancel"},
         IDRETRY,
         IDCANCEL},
        {"cancel try continue",
         MB_CANCELTRYCONTINUE | MB_DEFBUTTON3,
         {IDCANCEL, IDTRYAGAIN, IDCONTINUE},
         {"Cancel", "&Try Again", "&Continue"},
         {"Cancel", "", ""},
         IDCONTINUE,
         IDCANCEL},
    };
    for (const Case& c : cases)
    {
        // The tags in the text must come back untouched, since a message is plain text and not
        // markup.
        AFX_MESSAGEBOX_LAYOUT layout = AfxDescribeMessageBox("Text <b>as is</b>", "Title", c.nType);
        EXPECT_EQ(layout.buttons, c.buttons) << c.id;
        std::vector<std::string> texts;
        std::vector<std::string> qtButtons;
        for (const CString& text : layout.buttonTexts)
            texts.push_back(text.str());
        for (const CString& name : layout.qtButtons)
            qtButtons.push_back(name.str());
        EXPECT_EQ(texts, c.texts) << c.id;
        EXPECT_EQ(qtButtons, c.qtButtons) << c.id;
        EXPECT_EQ(layout.nDefault, c.nDefault) << c.id;
        EXPECT_EQ(layout.nEscape, c.nEscape) << c.id;
        // The close button goes with Escape: a set that Escape cannot answer, such as yes-no, has
        // no close button either.
        EXPECT_EQ(layout.bCloseButton, c.nEscape != 0) << c.id;
        EXPECT_EQ(layout.strText, "Text <b>as is</b>") << c.id;
        EXPECT_EQ(layout.strTitle, "Title") << c.id;
    }
    EXPECT_TRUE(AfxDescribeMessageBox("x", "t", 9).buttons.empty());
}

TEST(MessageBoxDialogTest, IconsMapToQtIcons)
{
    // Several icon names share one value in Windows, such as MB_ICONERROR, MB_ICONSTOP and
    // MB_ICONHAND, so each group must give the same Qt icon.
    struct Case
    {
        UINT nIcon;
        const char* name;
    } cases[] = {
        {0, "NoIcon"},
        {MB_ICONERROR, "Critical"},
        {MB_ICONSTOP, "Critical"},
        {MB_ICONHAND, "Critical"},
        {MB_ICONWARNING, "Warning"},
        {MB_ICONEXCLAMATION, "Warning"},
        {MB_ICONINFORMATION, "Information"},
        {MB_ICONASTERISK, "Information"},
        {MB_ICONQUESTION, "Question"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxDescribeMessageBox("x", "t", MB_OK | c.nIcon).strIcon, c.name) << c.name;
}

TEST_F(MessageBoxTest, ShownBoxAnswersKeysAsWindowsDoes)
{
    struct Case
    {
        const char* id;
        UINT nType;
        std::vector<UINT> keys; // pressed one after the other while the box is up
        int nAnswer;
        // How often the box asks the key hook before it closes. A key that does nothing costs one
        // more call: Escape and then 'N' on yes-no make 2. An empty key list still makes 1, the
        // call that returns 0.
        int nKeysAsked;
    } cases[] = {
        {"Return presses the default", MB_OKCANCEL, {VK_RETURN}, IDOK, 1},
        {"Return presses the second default", MB_OKCANCEL | MB_DEFBUTTON2, {VK_RETURN}, IDCANCEL, 1},
        {"Escape cancels", MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL, 1},
        {"Escape on a lone OK", MB_OK, {VK_ESCAPE}, IDOK, 1},
        {"Escape cancels yes-no-cancel", MB_YESNOCANCEL, {VK_ESCAPE}, IDCANCEL, 1},
        {"Escape does nothing on yes-no", MB_YESNO, {VK_ESCAPE, 'N'}, IDNO, 2},
        {"Escape does nothing on abort-retry-ignore", MB_ABORTRETRYIGNORE, {VK_ESCAPE, 'I'}, IDIGNORE, 2},
        {"underlined letter", MB_ABORTRETRYIGNORE, {'R'}, IDRETRY, 1},
        {"underlined letter of a button of our own", MB_CANCELTRYCONTINUE, {'T'}, IDTRYAGAIN, 1},
        {"letter of no button", MB_YESNO, {'Q', 'Y'}, IDYES, 2},
        {"no key: the default button", MB_YESNO | MB_DEFBUTTON2, {}, IDNO, 1},
    };
    for (const Case& c : cases)
    {
        AfxClearMessageBoxRecords();
        int nAsked = 0;
        // Setting a key hook makes the box really show, which bShown confirms below. The lambda
        // refers to this turn's c and nAsked, so each turn sets a new one.
        AfxSetMessageBoxKeyHook(
            [&](const AFX_MESSAGEBOX_LAYOUT& layout, int nAttempt) -> UINT
            {
                EXPECT_EQ(layout.strText, "Really?");
                ++nAsked;
                // nAttempt counts from 0. Once the list is used up the hook returns 0, meaning no
                // key, and the box closes with its default button.
                return nAttempt < static_cast<int>(c.keys.size()) ? c.keys[nAttempt] : 0;
            });
        EXPECT_EQ(::MessageBox(nullptr, "Really?", "Question", c.nType), c.nAnswer) << c.id;
        EXPECT_EQ(nAsked, c.nKeysAsked) << c.id;
        ASSERT_EQ(AfxGetMessageBoxRecords().size(), 1u) << c.id;
        EXPECT_TRUE(AfxGetMessageBoxRecords()[0].bShown) << c.id;
    }
}

TEST_F(MessageBoxTest, KeyHookThatNeverClosesTheBoxCannotHangIt)
{
    int nAsked = 0;
    AfxSetMessageBoxKeyHook(
        [&](const AFX_MESSAGEBOX_LAYOUT&, int) -> UINT
        {
            ++nAsked;
            return VK_ESCAPE; // does nothing on a yes-no box
        });
    EXPECT_EQ(::MessageBox(nullptr, "x", "t", MB_YESNO), IDYES);
    // The box stops asking after 16 keys without effect and answers with its default button, here
    // IDYES.
    EXPECT_EQ(nAsked, 16);
}

// ---- Boxes of windows and threads -----------------------------------------------------------------------
class MessageBoxWindowTest : public UiTest
{
protected:
    // The box state is reset before the base class takes down its window support.
    void TearDown() override
    {
        AfxSetMessageBoxHook(nullptr);
        AfxSetMessageBoxTitle("");
        AfxClearMessageBoxRecords();
        UiTest::TearDown();
    }
};

TEST_F(MessageBoxWindowTest, WindowBoxIsTitledLikeTheProgramsBoxes)
{
    AfxSetMessageBoxTitle("TarvikSQL");
    AfxClearMessageBoxRecords();
    CRecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(100, 100));
    // No hook is set, so the first button answers. Without a caption, a window's box takes the
    // program title, whereas ::MessageBox called directly is titled "Error".
    EXPECT_EQ(wnd.MessageBox("Commit?", nullptr, MB_YESNO), IDYES);
    EXPECT_EQ(wnd.MessageBox("Done", "Export"), IDOK);
    std::vector<AFX_MESSAGEBOX_RECORD> records = AfxGetMessageBoxRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].strTitle, "TarvikSQL");
    EXPECT_EQ(records[0].nType, static_cast<UINT>(MB_YESNO)); // no icon added: ::MessageBox underneath
    EXPECT_EQ(records[1].strTitle, "Export");
}

TEST_F(MessageBoxWindowTest, WorkerThreadBoxRunsOnTheUserInterfaceThread)
{
    DWORD nHookThread = 0;
    AfxSetMessageBoxHook(
        [&](LPCTSTR, LPCTSTR, UINT)
        {
            nHookThread = GetCurrentThreadId();
            return IDRETRY;
        });
    // -1 is no button ID and marks that the answer is still to come. It is atomic because the
    // worker writes it while this thread polls it.
    std::atomic<int> nAnswer{-1};
    // The worker waits inside AfxMessageBox until the user-interface thread has run the box.
    // Joining before the pump below has seen the answer would leave both threads waiting for each
    // other.
    std::thread worker([&] { nAnswer = AfxMessageBox("Connection lost.", MB_RETRYCANCEL); });
    // The user-interface thread keeps serving while it waits, as it would in a platform wait.
    EXPECT_TRUE(AfxPumpTestEventsUntil([&] { return nAnswer != -1; }, INFINITE));
    worker.join();
    EXPECT_EQ(nAnswer, IDRETRY);
    // The hook noted the thread it ran on, which must be this one and not the worker.
    EXPECT_EQ(nHookThread, GetCurrentThreadId());
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1u);
}
} // namespace
