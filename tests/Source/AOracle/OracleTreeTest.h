// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Oracle tree tests: the started program with the stand-in OCI (OracleLoginTest),
// counts on and shown, an Oracle root connected from a saved profile's texts (no login dialog),
// hand-built schema nodes with the table folder under them, the owner's tables in the stand-in's
// dictionary, and readers of what the tree shows: children, labels, images, the menu a right
// click opens, the main frame's command flags.
#pragma once

#include "OracleLoginTest.h"
#include "Source/WorkBarTestSupport.h"

#include "AOracle/ATreeOracleRoot.h"
#include "AOracle/ATreeOracleSchema.h"
#include "AOracle/ATreeOracleTableRoot.h"
#include "AWorkTree.h"
#include "Registry/APreferenceSettings.h"

#include "ui/MenuTestHooks.h"

#include <string>
#include <thread>
#include <utility>
#include <vector>

class OracleTreeTest : public OracleLoginTest
{
protected:
    void SetUp() override
    {
        OracleLoginTest::SetUp();
        if (HasFatalFailure())
            return;
        Settings().m_sCheckChild = "1";
        Settings().m_sShowCount = "1";
        Settings().m_sExpandOnDoubleClick = "1";
    }
    APreferenceSettings& Settings() { return Store().GetSettings(); }
    AWorkTree* Tree() { return WorkBar()->GetWorkTree(); }

    // A root for scott/tiger on ORCL under the project, as a saved profile opens it.
    ATreeOracleRoot* ConnectRoot()
    {
        const CString user = "scott", password = "tiger", server = "ORCL", mode = "Normal", library;
        WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
        return dynamic_cast<ATreeOracleRoot*>(
            WorkBar()->InsertNewOracleRoot(&user, &password, &server, &mode, &library));
    }
    // Inserts the node under pParent and registers it, as a creator does; null (node deleted)
    // when it was not inserted.
    template <class T> T* Insert(T* pNode, ATreeElement* pParent)
    {
        if (!pNode->InsertIntoTree(Tree(), pParent) || pNode->GetTreeItem() == nullptr)
        {
            delete pNode;
            return nullptr;
        }
        WorkBar()->AddElement(pNode, pNode->GetTreeItem());
        return pNode;
    }
    // A schema node named after the owner under pParent, and the owner's table folder under it.
    ATreeOracleTableRoot* AddTableFolder(ATreeElement* pParent, const CString& owner)
    {
        auto* pSchema = Insert(new ATreeOracleSchema(&owner), pParent);
        if (pSchema == nullptr)
            return nullptr;
        pSchema->SetName(owner);
        return Insert(new ATreeOracleTableRoot(&owner), pSchema);
    }
    // nTables tables T0001 ... of the owner (quotes doubled) in the stand-in's dictionary.
    void AddTables(const char* pszOwnerLiteral, int nTables)
    {
        const std::string sql = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                std::to_string(nTables) +
                                ") INSERT INTO sys.all_tables(owner, table_name) SELECT '" + pszOwnerLiteral +
                                "', printf('T%04d', i) FROM n";
        CString error;
        ASSERT_TRUE(standIn.Sql(sql.c_str(), &error)) << error;
    }
    // Expands the node's item in the work tree, as a click on its button does.
    void Expand(ATreeElement* pNode) { Tree()->Expand(pNode->GetTreeItem(), TVE_EXPAND); }
    std::vector<ATreeElement*> Children(ATreeElement* pNode)
    {
        std::vector<ATreeElement*> children;
        for (HTREEITEM h = Tree()->GetChildItem(pNode->GetTreeItem()); h; h = Tree()->GetNextSiblingItem(h))
            if (ATreeElement* pChild = WorkBar()->GetElement(h))
                children.push_back(pChild);
        return children;
    }
    // The texts of every child item, the placeholder's included.
    std::vector<std::string> ChildTexts(ATreeElement* pNode)
    {
        std::vector<std::string> texts;
        for (HTREEITEM h = Tree()->GetChildItem(pNode->GetTreeItem()); h; h = Tree()->GetNextSiblingItem(h))
            texts.emplace_back(Tree()->GetItemText(h).GetString());
        return texts;
    }
    int Image(ATreeElement* pNode)
    {
        int nImage = -1, nSelected = -1;
        Tree()->GetItemImage(pNode->GetTreeItem(), nImage, nSelected);
        return nImage;
    }
    // The menu a right click on the node's item opens ("id caption", " (grayed)", "-").
    std::vector<std::string> RightClickMenu(ATreeElement* pNode)
    {
        std::vector<std::string> lines;
        AfxSetTrackPopupMenuHook(
            [&](HMENU hMenu, UINT, int, int, HWND) -> UINT
            {
                lines = WorkBarTest::MenuLines(hMenu);
                return 0;
            });
        Tree()->EnsureVisible(pNode->GetTreeItem());
        CRect rect;
        Tree()->GetItemRect(pNode->GetTreeItem(), &rect, TRUE);
        const CPoint point = rect.CenterPoint();
        EXPECT_TRUE(AfxTestMouse(Tree(), WM_RBUTTONDOWN, point.x, point.y, MK_RBUTTON));
        EXPECT_TRUE(AfxTestMouse(Tree(), WM_RBUTTONUP, point.x, point.y, 0));
        AfxSetTrackPopupMenuHook({});
        return lines;
    }
    // The menu up to the separator before the connect commands (the base's end of every menu).
    static std::vector<std::string> MenuHead(std::vector<std::string> menu)
    {
        for (size_t i = 0; i + 1 < menu.size(); ++i)
            if (menu[i] == "-" && menu[i + 1].rfind("32787 ", 0) == 0)
            {
                menu.resize(i);
                break;
            }
        return menu;
    }
    // The eleven server-level folders of a root, in order: label and image (on the stand-in's
    // empty dictionary the schema folder counts PUBLIC).
    static const std::vector<std::pair<std::string, int>>& ServerFolders()
    {
        static const std::vector<std::pair<std::string, int>> folders = {{"Session Privileges", 69},
                                                                         {"Resource Limits", 67},
                                                                         {"Tablespace Quotas", 68},
                                                                         {"Free Space", 70},
                                                                         {"Schemas [1]", 0},
                                                                         {"Systemtriggers", 203},
                                                                         {"Users", 73},
                                                                         {"Profiles", 71},
                                                                         {"Tablespaces", 64},
                                                                         {"Rollbacksegments", 66},
                                                                         {"DBA Jobs", 165}};
        return folders;
    }
    // The labels and images of the node's children.
    std::vector<std::pair<std::string, int>> Folders(ATreeElement* pNode)
    {
        std::vector<std::pair<std::string, int>> folders;
        for (ATreeElement* pChild : Children(pNode))
            folders.emplace_back(Label(pChild).GetString(), Image(pChild));
        return folders;
    }
    // Selects another item and then the node's, so that the node gets the focus as a click gives it.
    void Focus(ATreeElement* pNode)
    {
        Tree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
        Tree()->SelectItem(pNode->GetTreeItem());
    }
    // Waits until the stand-in holds a statement.
    void WaitUntilHeld() { standIn.WaitUntilRecorded("held"); }
    // The main frame's flags of the commands, in the order given: "id on" or "id off".
    std::vector<std::string> Flags(std::initializer_list<UINT> commands)
    {
        std::vector<std::string> flags;
        for (UINT nCommand : commands)
            flags.push_back(std::to_string(nCommand) + (Main()->IsCommandEnabled(nCommand) ? " on" : " off"));
        return flags;
    }
};
