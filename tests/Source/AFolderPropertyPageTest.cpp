// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the connection-folder page: an active page tells the main frame its server kind, and
// Cancel leaves neither a server kind nor a profile chosen (-1 both).
#include "Windows/AFolderPropertyPage.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"

#include "ui/CPropertySheet.h"
#include "ui/UiTestHooks.h"

#include "Source/MainFrameTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Starts the program for real because the page reports its choice to the main frame; the tests
// drive the modal sheet from a hook and read the frame's two selections.
class AFolderPropertyPageTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pMain = m_app.GetMainFrame();
        ASSERT_NE(m_pMain, nullptr);
    }
    void TearDown() override
    {
        // The hooks capture locals of the test by reference, so they are removed before anything
        // else can open a modal loop.
        AfxSetModalLoopHook({});
        if (m_pMain != nullptr)
            m_pMain->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    CTarvikApp m_app;
    CMainFrame* m_pMain = nullptr;
};
} // namespace

TEST_F(AFolderPropertyPageTest, ActivePageTellsItsKindAndCancelClearsBothChoices)
{
    // Kinds 0 and 2 sit at page indexes 0 and 1, so reading 2 after the switch proves that the
    // kind is passed on, not the index.
    AFolderPropertyPage oracle(AFolderPropertyPage::IDD, 0);
    AFolderPropertyPage interbase(AFolderPropertyPage::IDD, 2);
    CPropertySheet sheet("Connectionfolder");
    sheet.AddPage(&oracle);
    sheet.AddPage(&interbase);
    // -2 is neither a kind used here nor the -1 for no choice, so a hook that never ran shows up
    // in the checks below.
    int nFirst = -2;
    int nSecond = -2;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            auto* pSheet = dynamic_cast<CPropertySheet*>(pWnd);
            ASSERT_NE(pSheet, nullptr);
            nFirst = m_pMain->GetSelectedConnectionFolder();
            pSheet->SetActivePage(1);
            nSecond = m_pMain->GetSelectedConnectionFolder();
            m_pMain->SetSelectedConnectionProfile(3); // as a click on a profile row does
            pSheet->PressButton(PSBTN_CANCEL);
        });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(nFirst, 0);
    EXPECT_EQ(nSecond, 2);
    EXPECT_EQ(m_pMain->GetSelectedConnectionFolder(), -1);
    EXPECT_EQ(m_pMain->GetSelectedConnectionProfile(), -1);
}

TEST_F(AFolderPropertyPageTest, PageOfTheDefaultConstructorHasNoKind)
{
    AFolderPropertyPage page;
    EXPECT_EQ(page.GetServerKind(), -1);
    CPropertySheet sheet("Connectionfolder");
    sheet.AddPage(&page);
    // 5 is set first so that the -1 read at the end must come from the page. The sheet is closed
    // with OK because Cancel clears the selection by itself.
    m_pMain->SetSelectedConnectionFolder(5);
    AfxSetModalLoopHook([&](CWnd* pWnd) { static_cast<CPropertySheet*>(pWnd)->PressButton(PSBTN_OK); });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(m_pMain->GetSelectedConnectionFolder(), -1) << "the active page set its kind";
    std::unique_ptr<CObject> pMade(RUNTIME_CLASS(AFolderPropertyPage)->CreateObject());
    ASSERT_NE(dynamic_cast<AFolderPropertyPage*>(pMade.get()), nullptr) << "dynamically creatable";
}
