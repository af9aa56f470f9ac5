// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of modal boxes under a real X server without a window manager, where nothing but the
// program decides what is on top and what has the keyboard: whatever window was active before,
// a dialog's box and a message box are on top at their centre and hold the keyboard before their
// loop runs, so that Escape, typed as a user types it, ends them.
#include "DialogTestSupport.h"

#include "support/XDisplay.h"

#include "core/AfxRes.h"
#include "ui/CDialog.h"
#include "ui/CResourceScript.h"
#include "ui/MessageBox.h"
#include "ui/WinMenu.h"
#include "ui/WindowFunctions.h"

#include <functional>
#include <string>

namespace
{
const char* const kTemplate = R"(
600 DIALOGEX 0, 0, 160, 60
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER
CAPTION "Hint"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT "A hint", IDC_STATIC, 7, 7, 100, 8
    DEFPUSHBUTTON "OK", IDOK, 100, 40, 50, 14
END
)";
constexpr UINT_PTR kGiveUpTimer = 77;
constexpr int kGivenUp = 99;

class ModalBoxXTest : public dialogtest::DialogTest
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(tarvik::test::UseOwnXServer(error)) << error;
        DialogTest::SetUp();
        ASSERT_GT(script.Parse(kTemplate, "modal-box-test"), 0);
        ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "Workbench", WS_POPUP | WS_CAPTION, 50, 50, 700,
                                   500, nullptr, nullptr));
        Show(owner);
        ASSERT_TRUE(tarvik::test::MovePointer(400, 300));
        ASSERT_TRUE(tarvik::test::ClickPointer());
        ASSERT_TRUE(
            AfxPumpTestEventsUntil([] { return tarvik::test::XFocusWindowTitle() == "Workbench"; }, 30000));
    }
    // Shown, and on the screen as far as the server is concerned.
    static void Show(CRecorderWnd& wnd)
    {
        wnd.Watch({WM_PAINT});
        wnd.ShowWindow(SW_SHOWNORMAL);
        ASSERT_TRUE(AfxPumpTestEventsUntil([&] { return wnd.Count(WM_PAINT) > 0; }, 30000));
    }
    // What the user sees when the box's loop has started: the title on top at the box's centre
    // and the title of the window holding the keyboard.
    struct Seen
    {
        std::string atCentre;
        std::string keyboard;
    };
    static Seen Look(const std::string& title)
    {
        Seen seen;
        AfxPumpTestEventsUntil(
            [&]
            {
                seen.keyboard = tarvik::test::XFocusWindowTitle();
                return seen.keyboard == title;
            },
            30000);
        int x = 0;
        int y = 0;
        if (tarvik::test::XWindowCentre(title, x, y))
            seen.atCentre = tarvik::test::XWindowTitleAt(x, y);
        return seen;
    }

    CResourceScript script;
    CRecorderWnd owner;
};

class CHintDialog : public CDialog
{
public:
    CHintDialog(const CResourceScript& script, CWnd* pParent)
    {
        InitModalIndirect(*script.FindDialog(MAKEINTRESOURCE(600)), pParent);
    }

protected:
    // A box that Escape never reached ends after a while, so that the test fails instead of
    // waiting for good.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetTimer(kGiveUpTimer, 60000, nullptr);
        return TRUE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER && wParam == kGiveUpTimer)
        {
            EndDialog(kGivenUp);
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }
};
} // namespace

// The hint box of the forum command never showed after a long session and held the workbench for
// good: its loop ran with the box out of sight and the keyboard elsewhere.
TEST_F(ModalBoxXTest, ADialogsBoxIsOnTopWithTheKeyboardWhateverWasActive)
{
    CRecorderWnd other;
    CRecorderWnd hiddenOwner;
    struct Case
    {
        const char* id;
        std::function<void()> arrange;
        CWnd* pParent;
    };
    const Case cases[] = {
        {"the keyboard on the owner", [] {}, &owner},
        {"another window over the owner has the keyboard",
         [&]
         {
             ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), "Other", WS_POPUP | WS_CAPTION, 60, 60,
                                        680, 480, nullptr, nullptr));
             Show(other);
             ASSERT_TRUE(tarvik::test::ClickPointer());
             ASSERT_TRUE(
                 AfxPumpTestEventsUntil([] { return tarvik::test::XFocusWindowTitle() == "Other"; }, 30000));
         },
         &owner},
        {"the owner minimised", [&] { owner.ShowWindow(SW_MINIMIZE); }, &owner},
        {"the owner hidden",
         [&]
         {
             ASSERT_TRUE(hiddenOwner.CreateEx(0, AfxRegisterWndClass(0), "Hidden", WS_POPUP | WS_CAPTION, 500,
                                              500, 100, 100, nullptr, nullptr));
         },
         &hiddenOwner},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        ASSERT_NO_FATAL_FAILURE(c.arrange());
        Seen seen;
        bool bOwnerIconic = false;
        AfxSetModalLoopHook(
            [&](CWnd* pBox)
            {
                seen = Look("Hint");
                bOwnerIconic = ::IsIconic(owner.GetSafeHwnd()) != FALSE;
                tarvik::test::PressXKey("Escape");
            });
        CHintDialog box(script, c.pParent);
        EXPECT_EQ(box.DoModal(), IDCANCEL) << "Escape did not reach the box";
        AfxSetModalLoopHook({});
        EXPECT_EQ(seen.atCentre, "Hint");
        EXPECT_EQ(seen.keyboard, "Hint");
        EXPECT_FALSE(bOwnerIconic) << "the box stood over a minimised owner";
        if (other.GetSafeHwnd())
            other.DestroyWindow();
        if (hiddenOwner.GetSafeHwnd())
            hiddenOwner.DestroyWindow();
        owner.ShowWindow(SW_SHOWNORMAL);
    }
}

TEST_F(ModalBoxXTest, AMessageBoxIsOnTopWithTheKeyboardOverAnotherActiveWindow)
{
    CRecorderWnd other;
    ASSERT_TRUE(other.CreateEx(0, AfxRegisterWndClass(0), "Other", WS_POPUP | WS_CAPTION, 60, 60, 680, 480,
                               nullptr, nullptr));
    Show(other);
    ASSERT_TRUE(tarvik::test::ClickPointer());
    ASSERT_TRUE(AfxPumpTestEventsUntil([] { return tarvik::test::XFocusWindowTitle() == "Other"; }, 30000));
    // The box is looked at from a timer of the owner while it runs.
    Seen seen;
    bool bLooked = false;
    class CLookWnd : public CWnd
    {
    public:
        std::function<void()> look;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_TIMER && look)
            {
                KillTimer(wParam);
                look();
                return 0;
            }
            return CWnd::WindowProc(message, wParam, lParam);
        }
    } looker;
    ASSERT_TRUE(looker.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
    looker.look = [&]
    {
        seen = Look("Question");
        bLooked = true;
        tarvik::test::PressXKey("Escape");
    };
    looker.SetTimer(1, 200, nullptr);
    EXPECT_EQ(::MessageBox(owner.GetSafeHwnd(), "Go on?", "Question", MB_YESNOCANCEL), IDCANCEL);
    ASSERT_TRUE(bLooked);
    EXPECT_EQ(seen.atCentre, "Question");
    EXPECT_EQ(seen.keyboard, "Question");
}

TEST_F(ModalBoxXTest, ABoxThatOpensWhileAMenuIsOpenIsOnTopWithTheKeyboard)
{
    // A box a timer opens while the user has a context menu open: the menu goes, the box comes.
    class CTimerWnd : public CWnd
    {
    public:
        std::function<void()> onTimer;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_TIMER && onTimer)
            {
                KillTimer(wParam);
                onTimer();
                return 0;
            }
            return CWnd::WindowProc(message, wParam, lParam);
        }
    } timer;
    ASSERT_TRUE(timer.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
    Seen seen;
    int nResult = 0;
    timer.onTimer = [&]
    {
        AfxSetModalLoopHook(
            [&](CWnd*)
            {
                seen = Look("Hint");
                tarvik::test::PressXKey("Escape");
            });
        CHintDialog box(script, &owner);
        nResult = static_cast<int>(box.DoModal());
        AfxSetModalLoopHook({});
    };
    timer.SetTimer(1, 300, nullptr);
    HMENU hMenu = ::CreatePopupMenu();
    ::AppendMenu(hMenu, MF_STRING, 1001, "&Copy");
    ::AppendMenu(hMenu, MF_STRING, 1002, "&Paste");
    // The menu's own loop runs until the menu goes.
    ::TrackPopupMenu(hMenu, TPM_RETURNCMD, 300, 200, 0, owner.GetSafeHwnd(), nullptr);
    ::DestroyMenu(hMenu);
    EXPECT_EQ(nResult, IDCANCEL) << "Escape did not reach the box";
    EXPECT_EQ(seen.atCentre, "Hint");
    EXPECT_EQ(seen.keyboard, "Hint");
}
