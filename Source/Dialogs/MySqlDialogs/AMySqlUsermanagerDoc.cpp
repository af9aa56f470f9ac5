// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AMySqlUsermanagerDoc, empty until its subsystem fills it in.
#include "Dialogs/MySqlDialogs/AMySqlUsermanagerDoc.h"

IMPLEMENT_DYNCREATE(AMySqlUsermanagerDoc, CDocument)
