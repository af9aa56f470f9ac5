// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the logo's blending dialog in the started program, opened by the main frame's command
// 32973: the thumb at 40 without a stored value, releases at the top and the bottom applying and
// storing "100" and "0" and repainting the logo, a keyboard move storing nothing, Cancel keeping
// what a release applied, and the slider's colours.
#include "Dialogs/AAlphaBlendingDlg.h"

#include "Source/MainFrameTestSupport.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Registry/ARegistry.h"
#include "TabView/CWindowManager.h"

#include "core/Registry.h"
#include "ui/CSliderCtrl.h"
#include "ui/CommCtrl.h"
#include "ui/SystemMetrics.h"
#include "ui/UiTestHooks.h"

#include <functional>
#include <string>

namespace
{
class AAlphaBlendingDlgTest : public StartedProgramTest
{
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_app.InitInstance());
        m_pFrame = m_app.GetMainFrame();
        m_pManager = m_pFrame->GetWindowManager();
        m_pFrame->MoveWindow(0, 0, 900, 700);
    }
    void TearDown() override
    {
        AfxSetModalLoopHook({});
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        StartedProgramTest::TearDown();
    }
    // Opens the dialog through the main frame's command; act sees the slider, then nButton ends it.
    void Open(const std::function<void(CSliderCtrl*)>& act, UINT nButton = IDOK)
    {
        int nOpened = 0;
        AfxSetModalLoopHook(
            [&](CWnd* pWnd)
            {
                if (dynamic_cast<AAlphaBlendingDlg*>(pWnd) == nullptr)
                    return;
                ++nOpened;
                auto* pSlider = static_cast<CSliderCtrl*>(pWnd->GetDlgItem(AAlphaBlendingDlg::kSliderId));
                act(pSlider);
                pWnd->SendMessage(WM_COMMAND, nButton, 0);
            });
        m_pFrame->SendMessage(WM_COMMAND, 32973, 0);
        AfxSetModalLoopHook({});
        EXPECT_EQ(nOpened, 1);
    }
    // Clicks near one end of the slider until the thumb gets there (each click pages toward it).
    static void ClickTowards(CSliderCtrl* pSlider, bool bTop)
    {
        CRect client;
        pSlider->GetClientRect(&client);
        const int nTarget = bTop ? pSlider->GetRangeMin() : pSlider->GetRangeMax();
        for (int i = 0; i < 10 && pSlider->GetPos() != nTarget; ++i)
            AfxTestClick(pSlider, client.Width() / 2, bTop ? 2 : client.Height() - 3);
    }
    static std::string Stored()
    {
        ARegistry registry;
        CString value = "(none)";
        if (registry.Open(HKEY_LOCAL_MACHINE, AAlphaBlendingDlg::kKey, KEY_READ))
            registry.ReadString(AAlphaBlendingDlg::kValueName, value);
        registry.Close();
        return value.GetString();
    }
    int LogoPixels(int nPercent)
    {
        AFX_RENDERED_WINDOW image;
        EXPECT_TRUE(AfxRenderWindow(m_pManager, image));
        const COLORREF crLogo = CWindowManager::TintColour(::GetSysColor(COLOR_BACKGROUND), nPercent);
        return image.Count(crLogo, image.cx - 260, image.cy - 150, image.cx, image.cy);
    }

    ClassicDesktopColour m_desktop; // before the program, whose window manager reads it
    CTarvikApp m_app;
    CMainFrame* m_pFrame = nullptr;
    CWindowManager* m_pManager = nullptr;
};
} // namespace

TEST_F(AAlphaBlendingDlgTest, ReleasesAtTheEndsApplyStoreAndRepaint)
{
    ASSERT_EQ(Stored(), "(none)");
    int nStart = -1;
    COLORREF crThumb = 0;
    Open(
        [&](CSliderCtrl* pSlider)
        {
            nStart = pSlider->GetPos();
            crThumb = static_cast<COLORREF>(pSlider->SendMessage(TBM_GETPARTCOLOR, TBPC_THUMB));
            ClickTowards(pSlider, true);
        });
    EXPECT_EQ(nStart, 40) << "60 % when nothing is stored";
    EXPECT_EQ(crThumb, RGB(64, 64, 255));
    EXPECT_EQ(Stored(), "100");
    EXPECT_EQ(m_pManager->GetAlphaBlending(), 100);
    EXPECT_GT(LogoPixels(100), 1000) << "the logo at full strength";

    Open([&](CSliderCtrl* pSlider) { ClickTowards(pSlider, false); });
    EXPECT_EQ(Stored(), "0");
    EXPECT_EQ(m_pManager->GetAlphaBlending(), 0);
    EXPECT_EQ(LogoPixels(100), 0);
}

TEST_F(AAlphaBlendingDlgTest, AKeyboardMoveStoresNothingAndCancelKeepsARelease)
{
    Open(
        [&](CSliderCtrl* pSlider)
        {
            pSlider->SetFocus();
            AfxTestKeyPress(pSlider, "Down");
            AfxTestKeyPress(pSlider, "Down");
            EXPECT_NE(pSlider->GetPos(), 40) << "the keys moved the thumb";
        },
        IDOK);
    EXPECT_EQ(Stored(), "(none)") << "no release, nothing stored";
    EXPECT_EQ(m_pManager->GetAlphaBlending(), 60);

    int nReleased = -1;
    Open(
        [&](CSliderCtrl* pSlider)
        {
            CRect client;
            pSlider->GetClientRect(&client);
            AfxTestClick(pSlider, client.Width() / 2, client.Height() - 3);
            nReleased = 100 - pSlider->GetPos();
        },
        IDCANCEL);
    EXPECT_LT(nReleased, 60);
    EXPECT_EQ(Stored(), std::to_string(nReleased)) << "Cancel undoes nothing";
    EXPECT_EQ(m_pManager->GetAlphaBlending(), nReleased);
}
