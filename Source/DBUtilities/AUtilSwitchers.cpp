// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's filling of the frames' refresh-interval switcher.
#include "AUtil.h"

#include "Dialogs/Controls/AIntervalSwitcher.h"

#include "core/Diagnostics.h"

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
