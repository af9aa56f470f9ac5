// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog and form framework: AIntervalSwitcher, the refresh-interval chooser (see
// AIntervalSwitcher.h), with AUtil::FillIntervalSwitcher, which fills it.
#include "Dialogs/OracleDialogs/AIntervalSwitcher.h"

#include "Frames/AChildFrm.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AGraficView.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseMonitorChildFrame.h"

#include "core/Diagnostics.h"

namespace
{
struct IntervalEntry
{
    UINT nStringId;
    int nSeconds;
};
const IntervalEntry kIntervals[] = {
    {1423, 15}, {1424, 30}, {1425, 60}, {1426, 120}, {1427, 300}, {1428, 600}, {1429, 1800}, {1430, 3600},
};

// The interval toolbar of a document frame carries a switcher.
[[maybe_unused]] const bool kMadeForIntervalBars = []
{
    AChildFrm::SetIntervalComboMaker([]() -> CComboBox* { return new AIntervalSwitcher; });
    return true;
}();
} // namespace

BEGIN_MESSAGE_MAP(AIntervalSwitcher, OracleIconListBox)
ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChange)
ON_CONTROL_REFLECT(CBN_DROPDOWN, OnDropDown)
END_MESSAGE_MAP()

AIntervalSwitcher::AIntervalSwitcher() = default;

AIntervalSwitcher::~AIntervalSwitcher() = default;

void AIntervalSwitcher::AddInterval(CString strText)
{
    OracleIconListBox::AddItem(kImage, strText);
}

void AIntervalSwitcher::LookUpInterval(int nPosition, UINT& nStringId, int& nSeconds)
{
    const int n = static_cast<int>(sizeof kIntervals / sizeof kIntervals[0]);
    const IntervalEntry& entry = kIntervals[nPosition >= 0 && nPosition < n ? nPosition : 0];
    nStringId = entry.nStringId;
    nSeconds = entry.nSeconds;
}

void AIntervalSwitcher::OnSelChange()
{
    int nSel = GetCurSel();
    if (nSel < 0)
    {
        SetCurSel(0);
        nSel = GetCurSel();
    }
    UINT nStringId = 0;
    int nSeconds = 0;
    LookUpInterval(nSel, nStringId, nSeconds);
    if (m_pFrame)
    {
        m_pFrame->SetRefreshInterval(nStringId);
        // The chart view belongs with the frame: both are set by the view's first update.
        if (m_pView)
            m_pView->SetRefreshSeconds(nSeconds);
    }
    m_strChosen = GetSelectedText(FALSE);
}

void AIntervalSwitcher::OnDropDown() {}

void AUtil::FillIntervalSwitcher(CWnd* pSwitcher)
{
    ASSERT(pSwitcher != nullptr);
    auto* pBox = static_cast<AIntervalSwitcher*>(pSwitcher);
    for (UINT nId = 1423; nId <= 1430; ++nId)
    {
        CString text;
        text.LoadString(nId);
        pBox->AddInterval(text);
        if (nId == 1423)
            pBox->SelectItem(text);
    }
}
