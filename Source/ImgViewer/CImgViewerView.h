// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Image viewer: CImgViewerView, the view of document template 26. It shows the document's picture
// at its natural size in a scrolling window and prints it at the same physical size (one screen
// pixel is 1/LOGPIXELS inch of paper). Transparent pictures are drawn on the window colour.
#pragma once

#include "Frames/AScrollView.h"

class CImgViewerDoc;

class CImgViewerView : public AScrollView
{
    DECLARE_DYNCREATE(CImgViewerView)
public:
    CImgViewerDoc* GetDocument() const;

    void OnDraw(CDC* pDC) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    CImgViewerView() = default;

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    // Scroll sizes: the picture's size in pixels, 0 x 0 without one.
    void UpdateScrollSizes();
};
