// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper of the document/view tests: a small MDI program with two document templates
// (notes and sheets), each with its document, view and child frame, a main frame, and an
// application whose targets log the commands they see. Uses only the public platform interface.
#pragma once

#include "WindowTestSupport.h"

#include "ui/CDocument.h"
#include "ui/CMDIChildWnd.h"
#include "ui/CMDIFrameWnd.h"
#include "ui/CMultiDocTemplate.h"
#include "ui/CView.h"
#include "ui/CWinApp.h"

#include <string>
#include <vector>

// Resource ids of the test program (menus and accelerators come from kDocViewScript).
constexpr UINT IDR_DV_MAIN = 9101;
constexpr UINT IDR_DV_NOTE = 9102;
constexpr UINT IDR_DV_SHEET = 9103;
// A command every target of the route answers (see CDocViewTestApp::Log).
constexpr UINT ID_DV_ROUTE = 9500;

// Who saw a command, in order; targets whose name is in `take` stop the route.
struct CommandLog
{
    std::vector<std::string> seen;
    std::vector<std::string> take;
    BOOL Visit(const char* name)
    {
        seen.push_back(name);
        for (const std::string& t : take)
        {
            if (t == name)
                return TRUE;
        }
        return FALSE;
    }
};
CommandLog& RouteLog();

// A document of one line of text, stored as a CString.
class CNoteDoc : public CDocument
{
    DECLARE_DYNCREATE(CNoteDoc)
public:
    CString m_text;
    void Serialize(CArchive& ar) override;
    void DeleteContents() override { m_text.Empty(); }
    afx_msg BOOL OnRoute(UINT) { return RouteLog().Visit("document"); }
    DECLARE_MESSAGE_MAP()
};

class CSheetDoc : public CNoteDoc
{
    DECLARE_DYNCREATE(CSheetDoc)
};

// A view that paints its client area in one colour and counts its updates and activations.
class CNoteView : public CView
{
    DECLARE_DYNCREATE(CNoteView)
public:
    COLORREF m_colour = RGB(0, 0, 255);
    int m_nInitialUpdates = 0;
    int m_nActivations = 0;   // OnActivateView(TRUE ...)
    int m_nDeactivations = 0; // OnActivateView(FALSE ...)
    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override
    {
        ++m_nInitialUpdates;
        CView::OnInitialUpdate();
    }
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override
    {
        ++(bActivate ? m_nActivations : m_nDeactivations);
        CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    }
    afx_msg BOOL OnRoute(UINT) { return RouteLog().Visit("view"); }
    DECLARE_MESSAGE_MAP()
};

class CNoteFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CNoteFrame)
public:
    // Context help, as the program's form frames ask for it.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        cs.dwExStyle |= WS_EX_CONTEXTHELP;
        return CMDIChildWnd::PreCreateWindow(cs);
    }
    afx_msg BOOL OnRoute(UINT) { return RouteLog().Visit("child"); }
    DECLARE_MESSAGE_MAP()
};

class CDocViewMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNCREATE(CDocViewMainFrame)
public:
    afx_msg BOOL OnRoute(UINT) { return RouteLog().Visit("main"); }
    DECLARE_MESSAGE_MAP()
};

// Its map also has the recent-file commands, as programs map them.
class CDocViewTestApp : public CWinApp
{
public:
    CDocViewTestApp() : CWinApp("DocViewTest") {}
    afx_msg BOOL OnRoute(UINT) { return RouteLog().Visit("app"); }
    DECLARE_MESSAGE_MAP()
};

// A test with the program up: the application, both templates registered and the main frame
// shown. Message boxes and file prompts have no answer unless a test gives one.
class DocViewTest : public UiTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A new empty document of a template, with its frame.
    CDocument* NewDocument(CMultiDocTemplate* pTemplate);
    // The child frame and view of a document.
    static CMDIChildWnd* FrameOf(CDocument* pDoc);
    static CNoteView* ViewOf(CDocument* pDoc);
    // The texts of the Window menu's child list, "&1 Note1" ...; a leading '*' marks the checked one.
    std::vector<std::string> WindowMenuList() const;

    CDocViewTestApp* m_pApp = nullptr;
    CMultiDocTemplate* m_pNotes = nullptr;
    CMultiDocTemplate* m_pSheets = nullptr;
    CDocViewMainFrame* m_pMain = nullptr;
};
