// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): starts the program offscreen with a MySQL connection root that
// stands for a logged-in one (no server is needed) and a table node whose generators write the
// scripts a MySQL table, its grant and its index get, runs "Extract DDL from objects" on it,
// renders the options dialog into docs/screenshots/extract-ddl-options.png and the main window
// with the maximised script window into docs/screenshots/extract-ddl-script.png. Run from the
// source root: build/bin/extract_ddl_screenshot [folder].
#include "Frames/AChildFrm.h"
#include "ARecordingNode.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "Dialogs/AExtractDDLDlg.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include "AFakeConnection.h"

#include "ui/UiTestHooks.h"

#include <cstdio>
#include <string>

namespace
{
const char* const kTableScript = "-- Drop the table orders\n"
                                 "DROP TABLE shop.orders\n"
                                 "/\n"
                                 "-- Creation of table orders\n"
                                 "CREATE TABLE shop.orders (\n"
                                 "\tid int(11) NOT NULL auto_increment,\n"
                                 "\tcustomer int(11) NOT NULL,\n"
                                 "\tplaced datetime NOT NULL,\n"
                                 "\ttotal decimal(10,2) DEFAULT '0.00',\n"
                                 "\tPRIMARY KEY (id)\n"
                                 ") ENGINE=InnoDB\n"
                                 "/\n"
                                 "GRANT SELECT, INSERT ON shop.orders TO clerk\n"
                                 "/\n";
const char* const kIndexScript = "-- Drop the index by_date\n"
                                 "DROP INDEX by_date ON shop.orders\n"
                                 "/\n"
                                 "-- Creation of index by_date\n"
                                 "CREATE INDEX by_date ON shop.orders (placed)\n"
                                 "/\n";
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    CMainFrame* pMain = run.Frame();
    AWorkBarDlg* pWorkBar = run.App().GetWorkBarDlg();
    // No kind: the script window's result view takes the connection's clone as logged in.
    AFakeConnection connection(DBKIND_NONE, "MySQL");
    connection.SetSyntaxType(4);
    CString user = "tarvik", password, server = "localhost:3306", database = "shop";
    connection.connect(&user, &password, &server, &database);
    auto* pRoot = new ARecordingNode;
    pRoot->SetName("MySQL Server : localhost:3306 - tarvik at shop");
    pRoot->SetElementType(300);
    pRoot->m_nNodeImage = 47;
    pRoot->SetConnection(&connection);
    pRoot->InsertIntoTree(pWorkBar->GetWorkTree(), pWorkBar->GetProjectElement());
    pWorkBar->AddElement(pRoot, pRoot->GetTreeItem());
    auto* pTable = new ARecordingNode;
    pTable->SetName("orders");
    pTable->SetElementType(303);
    pTable->m_nNodeImage = 48;
    pTable->InsertIntoTree(pWorkBar->GetWorkTree(), pRoot);
    pWorkBar->AddElement(pTable, pTable->GetTreeItem());
    ARecordingNode::DDLEntry table{"shop", "orders", 303, 100, kTableScript, {}};
    ARecordingNode::DDLEntry index{"shop", "orders.by_date", 307, 50, kIndexScript, {}};
    pTable->m_ddl = {index, table};
    pWorkBar->GetWorkTree()->EnsureVisible(pTable->GetTreeItem());
    pWorkBar->GetWorkTree()->SelectItem(pTable->GetTreeItem());
    pWorkBar->SetActiveElement(pTable->GetTreeItem());

    bool saved = false;
    AfxSetModalLoopHook(
        [&](CWnd* pWnd)
        {
            if (!dynamic_cast<AExtractDDLDlg*>(pWnd))
                return;
            saved = ProgramScreenshotRun::SaveDialog(pWnd, folder + "/extract-ddl-options.png");
            pWnd->SendMessage(WM_COMMAND, IDOK, 0);
        });
    pMain->SetExtractObjectEnabled(TRUE);
    pMain->SendMessage(WM_COMMAND, 32846);
    AfxSetModalLoopHook({});
    auto* pFrame = dynamic_cast<AChildFrm*>(pMain->MDIGetActive());
    auto* pEditor = pFrame ? dynamic_cast<CSampleView*>(pFrame->GetEditorView()) : nullptr;
    if (!saved || !pEditor)
    {
        std::fprintf(stderr, "the extract did not open its dialog or its script window\n");
        return 1;
    }
    pFrame->ShowWindow(SW_MAXIMIZE);
    AfxPumpTestEvents(300);
    pMain->RecalcLayout();
    pMain->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE);
    AfxPumpTestEvents(300);
    if (!SaveScreenshot(pMain, folder + "/extract-ddl-script.png"))
    {
        std::fprintf(stderr, "the script window could not be rendered\n");
        return 1;
    }
    // The script window closes with the program without asking to save.
    pEditor->GetDocument()->SetModifiedFlag(FALSE);
    return 0;
}
