// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the child frame base: the maximised first activation, where "beside" toolbars dock,
// the controls on the browse edit and interval toolbars, the close lock and the layout flags.
#include "AChildFrm.h"
#include "ANormalChildFrm.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "support/TestSupport.h"

#include "core/AfxRes.h"
#include "ui/CComboBox.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

namespace
{
class CTestChildFrm : public AChildFrm
{
public:
    CTestChildFrm() = default;
};

class AChildFrmTest : public StartedProgramTest
{
protected:
    // Starts the program with AlwaysMaximizedViews set to value and makes one child frame.
    void start(const char* value)
    {
        WritePreferences({{"AlwaysMaximizedViews", value}});
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
        m_pFrame = new CTestChildFrm;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                     CRect(40, 40, 400, 300), m_pMain));
    }
    void TearDown() override
    {
        if (m_pMain != nullptr)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    static UINT dockSide(CControlBar& bar)
    {
        CWnd* pParent = bar.GetParent();
        return pParent != nullptr ? static_cast<UINT>(pParent->GetDlgCtrlID()) : 0;
    }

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
    m_pFrame->MDIRestore();
    ASSERT_FALSE(m_pFrame->IsZoomed());
    m_pFrame->ActivateFrame();
    EXPECT_FALSE(m_pFrame->IsZoomed()) << "a later restore is not undone";
}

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
    EXPECT_EQ(dockSide(*m_pFrame->GetToolBar(AChildFrm::kContextHelpBar)), static_cast<UINT>(AFX_IDW_DOCKBAR_TOP));
}

TEST_F(AChildFrmTest, BesideToolBarTakesTheSideOfItsNeighbour)
{
    start("0");
    ASSERT_TRUE(m_pFrame->CreateToolBar(FALSE));
    EXPECT_TRUE(m_pFrame->HasMainToolBar());
    ASSERT_TRUE(m_pFrame->CreatePlusMinusToolBar(nullptr));
    EXPECT_EQ(dockSide(*m_pFrame->GetToolBar(AChildFrm::kPlusMinusBar)), static_cast<UINT>(AFX_IDW_DOCKBAR_TOP));

    AToolBar* pMerge = m_pFrame->GetToolBar(AChildFrm::kMergeBar);
    ASSERT_TRUE(m_pFrame->CreateMergeToolBar());
    m_pFrame->DockControlBar(pMerge, AFX_IDW_DOCKBAR_BOTTOM);
    ASSERT_TRUE(m_pFrame->CreateEncryptToolBar(pMerge));
    EXPECT_EQ(dockSide(*m_pFrame->GetToolBar(AChildFrm::kEncryptBar)), static_cast<UINT>(AFX_IDW_DOCKBAR_BOTTOM));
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
    EXPECT_EQ(comboRect.left, labelRect.right + 5);
    const char* const intervals[] = {"15 seconds", "30 seconds", "1 minute",   "2 minutes",
                                     "5 minutes",  "10 minutes", "30 minutes", "1 hour"};
    ASSERT_EQ(m_pFrame->GetIntervalCombo()->GetCount(), 8);
    for (int i = 0; i < 8; ++i)
    {
        CString text;
        m_pFrame->GetIntervalCombo()->GetLBText(i, text);
        EXPECT_STREQ(text, intervals[i]) << "in the order added, not sorted: " << i;
    }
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
    m_pFrame->SetTabChildFrame();
    EXPECT_TRUE(m_pFrame->IsTabChildFrame());
}

TEST_F(AChildFrmTest, NormalChildFrameBehavesAsTheBase)
{
    start("1");
    auto* pNormal = static_cast<AChildFrm*>(RUNTIME_CLASS(ANormalChildFrm)->CreateObject());
    ASSERT_TRUE(pNormal->Create(nullptr, "normal", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(40, 40, 400, 300),
                                m_pMain));
    EXPECT_TRUE(pNormal->IsKindOf(RUNTIME_CLASS(AChildFrm)));
    pNormal->ActivateFrame();
    EXPECT_TRUE(pNormal->IsZoomed());
    pNormal->MDIRestore();
    pNormal->ActivateFrame();
    EXPECT_FALSE(pNormal->IsZoomed());
    pNormal->SetCloseLockMessage(355);
    EXPECT_EQ(pNormal->GetCloseLockMessage(), 355u);
}
