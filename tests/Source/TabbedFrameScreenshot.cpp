// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen, opens an index form frame with the
// three tabs "Indexdata", "Storage" and "Show DDL" as button-style tabs along the bottom, and
// renders the frame into a PNG file, by default docs/screenshots/tabbed-frame.png. Run from the
// source root: build/bin/tabbed_frame_screenshot [file].
#include "Forms/ATabChildFrm.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "ScreenshotSupport.h"

#include "ui/CCreateContext.h"
#include "ui/CDC.h"
#include "ui/CDocument.h"
#include "ui/CView.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"
#include "ui/SystemMetrics.h"
#include "ui/WinGdi.h"

#include <cstdio>
#include <string>

namespace
{
// A page that writes its lines as a form page would show its fields.
class CPageView : public CView
{
protected:
    virtual const char* const* Lines() const = 0;
    void OnDraw(CDC* pDC) override
    {
        CRect rect;
        GetClientRect(&rect);
        pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
        pDC->SetBkMode(TRANSPARENT);
        CFont* pOld =
            pDC->SelectObject(CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))));
        int y = 12;
        for (const char* const* p = Lines(); *p != nullptr; ++p, y += 22)
            pDC->TextOut(14, y, *p);
        pDC->SelectObject(pOld);
    }
};

class CIndexDataView : public CPageView
{
    DECLARE_DYNCREATE(CIndexDataView)
    const char* const* Lines() const override
    {
        static const char* const lines[] = {
            "Name:          ORDERS_CUSTOMER_IX",    "Schema:       SALES", "Table:          ORDERS",
            "Columns:     CUSTOMER_ID, ORDER_DATE", "Unique:        no",   nullptr};
        return lines;
    }
};
IMPLEMENT_DYNCREATE(CIndexDataView, CView)

class CStorageView : public CPageView
{
    DECLARE_DYNCREATE(CStorageView)
    const char* const* Lines() const override
    {
        static const char* const lines[] = {"Tablespace:  USERS", "Initial:          64 K", nullptr};
        return lines;
    }
};
IMPLEMENT_DYNCREATE(CStorageView, CView)

class CDdlView : public CPageView
{
    DECLARE_DYNCREATE(CDdlView)
    const char* const* Lines() const override
    {
        static const char* const lines[] = {"CREATE INDEX SALES.ORDERS_CUSTOMER_IX",
                                            "  ON SALES.ORDERS (CUSTOMER_ID, ORDER_DATE)",
                                            "  TABLESPACE USERS", nullptr};
        return lines;
    }
};
IMPLEMENT_DYNCREATE(CDdlView, CView)

class CIndexFrame : public ATabChildFrm
{
public:
    CIndexFrame()
    {
        AddTab("Indexdata", RUNTIME_CLASS(CIndexDataView));
        AddTab("Storage", RUNTIME_CLASS(CStorageView));
        AddTab("Show DDL", RUNTIME_CLASS(CDdlView));
        InitializeTabs("Index", 0, 0);
    }

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        // The form frames dock their toolbar in the band above the view.
        CreateToolBar();
        return ATabChildFrm::OnCreateClient(lpcs, pContext);
    }
};
} // namespace

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/tabbed-frame.png";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    int nResult = 1;
    {
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT) { return IDOK; });
        CTarvikApp app;
        CMainFrame* pMain = app.InitInstance() ? app.GetMainFrame() : nullptr;
        if (pMain)
        {
            pMain->ShowWindow(SW_RESTORE);
            pMain->MoveWindow(0, 0, 900, 640);
            auto* pFrame = new CIndexFrame;
            CCreateContext context;
            context.m_pCurrentDoc = new CDocument; // goes with its last view
            if (pFrame->Create(nullptr, "Index - ORDERS_CUSTOMER_IX",
                               WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 520, 340), pMain,
                               &context))
            {
                pFrame->ActivateFrame(SW_SHOWNORMAL);
                pFrame->MoveWindow(0, 0, 520, 340);
                pFrame->RecalcLayout();
                pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
                AfxPumpTestEvents(300);
                if (SaveScreenshot(pFrame, output))
                    nResult = 0;
                pFrame->DestroyWindow();
            }
            pMain->DestroyWindow();
        }
    }
    if (nResult != 0)
        std::fprintf(stderr, "the tabbed frame could not be rendered to %s\n", output.c_str());
    return nResult;
}
