// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AObjectFinderDoc, empty until its subsystem fills it in.
#include "ObjectFinder/AObjectFinderDoc.h"

IMPLEMENT_DYNCREATE(AObjectFinderDoc, CDocument)
