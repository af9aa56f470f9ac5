// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Support of the tree-node tests: the whole program started with its work bar, recording nodes
// (testing/TreeNodes) inserted into the work tree, and entries of the filter in force made in
// code. The filter is emptied after each test.
#pragma once

#include "ARecordingNode.h"
#include "CTarvikApp.h"
#include "WorkBarTestSupport.h"

#include "ui/CListBox.h"

#include <memory>
#include <string>
#include <vector>

class AMenu;
class AWorkBarDlg;
class AWorkTree;
class ATreeFilterElementClass;

// The lines of a node confirmation dialog's list (control 1087), in order; none without the list.
inline std::vector<std::string> ConfirmationLines(CWnd* pDialog)
{
    std::vector<std::string> lines;
    auto* pList = static_cast<CListBox*>(pDialog->GetDlgItem(1087));
    for (int i = 0; pList && i < pList->GetCount(); ++i)
    {
        CString line;
        pList->GetText(i, line);
        lines.emplace_back(line.GetString());
    }
    return lines;
}

class TreeNodeTest : public WorkBarTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Inserts a recording node named pszName under pParent through its InsertIntoTree and
    // registers it when it was inserted; null (node deleted) when the filter refused it.
    ARecordingNode* Add(const char* pszName, ATreeElement* pParent, int nImage = 0, int nChildCount = 0);
    // The same for a folder node reading its children from pConnection (an AFakeConnection).
    ARecordingFolderNode* AddFolder(const char* pszName, ATreeElement* pParent, AConnection* pConnection,
                                    int nImage = 0);
    // Appends an entry for the kind to the filter in force (program-wide) and makes it active.
    static ATreeFilterElementClass* AddEntry(int nKind, BOOL bHide = FALSE);
    static void AddRestriction(ATreeFilterElementClass* pEntry, const char* pszPattern);
    // The text of an item of the work tree.
    CString Text(HTREEITEM hItem);
    // The trace log's text so far.
    static std::string TraceText();
    // The work bar's context menu after the node's right click: each entry "id caption", a
    // separator "-".
    std::vector<std::string> MenuOf(ATreeElement* pNode);
    // The entries of a menu in the same form.
    static std::vector<std::string> MenuEntries(AMenu& menu);

    std::unique_ptr<CTarvikApp> m_app;
    AWorkBarDlg* m_pWorkBar = nullptr;
    AWorkTree* m_pTree = nullptr;
};
