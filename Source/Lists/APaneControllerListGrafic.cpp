// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: APaneControllerListGrafic (see APaneControllerListGrafic.h).
#include "Lists/APaneControllerListGrafic.h"

#include "Lists/AListGridView.h"

IMPLEMENT_DYNCREATE(APaneControllerListGrafic, APaneController)

void APaneControllerListGrafic::BeforeTabs()
{
    if (AListGridView* pList = GetListView())
        pList->CheckRequiredObjects();
}
