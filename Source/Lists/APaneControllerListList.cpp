// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: APaneControllerListList (see APaneControllerListList.h).
#include "Lists/APaneControllerListList.h"

IMPLEMENT_DYNCREATE(APaneControllerListList, APaneController)
