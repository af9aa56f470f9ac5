// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen, opens a package body editor
// window (the stored-unit frame) with the unit's source in its editor, feeds its outline as the
// outline parser would and renders the
// main window into a PNG file, by default docs/screenshots/stored-unit-frame.png.
// Run from the source root: build/bin/stored_unit_frame_screenshot [file].
#include "AChildStoredUnitFrame.h"
#include "AOracleStoredUnitView.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "ScreenshotSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
using K = AOracleStoredUnitTreeCtrl;
const AOracleStoredUnitTreeCtrl::Element kEnd{-1, -1, "", -1};

// The source of a small order-processing package body, and its outline.
const char* const kPackageBody = "PACKAGE BODY orders_pkg IS\n"
                                 "  g_last_order NUMBER;\n"
                                 "  TYPE t_order_list IS TABLE OF orders%ROWTYPE;\n"
                                 "\n"
                                 "  FUNCTION check_customer (p_id NUMBER) RETURN BOOLEAN IS\n"
                                 "    l_count NUMBER;\n"
                                 "    no_customer EXCEPTION;\n"
                                 "  BEGIN\n"
                                 "    SELECT COUNT(*) INTO l_count FROM customers WHERE id = p_id;\n"
                                 "    RETURN l_count > 0;\n"
                                 "  END check_customer;\n"
                                 "\n"
                                 "  PROCEDURE place_order (p_customer NUMBER, p_total NUMBER) IS\n"
                                 "    l_total NUMBER := p_total;\n"
                                 "  BEGIN\n"
                                 "    INSERT INTO orders (customer_id, total) VALUES (p_customer, l_total);\n"
                                 "  END place_order;\n"
                                 "END orders_pkg;\n";
std::vector<AOracleStoredUnitTreeCtrl::Element> packageOutline()
{
    return {{2, 3, "g_last_order", K::kVariable},
            {3, 3, "t_order_list", K::kType},
            {5, 3, "check_customer", K::kFunction},
            {6, 5, "l_count", K::kVariable},
            {7, 5, "no_customer", K::kException},
            kEnd,
            {15, 3, "place_order", K::kProcedure},
            {16, 5, "l_total", K::kVariable},
            {17, 5, "l_tax", K::kVariable},
            {18, 5, "order_failed", K::kException},
            {22, 5, "anonymous block", K::kAnonymousBlock},
            {23, 7, "l_retry", K::kVariable},
            kEnd,
            {30, 5, "done", K::kLabel},
            kEnd,
            {35, 3, "cancel_order", K::kProcedure},
            {36, 5, "l_status", K::kVariable},
            kEnd};
}
} // namespace

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/stored-unit-frame.png";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;

    int nResult = 1;
    {
        // The closing question about the changed source: not saved.
        AfxSetMessageBoxHook([](LPCTSTR, LPCTSTR, UINT nType)
                             { return (nType & MB_TYPEMASK) == MB_YESNOCANCEL ? IDNO : IDOK; });
        CTarvikApp app;
        CMainFrame* pMain = app.InitInstance() ? app.GetMainFrame() : nullptr;
        if (pMain != nullptr)
        {
            pMain->ShowWindow(SW_RESTORE);
            pMain->MoveWindow(0, 0, 1000, 640);
            app.OpenPackageBodyTemplate();
            auto* pFrame = dynamic_cast<AChildStoredUnitFrame*>(pMain->MDIGetActive());
            if (pFrame != nullptr)
            {
                pFrame->MDIMaximize();
                pFrame->SetWindowText("ORDERS_PKG (package body)");
                if (auto* pView = dynamic_cast<AOracleStoredUnitView*>(pFrame->GetSplitter().GetPane(0, 0)))
                    pView->ReplaceAllText(kPackageBody);
                AOracleStoredUnitTreeCtrl& tree = pFrame->GetOutlineTree();
                tree.ApplyOutline(packageOutline());
                tree.FindNearestItem("place_order", K::kProcedure, 15003, TRUE);
                pMain->RefreshWindowTabs();
                pMain->RecalcLayout();
                pMain->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
                AfxPumpTestEvents(300);
                if (SaveScreenshot(pMain, output))
                    nResult = 0;
            }
            else
                std::fprintf(stderr, "no stored-unit window was opened\n");
            pMain->DestroyWindow();
        }
    }
    if (nResult != 0)
        std::fprintf(stderr, "the stored-unit window could not be rendered to %s\n", output.c_str());
    return nResult;
}
