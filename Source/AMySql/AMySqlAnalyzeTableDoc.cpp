// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlAnalyzeTableDoc, empty until its subsystem fills it in.
#include "AMySql/AMySqlAnalyzeTableDoc.h"

IMPLEMENT_DYNCREATE(AMySqlAnalyzeTableDoc, CDocument)
