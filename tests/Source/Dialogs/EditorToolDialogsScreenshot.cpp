// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders the SQL editor's tool dialogs offscreen into
// docs/screenshots/editor-properties-dialog.png, count-words-dialog.png and
// sort-options-dialog.png. Run from the source root: build/bin/editor_tool_dialogs_screenshot
// [folder].
#include "Dialogs/ACountWordsDlg.h"
#include "Dialogs/APropertiesEditorDlg.h"
#include "Dialogs/ASortOptionsDlg.h"
#include "DialogScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "ui/CWinApp.h"

#include <string>

int main(int argc, char** argv)
{
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    DialogScreenshotRun run(argc > 1 ? argv[1] : "docs/screenshots");
    CWinApp app("TarvikEditorToolDialogsScreenshot");

    run.RenderNextAs("editor-properties-dialog.png");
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

    run.RenderNextAs("count-words-dialog.png");
    ACountWordsDlg count;
    count.DoModal();

    run.RenderNextAs("sort-options-dialog.png");
    ASortOptionsDlg sort;
    sort.DoModal();

    return run.ExitCode();
}
