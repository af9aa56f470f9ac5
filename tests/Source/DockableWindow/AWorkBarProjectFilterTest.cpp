// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the Project page's filter chooser on the program's recording nodes: a filter file
// chosen there hides, restricts and sorts the children a folder reads when it is expanded, and
// "<none>" switches it off again.
#include "DockableWindow/AWorkBarProject.h"

#include "AFakeConnection.h"
#include "Tree/AWorkTree.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "Registry/ARegistry.h"
#include "Tree/ATreeFilterClass.h"
#include "TreeNodeTestSupport.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Drives the filter from file to tree on recording nodes: a filter file goes into a temporary
// folder, the registry value "Filter" points at that folder, and the page's chooser is then
// operated by message. Two folders read fixed names from a fake connection, so a difference
// between the names supplied and the children shown comes from the active filter. The order
// counts: file and registry value come before the chooser is filled, and a folder is read after
// the choice it should reflect.
AFakeResult Names(std::initializer_list<const char*> names)
{
    std::vector<std::vector<CString>> rows;
    for (const char* pszName : names)
        rows.push_back({pszName});
    return AFakeResult::Rows({"NAME"}, rows);
}

// Builds one entry of the filter file. The direction is fixed to ascending, so nSorted alone
// decides whether the entry asks for sorting. The restriction goes in unescaped: a pattern with &
// or < would make the file malformed.
std::string Entry(int nId, int nHide, int nSorted, const char* pszRestriction)
{
    return "<ElementID><ID>" + std::to_string(nId) + "</ID><HideNode>" + std::to_string(nHide) +
           "</HideNode><SortedByName>" + std::to_string(nSorted) +
           "</SortedByName><SortAscending>1</SortAscending><SortDescending>0</SortDescending>"
           "<ValidInvalid>3</ValidInvalid><NameRestriction><Restriction>" +
           pszRestriction + "</Restriction></NameRestriction></ElementID>";
}
} // namespace

TEST_F(TreeNodeTest, AFilterChosenInTheChooserHidesRestrictsAndSortsExpandedChildren)
{
    constexpr int kFolderKind = 20;
    constexpr int kTableKind = 34;
    constexpr int kHiddenKind = 35;
    for (int nKind : {kFolderKind, kTableKind, kHiddenKind})
        ASSERT_NE(AUtil().FindObjectKind(nKind), nullptr) << nKind << " is a kind of the catalogue";

    const std::string folder = tarvik::test::MakeTempFolder("filters");
    // The DOCTYPE names "filter.dtd" by a relative path, which resolves against the XML file's own
    // place, so the DTD has to lie beside it.
    ASSERT_TRUE(tarvik::test::WriteFile(
        folder + "/filter.dtd",
        tarvik::test::ReadFile(TARVIK_PROGRAM_RESOURCE_DIR "/../../share/filters/filter.dtd")));
    ASSERT_TRUE(tarvik::test::WriteFile(
        folder + "/Family.XML",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE FilterDefinition SYSTEM \"filter.dtd\">\n"
        "<FilterDefinition><Name>Family</Name><Description>test family</Description><Elements>" +
            Entry(kFolderKind, 0, 1, "") + Entry(kTableKind, 0, 0, "E%") + Entry(kHiddenKind, 1, 0, "") +
            "</Elements></FilterDefinition>\n"));
    {
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_WRITE), nullptr);
        ASSERT_TRUE(registry.WriteString("Filter", folder.c_str()));
    }

    AFakeConnection connection;
    // Deliberately unsorted and mixed: the filter must drop DEPT and BONUS and also move EAST
    // ahead of EMP, so restriction and sorting each leave a visible trace.
    connection.AddResult("SELECT NAME FROM CHILDREN", Names({"EMP", "DEPT", "EMPX", "BONUS", "EAST"}));
    // These two rows make the later empty folder meaningful: without the filter there would be
    // something to show.
    connection.AddResult("SELECT NAME FROM OTHERS", Names({"A", "B"}));
    ARecordingFolderNode* pTables = AddFolder("Tables", nullptr, &connection, kFolderKind);
    pTables->m_nChildImage = kTableKind;
    ARecordingFolderNode* pOthers = AddFolder("Others", nullptr, &connection, kFolderKind);
    pOthers->m_nChildImage = kHiddenKind;
    pOthers->m_strQuery = "SELECT NAME FROM OTHERS";

    AWorkBarProject* pPage = m_pWorkBar->GetProjectPage();
    CComboBox* pChooser = pPage->GetFilterChooser();
    auto choose = [&](const char* pszName)
    {
        AUtil().FillFilterList(pChooser);
        const int nIndex = pChooser->FindStringExact(-1, pszName);
        ASSERT_GE(nIndex, 0) << pszName;
        // SetCurSel sends no CBN_SELCHANGE, so the notification has to be sent to the page by
        // hand. A failed ASSERT above leaves just this lambda, not the test.
        pChooser->SetCurSel(nIndex);
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(AWorkBarProject::kIdFilterChooser, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(pChooser->GetSafeHwnd()));
    };
    auto children = [&](ATreeElement* pNode)
    {
        std::vector<std::string> names;
        for (HTREEITEM h = m_pTree->GetChildItem(pNode->GetTreeItem()); h; h = m_pTree->GetNextSiblingItem(h))
            names.emplace_back(Text(h));
        return names;
    };

    m_pTree->SelectItem(pTables->GetTreeItem());
    choose("Family");
    ASSERT_TRUE(ATreeFilterClass().IsFilterActive());

    m_pTree->SelectItem(pTables->GetTreeItem());
    pTables->OnExpanding();
    EXPECT_EQ(children(pTables), (std::vector<std::string>{"EAST", "EMP", "EMPX"}))
        << "only names starting with E, sorted by the folder's entry";
    m_pTree->SelectItem(pOthers->GetTreeItem());
    pOthers->OnExpanding();
    EXPECT_TRUE(children(pOthers).empty()) << "the kind is hidden";

    // "<none>": the filter is off; the next read shows every child in fetch order.
    choose("<none>");
    EXPECT_FALSE(ATreeFilterClass().IsFilterActive());
    m_pTree->SelectItem(pTables->GetTreeItem());
    // The folder was already read under the filter, so its children must be read anew to show the
    // change.
    pTables->RefreshNode();
    EXPECT_EQ(children(pTables), (std::vector<std::string>{"EMP", "DEPT", "EMPX", "BONUS", "EAST"}));
}
