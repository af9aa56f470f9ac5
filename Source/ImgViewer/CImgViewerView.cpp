// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: CImgViewerView, empty until its subsystem fills it in.
#include "ImgViewer/CImgViewerView.h"

IMPLEMENT_DYNCREATE(CImgViewerView, CView)

void CImgViewerView::OnDraw(CDC* /*pDC*/) {}
