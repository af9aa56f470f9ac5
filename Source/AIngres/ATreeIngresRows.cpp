// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresRows — the column label and the index's menu.
#include "AIngres/ATreeIngresRows.h"

#include "Services/AMainFrameServices.h"
#include "AMenu/AMenu.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AIngresUtil.h"
#include "Services/ATreeHost.h"

void ATreeIngresRows::NameByDefinition(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() >= 4)
        child.SetName(AIngresUtil().FormatColumnDefinition(row[0], row[1], row[2], row[3]));
}

void ATreeIngresRows::AppendSeparator(ATreeElement&)
{
    AMainFrameServices* pFrame = TarvikApp() ? TarvikApp()->GetMainFrame() : nullptr;
    if (ATreeHost* pWorkBar = pFrame ? pFrame->GetTreeHost() : nullptr)
        pWorkBar->GetPopupMenu()->AppendMenu(MF_SEPARATOR);
}
