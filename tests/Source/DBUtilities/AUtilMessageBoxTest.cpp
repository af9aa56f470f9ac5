// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of AUtil's message boxes: titles and icons from the string table, the arrow cursor
// before every box, question answers, the extended question box, and hints the user suppressed.
#include "DBUtilities/AUtil.h"

#include "Registry/ARegistryKey.h"

#include "platform/ui/WindowTestSupport.h"

#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"
#include "ui/XMessageBox.h"
#include "ui/XMessageBoxTestHooks.h"

#include <vector>

namespace
{
// Boxes are recorded or answered by hooks that are global to the process. Each test therefore
// starts with empty records and takes its hooks off at the end.
class AUtilMessageBoxTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR);
        AfxClearMessageBoxRecords();
        AfxClearXMessageBoxRecords();
    }
    void TearDown() override
    {
        AfxSetMessageBoxHook({});
        AfxSetXMessageBoxHook({});
        // A test may have put a local window here, which is already destroyed when TearDown runs.
        app.m_pMainWnd = nullptr;
        UiTest::TearDown();
    }
    static CString hintValue(int id)
    {
        ARegistryKey key;
        CString value = "<none>";
        CString name;
        name.Format("Dialog_%i", id);
        if (key.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik\\Dialogs", KEY_READ))
            key.ReadString(name, value);
        return value;
    }

    CWinApp app{"TarvikTest"};
};
} // namespace

TEST_F(AUtilMessageBoxTest, BoxesCarryTheirTitleAndIcon)
{
    AUtil util;
    util.ShowError("Connection lost");
    util.ShowInformation("Export finished");
    // Id 0 names no hint that could be suppressed, so even with the flag set an ordinary
    // information box appears.
    util.ShowInformation("Plain box for hint id 0", 0, TRUE);
    util.ShowErrorById(5004);  // any string of the table
    util.ShowErrorById(64999); // no such string: an empty box all the same
    const std::vector<AFX_MESSAGEBOX_RECORD> boxes = AfxGetMessageBoxRecords();
    // Has to stop the test on another count, because the loop below indexes the expected rows by
    // the number of boxes.
    ASSERT_EQ(boxes.size(), 5u);
    const struct
    {
        const char* text;
        const char* title;
        UINT type;
    } expected[] = {
        {"Connection lost", "TarvikSQL Error", MB_ICONERROR},
        {"Export finished", "TarvikSQL Information", MB_ICONINFORMATION},
        {"Plain box for hint id 0", "TarvikSQL Information", MB_ICONINFORMATION},
        {"TarvikSQL Question", "TarvikSQL Error", MB_ICONERROR},
        {"", "TarvikSQL Error", MB_ICONERROR},
    };
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        EXPECT_EQ(boxes[i].strText, expected[i].text) << i;
        EXPECT_EQ(boxes[i].strTitle, expected[i].title) << i;
        EXPECT_EQ(boxes[i].nType, expected[i].type) << i;
    }
}

// The cursor is read inside the hook, while the box is up. The wait cursor is set first, so the
// arrow can only come from ShowError.
TEST_F(AUtilMessageBoxTest, EveryBoxShowsTheArrow)
{
    CRecorderWnd frame;
    ASSERT_TRUE(frame.CreateTop(200, 100));
    app.m_pMainWnd = &frame;
    HCURSOR during = nullptr;
    AfxSetMessageBoxHook(
        [&](LPCTSTR, LPCTSTR, UINT)
        {
            during = ::GetCursor();
            return 0;
        });
    AUtil util;
    util.SetCursor(IDC_WAIT);
    util.ShowError("Failed in the middle of the work");
    EXPECT_EQ(during, AfxLoadStandardCursor(IDC_ARROW));
}

// The buttons follow withCancel, and the answer comes back unchanged. The third argument is FALSE
// here, so the style passed as the fourth must not reach the box.
TEST_F(AUtilMessageBoxTest, QuestionsReturnTheButtonPressed)
{
    const struct
    {
        BOOL withCancel;
        int answer;
    } cases[] = {{FALSE, IDYES}, {FALSE, IDNO}, {TRUE, IDYES}, {TRUE, IDNO}, {TRUE, IDCANCEL}};
    AUtil util;
    for (const auto& c : cases)
    {
        UINT type = 0;
        // The hook refers to variables of this loop pass; the next pass, and the hook set after
        // the loop, replace it before it could be called again.
        AfxSetMessageBoxHook(
            [&](LPCTSTR, LPCTSTR title, UINT nType)
            {
                EXPECT_STREQ(title, "TarvikSQL Question");
                type = nType;
                return c.answer;
            });
        EXPECT_EQ(util.AskQuestion("Drop the table?", c.withCancel, FALSE, MB_YESTOALL), c.answer);
        EXPECT_EQ(type, MB_ICONQUESTION | (c.withCancel ? MB_YESNOCANCEL : MB_YESNO)); // extra style ignored
    }
    // Answers IDNO only to the text expected for string 5001, so the result also shows that the id
    // was looked up.
    AfxSetMessageBoxHook([](LPCTSTR text, LPCTSTR, UINT)
                         { return CString(text) == "TarvikSQL Error" ? IDNO : 0; });
    EXPECT_EQ(util.AskQuestionById(5001), IDNO);
}

// With the third argument TRUE the question goes to the extended box, where the extra style is
// added to icon and buttons. The plain box must stay unused, which the empty record list shows.
TEST_F(AUtilMessageBoxTest, ExtendedQuestionUsesTheKitWithItsExtraStyle)
{
    AfxSetXMessageBoxHook(
        [](const XMESSAGEBOX_RECORD& box)
        {
            EXPECT_EQ(box.strTitle, "TarvikSQL Question");
            EXPECT_EQ(box.nStyle, MB_ICONQUESTION | MB_YESNOCANCEL | MB_YESTOALL);
            return IDYESTOALL;
        });
    EXPECT_EQ(AUtil().AskQuestion("Overwrite all files?", TRUE, TRUE, MB_YESTOALL), IDYESTOALL);
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
}

TEST_F(AUtilMessageBoxTest, SuppressedHintShowsNothing)
{
    AUtil util;
    std::vector<CString> shown;
    BOOL tick = FALSE;
    // Plays the user of the hint dialog: notes the text, clicks the check box when tick is set,
    // and closes with OK. It refers to shown and tick, so changing tick changes what the next
    // dialog does.
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            CString text, box;
            pWnd->GetDlgItemText(1513, text);
            pWnd->GetDlgItemText(1394, box);
            EXPECT_EQ(box, "Never show this message again ...");
            shown.push_back(text);
            if (tick)
                pWnd->SendDlgItemMessage(1394, BM_CLICK);
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    util.ShowInformation("Tip: F5 runs the statement.", 7, TRUE); // not ticked
    // OK without the tick stores nothing, so the hint will come again.
    EXPECT_EQ(hintValue(7), "<none>");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Tip: F5 runs the statement.");

    tick = TRUE;
    util.ShowInformation("Tip: F5 runs the statement.", 7, TRUE);
    EXPECT_EQ(hintValue(7), "hidden");

    // Emptied first, so any entry afterwards means that the dialog opened despite the stored
    // "hidden".
    shown.clear();
    util.ShowInformation("Tip: F5 runs the statement.", 7, TRUE);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    AfxSetModalLoopHook({});

    // The stored "hidden" for id 7 counts only when the caller passes the flag.
    util.ShowInformation("Tip: F5 runs the statement.", 7, FALSE); // without the flag: a plain box
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1u);
}
