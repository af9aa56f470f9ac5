// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the main frame's command that lets the user edit the keyboard shortcuts of
// the application's accelerator manager.
#include "CMainFrame.h"

#include "AccelEditor/CAccelMapPage.h"
#include "AccelEditor/CAcceleratorManager.h"
#include "CTarvikApp.h"

#include "ui/CPropertySheet.h"

namespace
{
// "Accelerator Editor"
constexpr UINT kSheetTitle = 1411;
} // namespace

void CMainFrame::OnEditHotKeys()
{
    CTarvikApp* pApp = TarvikGetApp();
    if (!pApp)
        return;
    CAcceleratorManager& manager = pApp->GetAcceleratorManager();
    CAccelMapPage page(&manager);
    CPropertySheet sheet(kSheetTitle, this);
    sheet.AddPage(&page);
    if (sheet.DoModal() == IDOK)
        manager.UpdateWndTable();
}
