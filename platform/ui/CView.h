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

// The message shown when a print job cannot start or fails on the way.
#define AFX_IDP_FAILED_TO_START_PRINT 0xF0A4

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
    // A view without a bar of its own in that direction, in a splitter pane: the splitter's
    // shared bar of its column (SB_HORZ) or row (SB_VERT), when the splitter has one; else null.
    CScrollBar* GetScrollBarCtrl(int nBar) const override;

    // Draws the view; pDC is prepared by OnPrepareDC.
    virtual void OnDraw(CDC* pDC) = 0;
    // Sets up the DC for drawing (scroll position, mapping mode); pInfo for printing, where the
    // default ends a document of unknown length (max page 0xFFFF) after its first page.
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

    // Printing (CViewPrint.cpp). The print command runs the job through AfxPrintLoop with these.
    // Asks for the printer (the print dialog, or the default printer for a direct print) with
    // the info's page range; FALSE when the user cancelled or there is no printer.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // Sets the page count and asks for the printer; the default only asks (DoPreparePrinting).
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    // Before the first page and after the last: fonts and data the job needs, and their end.
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // One page; the default draws it through OnDraw.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    // File > Print (the print dialog) and ID_FILE_PRINT_DIRECT (the default printer); derived
    // views enter it in their maps for the commands they offer (ON_COMMAND(ID_FILE_PRINT,
    // OnFilePrint)). A job that cannot start or fails on the way is told to the user.
    afx_msg void OnFilePrint();
    // File > Print Preview: the pages in the print-preview window (AfxPrintPreview), drawn by the
    // same printing calls with m_bPreview set; derived views enter it in their maps.
    afx_msg void OnFilePrintPreview();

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
