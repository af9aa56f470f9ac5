// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: the helpers of the project-tree nodes.
#include "Tree/ATreeProjectItems.h"
#include "core/FileNames.h"

#include "AMenu/AMenu.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Services/ATreeHost.h"
#include "Registry/APreferenceSettings.h"
#include "Registry/APreferenceStore.h"

#include "core/Diagnostics.h"

#include <algorithm>

namespace ProjectItems
{
// The helpers look up the work bar, the application and its settings anew on each call and keep
// nothing, so a changed preference counts from the next double click.
ATreeHost* WorkBar()
{
    return TarvikTreeHost();
}

// Each call appends another separator, so call it once per menu, after the base entries are in.
AMenu* SeparatedMenu()
{
    ATreeHost* pWorkBar = WorkBar();
    SOFT_ASSERT(pWorkBar, return nullptr);
    AMenu* pMenu = pWorkBar->GetPopupMenu();
    pMenu->AppendMenu(MF_SEPARATOR);
    return pMenu;
}

AMainFrameServices* MainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetMainFrame() : nullptr;
}

BOOL ExpandsOnDoubleClick()
{
    ATarvikAppServices* pApp = TarvikApp();
    APreferenceStore* pStore = pApp ? pApp->GetPreferenceStore() : nullptr;
    // The setting is text and only exactly "1" turns expanding on; "0", "true" or an empty value
    // leave it off, as does a missing application or store.
    if (pStore == nullptr || pStore->GetSettings().m_sExpandOnDoubleClick != "1")
        return FALSE;
    ATreeHost* pWorkBar = WorkBar();
    // Without a work bar nothing can be loading, so the preference alone decides and the result is
    // TRUE.
    return !(pWorkBar && pWorkBar->IsLoadingProject());
}

CString LastComponent(const CString& strName)
{
    return AfxFileNameOf(strName);
}
} // namespace ProjectItems
