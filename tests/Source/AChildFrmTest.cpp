// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the child frame base: the maximised first activation, where "beside" toolbars dock,
// the controls on the browse edit and interval toolbars, the close lock and the layout flags.
#include "Frames/AChildFrm.h"
#include "Frames/AConnectionSwitcher.h"
#include "KnowledgeBase/AForumDateSelector.h"
#include "Dialogs/Controls/ASmilyIconListBox.h"
#include "Frames/ANormalChildFrm.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "support/TestSupport.h"

#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/CLabel.h"

#include "core/AfxRes.h"
#include "ui/CComboBox.h"
#include "ui/CComboBoxEx.h"
#include "ui/CImageList.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Adds nothing to AChildFrm but a public default constructor, so the tests below run the base's
// own behaviour.
class CTestChildFrm : public AChildFrm
{
public:
    CTestChildFrm() = default;
};

// There is no SetUp here: each test calls start itself, because the preference value differs from
// test to test and has to be stored before the program starts. Until start has run, m_pMain and
// m_pFrame are null.
class AChildFrmTest : public StartedProgramTest
{
protected:
    // Starts the program with AlwaysMaximizedViews set to value and makes one child frame.
    void start(const char* value)
    {
        // Must come before InitInstance, so that the program starts with the value already stored.
        WritePreferences({{"AlwaysMaximizedViews", value}});
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
        // The fixture never deletes this frame. It is a child window of m_pMain, so destroying the
        // main window in TearDown takes it along.
        m_pFrame = new CTestChildFrm;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                     CRect(40, 40, 400, 300), m_pMain));
    }
    void TearDown() override
    {
        // m_pMain is still null when a test ends before start has fetched the main frame. The
        // windows go before the base class clears up what the program was started with.
        if (m_pMain != nullptr)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    // Tells where a bar is docked: a docked bar is a child window of one of the frame's dock bars,
    // and the ID of that dock bar names the side. A bar without a parent gives 0, which matches
    // none of the sides the tests expect.
    static UINT dockSide(CControlBar& bar)
    {
        CWnd* pParent = bar.GetParent();
        return pParent != nullptr ? static_cast<UINT>(pParent->GetDlgCtrlID()) : 0;
    }

    // A member rather than a static, so each test, which gets a fixture object of its own, also
    // gets a fresh application. It outlives TearDown, which still destroys the main window.
    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
    CTestChildFrm* m_pFrame = nullptr;
};
} // namespace

TEST_F(AChildFrmTest, AlwaysMaximizedViewsMaximisesTheFirstActivationOnly)
{
    start("1");
    m_pFrame->ActivateFrame();
    EXPECT_TRUE(m_pFrame->IsZoomed());
    // Back to normal size by hand, so that the second ActivateFrame has a frame it could maximise
    // again; without this step the last check would prove nothing.
    m_pFrame->MDIRestore();
    ASSERT_FALSE(m_pFrame->IsZoomed());
    m_pFrame->ActivateFrame();
    EXPECT_FALSE(m_pFrame->IsZoomed()) << "a later restore is not undone";
}

// The counterpart of the test above: with "0" the first activation leaves the size alone, so the
// maximising there comes from the preference and not from ActivateFrame itself.
TEST_F(AChildFrmTest, WithoutThePreferenceTheFrameOpensNormal)
{
    start("0");
    m_pFrame->ActivateFrame();
    EXPECT_FALSE(m_pFrame->IsZoomed());
}

TEST_F(AChildFrmTest, BesideToolBarWithoutMainToolBarDocksInTheDefaultPlace)
{
    start("0");
    EXPECT_FALSE(m_pFrame->HasMainToolBar());
    ASSERT_TRUE(m_pFrame->CreateContextHelpToolBar(nullptr));
    EXPECT_TRUE(m_pFrame->IsToolBarCreated(AChildFrm::kContextHelpBar));
    EXPECT_EQ(dockSide(*m_pFrame->GetToolBar(AChildFrm::kContextHelpBar)),
              static_cast<UINT>(AFX_IDW_DOCKBAR_TOP));
}

TEST_F(AChildFrmTest, BesideToolBarTakesTheSideOfItsNeighbour)
{
    start("0");
    // With a main toolbar present the expected side is the top, the same as without one, so this
    // half alone does not tell following a neighbour from the default place. The merge bar at the
    // bottom further down does.
    ASSERT_TRUE(m_pFrame->CreateToolBar(FALSE));
    EXPECT_TRUE(m_pFrame->HasMainToolBar());
    ASSERT_TRUE(m_pFrame->CreatePlusMinusToolBar(nullptr));
    EXPECT_EQ(dockSide(*m_pFrame->GetToolBar(AChildFrm::kPlusMinusBar)),
              static_cast<UINT>(AFX_IDW_DOCKBAR_TOP));

    // Fetched before the merge bar's window is created: GetToolBar hands out the bar object
    // itself, and the same pointer must still be good after CreateMergeToolBar.
    AToolBar* pMerge = m_pFrame->GetToolBar(AChildFrm::kMergeBar);
    ASSERT_TRUE(m_pFrame->CreateMergeToolBar());
    // Moves the neighbour away from the top. The encrypt bar can then reach the bottom only by
    // taking the side where pMerge is docked at that moment.
    m_pFrame->DockControlBar(pMerge, AFX_IDW_DOCKBAR_BOTTOM);
    ASSERT_TRUE(m_pFrame->CreateEncryptToolBar(pMerge));
    EXPECT_EQ(dockSide(*m_pFrame->GetToolBar(AChildFrm::kEncryptBar)),
              static_cast<UINT>(AFX_IDW_DOCKBAR_BOTTOM));
}

TEST_F(AChildFrmTest, BrowseEditAndIntervalToolBarsCarryTheirControls)
{
    start("0");
    ASSERT_TRUE(m_pFrame->CreateBrowseEditToolBar(nullptr));
    ASSERT_NE(m_pFrame->GetConnectionCombo(), nullptr);
    EXPECT_EQ(m_pFrame->GetConnectionCombo()->GetDlgCtrlID(), 32974);
    EXPECT_EQ(m_pFrame->GetConnectionCombo()->GetParent(), m_pFrame->GetToolBar(AChildFrm::kBrowseEditBar));

    ASSERT_TRUE(m_pFrame->CreateIntervalToolBar(nullptr));
    ASSERT_NE(m_pFrame->GetIntervalCombo(), nullptr);
    CString label;
    m_pFrame->GetIntervalLabel()->GetWindowText(label);
    EXPECT_STREQ(label, "Refreshrate : ");
    CRect labelRect, comboRect;
    m_pFrame->GetIntervalLabel()->GetWindowRect(&labelRect);
    m_pFrame->GetIntervalCombo()->GetWindowRect(&comboRect);
    // Both rectangles are in screen coordinates, so they compare directly: a label ending at x =
    // 200 needs the combo box to start at 205.
    EXPECT_EQ(comboRect.left, labelRect.right + 5);
    const char* const intervals[] = {"15 seconds", "30 seconds", "1 minute",   "2 minutes",
                                     "5 minutes",  "10 minutes", "30 minutes", "1 hour"};
    // Stops the test on a wrong count, so that the loop does not ask for entries that do not
    // exist.
    ASSERT_EQ(m_pFrame->GetIntervalCombo()->GetCount(), 8);
    for (int i = 0; i < 8; ++i)
    {
        CString text;
        m_pFrame->GetIntervalCombo()->GetLBText(i, text);
        EXPECT_STREQ(text, intervals[i]) << "in the order added, not sorted: " << i;
    }
    // Depends on the order checked above: a sorted list would begin with "1 hour", and index 0
    // would then be another interval.
    EXPECT_EQ(m_pFrame->GetIntervalCombo()->GetCurSel(), 0) << "15 seconds is chosen";
}

TEST_F(AChildFrmTest, CloseLockAndFlagsKeepWhatWasSet)
{
    start("0");
    EXPECT_EQ(m_pFrame->GetCloseLockMessage(), 0u);
    m_pFrame->SetCloseLockMessage(355);
    EXPECT_EQ(m_pFrame->GetCloseLockMessage(), 355u);
    m_pFrame->SetCloseLockMessage(0);
    EXPECT_EQ(m_pFrame->GetCloseLockMessage(), 0u);
    EXPECT_FALSE(m_pFrame->IsSplitFrame());
    m_pFrame->SetSplitFrame(TRUE);
    EXPECT_TRUE(m_pFrame->IsSplitFrame());
    EXPECT_FALSE(m_pFrame->IsTabChildFrame());
    // Takes no value, unlike SetSplitFrame, so the test only turns this flag on.
    m_pFrame->SetTabChildFrame();
    EXPECT_TRUE(m_pFrame->IsTabChildFrame());
}

TEST_F(AChildFrmTest, NormalChildFrameBehavesAsTheBase)
{
    start("1");
    // Made through its runtime class, which yields a CObject pointer, hence the cast. This also
    // checks that the class can be created dynamically, as frameworks of this kind do with frames.
    auto* pNormal = static_cast<AChildFrm*>(RUNTIME_CLASS(ANormalChildFrm)->CreateObject());
    ASSERT_TRUE(pNormal->Create(nullptr, "normal", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                CRect(40, 40, 400, 300), m_pMain));
    EXPECT_TRUE(pNormal->IsKindOf(RUNTIME_CLASS(AChildFrm)));
    pNormal->ActivateFrame();
    EXPECT_TRUE(pNormal->IsZoomed());
    pNormal->MDIRestore();
    pNormal->ActivateFrame();
    EXPECT_FALSE(pNormal->IsZoomed());
    pNormal->SetCloseLockMessage(355);
    EXPECT_EQ(pNormal->GetCloseLockMessage(), 355u);
}

TEST_F(AChildFrmTest, ForumToolBarsCarryTheirControls)
{
    start("0");
    ASSERT_TRUE(m_pFrame->CreateForumToolBar(nullptr));
    AToolBar* pForum = m_pFrame->GetToolBar(AChildFrm::kForumBar);
    CComboBox* pDates = m_pFrame->GetDateCombo();
    ASSERT_NE(pDates, nullptr);
    EXPECT_EQ(pDates->GetDlgCtrlID(), 32988);
    EXPECT_EQ(pDates->GetParent(), pForum);
    // The mask keeps only the bits of these two styles, so equality proves two things at once: the
    // list is a pure drop-down, and CBS_SORT is not set.
    EXPECT_EQ(pDates->GetStyle() & (CBS_DROPDOWNLIST | CBS_SORT), static_cast<DWORD>(CBS_DROPDOWNLIST));
    EXPECT_EQ(pDates->GetCount(), 0) << "filled by the forum";

    ASSERT_TRUE(m_pFrame->CreateForumInfoToolBar(pForum));
    EXPECT_EQ(dockSide(*m_pFrame->GetToolBar(AChildFrm::kForumInfoBar)),
              static_cast<UINT>(AFX_IDW_DOCKBAR_TOP));
    // Labels are numbered from 1 to 5; the numbers just outside that range give a null pointer
    // instead of a neighbouring label.
    EXPECT_EQ(m_pFrame->GetForumLabel(0), nullptr);
    EXPECT_EQ(m_pFrame->GetForumLabel(6), nullptr);
    // Starts empty at 0, so the first label only has to begin at 0 or further right. After that
    // each label must begin no further left than the right edge of the one before; touching edges
    // pass, overlapping ones fail.
    CRect previous(0, 0, 0, 0);
    for (int n = 1; n <= 5; ++n)
    {
        CLabel* pLabel = m_pFrame->GetForumLabel(n);
        ASSERT_NE(pLabel, nullptr) << n;
        // The label IDs follow on from the date combo box's 32988: label 1 has 32989 and label 5
        // has 32993.
        EXPECT_EQ(pLabel->GetDlgCtrlID(), 32988 + n);
        EXPECT_EQ(pLabel->GetParent(), m_pFrame->GetToolBar(AChildFrm::kForumInfoBar));
        CRect rect;
        pLabel->GetWindowRect(&rect);
        EXPECT_GT(rect.Width(), 100) << n;
        EXPECT_GE(rect.left, previous.right) << "labels " << n - 1 << " and " << n << " side by side";
        previous = rect;
    }

    ASSERT_TRUE(m_pFrame->CreateEditThreadToolBar(nullptr));
    AToolBar* pThread = m_pFrame->GetToolBar(AChildFrm::kEditThreadBar);
    CString text;
    // The two captions are reached by ID through the toolbar, the input controls below through the
    // frame's own getters. Each pointer is asserted first because the next line uses it.
    ASSERT_NE(pThread->GetDlgItem(8746), nullptr);
    pThread->GetDlgItem(8746)->GetWindowText(text);
    EXPECT_STREQ(text, "Headline:");
    ASSERT_NE(pThread->GetDlgItem(8748), nullptr);
    pThread->GetDlgItem(8748)->GetWindowText(text);
    EXPECT_STREQ(text, "Threadicon:");
    AEdit* pHeadline = m_pFrame->GetHeadlineEdit();
    ASSERT_NE(pHeadline, nullptr);
    EXPECT_EQ(pHeadline->GetDlgCtrlID(), 8747);
    EXPECT_EQ(pHeadline->GetLimitText(), 100u);
    ASSERT_NE(m_pFrame->GetThreadIconCombo(), nullptr);
    EXPECT_EQ(m_pFrame->GetThreadIconCombo()->GetDlgCtrlID(), 8749);
    ASSERT_NE(m_pFrame->GetThreadIconDisplay(), nullptr);
    EXPECT_EQ(m_pFrame->GetThreadIconDisplay()->GetDlgCtrlID(), 8750);
    EXPECT_TRUE(m_pFrame->IsToolBarCreated(AChildFrm::kEditThreadBar));
}

TEST_F(AChildFrmTest, EveryToolBarShowsOneImagePerButton)
{
    // The button bitmaps are drawn for the toolbar resources: one picture per button, the
    // buttons that carry controls included, so that each button shows its own picture.
    start("0");
    // One row of the table: the name shown on failure, how to create the bar, its index for
    // GetToolBar and the expected number of pictures. The create functions take different
    // parameters, so each is wrapped in a lambda with one common signature.
    struct Case
    {
        const char* id;
        std::function<BOOL(AChildFrm&)> create;
        int nIndex;
        int nImages;
    };
    const Case cases[] = {
        {"alternate main", [](AChildFrm& f) { return f.CreateToolBar(TRUE); }, AChildFrm::kMainBar, 1},
        {"edit", [](AChildFrm& f) { return f.CreateEditToolBar(); }, AChildFrm::kEditBar, 3},
        {"context help", [](AChildFrm& f) { return f.CreateContextHelpToolBar(); },
         AChildFrm::kContextHelpBar, 1},
        {"plus/minus", [](AChildFrm& f) { return f.CreatePlusMinusToolBar(); }, AChildFrm::kPlusMinusBar, 2},
        {"browse edit", [](AChildFrm& f) { return f.CreateBrowseEditToolBar(); }, AChildFrm::kBrowseEditBar,
         15},
        {"forum", [](AChildFrm& f) { return f.CreateForumToolBar(); }, AChildFrm::kForumBar, 5},
        {"forum information", [](AChildFrm& f) { return f.CreateForumInfoToolBar(); },
         AChildFrm::kForumInfoBar, 5},
        {"edit thread", [](AChildFrm& f) { return f.CreateEditThreadToolBar(); }, AChildFrm::kEditThreadBar,
         6},
        {"interval", [](AChildFrm& f) { return f.CreateIntervalToolBar(); }, AChildFrm::kIntervalBar, 4},
        {"encrypt", [](AChildFrm& f) { return f.CreateEncryptToolBar(); }, AChildFrm::kEncryptBar, 2},
        {"FTP", [](AChildFrm& f) { return f.CreateFtpToolBar(); }, AChildFrm::kFtpBar, 14},
        {"merge", [](AChildFrm& f) { return f.CreateMergeToolBar(); }, AChildFrm::kMergeBar, 9},
    };
    // The bars are all created on the same frame, in table order, and stay there while the later
    // ones are added.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(c.create(*m_pFrame));
        AToolBar* pBar = m_pFrame->GetToolBar(c.nIndex);
        CImageList* pImages = pBar->GetToolBarCtrl().GetImageList();
        ASSERT_NE(pImages, nullptr);
        EXPECT_EQ(pImages->GetImageCount(), c.nImages);
        for (int i = 0; i < pBar->GetCount(); ++i)
        {
            UINT nID = 0;
            UINT nStyle = 0;
            int iImage = 0;
            pBar->GetButtonInfo(i, nID, nStyle, iImage);
            // Separators are left out because GetButtonInfo reports their width in iImage, not a
            // picture index. For real buttons the index counts from 0: with 3 pictures, 2 is the
            // last valid one and 3 fails.
            if (!(nStyle & TBBS_SEPARATOR))
                EXPECT_LT(iImage, c.nImages) << "button " << nID;
        }
    }

    // The stored-unit frame's toolbar 357 with the pictures of bitmap 461.
    AToolBar bar;
    // The window has to exist before LoadToolBar can put buttons into it, and the pictures are
    // loaded after the buttons. The bar is a local object, so it is gone before TearDown destroys
    // its parent frame.
    ASSERT_TRUE(bar.CreateEx(m_pFrame));
    ASSERT_TRUE(bar.LoadToolBar(357));
    bar.LoadButtonImages(461);
    ASSERT_EQ(bar.GetCount(), 2);
    EXPECT_EQ(bar.GetItemID(0), 32851u);
    EXPECT_EQ(bar.GetItemID(1), 32912u);
    EXPECT_EQ(bar.GetToolBarCtrl().GetImageList()->GetImageCount(), 2);
}
