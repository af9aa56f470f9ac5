// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): renders the Find and the Replace dialog over an edit view
// offscreen into docs/screenshots/find-dialog.png and replace-dialog.png (with a history entry
// and a selection, so both scope radios show). Run from the source root:
// build/bin/find_dialog_screenshots [folder].
#include "Editor/CEditReplaceDlg.h"
#include "Editor/CFindTextDlg.h"
#include "DialogScreenshotRun.h"
#include "ScreenshotSupport.h"
#include "Source/Editor/TextViewTestSupport.h"

#include "ui/CComboBox.h"

#include <string>

int main(int argc, char** argv)
{
    ScreenshotSession session;
    if (!session.IsReady())
        return 1;
    DialogScreenshotRun run(argc > 1 ? argv[1] : "docs/screenshots");
    {
        CCrystalTextBuffer buffer;
        FillBuffer(buffer, {"SELECT name FROM customers", " WHERE id = 42;"});
        CWnd owner;
        if (!CreateScreenshotOwner(owner, "Editor", 400, 200))
            return 1;
        TestEditView view(&buffer);
        CRect rcClient;
        owner.GetClientRect(&rcClient);
        if (!view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, rcClient, &owner, 1))
            return 1;
        view.AttachToBuffer();
        view.SetSelection(CPoint(7, 0), CPoint(11, 0));

        run.RenderNextAs("find-dialog.png");
        CFindTextDlg find(&view);
        find.m_findText = "customers";
        find.DoModal();

        run.RenderNextAs("replace-dialog.png");
        CEditReplaceDlg replace(&view);
        replace.m_findText = "name";
        replace.m_replaceText = "name, city";
        replace.m_scope = 0;
        replace.m_blockBegin = CPoint(7, 0);
        replace.m_blockEnd = CPoint(11, 0);
        replace.DoModal();

        view.DestroyWindow();
        owner.DestroyWindow();
    }
    return run.ExitCode();
}
