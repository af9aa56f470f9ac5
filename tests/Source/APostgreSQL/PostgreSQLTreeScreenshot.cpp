// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test helper tool (not a test): makes a database of its own on the kit's PostgreSQL with the
// objects of tests/data/postgresql-tree.sql, starts the program offscreen with the shipped
// preferences, sends Connect to PostgreSQL with the login filled in as the database's owner,
// opens the root, "Tables", the table t_items and its "Columns" in the work tree and renders the
// main window into docs/screenshots/postgresql-tree.png. Run from the source root:
//   testing/servers/with-test-servers postgresql build/bin/postgresql_tree_screenshot [folder]
#include "APostgreSQL/APostgreSQLLoginDlg.h"
#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "PostgreSQLTestDatabase.h"
#include "ProgramScreenshotRun.h"
#include "ScreenshotSupport.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// Expands the child of hParent whose label starts with text; its item, or null.
HTREEITEM Open(AWorkTree* pTree, HTREEITEM hParent, const std::string& text)
{
    for (HTREEITEM h = pTree->GetChildItem(hParent); h; h = pTree->GetNextSiblingItem(h))
        if (std::string(pTree->GetItemText(h).GetString()).rfind(text, 0) == 0)
        {
            pTree->SelectItem(h);
            pTree->Expand(h, TVE_EXPAND);
            return h;
        }
    std::fprintf(stderr, "postgresql_tree_screenshot: no item %s\n", text.c_str());
    return nullptr;
}
} // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "docs/screenshots";
    tarvik::test::PostgreSQLTestDatabase db;
    std::ifstream in("tests/data/postgresql-tree.sql");
    std::stringstream script;
    script << in.rdbuf();
    if (!db.IsValid() || !db.ExecAsOwner(script.str()))
    {
        std::fprintf(stderr, "postgresql_tree_screenshot: %s\n", db.Error().c_str());
        return 1;
    }
    ScreenshotSession session(true);
    if (!session.IsReady())
        return 1;
    ProgramScreenshotRun run;
    if (!run.IsReady())
        return 1;
    run.Connect(32983,
                [&](CWnd* pWnd)
                {
                    if (auto* pLogin = dynamic_cast<APostgreSQLLoginDlg*>(pWnd))
                    {
                        pLogin->SetDlgItemText(APostgreSQLLoginDlg::kIdUser, db.Owner().c_str());
                        pLogin->SetDlgItemText(APostgreSQLLoginDlg::kIdPassword, "");
                        pLogin->SetDlgItemText(APostgreSQLLoginDlg::kIdHost, db.Host().c_str());
                        pLogin->SetDlgItemText(APostgreSQLLoginDlg::kIdPort, db.Port().c_str());
                        pLogin->SetDlgItemText(APostgreSQLLoginDlg::kIdDatabase, db.Name().c_str());
                        pLogin->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                    }
                });
    AWorkBarDlg* pWorkBar = run.Frame()->GetWorkBarDlg();
    ATreeElement* pRoot = pWorkBar->GetActiveElement();
    if (pRoot == nullptr || pRoot->GetElementType() != 600)
        return 1;
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    pTree->Expand(pRoot->GetTreeItem(), TVE_EXPAND);
    HTREEITEM hTables = Open(pTree, pRoot->GetTreeItem(), "Tables");
    HTREEITEM hTable = hTables ? Open(pTree, hTables, "t_items") : nullptr;
    if (hTable == nullptr || Open(pTree, hTable, "Columns") == nullptr)
        return 1;
    return run.SaveMainWindow(folder + "/postgresql-tree.png") ? 0 : 1;
}
