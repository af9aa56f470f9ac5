// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: ABrowseDoc, the browse window's document (see ABrowseDoc.h).
#include "ResultView/ABrowseDoc.h"

IMPLEMENT_DYNCREATE(ABrowseDoc, CSampleDoc)
