// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CFtpWandererDoc, empty until its subsystem fills it in.
#include "Ftp/CFtpWandererDoc.h"

IMPLEMENT_DYNCREATE(CFtpWandererDoc, CDocument)
