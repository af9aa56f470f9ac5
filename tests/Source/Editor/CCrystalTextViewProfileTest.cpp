// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the text view's profiler column: the records of the view's unit taken from the
// application's profile list, the timing texts in milliseconds and ticks, the bookmarks 1-3 on
// the costliest lines, the texts drawn beside profiled lines only, and the one-view rule of the
// stored-unit flag; in a started program, the Profiler command switching the column on.
#include "Source/Editor/TextViewWindowTest.h"
#include "Source/MainFrameTestSupport.h"

#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/APreferenceStore.h"

#include "support/TestSupport.h"

#include "ui/CBitmap.h"
#include "ui/CClientDC.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CDC.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
// Every test profiles this unit. The suffix after the comma is part of the key, so
// "SCOTT.PAYROLL,1" is a different unit.
constexpr const char* kUnit = "SCOTT.PAYROLL,2";

// Builds one fixed-width line of the profile list: the unit right-aligned in columns 0-39, then
// line, total, average and count in ten columns each, with a dash before each number. The total
// thus sits in 52-61 and the count in 74-83. A unit longer than 40 characters would push every
// number to the right.
CString Record(const char* unit, int nLine, int nTotal, int nAverage, int nCount)
{
    CString record;
    record.Format("%40s-%10d-%10d-%10d-%10d", unit, nLine, nTotal, nAverage, nCount);
    return record;
}

// Pixels of the margin drawn for the line that are not the margin's colour, right of the icons.
int InkRightOfIcons(TestTextView& view, int nLine)
{
    CClientDC screen(&view);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    const int nWidth = view.GetMarginWidth();
    const int nHeight = view.GetLineHeight();
    CBitmap bitmap;
    // The bitmap takes its format from the window's DC, not from the memory DC: in GDI a new
    // memory DC holds a monochrome bitmap, and one made to match it would lose the colours
    // compared below.
    bitmap.CreateCompatibleBitmap(&screen, nWidth, nHeight);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    view.DrawMargin(&dc, CRect(0, 0, nWidth, nHeight), nLine);
    const COLORREF crMargin = view.GetColor(CCrystalTextView::COLORINDEX_SELMARGIN);
    int nInk = 0;
    // With the column off the margin is 20 pixels wide, so a loop that starts at 22 never runs and
    // the ink is 0.
    for (int y = 0; y < nHeight; ++y)
        for (int x = 22; x < nWidth; ++x)
            nInk += dc.GetPixel(x, y) != crMargin ? 1 : 0;
    // The bitmap goes out of scope before the DC, and GDI cannot delete a bitmap that is still
    // selected, so the old one goes back in first.
    dc.SelectObject(pOld);
    return nInk;
}

// Gives the window test's view an application and a preference store. The application is
// constructed but not started, so there is no main frame. Tests fill its profile list directly,
// and the view finds the list without being handed it.
class ProfileTest : public TextViewWindowTest
{
protected:
    void SetUp() override
    {
        TextViewWindowTest::SetUp();
        // Written before the store is constructed on the same folder, so the file is in place by
        // then.
        ASSERT_TRUE(tarvik::test::WriteFile(tarvik::test::SettingsFolder() + "/preference.xml", "<Dialog/>"));
        m_pStore = std::make_unique<APreferenceStore>(CString(tarvik::test::SettingsFolder().c_str()));
        m_pApp = std::make_unique<CTarvikApp>();
        // The application gets a bare pointer; the fixture keeps ownership and must keep the store
        // alive as long as the application.
        m_pApp->SetPreferenceStore(m_pStore.get());
    }
    void TearDown() override
    {
        // The order matters: the base class finishes first while application and store still
        // exist, then the application goes, and last the store it points to.
        TextViewWindowTest::TearDown();
        m_pApp.reset();
        m_pStore.reset();
    }
    // Changes the live settings object. The next formatted text follows it, with no reload or
    // notification in between.
    void SetMilliseconds(bool bOn) { m_pStore->GetSettings().m_sProfileInMilliseconds = bOn ? "1" : "0"; }
    // The leading colons are needed: inside the class the plain name would find this one-argument
    // member, not the free function.
    int InkRightOfIcons(int nLine) { return ::InkRightOfIcons(m_view, nLine); }

    std::unique_ptr<APreferenceStore> m_pStore;
    std::unique_ptr<CTarvikApp> m_pApp;
};
} // namespace

TEST_F(ProfileTest, TimingTextsInBothUnits)
{
    const CString record = Record(kUnit, 3, 1200, 300, 4);
    SetMilliseconds(true);
    EXPECT_EQ(CCrystalTextView::FormatProfileText(record), "1200ms, avg: 300ms, #4");
    SetMilliseconds(false);
    EXPECT_EQ(CCrystalTextView::FormatProfileText(record), "1200t, avg: 300t, #4");
    CString broken = record;
    // Column 55 is padding in the total's field, so that field no longer reads as a number.
    // Cutting at 60 then removes average and count altogether, so one record covers both kinds of
    // damage.
    broken.SetAt(55, 'x');
    EXPECT_EQ(CCrystalTextView::FormatProfileText(broken.Left(60)), "0t, avg: 0t, #0")
        << "columns that are cut or not numeric count as 0";
}

TEST_F(ProfileTest, CostliestLinesGetBookmarksOneToThreeAndOtherUnitsAreIgnored)
{
    ShowNumbered(60);
    // A reference to the application's own list, so the records added here are the ones the view
    // reads.
    CStringArray& records = m_pApp->GetProfileLines();
    records.Add(Record(kUnit, 12, 500, 50, 10));
    records.Add(Record("SCOTT.OTHER,2", 30, 9999, 1, 1));
    records.Add(Record(kUnit, 40, 900, 90, 10));
    records.Add(Record(kUnit, 7, 500, 5, 100));
    records.Add(Record(kUnit, 55, 100, 100, 1));
    records.Add(Record("SCOTT.PAYROLL,1", 20, 8000, 1, 1));
    m_view.SetUpProfile(TRUE, kUnit);
    ASSERT_TRUE(m_view.IsShowingProfile());
    int nFirst, nSecond, nThird;
    m_view.FindCostliestLines(nFirst, nSecond, nThird);
    EXPECT_EQ(nFirst, 40);
    EXPECT_EQ(nSecond, 12) << "the earlier of two equal totals stays above";
    EXPECT_EQ(nThird, 7);

    EXPECT_GT(InkRightOfIcons(39), 0) << "line 40 shows its timing";
    EXPECT_EQ(InkRightOfIcons(29), 0) << "line 30 is another unit's";
    EXPECT_EQ(InkRightOfIcons(19), 0) << "line 20 belongs to the package, not its body";
    EXPECT_EQ(InkRightOfIcons(0), 0);
    EXPECT_EQ(m_buffer.GetFlaggedLine(0x2), 39);
    EXPECT_EQ(m_buffer.GetFlaggedLine(0x4), 11);
    EXPECT_EQ(m_buffer.GetFlaggedLine(0x8), 6);
    EXPECT_GT(m_view.GetMarginWidth(), 20) << "the column widens the margin";

    // Once per view: a bookmark the user moves stays moved.
    m_buffer.SetLineFlag(2, 0x2, TRUE, TRUE, TRUE);
    InkRightOfIcons(2);
    EXPECT_EQ(m_buffer.GetFlaggedLine(0x2), 2);
}

TEST_F(ProfileTest, FewerRecordsLeaveSlotsEmptyAndNoRecordSwitchesTheColumnOff)
{
    ShowNumbered(5);
    m_pApp->GetProfileLines().Add(Record(kUnit, 2, 10, 10, 1));
    m_view.SetUpProfile(TRUE, kUnit);
    int nFirst, nSecond, nThird;
    m_view.FindCostliestLines(nFirst, nSecond, nThird);
    EXPECT_EQ(nFirst, 2);
    // -1 marks a place that has no record to fill it.
    EXPECT_EQ(nSecond, -1);
    EXPECT_EQ(nThird, -1);
    // Asks for the column with TRUE, yet it goes off: the list still holds a record, but none of
    // this unit. The margin must also shrink back to its plain width.
    m_view.SetUpProfile(TRUE, "HR.NOTHING,1");
    EXPECT_FALSE(m_view.IsShowingProfile());
    EXPECT_EQ(m_view.GetMarginWidth(), 20);
}

TEST_F(ProfileTest, AViewWithoutTheProfilerModeShowsNoTimingsAndTakesTheStoredUnitFlag)
{
    m_pApp->GetProfileLines().Add(Record(kUnit, 1, 10, 10, 1));
    m_pApp->SetStoredUnitWindowPending(TRUE);
    // Construction alone takes the flag, before any buffer is attached or window created, and even
    // though the view shows no timings. A later view therefore cannot pick it up.
    TestTextView view(&m_buffer);
    EXPECT_FALSE(view.IsShowingProfile()) << "no main frame, no profiler mode";
    EXPECT_FALSE(m_pApp->IsStoredUnitWindowPending()) << "the first view takes the flag";
}

TEST_F(ProfileTest, UnitIdentificationNamesTheDebugNamespace)
{
    // The suffix comes from the element type: 115 gives 2, 118 gives 1 and 130 gives 3. Records
    // are matched against this whole text.
    EXPECT_EQ(CTarvikApp::FormatProfileUnit("SCOTT", "PAYROLL", 115), "SCOTT.PAYROLL,2");
    EXPECT_EQ(CTarvikApp::FormatProfileUnit("SCOTT", "RAISE", 118), "SCOTT.RAISE,1");
    EXPECT_EQ(CTarvikApp::FormatProfileUnit("SCOTT", "AUDIT_EMP", 130), "SCOTT.AUDIT_EMP,3");
}

namespace
{
using ProfilerCommandTest = StartedProgramTest;
} // namespace

// The Profiler command once switched a flag of its own that no editor read: the column never showed.
TEST_F(ProfilerCommandTest, TheProfilerCommandSwitchesTheColumnOfStoredUnitWindows)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    ATreeElement* pUnit = app.GetWorkBarDlg()->GetActiveElement();
    ASSERT_NE(pUnit, nullptr);
    pUnit->SetSchema("SCOTT");
    pUnit->SetObjectName("PAYROLL");
    pUnit->SetElementType(115);
    app.GetProfileLines().Add(Record(kUnit, 2, 70, 35, 2));
    CCrystalTextBuffer buffer;
    FillBuffer(buffer, {"PACKAGE BODY payroll IS", "  x NUMBER;", "END;"});
    // As the opener of a stored-unit window hands the unit over.
    const auto OpenStoredUnit = [&]
    {
        // Flag and unit must be set before the view is constructed, because the constructor
        // consumes them.
        app.SetStoredUnitWindowPending(TRUE, kUnit);
        auto pView = std::make_unique<TestTextView>(&buffer);
        EXPECT_FALSE(app.IsStoredUnitWindowPending());
        return pView;
    };

    EXPECT_FALSE(OpenStoredUnit()->IsShowingProfile()) << "the profiler is off at start";
    // The enable flag is set before each sending of the command and is separate from the mode. The
    // command toggles the mode, so the first sending turns it on and the second turns it off.
    pFrame->SetProfilerEnabled(TRUE);
    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdProfiler);
    ASSERT_TRUE(pFrame->IsProfilerOn());
    {
        std::unique_ptr<TestTextView> pView = OpenStoredUnit();
        EXPECT_TRUE(pView->IsShowingProfile());
        // The earlier checks needed only the object; measuring ink needs a real window, because
        // the drawing DC is taken from it.
        ASSERT_TRUE(pView->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), pFrame, 4711));
        pView->AttachToBuffer();
        EXPECT_GT(InkRightOfIcons(*pView, 1), 0) << "line 2 shows its timing";
        EXPECT_EQ(InkRightOfIcons(*pView, 0), 0);
        EXPECT_EQ(buffer.GetFlaggedLine(0x2), 1) << "the costliest line carries bookmark 1";
        // Destroys the window while its object is still alive; the unique pointer frees the object
        // at the end of the block.
        pView->DestroyWindow();
    }
    // A node taking the focus clears the command's enable flag; the profiler stays on.
    pFrame->SetProfilerEnabled(FALSE);
    EXPECT_TRUE(pFrame->IsProfilerOn());
    TestTextView plain(&buffer);
    EXPECT_FALSE(plain.IsShowingProfile()) << "not a stored-unit window";
    pFrame->SetProfilerEnabled(TRUE);
    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdProfiler);
    EXPECT_FALSE(pFrame->IsProfilerOn());
    EXPECT_FALSE(OpenStoredUnit()->IsShowingProfile()) << "switched off again";
    pFrame->DestroyWindow();
}

// Nothing marked the windows the program opened on stored units: their editors never showed the
// timings, whatever the profiler mode.
TEST_F(ProfilerCommandTest, AStoredUnitWindowTheProgramOpensShowsTheActiveNodesTimings)
{
    CTarvikApp app;
    ASSERT_TRUE(app.InitInstance());
    CMainFrame* pFrame = app.GetMainFrame();
    ATreeElement* pUnit = app.GetWorkBarDlg()->GetActiveElement();
    ASSERT_NE(pUnit, nullptr);
    // Schema, name and type together make up the key kUnit, so the active node and the record
    // below name the same unit.
    pUnit->SetSchema("SCOTT");
    pUnit->SetObjectName("PAYROLL");
    pUnit->SetElementType(115);
    app.GetProfileLines().Add(Record(kUnit, 2, 70, 35, 2));
    pFrame->SetProfilerEnabled(TRUE);
    pFrame->SendMessage(WM_COMMAND, CMainFrame::kIdProfiler);
    ASSERT_TRUE(pFrame->IsProfilerOn());
    // The editor of the window just opened.
    const auto ActiveEditor = [&]() -> CCrystalTextView*
    {
        CMDIChildWnd* pChild = pFrame->MDIGetActive();
        // Null when no child is active or when its active view is of another class; the loop
        // asserts on that before using the pointer.
        return pChild ? dynamic_cast<CCrystalTextView*>(pChild->GetActiveView()) : nullptr;
    };
    const std::string file = tarvik::test::SettingsFolder() + "/payroll.sql";
    ASSERT_TRUE(tarvik::test::WriteFile(file, "SELECT 1 FROM dual;\n"));
    struct Case
    {
        const char* id;
        // Runs only inside the loop, after the node has been renamed, so the opener sees that
        // case's name.
        std::function<BOOL()> fnOpen;
        const char* pszName; // the active node's object name
        bool bShows;
    } const cases[] = {
        {"the active unit's package body", [&] { return app.OpenPackageBodyTemplate(); }, "PAYROLL", true},
        {"a unit without records", [&] { return app.OpenPackageBodyTemplate(); }, "OTHER", false},
        {"a file's editor", [&] { return app.OpenSqlFile(file.c_str()); }, "PAYROLL", false},
    };
    // The profiler stays on and the record stays in the list for all cases; only the node's name
    // and the way of opening differ. The file case keeps the name PAYROLL, so a matching node
    // alone must not bring up timings.
    for (const Case& c : cases)
    {
        pUnit->SetObjectName(c.pszName);
        // Remembered to prove that a new window became active. Otherwise the checks could pass on
        // the editor of the previous case.
        CMDIChildWnd* pBefore = pFrame->MDIGetActive();
        ASSERT_TRUE(c.fnOpen()) << c.id;
        CCrystalTextView* pEditor = ActiveEditor();
        ASSERT_NE(pEditor, nullptr) << c.id;
        ASSERT_NE(pFrame->MDIGetActive(), pBefore) << c.id;
        EXPECT_EQ(pEditor->IsShowingProfile(), c.bShows) << c.id;
        EXPECT_FALSE(app.IsStoredUnitWindowPending()) << c.id;
        // The unit text must be cleared along with the flag, or it would linger for the next
        // window opened.
        EXPECT_TRUE(app.GetPendingProfileUnit().IsEmpty()) << c.id;
    }
    pFrame->DestroyWindow();
}
