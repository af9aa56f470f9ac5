// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the colour button and its popup: 40 cells in 8 columns under the button, the cell
// marked for the colour it opens on, the arrow keys' walk over cells and boxes, Enter, Escape,
// clicks inside and outside, the messages the parent receives and their order, "More Colors..."
// through the colour dialog, track selection, the screen edges and the button's own picture.
#include "XGraph/CColorButton.h"
#include "XGraph/CColourPopup.h"

#include "XGraphTestSupport.h"

#include "ui/CColorDialog.h"
#include "ui/CDataExchange.h"
#include "ui/CommonDialogTestHooks.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"
#include "ui/WindowFunctions.h"

#include <gtest/gtest.h>

namespace
{
// Messages() checks that each colour message carries this id, and the data exchange test finds the
// button by it.
constexpr UINT kButtonId = 901;

// A top-level window that records the colour messages it gets, and the commands that reach its
// own command handling (a control's notification that the control took for itself does not).
class CColourParent : public CRecorderWnd
{
public:
    // Ids in order of arrival. The list stays empty when the button handles its own click
    // notification.
    std::vector<UINT> commands;

protected:
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // CN_UPDATE_COMMAND_UI only asks for the state of a command and would fill the list with
        // entries that are no commands. The call is passed on in either case, so recording does
        // not change the routing.
        if (nCode != CN_UPDATE_COMMAND_UI)
            commands.push_back(nID);
        return CRecorderWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

// A button of 70 x 22 pixels in a top-level window that records the colour messages it gets.
class CColorButtonTest : public XGraphTest
{
protected:
    // The parent has to exist before the button can be created in it. Watching starts last, after
    // both windows are there.
    void SetUp() override
    {
        XGraphTest::SetUp();
        ASSERT_TRUE(m_parent.CreateTop(300, 200));
        m_parent.ShowWindow(SW_SHOW);
        ASSERT_TRUE(m_button.Create("", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 20, 90, 42),
                                    &m_parent, kButtonId));
        // WM_COMMAND is watched as well: Count() reads it for the click notification, while
        // Messages() leaves it out.
        m_parent.Watch({MSG_COLOUR_CHANGED, MSG_COLOUR_DROPDOWN, MSG_COLOUR_CLOSEUP, MSG_COLOUR_CHOSEN,
                        MSG_COLOUR_CANCELLED, WM_COMMAND});
    }
    // Unused answers and old records are dropped, so that they do not reach the next test. A test
    // that stopped half way can leave the popup open, so it goes first, then the button, then the
    // parent.
    void TearDown() override
    {
        AfxClearCommonDialogAnswers();
        AfxClearCommonDialogRecords();
        if (CColourPopup* pPopup = Popup())
            pPopup->DestroyWindow();
        m_button.DestroyWindow();
        m_parent.DestroyWindow();
        XGraphTest::TearDown();
    }

    // The open popup: it holds the mouse capture.
    static CColourPopup* Popup()
    {
        // Null means that no popup is open: either nothing has the capture or the window that has
        // it is of another class. The tests use this to see that a popup has closed.
        return dynamic_cast<CColourPopup*>(CWnd::FromHandlePermanent(::GetCapture()));
    }
    // Sets the colour first, since the popup marks the cell of the colour it opens on and returns
    // to that colour on a cancel. The messages received are not cleared here, so a test that wants
    // only later ones clears them itself.
    CColourPopup* Open(COLORREF crColour)
    {
        m_button.SetColour(crColour);
        AfxTestClick(&m_button, 10, 10);
        CColourPopup* pPopup = Popup();
        EXPECT_NE(pPopup, nullptr);
        EXPECT_TRUE(m_button.IsPopupActive());
        return pPopup;
    }
    void Key(const char* key)
    {
        // Looked up again for every key, because Return, Space and Escape close the popup and a
        // kept pointer would then be stale.
        CColourPopup* pPopup = Popup();
        ASSERT_NE(pPopup, nullptr) << key;
        ASSERT_TRUE(AfxTestKeyPress(pPopup, key)) << key;
    }
    // The colour messages the parent got: (message, colour); each carries the button's id.
    std::vector<std::pair<UINT, COLORREF>> Messages()
    {
        std::vector<std::pair<UINT, COLORREF>> messages;
        for (const Received& r : m_parent.received)
        {
            // A control's WM_COMMAND carries its window handle in lParam, so the check of the id
            // below does not fit it.
            if (r.message == WM_COMMAND)
                continue;
            EXPECT_EQ(r.lParam, static_cast<LPARAM>(kButtonId));
            messages.emplace_back(r.message, static_cast<COLORREF>(r.wParam));
        }
        return messages;
    }

    // Declared before the button and so destroyed after it, as C++ destroys members in reverse
    // order.
    CColourParent m_parent;
    CColorButton m_button;
};

using Messages = std::vector<std::pair<UINT, COLORREF>>;
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
} // namespace

TEST_F(CColorButtonTest, ThePopupShowsFortyCellsInEightColumnsUnderTheButton)
{
    EXPECT_EQ(m_button.GetColour(), CLR_DEFAULT);
    EXPECT_EQ(CColorButton().GetDefaultColour(), ::GetSysColor(COLOR_APPWORKSPACE));
    EXPECT_NE(m_button.GetStyle() & BS_OWNERDRAW, 0u) << "the button draws itself";
    EXPECT_EQ(CColourPopup::GetColour(13), kBlue);
    // The blank at the end belongs to the name; the comparison is exact.
    EXPECT_STREQ(CColourPopup::GetColourName(35), "Pale green ");
    EXPECT_STREQ(CColourPopup::GetColourName(39), "White");

    CColourPopup* pPopup = Open(kBlue);
    ASSERT_NE(pPopup, nullptr);
    // Within a test, Messages names the fixture's method, so the type of the same name needs the
    // leading "::".
    EXPECT_EQ(Messages(), (::Messages{{MSG_COLOUR_DROPDOWN, kBlue}}));
    EXPECT_EQ(m_parent.Count(WM_COMMAND), 1) << "the button notifies its click";
    EXPECT_TRUE(m_parent.commands.empty()) << "and takes it for itself";
    CRect button, window;
    m_button.GetWindowRect(&button);
    pPopup->GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(button.left, button.bottom));

    // The popup uses the width of a 3D edge as the margin around its cells.
    const int nMargin = ::GetSystemMetrics(SM_CXEDGE);
    CRect automatic, more, first, cell;
    ASSERT_TRUE(pPopup->GetCellRect(CColourPopup::DEFAULT_BOX, automatic));
    ASSERT_TRUE(pPopup->GetCellRect(CColourPopup::CUSTOM_BOX, more));
    ASSERT_TRUE(pPopup->GetCellRect(0, first));
    EXPECT_EQ(first.Size(), CSize(18, 18));
    EXPECT_EQ(first.left, nMargin);
    EXPECT_EQ(first.top, automatic.bottom + nMargin) << "the colours start below \"Automatic\"";
    for (int i = 0; i < 40; ++i)
    {
        ASSERT_TRUE(pPopup->GetCellRect(i, cell)) << i;
        // Index 13 is column 13 % 8 = 5 and row 13 / 8 = 1, so its corner lies 90 pixels right of
        // and 18 below the corner of cell 0.
        EXPECT_EQ(cell.TopLeft(), first.TopLeft() + CPoint(18 * (i % 8), 18 * (i / 8))) << i;
    }
    // 40 is the first index past the table, whose last cell is 39.
    EXPECT_FALSE(pPopup->GetCellRect(40, cell));
    EXPECT_GE(more.top, first.top + 5 * 18) << "\"More Colors...\" below the five rows";
    EXPECT_EQ(window.Width(), 8 * 18 + 2 * nMargin);

    // The chosen cell is marked sunken on the highlight colour; the others stay on the face.
    EXPECT_EQ(pPopup->GetChosenCell(), 13);
    // The chosen cell marks the opening colour, the hot cell follows keys and mouse. Opening the
    // popup sets only the first.
    EXPECT_EQ(pPopup->GetHotCell(), CColourPopup::NO_CELL);
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(pPopup, image));
    CRect chosen;
    pPopup->GetCellRect(13, chosen);
    // Two pixels in from the corner lies the background between the cell's edge and its swatch;
    // the centre checked below lies in the swatch.
    EXPECT_EQ(image.At(chosen.left + 2, chosen.top + 2), ::GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(image.At(first.left + 2, first.top + 2), ::GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(image.At(chosen.CenterPoint().x, chosen.CenterPoint().y), kBlue);
}

TEST_F(CColorButtonTest, TheCellMarkedForTheOpeningColour)
{
    // A colour outside the table marks "More Colors...". CLR_DEFAULT marks "Automatic", or "More
    // Colors..." when the automatic box is absent, and with neither box no cell is marked.
    const struct
    {
        const char* id;
        const char* defaultText;
        const char* customText;
        COLORREF crColour;
        int nChosen;
    } cases[] = {
        {"a table colour", "Automatic", "More Colors...", kRed, 16},
        {"another colour", "Automatic", "More Colors...", RGB(1, 2, 3), CColourPopup::CUSTOM_BOX},
        {"the automatic colour", "Automatic", "More Colors...", CLR_DEFAULT, CColourPopup::DEFAULT_BOX},
        {"automatic without its box", "", "More Colors...", CLR_DEFAULT, CColourPopup::CUSTOM_BOX},
        {"another colour without boxes", "", "", RGB(1, 2, 3), CColourPopup::NO_CELL},
    };
    for (const auto& c : cases)
    {
        // Both texts are set before the popup opens. An empty text leaves its box out, and
        // GetCellRect then returns FALSE for it.
        m_button.SetDefaultText(c.defaultText);
        m_button.SetCustomText(c.customText);
        CColourPopup* pPopup = Open(c.crColour);
        ASSERT_NE(pPopup, nullptr) << c.id;
        EXPECT_EQ(pPopup->GetChosenCell(), c.nChosen) << c.id;
        CRect rect;
        EXPECT_EQ(pPopup->GetCellRect(CColourPopup::DEFAULT_BOX, rect), *c.defaultText != 0) << c.id;
        EXPECT_EQ(pPopup->GetCellRect(CColourPopup::CUSTOM_BOX, rect), *c.customText != 0) << c.id;
        if (!*c.defaultText)
        {
            pPopup->GetCellRect(0, rect);
            EXPECT_EQ(rect.top, ::GetSystemMetrics(SM_CXEDGE)) << c.id << ": the colours start at the margin";
        }
        // Closes the popup, so that the next row opens a new one with its own texts.
        Key("Escape");
        EXPECT_EQ(Popup(), nullptr) << c.id;
    }
}

TEST_F(CColorButtonTest, TheArrowKeysWalkOverCellsAndBoxes)
{
    // The popup opens on red, cell 16, but nothing is highlighted yet. The first Down therefore
    // goes to "More Colors..." and not to cell 24 below red.
    Open(kRed);
    const int D = CColourPopup::DEFAULT_BOX, C = CColourPopup::CUSTOM_BOX;
    // Each step starts where the one before ended, so the rows cannot be reordered. Left and Right
    // follow one ring: "Automatic", 0 to 39, "More Colors...", and round again, crossing row ends
    // as from 31 to 32. Up and Down move by 8 within the table (39, 31, 23) and pass through the
    // boxes above the first and below the last row.
    const struct
    {
        const char* key;
        int nHot;
    } walk[] = {
        {"Down", C},  {"Down", D},  {"Down", 0},  {"Right", 1},  {"Left", 0},   {"Left", D},
        {"Up", C},    {"Up", 39},   {"Right", C}, {"Left", 39},  {"Left", 38},  {"Down", C},
        {"Right", D}, {"Right", 0}, {"Up", D},    {"Left", C},   {"Left", 39},  {"Up", 31},
        {"Up", 23},   {"Left", 22}, {"Down", 30}, {"Right", 31}, {"Right", 32}, {"Left", 31},
    };
    for (const auto& w : walk)
    {
        // Leaves exactly one expected message for the key that follows.
        m_parent.received.clear();
        Key(w.key);
        EXPECT_EQ(Popup()->GetHotCell(), w.nHot) << w.key << " to " << w.nHot;
        // Every new highlight reaches the parent: the cell's colour, CLR_DEFAULT, or for "More
        // Colors..." the colour the popup opened on.
        const COLORREF crExpected = w.nHot == D   ? CLR_DEFAULT
                                    : w.nHot == C ? kRed
                                                  : CColourPopup::GetColour(w.nHot);
        EXPECT_EQ(Messages(), (::Messages{{MSG_COLOUR_CHANGED, crExpected}})) << w.key << " to " << w.nHot;
    }
    EXPECT_EQ(m_button.GetColour(), kRed) << "without track selection the button keeps its colour";
}

TEST_F(CColorButtonTest, EnterChoosesEscapeCancelsAndTheParentHearsItInOrder)
{
    // Enter on a new colour: closed up, chosen, changed.
    Open(kRed);
    for (const char* key : {"Down", "Down", "Down", "Right"}) // "More Colors...", "Automatic", black, brown
        Key(key);
    Key("Return");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(m_button.IsPopupActive());
    const COLORREF crBrown = CColourPopup::GetColour(1);
    EXPECT_EQ(m_button.GetColour(), crBrown);
    // Nothing was cleared since the popup opened, so this is the whole exchange. The first change
    // carries red because "More Colors..." reports the opening colour. The last one comes after
    // the choice, as brown differs from the red the button had.
    EXPECT_EQ(Messages(), (::Messages{{MSG_COLOUR_DROPDOWN, kRed},
                                      {MSG_COLOUR_CHANGED, kRed},
                                      {MSG_COLOUR_CHANGED, CLR_DEFAULT},
                                      {MSG_COLOUR_CHANGED, CColourPopup::GetColour(0)},
                                      {MSG_COLOUR_CHANGED, crBrown},
                                      {MSG_COLOUR_CLOSEUP, crBrown},
                                      {MSG_COLOUR_CHOSEN, crBrown},
                                      {MSG_COLOUR_CHANGED, crBrown}}));

    // Space on the colour the button had: no change.
    m_parent.received.clear();
    Open(crBrown);
    for (const char* key : {"Down", "Down", "Down", "Right"})
        Key(key);
    // Drops the messages of opening and of the walk, so only those sent by Space remain.
    m_parent.received.clear();
    Key("Space");
    // No MSG_COLOUR_CHANGED follows the choice, since the chosen brown is the colour the popup
    // opened on.
    EXPECT_EQ(Messages(), (::Messages{{MSG_COLOUR_CLOSEUP, crBrown}, {MSG_COLOUR_CHOSEN, crBrown}}));

    // Escape after a walk: the colour the popup opened on.
    m_parent.received.clear();
    Open(crBrown);
    Key("Down");
    Key("Down");
    m_parent.received.clear();
    Key("Escape");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(m_button.GetColour(), crBrown);
    // The walk ended on "Automatic", yet both messages carry brown: a cancel reports the opening
    // colour and not the highlighted one.
    EXPECT_EQ(Messages(), (::Messages{{MSG_COLOUR_CLOSEUP, crBrown}, {MSG_COLOUR_CANCELLED, crBrown}}));

    // "Automatic": the button shows its default colour.
    Open(crBrown);
    // With nothing highlighted, Up goes straight to "Automatic", whereas Down would go to "More
    // Colors...".
    Key("Up");
    Key("Return");
    EXPECT_EQ(m_button.GetColour(), CLR_DEFAULT);
    // The button keeps CLR_DEFAULT as its colour and paints the default colour in its place, so a
    // default set afterwards still shows.
    m_button.SetDefaultColour(RGB(0, 200, 100));
    m_button.Invalidate();
    AFX_RENDERED_WINDOW image;
    ASSERT_TRUE(AfxRenderWindow(&m_button, image));
    // The button has 70 x 22 = 1540 pixels; more than 50 in the default colour show a filled area
    // and not a few stray dots.
    EXPECT_GT(image.Count(RGB(0, 200, 100), 0, 0, image.cx, image.cy), 50) << "the swatch";
}

TEST_F(CColorButtonTest, TheMouseHighlightsChoosesInsideAndCancelsOutside)
{
    CColourPopup* pPopup = Open(kRed);
    CRect cell;
    pPopup->GetCellRect(26, cell); // yellow
    const int nMargin = ::GetSystemMetrics(SM_CXEDGE);
    // The popup measures the colours from its margin.
    const CPoint point = cell.TopLeft() + CPoint(nMargin + 4, nMargin + 4);
    m_parent.received.clear();
    AfxTestMouse(pPopup, WM_MOUSEMOVE, point.x, point.y);
    EXPECT_EQ(pPopup->GetHotCell(), 26);
    // One pixel further is still cell 26, so this move must add no second message.
    AfxTestMouse(pPopup, WM_MOUSEMOVE, point.x + 1, point.y);
    EXPECT_EQ(Messages(), (::Messages{{MSG_COLOUR_CHANGED, RGB(255, 255, 0)}})) << "once per new cell";
    AfxTestMouse(pPopup, WM_LBUTTONDOWN, point.x, point.y, MK_LBUTTON);
    AfxTestMouse(pPopup, WM_LBUTTONUP, point.x, point.y);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(m_button.GetColour(), RGB(255, 255, 0));

    // A release outside the popup cancels, even after moving over a colour.
    pPopup = Open(kRed);
    AfxTestMouse(pPopup, WM_MOUSEMOVE, point.x, point.y);
    m_parent.received.clear();
    // The point is in the popup's client coordinates, above and left of it. A window with the
    // capture also receives mouse messages from outside its area.
    AfxTestMouse(pPopup, WM_LBUTTONUP, -40, -40);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(m_button.GetColour(), kRed);
    EXPECT_EQ(Messages(), (::Messages{{MSG_COLOUR_CLOSEUP, kRed}, {MSG_COLOUR_CANCELLED, kRed}}));

    // So does switching to another application.
    pPopup = Open(kRed);
    m_parent.received.clear();
    // FALSE in wParam says that the application is being deactivated.
    pPopup->SendMessage(WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Messages(), (::Messages{{MSG_COLOUR_CLOSEUP, kRed}, {MSG_COLOUR_CANCELLED, kRed}}));
}

TEST_F(CColorButtonTest, MoreColorsTakesTheColourDialogsAnswer)
{
    // Queued before the popup opens, because Return on "More Colors..." runs the colour dialog and
    // needs its answer at once.
    AFX_COMMONDIALOG_ANSWER answer;
    answer.nResult = IDOK;
    answer.crColor = RGB(10, 20, 30);
    AfxQueueCommonDialogAnswer(AFX_DLG_COLOR, answer);
    Open(kRed);
    Key("Down"); // "More Colors..."
    m_parent.received.clear();
    Key("Return");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(m_button.GetColour(), RGB(10, 20, 30));
    // The chosen colour is not in the table, yet the parent hears the same three messages as for a
    // cell.
    EXPECT_EQ(Messages(), (::Messages{{MSG_COLOUR_CLOSEUP, RGB(10, 20, 30)},
                                      {MSG_COLOUR_CHOSEN, RGB(10, 20, 30)},
                                      {MSG_COLOUR_CHANGED, RGB(10, 20, 30)}}));
    const auto records = AfxGetCommonDialogRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].request.nKind, AFX_DLG_COLOR);
    EXPECT_EQ(records[0].request.crColor, kRed) << "the dialog opens on the popup's colour";
    // Masked to the two flags under test, so other flags in the request do not matter.
    EXPECT_EQ(records[0].request.dwFlags & (CC_FULLOPEN | CC_ANYCOLOR), DWORD(CC_FULLOPEN | CC_ANYCOLOR));

    // Cancel in the dialog cancels the popup.
    AfxQueueCommonDialogCancel(AFX_DLG_COLOR);
    Open(kBlue);
    Key("Down");
    m_parent.received.clear();
    Key("Return");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(m_button.GetColour(), kBlue);
    EXPECT_EQ(Messages(), (::Messages{{MSG_COLOUR_CLOSEUP, kBlue}, {MSG_COLOUR_CANCELLED, kBlue}}));
}

TEST_F(CColorButtonTest, TrackSelectionTakesEveryHighlight)
{
    // With track selection the button takes each highlighted colour at once, not only on Enter.
    // Up, Right, Right goes to "Automatic", cell 0 and cell 1, and the button follows each step.
    m_button.SetTrackSelection(TRUE);
    Open(kRed);
    Key("Up");
    EXPECT_EQ(m_button.GetColour(), CLR_DEFAULT);
    Key("Right");
    EXPECT_EQ(m_button.GetColour(), CColourPopup::GetColour(0));
    Key("Right");
    EXPECT_EQ(m_button.GetColour(), CColourPopup::GetColour(1));
    Key("Escape");
    EXPECT_EQ(m_button.GetColour(), kRed) << "a cancel puts the colour back";
}

TEST_F(CColorButtonTest, AtTheScreensEdgesThePopupShiftsLeftOrOpensAbove)
{
    const int cxScreen = ::GetSystemMetrics(SM_CXSCREEN), cyScreen = ::GetSystemMetrics(SM_CYSCREEN);
    CRect parent;
    m_parent.GetWindowRect(&parent);
    // The button starts 20 pixels into the parent, which leaves at most 80 pixels to the right
    // edge for a popup more than 144 wide. Its bottom is at least 42 below the parent's top, so at
    // most 18 pixels remain below it, too few for five rows of 18. Both corrections are needed.
    m_parent.MoveWindow(cxScreen - 100, cyScreen - 60, parent.Width(), parent.Height());
    CRect button, window;
    m_button.GetWindowRect(&button);
    // Makes sure the parent really moved; otherwise the popup would have room and the test would
    // check nothing.
    ASSERT_GT(button.right, cxScreen - 100);
    CColourPopup* pPopup = Open(kRed);
    ASSERT_NE(pPopup, nullptr);
    pPopup->GetWindowRect(&window);
    EXPECT_EQ(window.right, cxScreen) << "shifted left to the screen's edge";
    EXPECT_EQ(window.bottom, button.top) << "opened above the button";
    Key("Escape");
}

TEST_F(CColorButtonTest, DataExchangeReadsAndWritesTheColour)
{
    COLORREF crColour = kBlue;
    // FALSE loads, from the variable into the button; TRUE further down saves, from the button
    // into the variable. The button is found through its id in the parent.
    CDataExchange load(&m_parent, FALSE);
    ExchangeColourButton(&load, kButtonId, crColour);
    EXPECT_EQ(m_button.GetColour(), kBlue);
    // Changes only the button, so the variable still holds blue until the save.
    m_button.SetColour(kRed);
    CDataExchange save(&m_parent, TRUE);
    ExchangeColourButton(&save, kButtonId, crColour);
    EXPECT_EQ(crColour, kRed);
}

TEST_F(CColorButtonTest, TheDefaultButtonLookOfADialogLeavesItOwnerDrawn)
{
    // A colour button that got the first focus of a property page lost its swatch to the push
    // button style the dialog manager gives the focused button.
    for (const LONG nStyle : {BS_DEFPUSHBUTTON, BS_PUSHBUTTON})
    {
        // Owner draw shares the type bits with the push button styles, so taking over either style
        // would replace it. The button has to keep BS_OWNERDRAW in those bits whichever style the
        // message asks for.
        m_button.SendMessage(BM_SETSTYLE, static_cast<WPARAM>(nStyle), TRUE);
        EXPECT_EQ(m_button.GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW)) << nStyle;
    }
}
