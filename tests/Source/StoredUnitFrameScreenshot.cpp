// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen, opens a package body editor
// window (the stored-unit frame) with the unit's source in its editor, lets the examiner outline
// it and renders the main window into a PNG file, by default docs/screenshots/stored-unit-frame.png.
// Run from the source root: build/bin/stored_unit_frame_screenshot [file].
#include "SqlEditor/AChildStoredUnitFrame.h"
#include "SqlEditor/AOracleStoredUnitView.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "SqlEditor/AUIThreadOracleExamineStoredUnit.h"
#include "ScreenshotSupport.h"

#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <string>

namespace
{
using K = AOracleStoredUnitTreeCtrl;
// The source of a small order-processing package body.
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
                AOracleStoredUnitTreeCtrl& tree = pFrame->GetOutlineTree();
                // The source goes in after the first pass (over the empty text); the editor's
                // timer tick then has the examiner outline it.
                if (auto* pView = dynamic_cast<AOracleStoredUnitView*>(pFrame->GetSplitter().GetPane(0, 0)))
                {
                    AfxPumpTestEventsUntil(
                        [pView] { return !pView->GetExaminer() || pView->GetExaminer()->GetPassCount() > 0; },
                        10000);
                    pView->ReplaceAllText(kPackageBody);
                    const int nBefore = pView->GetExaminer() ? pView->GetExaminer()->GetPassCount() : 0;
                    pView->SendMessage(WM_TIMER, AOracleStoredUnitView::kExamineTimer);
                    AfxPumpTestEventsUntil(
                        [pView, nBefore]
                        { return !pView->GetExaminer() || pView->GetExaminer()->GetPassCount() > nBefore; },
                        10000);
                    AfxPumpTestEvents(50);
                }
                tree.FindNearestItem("place_order", K::kProcedure, 0, TRUE);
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
