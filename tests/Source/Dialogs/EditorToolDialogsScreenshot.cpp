// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders the SQL editor's tool dialogs offscreen into
// docs/screenshots/editor-properties-dialog.png, count-words-dialog.png and
// sort-options-dialog.png. Run from the source root: build/bin/editor_tool_dialogs_screenshot
// [folder].
#include "Dialogs/ACountWordsDlg.h"
#include "Dialogs/APropertiesEditorDlg.h"
#include "Dialogs/ASortOptionsDlg.h"
#include "ScreenshotSupport.h"

#include "ui/CWinApp.h"
#include "ui/UiTestHooks.h"

#include <string>

namespace
{
std::string g_folder = "docs/screenshots";
int g_failures = 0;

void renderAs(const char* name)
{
    AfxSetModalLoopHook(
        [name](CWnd* pWnd)
        {
            AfxPumpTestEvents(200);
            if (!SaveScreenshot(pWnd, g_folder + "/" + name))
                ++g_failures;
            pWnd->SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        g_folder = argv[1];
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    CWinApp app("TarvikEditorToolDialogsScreenshot");

    renderAs("editor-properties-dialog.png");
    APropertiesEditorDlg properties;
    properties.SetInsertSpaces(TRUE);
    properties.SetTabSize(4);
    properties.SetBracketAnsi(TRUE);
    properties.SetAutoIndent(TRUE);
    properties.SetLineEndStyle(0);
    properties.SetAutoSave(TRUE);
    properties.SetAutoSaveMinutes(5);
    properties.SetSyntaxFile("PYTHON.XML");
    properties.SetExtension("*.py");
    properties.DoModal();

    renderAs("count-words-dialog.png");
    ACountWordsDlg count;
    count.DoModal();

    renderAs("sort-options-dialog.png");
    ASortOptionsDlg sort;
    sort.DoModal();

    AfxSetModalLoopHook({});
    return g_failures == 0 ? 0 : 1;
}
