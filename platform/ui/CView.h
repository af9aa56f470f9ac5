// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CView, the window half of document/view. A view shows one document inside a
// frame (or a splitter pane), draws through OnDraw (called from its paint message with the DC
// prepared by OnPrepareDC), hears of document changes through OnUpdate and takes commands
// before its document (view -> document -> template). Base of every view class of the program.
//
// Life: made by its frame's OnCreateClient from the create context (which enters it in the
// document), it leaves the document in its destructor and deletes itself after its window is
// destroyed (PostNcDestroy).
#pragma once

#include "ui/CWnd.h"

class CDocument;
class CFrameWnd;
class CSplitterWnd;
struct CPrintInfo;

// The style a frame gives the view it makes; the border becomes a sunken client edge.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

class CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // Class AfxFrameOrView, clipped siblings; WS_BORDER becomes WS_EX_CLIENTEDGE.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Own map first, then the document's.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;

    // Draws the view; pDC is prepared by OnPrepareDC.
    virtual void OnDraw(CDC* pDC) = 0;
    // Sets up the DC for drawing (scroll position, mapping mode); pInfo for printing.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    // First update after the frame is built: OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();
    // The document changed (UpdateAllViews); the default repaints the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // The frame made this view active (bActivate) or took activation away; the active view
    // takes the focus when its frame is the active one.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    // The frame that holds the view was activated (WA_ACTIVE...) or deactivated (WA_INACTIVE).
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);

    // The splitter this view is a pane of; with bAnyState FALSE only a dynamic one. nullptr when none.
    static CSplitterWnd* PASCAL GetParentSplitter(const CWnd* pWnd, BOOL bAnyState);

    CDocument* m_pDocument = nullptr;

protected:
    CView();

    // Window > Split and the pane keys, for views in a splitter.
    afx_msg BOOL OnSplitCmd(UINT nID);
    afx_msg void OnUpdateSplitCmd(CCmdUI* pCmdUI);
    afx_msg BOOL OnNextPaneCmd(UINT nID);
    afx_msg void OnUpdateNextPaneMenu(CCmdUI* pCmdUI);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    friend class CDocument;
};
