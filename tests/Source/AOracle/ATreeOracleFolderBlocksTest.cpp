// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The Oracle folders block by block, against the stand-in OCI in the started program: each
// folder class made by its registered name as its creator makes it (the server-level folders
// without arguments under a connected root, the schema-level ones with an owner holding a quote
// under a schema node), then what it shows: class name, element type, multi-select mask, folder
// mark, label, images, the count statement, the list statement and its children, its menu entries
// after the Oracle ones, the commands its focus enables, its extract-all statement. Each folder
// the tree gains adds its row to the table.
#include "OracleTreeTest.h"

#include "AClassRegistrar.h"
#include "CTarvikApp.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace
{
struct FolderBlock
{
    const char* pszClass;
    bool bUnderSchema; // made with the owner under a schema node; else without arguments under the root
    const char* pszLabel;
    int nIcon;
    int nImage;
    int nType;
    int nMask;
    // For owner O'NEIL with two tables: the count statement (null: none runs) and the label then.
    const char* pszCount;
    const char* pszCountedLabel;
    // The list statement (null: the folder lists nothing) and the class of its children.
    const char* pszList;
    const char* pszChildClass;
    // The menu entries after the Oracle ones ("id caption", " (grayed)" without a connection).
    std::vector<std::string> menu;
    // The commands its focus enables (with a connection) after the Oracle ones.
    std::vector<UINT> focus;
    // The extract-all statement (null: none) and the kind of its generators.
    const char* pszExtract;
    int nGeneratorKind;
};

// The block's name in the test's output.
void PrintTo(const FolderBlock& block, std::ostream* pStream)
{
    *pStream << block.pszClass;
}

// A server-level folder of the least kind: its block's label, images, type and mask; no count, no
// children, no entries of its own.
FolderBlock ServerFolder(const char* pszClass, const char* pszLabel, int nIcon, int nImage, int nType,
                         int nMask)
{
    return {pszClass, false,   pszLabel, nIcon, nImage, nType,   nMask, nullptr,
            pszLabel, nullptr, nullptr,  {},    {},     nullptr, 0};
}

// A schema-level folder of the least kind, made with the owner under a schema node.
FolderBlock SchemaFolder(const char* pszClass, const char* pszLabel, int nIcon, int nImage, int nType,
                         int nMask)
{
    FolderBlock block = ServerFolder(pszClass, pszLabel, nIcon, nImage, nType, nMask);
    block.bUnderSchema = true;
    return block;
}

// The schema folder's own block (its list merges the login schema in) is in ATreeOracleSchemaTest.
const FolderBlock kBlocks[] = {
    {"ATreeOracleTableRoot",
     true,
     "Tables",
     153,
     9,
     129,
     1024,
     "SELECT COUNT(1) FROM   sys.all_tables WHERE  owner = 'O''NEIL'",
     "Tables [2]",
     "SELECT table_name  FROM   sys.all_tables WHERE  owner = 'O''NEIL' ORDER BY table_name",
     "ATreeOracleTable",
     {"32846 E&xtract objects", "32843 &Insert a new table\tAlt+i"},
     {32843, 32910, 32909, 32846},
     "SELECT table_name FROM   sys.all_tables WHERE  owner = 'O''NEIL' ORDER BY table_name",
     128},
    ServerFolder("ATreeOracleSessionPrivsRoot", "Session Privileges", 286, 69, 191, 1024),
    ServerFolder("ATreeOracleResourceLimitRoot", "Resource Limits", 284, 67, 186, 1024),
    ServerFolder("ATreeOracleTsQuotasRoot", "Tablespace Quotas", 285, 68, 188, 1024),
    ServerFolder("ATreeOracleFreeSpaceRoot", "Free Space", 287, 70, 193, 1024),
    ServerFolder("ATreeOracleSystemTriggerRoot", "Systemtriggers", 5330, 203, 202, 1032),
    ServerFolder("ATreeOracleUserRoot", "Users", 290, 73, 198, 1024),
    ServerFolder("ATreeOracleProfileRoot", "Profiles", 288, 71, 195, 1024),
    ServerFolder("ATreeOracleTablespaceRoot", "Tablespaces", 276, 64, 180, 1024),
    ServerFolder("ATreeOracleRollbackRoot", "Rollbacksegments", 283, 66, 184, 1024),
    ServerFolder("ATreeOracleJobRoot", "DBA Jobs", 5207, 165, 204, 1024),
    SchemaFolder("ATreeOracleTriggerRoot", "Triggers", 154, 10, 131, 1032),
    SchemaFolder("ATreeOracleIndexRoot", "Indexes", 155, 11, 108, 1024),
    SchemaFolder("ATreeOracleClusterRoot", "Clusters", 156, 12, 101, 1024),
    SchemaFolder("ATreeOracleViewRoot", "Views", 157, 13, 136, 1032),
    SchemaFolder("ATreeOracleSequenceRoot", "Sequences", 158, 14, 124, 1024),
    SchemaFolder("ATreeOracleSynonymRoot", "Synonyms", 159, 15, 127, 1024),
    SchemaFolder("ATreeOracleProcedureRoot", "Procedures", 1527, 1, 119, 1032),
    SchemaFolder("ATreeOracleFunctionRoot", "Functions", 141, 2, 106, 1032),
    SchemaFolder("ATreeOraclePackageRoot", "Packages", 143, 3, 117, 1032),
    SchemaFolder("ATreeOraclePackageBodyRoot", "Package Bodies", 144, 4, 116, 1032),
    SchemaFolder("ATreeOracleTypeRoot", "Types", 188, 34, 134, 1032),
    SchemaFolder("ATreeOracleTypeBodyRoot", "Type Bodies", 189, 35, 133, 1032),
    SchemaFolder("ATreeOracleObjectTableRoot", "Object Tables", 190, 36, 113, 1024),
    SchemaFolder("ATreeOracleCollectionTypeRoot", "Collection Types", 191, 37, 102, 1024),
    SchemaFolder("ATreeOracleJavaClassRoot", "Java Classes", 192, 38, 109, 1024),
    SchemaFolder("ATreeOracleJavaSourceRoot", "Java Source", 192, 39, 111, 1024),
    SchemaFolder("ATreeOracleJavaResourceRoot", "Java Resource", 192, 40, 110, 1024),
    SchemaFolder("ATreeOracleOperatorRoot", "Operators", 365, 89, 200, 1024),
    SchemaFolder("ATreeOracleSnapshotRoot", "Snapshots", 160, 16, 125, 1024),
    SchemaFolder("ATreeOracleDatabaseLinkRoot", "Database Links", 161, 17, 103, 1024),
    SchemaFolder("ATreeOracleLibraryRoot", "Libraries", 168, 25, 112, 1024),
    SchemaFolder("ATreeOracleDirectoryRoot", "Directories", 197, 41, 104, 1024),
    SchemaFolder("ATreeOracleUserJobRoot", "User Jobs", 5207, 165, 206, 1024),
};

// The commands a folder's focus may enable besides the Oracle ones.
constexpr UINT kFolderCommands[] = {32843, 32910, 32909, 32846, 32856, 32773};

// The entries after the Oracle ones: from the separator after Explainplan (32854) to the
// separator before the connect commands.
std::vector<std::string> RowEntries(const std::vector<std::string>& menu)
{
    std::vector<std::string> entries;
    size_t i = 0;
    while (i < menu.size() && menu[i].rfind("32854 ", 0) != 0)
        ++i;
    if (i + 2 >= menu.size() || menu[i + 1] != "-" || menu[i + 2].rfind("32787 ", 0) == 0)
        return entries;
    for (i += 2; i < menu.size() && menu[i] != "-"; ++i)
        entries.push_back(menu[i]);
    return entries;
}

class ATreeOracleFolderBlocksTest : public OracleTreeTest, public ::testing::WithParamInterface<FolderBlock>
{
};
} // namespace

TEST_P(ATreeOracleFolderBlocksTest, FolderShowsItsBlock)
{
    const FolderBlock& block = GetParam();
    ATreeOracleRoot* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    CString error;
    ASSERT_TRUE(standIn.Sql("INSERT INTO sys.all_tables(owner, table_name) VALUES ('O''NEIL', 'EMP'),"
                            " ('O''NEIL', 'DEPT'), ('APP', 'OTHER')",
                            &error))
        << error;

    // Made as its creator makes it.
    ATreeElement* pParent = pRoot;
    const CString owner = "O'NEIL";
    if (block.bUnderSchema)
    {
        pParent = Insert(new ATreeOracleSchema(&owner), pRoot);
        ASSERT_NE(pParent, nullptr);
    }
    CRuntimeClass* pClass = nullptr;
    ASSERT_TRUE(AClassRegistrar::LookupNodeClass(block.pszClass, pClass)) << block.pszClass;
    auto* pFolder = dynamic_cast<ATreeElement*>(pClass->CreateObject());
    ASSERT_NE(pFolder, nullptr);
    if (block.bUnderSchema)
    {
        pFolder->SetStoredStringParameter(owner, 0);
        pFolder->InitializeClass(nullptr);
    }
    standIn.ClearRecord();
    pFolder = Insert(pFolder, pParent);
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(pFolder->GetClassName(), block.pszClass);
    EXPECT_STREQ(pFolder->GetRuntimeClass()->m_lpszClassName, block.pszClass);
    EXPECT_EQ(pFolder->GetElementType(), block.nType);
    EXPECT_EQ(pFolder->GetMultiSelectCommands(), block.nMask);
    EXPECT_TRUE(pFolder->IsRootElement());
    EXPECT_NE(dynamic_cast<ATreeOracleElement*>(pFolder), nullptr);
    EXPECT_EQ(pFolder->GetIconId(), block.nIcon);
    EXPECT_EQ(Image(pFolder), block.nImage);
    EXPECT_EQ(pFolder->GetSchema(), block.bUnderSchema ? owner : CString());

    // Counted when inserted.
    EXPECT_EQ(Label(pFolder), block.pszCountedLabel);
    EXPECT_EQ(standIn.Statements(),
              block.pszCount ? std::vector<CString>{block.pszCount} : std::vector<CString>{});
    EXPECT_EQ(pFolder->HasDummyElement(), block.pszCount != nullptr) << "count 0: nothing to expand";

    // Listed when expanded.
    standIn.ClearRecord();
    Expand(pFolder);
    EXPECT_EQ(standIn.Statements(),
              block.pszList ? std::vector<CString>{block.pszList} : std::vector<CString>{});
    const std::vector<ATreeElement*> children = Children(pFolder);
    if (block.pszChildClass)
    {
        ASSERT_EQ(children.size(), 2u);
        EXPECT_EQ(children[0]->GetClassName(), block.pszChildClass);
        EXPECT_EQ(children[0]->GetSchema(), owner);
        EXPECT_EQ(children[0]->GetObjectName(), "DEPT");
        EXPECT_EQ(Label(children[1]), "EMP");
    }
    else
        EXPECT_TRUE(children.empty());

    // Menu and focus, with the connection.
    EXPECT_EQ(RowEntries(RightClickMenu(pFolder)), block.menu);
    Tree()->SelectItem(pParent->GetTreeItem());
    Tree()->SelectItem(pFolder->GetTreeItem());
    for (UINT nCommand : kFolderCommands)
    {
        const bool bEnabled =
            std::find(block.focus.begin(), block.focus.end(), nCommand) != block.focus.end();
        EXPECT_EQ(Main()->IsCommandEnabled(nCommand) != 0, bEnabled) << nCommand;
    }

    // Extract-all.
    AExtractList* pList = m_pApp->GetExtractList();
    pList->RemoveAll();
    standIn.ClearRecord();
    EXPECT_TRUE(pFolder->OnExtractObject());
    EXPECT_EQ(standIn.Statements(),
              block.pszExtract ? std::vector<CString>{block.pszExtract} : std::vector<CString>{});
    ASSERT_EQ(pList->GetCount(), block.pszExtract ? 2 : 0);
    for (INT_PTR i = 0; i < pList->GetCount(); ++i)
    {
        EXPECT_EQ(pList->GetAt(i)->GetObjectKind(), block.nGeneratorKind);
        EXPECT_EQ(pList->GetAt(i)->GetConnection(), pRoot->GetConnection());
    }
    pList->RemoveAll();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

INSTANTIATE_TEST_SUITE_P(Blocks, ATreeOracleFolderBlocksTest, ::testing::ValuesIn(kBlocks),
                         [](const ::testing::TestParamInfo<FolderBlock>& info)
                         { return std::string(info.param.pszClass); });
