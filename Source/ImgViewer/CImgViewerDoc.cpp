// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CImgViewerDoc, empty until its subsystem fills it in.
#include "ImgViewer/CImgViewerDoc.h"

IMPLEMENT_DYNCREATE(CImgViewerDoc, CDocument)
