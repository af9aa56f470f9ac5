// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen, opens a child frame with the
// document windows' toolbars (main, context help, edit, plus/minus, browse edit, forum, forum
// information, edit thread, interval, encrypt, merge, FTP and the stored-unit frame's toolbar)
// and renders it into a PNG file, by default docs/screenshots/childframe-toolbars.png.
// Run from the source root: build/bin/childframe_toolbars_screenshot [file].
#include "Frames/AChildFrm.h"
#include "Frames/AConnectionSwitcher.h"
#include "KnowledgeBase/AForumDateSelector.h"
#include "Dialogs/Controls/ASmilyIconListBox.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/CLabel.h"
#include "ScreenshotSupport.h"

#include "core/AfxRes.h"
#include "ui/CComboBox.h"
#include "ui/MessageBoxTestHooks.h"
#include "ui/UiTestHooks.h"

#include <cstdio>
#include <string>

namespace
{
class CToolBarsFrame : public AChildFrm
{
public:
    CToolBarsFrame() = default;

    // Every toolbar, each beside the one before, in rows as a document window would have them.
    bool CreateAll()
    {
        if (!CreateToolBar(FALSE) || !CreateContextHelpToolBar(nullptr) || !CreateEditToolBar() ||
            !CreatePlusMinusToolBar(GetToolBar(kEditBar)) ||
            !CreateEncryptToolBar(GetToolBar(kPlusMinusBar)) || !CreateMergeToolBar() ||
            !CreateFtpToolBar() || !CreateBrowseEditToolBar(nullptr))
            return false;
        DockControlBar(GetToolBar(kBrowseEditBar), AFX_IDW_DOCKBAR_TOP);
        if (!CreateForumToolBar(nullptr))
            return false;
        DockControlBar(GetToolBar(kForumBar), AFX_IDW_DOCKBAR_TOP);
        if (!CreateForumInfoToolBar(GetToolBar(kForumBar)) || !CreateEditThreadToolBar(nullptr))
            return false;
        DockControlBar(GetToolBar(kEditThreadBar), AFX_IDW_DOCKBAR_TOP);
        if (!CreateIntervalToolBar(nullptr))
            return false;
        DockControlBar(GetToolBar(kIntervalBar), AFX_IDW_DOCKBAR_TOP);
        // The stored-unit frame's toolbar.
        if (!m_storedUnitBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0),
                                      AFX_IDW_TOOLBAR + 1) ||
            !m_storedUnitBar.LoadToolBar(357))
            return false;
        m_storedUnitBar.LoadButtonImages(461);
        m_storedUnitBar.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_storedUnitBar, AFX_IDW_DOCKBAR_BOTTOM);

        static const char* const kForumTexts[] = {"Welcome", "guest", "Registered", "1234 members",
                                                  "Online: 7"};
        for (int n = 1; n <= 5; ++n)
            GetForumLabel(n)->SetText(kForumTexts[n - 1]);
        GetHeadlineEdit()->SetWindowText("Slow query on orders");
        GetIntervalCombo()->AddString("1 minute");
        GetIntervalCombo()->SetCurSel(0);
        GetConnectionCombo()->AddString("scott@orcl");
        GetConnectionCombo()->SetCurSel(0);
        GetDateCombo()->AddString("one week");
        GetDateCombo()->SetCurSel(0);
        RecalcLayout();
        return true;
    }

private:
    AToolBar m_storedUnitBar;
};
} // namespace

int main(int argc, char** argv)
{
    const std::string output = argc > 1 ? argv[1] : "docs/screenshots/childframe-toolbars.png";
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
            pMain->MoveWindow(0, 0, 1280, 800);
            auto* pFrame = new CToolBarsFrame;
            if (pFrame->Create(nullptr, "Toolbars of the document windows",
                               WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 1180, 420), pMain) &&
                pFrame->CreateAll())
            {
                pFrame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
                AfxPumpTestEvents(300);
                if (SaveScreenshot(pFrame, output))
                    nResult = 0;
            }
            pMain->DestroyWindow();
        }
    }
    if (nResult != 0)
        std::fprintf(stderr, "the child frame could not be rendered to %s\n", output.c_str());
    return nResult;
}
