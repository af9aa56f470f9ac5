// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CHyperLink and OpenLink: a click reaching the desktop's handler, the visited colour only
// after a successful open, the beep and "Can't open link:" after a failed one, links of other
// schemes never handed on, the target and text filling each other, focus and the space bar.
#include "Windows/CHyperLink.h"

#include "ProgramResourcesTest.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/ShellApi.h"
#include "ui/ShellTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/WinControls.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class CHyperLinkTest : public ProgramResourcesTest
{
protected:
    void SetUp() override
    {
        ProgramResourcesTest::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "links", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 200,
                                    nullptr, nullptr));
        AfxClearShellRequests();
        AfxClearMessageBeeps();
        AfxClearMessageBoxRecords();
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
    }
    void TearDown() override
    {
        AfxSetShellHook({});
        AfxSetMessageBoxHook({});
        ProgramResourcesTest::TearDown();
    }
    // A static of the dialog kind, then attached to the link as a dialog does.
    void Attach(CHyperLink& link, LPCTSTR lpszText, UINT nID = 900)
    {
        const HWND hStatic = ::CreateWindowEx(
            0, "Static", lpszText, WS_CHILD | WS_VISIBLE, 10, 10, 290, 20, parent.GetSafeHwnd(),
            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), nullptr, nullptr);
        ASSERT_NE(hStatic, nullptr);
        ::SendMessage(hStatic, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                      FALSE);
        ASSERT_TRUE(link.SubclassWindow(hStatic));
    }
    CWnd parent;
};
// Pixels within 60 of c (summed over the channels): the text is drawn smoothed.
int CountNear(const AFX_RENDERED_WINDOW& image, COLORREF c)
{
    int n = 0;
    for (COLORREF p : image.pixels)
        n += std::abs(GetRValue(p) - GetRValue(c)) + std::abs(GetGValue(p) - GetGValue(c)) +
                         std::abs(GetBValue(p) - GetBValue(c)) <
                     60
                 ? 1
                 : 0;
    return n;
}
} // namespace

TEST_F(CHyperLinkTest, AClickReachesTheDesktopAndMarksTheLinkVisited)
{
    CHyperLink link;
    Attach(link, "https://tarviksql.example.org/forum");
    EXPECT_EQ(link.GetURL(), CString("https://tarviksql.example.org/forum"));
    EXPECT_EQ(link.GetTextColor(), CHyperLink::g_crLinkColor);
    std::vector<CString> opened;
    AfxSetShellHook(
        [&](const AFX_SHELL_REQUEST& request)
        {
            opened.push_back(request.strFile);
            EXPECT_EQ(request.strOperation, CString("open"));
            return TRUE;
        });
    ASSERT_TRUE(AfxTestClick(&link, 5, 5));
    AfxPumpTestEvents(5);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], CString("https://tarviksql.example.org/forum"));
    EXPECT_TRUE(link.IsVisited());
    EXPECT_TRUE(AfxGetMessageBoxRecords().empty());
    EXPECT_TRUE(AfxGetMessageBeeps().empty());
    // The link has the focus now: the active colour until the focus leaves.
    EXPECT_EQ(link.GetTextColor(), CHyperLink::g_crActiveColor);
    parent.SetFocus();
    EXPECT_EQ(link.GetTextColor(), CHyperLink::g_crVisitedColor);
    // And the text is painted in it.
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&link, image));
    EXPECT_GT(CountNear(image, CHyperLink::g_crVisitedColor), 10);
    EXPECT_EQ(CountNear(image, CHyperLink::g_crLinkColor), 0);
}

TEST_F(CHyperLinkTest, AFailedOpenBeepsShowsTheErrorAndStaysUnvisited)
{
    CHyperLink link;
    Attach(link, "mailto:nobody@example.org");
    AfxSetShellHook([](const AFX_SHELL_REQUEST&) { return FALSE; });
    ASSERT_TRUE(AfxTestClick(&link, 5, 5));
    AfxPumpTestEvents(5);
    EXPECT_FALSE(link.IsVisited());
    ASSERT_EQ(AfxGetMessageBeeps().size(), 1u);
    EXPECT_EQ(AfxGetMessageBeeps()[0], static_cast<UINT>(MB_ICONWARNING));
    const auto boxes = AfxGetMessageBoxRecords();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(
        boxes[0].strText,
        CString(
            "Can't open link:\n\nThere is no application associated\nwith the given filename extension."));
    EXPECT_EQ(boxes[0].nType & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
}

TEST_F(CHyperLinkTest, OnlyWebMailAndFileLinksAreHandedToTheDesktop)
{
    // A link from a forum post could name a command; only these schemes (and local paths) go on.
    struct Case
    {
        const char* url;
        bool handedOn;
    } cases[] = {
        {"http://example.org/", true},  {"HTTPS://example.org/a?b=c", true},
        {"mailto:a@example.org", true}, {"file:///tmp/readme.html", true},
        {"javascript:alert(1)", false}, {"sh:rm -rf ~", false},
        {"smb://server/share", false},  {"x-terminal:ls", false},
        {"ftp://example.org/", false},
    };
    AfxSetShellHook([](const AFX_SHELL_REQUEST&) { return TRUE; });
    for (const Case& c : cases)
    {
        AfxClearShellRequests();
        const auto result = reinterpret_cast<INT_PTR>(CHyperLink::OpenURL(c.url, SW_SHOW));
        EXPECT_EQ(AfxGetShellRequests().size(), c.handedOn ? 1u : 0u) << c.url;
        if (c.handedOn)
            EXPECT_GT(result, 32) << c.url;
        else
            EXPECT_EQ(result, SE_ERR_NOASSOC) << c.url;
    }
    // A label with such a target reports the failure and stays unvisited.
    CHyperLink link;
    Attach(link, "javascript:alert(1)");
    ASSERT_TRUE(AfxTestClick(&link, 5, 5));
    AfxPumpTestEvents(5);
    EXPECT_FALSE(link.IsVisited());
    EXPECT_EQ(AfxGetMessageBoxRecords().size(), 1u);
}

TEST_F(CHyperLinkTest, TargetAndTextFillEachOtherAndTheSpaceBarOpens)
{
    CHyperLink byText;
    Attach(byText, "https://example.org/text", 901);
    EXPECT_EQ(byText.GetURL(), CString("https://example.org/text"));

    CHyperLink byTarget;
    byTarget.SetURL("https://example.org/target");
    Attach(byTarget, "", 902);
    CString text;
    byTarget.GetWindowText(text);
    EXPECT_EQ(text, CString("https://example.org/target"));

    AfxSetShellHook([](const AFX_SHELL_REQUEST&) { return TRUE; });
    byTarget.SetFocus();
    EXPECT_TRUE(byTarget.IsActive());
    ASSERT_TRUE(AfxTestKeyPress(&byTarget, "Space"));
    AfxPumpTestEvents(5);
    ASSERT_EQ(AfxGetShellRequests().size(), 1u);
    EXPECT_EQ(AfxGetShellRequests()[0].strFile, CString("https://example.org/target"));
    // Without the active colour the focused visited link shows the visited colour.
    EXPECT_TRUE(byTarget.ModifyLinkStyle(0, CHyperLink::StyleNoActiveColor));
    EXPECT_EQ(byTarget.GetTextColor(), CHyperLink::g_crVisitedColor);
    EXPECT_FALSE(byTarget.ModifyLinkStyle(CHyperLink::StyleUseHover, CHyperLink::StyleUseHover));
}

TEST_F(CHyperLinkTest, ErrorTextsOfTheShellCodes)
{
    EXPECT_EQ(CHyperLink::GetErrorText(2), CString("The specified file was not found."));
    EXPECT_EQ(CHyperLink::GetErrorText(26), CString("A sharing violation occurred. "));
    EXPECT_EQ(CHyperLink::GetErrorText(99), CString("Unknown Error (99) occurred."));
}
