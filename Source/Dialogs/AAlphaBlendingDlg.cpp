// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: AAlphaBlendingDlg, the logo's blend percentage (see AAlphaBlendingDlg.h).
#include "Dialogs/AAlphaBlendingDlg.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Registry/ARegistry.h"
#include "TabView/CWindowManager.h"

#include "core/Registry.h"
#include "ui/CommCtrl.h"
#include "ui/DialogDataExchange.h"

namespace
{
// Lets the user set the logo's blend percentage with a slider whose positions run opposite to the
// percentage. The start value comes from the window manager, or from its default when there is
// none. Releasing the thumb passes the new value to the manager, then to the registry, and then
// repaints the logo.
constexpr int kTicEvery = 5;
} // namespace

IMPLEMENT_DYNAMIC(AAlphaBlendingDlg, CDialog)

BEGIN_MESSAGE_MAP(AAlphaBlendingDlg, CDialog)
ON_NOTIFY(NM_RELEASEDCAPTURE, AAlphaBlendingDlg::kSliderId, OnSliderReleased)
END_MESSAGE_MAP()

AAlphaBlendingDlg::AAlphaBlendingDlg(CWnd* pParent) : CDialog(IDD, pParent) {}

AAlphaBlendingDlg::~AAlphaBlendingDlg() = default;

CWindowManager* AAlphaBlendingDlg::WindowManager()
{
    // Any link of this chain may be null, so callers must test the result.
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    return pFrame ? pFrame->GetWindowManager() : nullptr;
}

void AAlphaBlendingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kSliderId, m_slider);
}

BOOL AAlphaBlendingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWindowManager* pManager = WindowManager();
    const int nBlend = pManager ? pManager->GetAlphaBlending() : CWindowManager::kDefaultAlphaBlending;
    m_slider.SetRange(0, 100);
    // Position 0 is the top of a vertical slider, hence the reversal: a blend of 30 puts the thumb
    // at 70. The range is set first so that the position falls within it.
    m_slider.SetPos(100 - nBlend);
    m_slider.SetTicFreq(kTicEvery);
    m_slider.SetChannelColour(RGB(128, 128, 128));
    m_slider.SetThumbColour(RGB(64, 64, 255));
    m_slider.SetTicColour(RGB(164, 164, 164));
    return TRUE;
}

void AAlphaBlendingDlg::SaveBlend(int nBlend)
{
    ARegistry registry;
    // The key is created only when it cannot be opened. If both fail, for instance without write
    // rights to the machine hive, the value is not stored and no message appears.
    if (registry.Open(HKEY_LOCAL_MACHINE, kKey, KEY_WRITE) == nullptr &&
        registry.Create(HKEY_LOCAL_MACHINE, kKey, KEY_WRITE) == nullptr)
        return;
    CString text;
    text.Format("%i", nBlend);
    registry.WriteString(kValueName, text);
    registry.Close();
}

void AAlphaBlendingDlg::OnSliderReleased(NMHDR* /*pNotifyStruct*/, LRESULT* pResult)
{
    *pResult = 0;
    // Reverses the mapping in OnInitDialog: position 70 gives 30 again.
    const int nBlend = 100 - m_slider.GetPos();
    CWindowManager* pManager = WindowManager();
    if (pManager)
        pManager->SetAlphaBlending(nBlend);
    // Runs without a manager too, so the choice is still stored.
    SaveBlend(nBlend);
    if (pManager && pManager->GetSafeHwnd())
    {
        pManager->DrawLogo(nullptr, CRect());
        pManager->Invalidate(TRUE);
    }
}
