// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the schema node and the schema folder, against the stand-in OCI in the started
// program: the schema's folders in their order (the directories only for exactly "SYS"), none
// while a project is read; its extract and a cancel that takes back what it queued; the folder's
// list with the login schema merged in once in name order (under its own name or as a new
// schema), its count without the merged node, and its extract of every listed schema.
#include "OracleTreeTest.h"

#include "AOracle/ATreeOracleSchemaRoot.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"
#include "DDLGenerator/AOracleTableDDL.h"

#include <set>

namespace
{
class ATreeOracleSchemaTest : public OracleTreeTest
{
protected:
    void SetUp() override
    {
        OracleTreeTest::SetUp();
        // A fatal assertion in the base's SetUp only leaves that function, so it has to be asked
        // for here; going on would connect a root without a started program.
        if (HasFatalFailure())
            return;
        pRoot = ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << FirstBox();
        m_pApp->GetExtractList()->RemoveAll();
    }
    void TearDown() override
    {
        // TearDown also runs after a SetUp that failed, when there may be no application. The list
        // is emptied before the base's TearDown, while the application is still there.
        if (m_pApp)
            m_pApp->GetExtractList()->RemoveAll();
        OracleTreeTest::TearDown();
    }
    void AddUser(const char* pszName)
    {
        Sql(CString("INSERT INTO sys.all_users(username) VALUES('") + pszName + "')");
    }
    void AddObject(const char* pszOwner, const char* pszName, const char* pszType)
    {
        CString sql;
        sql.Format("INSERT INTO sys.all_objects(owner, object_name, object_type) VALUES('%s','%s','%s')",
                   pszOwner, pszName, pszType);
        Sql(sql);
    }
    // Puts a schema node straight under the root, without the schema folder that normally lists
    // it. The name is given twice: to the constructor as the schema and to SetName as the text.
    ATreeOracleSchema* AddSchema(const CString& name)
    {
        auto* pSchema = new ATreeOracleSchema(&name);
        pSchema->SetName(name);
        return Insert(pSchema, pRoot);
    }
    // Keeps the order of the list, so the comparisons also check in which order the objects were
    // queued.
    std::vector<std::string> Generators()
    {
        std::vector<std::string> names;
        AExtractList* pList = m_pApp->GetExtractList();
        for (INT_PTR i = 0; i < pList->GetCount(); ++i)
            names.push_back(pList->GetAt(i)->GetOwnerText().GetString() + std::string(".") +
                            pList->GetAt(i)->GetNameText().GetString());
        return names;
    }

    ATreeOracleRoot* pRoot = nullptr;
};

const std::vector<std::string> kFolders = {
    "Tables",      "Triggers",      "Indexes",          "Clusters",     "Views",          "Sequences",
    "Synonyms",    "Procedures",    "Functions",        "Packages",     "Package Bodies", "Types",
    "Type Bodies", "Object Tables", "Collection Types", "Java Classes", "Java Source",    "Java Resource",
    "Operators",   "Snapshots",     "Database Links",   "Libraries",    "User Jobs"};
} // namespace

TEST_F(ATreeOracleSchemaTest, FoldersInTheirOrderTheDirectoriesOnlyForSys)
{
    std::vector<std::string> sysFolders = kFolders;
    // Inserted before the last entry, so Directories stands between Libraries and User Jobs and
    // the list grows from 23 to 24.
    sysFolders.insert(sysFolders.end() - 1, "Directories");
    struct Case
    {
        const char* pszSchema;
        const std::vector<std::string>& folders;
    };
    // The third case shows that the comparison is exact: "sys" in small letters is treated like
    // any other schema and gets no directories.
    for (const Case& c : {Case{"APP", kFolders}, Case{"SYS", sysFolders}, Case{"sys", kFolders}})
    {
        ATreeOracleSchema* pSchema = AddSchema(c.pszSchema);
        ASSERT_NE(pSchema, nullptr);
        EXPECT_TRUE(pSchema->HasDummyElement());
        standIn.ClearRecord();
        Expand(pSchema);
        EXPECT_EQ(ChildTexts(pSchema), c.folders) << c.pszSchema;
        std::set<int> images;
        for (ATreeElement* pFolder : Children(pSchema))
        {
            EXPECT_EQ(pFolder->GetSchema(), c.pszSchema);
            EXPECT_EQ(pFolder->GetConnection(), pRoot->GetConnection());
            images.insert(Image(pFolder));
        }
        // The set drops duplicates, so its size matches the number of folders only if no two of
        // them share an image.
        EXPECT_EQ(images.size(), c.folders.size()) << "each folder its own picture";
        // The first seven folders count so far, the index folder after its test of sys.dba_indexes;
        // then the stored-code and type folders, and the Java, operator, link, library, directory
        // and job folders, not the snapshots.
        const size_t nCounts = 8u + 8u + 7u + (c.folders.size() > kFolders.size() ? 1u : 0u);
        // For APP this is 8 + 8 + 7 = 23: of the 23 folders the snapshots run nothing and the
        // indexes run two statements. SYS has one more for its directories, 24.
        EXPECT_EQ(standIn.Statements().size(), nCounts) << c.pszSchema;
    }

    // While a project is read: no folder, but loaded.
    ATreeOracleSchema* pRead = AddSchema("APP");
    ASSERT_NE(pRead, nullptr);
    WorkBar()->SetLoadingProject(TRUE);
    pRead->OnExpanding();
    WorkBar()->SetLoadingProject(FALSE);
    EXPECT_TRUE(Children(pRead).empty());
    EXPECT_TRUE(pRead->GetChildrenLoaded());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeOracleSchemaTest, ExtractQueuesTheSchemasObjectsAndACancelTakesThemBack)
{
    AddObject("APP", "EMP", "TABLE");
    AddObject("APP", "S1", "SEQUENCE");
    // An object of another owner, which must not turn up in the extract of APP.
    AddObject("OTHER", "X", "TABLE");
    ATreeOracleSchema* pSchema = AddSchema("APP");
    ASSERT_NE(pSchema, nullptr);
    EXPECT_TRUE(pSchema->OnExtractObject());
    EXPECT_EQ(Generators(), (std::vector<std::string>{"APP.S1", "APP.EMP"}));

    m_pApp->GetExtractList()->RemoveAll();
    // One generator is queued beforehand, so that taking back can be told from emptying: after the
    // cancel, this entry and nothing else must remain.
    m_pApp->GetExtractList()->Append(new AOracleTableDDL(pRoot->GetConnection(), "APP", "PICKED"));
    // The request is made before the extract starts, so the extract has to honour one that is
    // already waiting and not clear it on entry.
    m_pApp->RequestCancel();
    EXPECT_FALSE(pSchema->OnExtractObject());
    EXPECT_EQ(Generators(), (std::vector<std::string>{"APP.PICKED"})) << "the list as it was";
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeOracleSchemaTest, TheLoginSchemaIsMergedInOnceInNameOrder)
{
    // The login user is SCOTT (the server's spelling).
    struct Case
    {
        const char* pszCase;
        std::vector<const char*> owners; // users that own an object
        std::vector<std::string> labels;
        const char* pszCount;
    };
    // The count leaves out a login schema that was merged in. In the second case ALPHA, PUBLIC and
    // ZED give [3] although four nodes appear; in the first SCOTT owns an object and is counted,
    // which gives [4].
    const Case cases[] = {
        {"owns objects", {"ALPHA", "SCOTT", "ZED"}, {"ALPHA", "PUBLIC", "SCOTT", "ZED"}, "Schemas [4]"},
        {"owns none, between its neighbours",
         {"ALPHA", "ZED"},
         {"ALPHA", "PUBLIC", "New Schema SCOTT", "ZED"},
         "Schemas [3]"},
        {"owns none, after the last row", {"ALPHA"}, {"ALPHA", "PUBLIC", "New Schema SCOTT"}, "Schemas [2]"},
        {"a name that starts like it", {"SCOTTY"}, {"PUBLIC", "New Schema SCOTT", "SCOTTY"}, "Schemas [2]"},
    };
    for (const Case& c : cases)
    {
        Sql("DELETE FROM sys.all_users");
        Sql("DELETE FROM sys.all_objects");
        // All four users exist in every case, but only those owning an object are listed. In the
        // third case ZED exists and still does not appear.
        for (const char* pszOwner : {"ALPHA", "SCOTT", "SCOTTY", "ZED"})
            AddUser(pszOwner);
        for (const char* pszOwner : c.owners)
            AddObject(pszOwner, "T", "TABLE");
        auto* pFolder = Insert(new ATreeOracleSchemaRoot, pRoot);
        ASSERT_NE(pFolder, nullptr);
        // Checked before the expansion, so the number comes from the folder's own count and not
        // from the children it later gets.
        EXPECT_EQ(Label(pFolder), c.pszCount) << c.pszCase;
        Expand(pFolder);
        // In the last case SCOTTY must not be taken for SCOTT: the names have to be compared
        // whole, and the merged node goes in front of the longer name.
        EXPECT_EQ(ChildTexts(pFolder), c.labels) << c.pszCase;
        for (ATreeElement* pSchema : Children(pFolder))
        {
            EXPECT_NE(dynamic_cast<ATreeOracleSchema*>(pSchema), nullptr);
            EXPECT_EQ(pSchema->GetStoredStringParameter(0), pSchema->GetSchema());
            EXPECT_EQ(pSchema->GetSchema().Find(' '), -1) << "the schema is the name, not the label";
        }
    }
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(ATreeOracleSchemaTest, FolderMenuFocusAndExtractOfEveryListedSchema)
{
    AddUser("APP");
    // Owns nothing, so it must not be counted in the folder's label below.
    AddUser("NOBODY");
    AddObject("APP", "EMP", "TABLE");
    AddObject("APP", "F", "FUNCTION");
    auto* pFolder = Insert(new ATreeOracleSchemaRoot, pRoot);
    ASSERT_NE(pFolder, nullptr);
    EXPECT_EQ(pFolder->GetClassName(), "ATreeOracleSchemaRoot");
    EXPECT_EQ(pFolder->GetElementType(), 122);
    EXPECT_EQ(pFolder->GetMultiSelectCommands(), 1032);
    EXPECT_TRUE(pFolder->IsRootElement());
    EXPECT_EQ(pFolder->GetIconId(), 146);
    EXPECT_EQ(Image(pFolder), 0);
    EXPECT_EQ(Label(pFolder), "Schemas [2]") << "APP and PUBLIC";
    std::vector<std::string> menu = MenuHead(RightClickMenu(pFolder));
    // Fatal, because end() - 3 below is valid only with at least three entries.
    ASSERT_GE(menu.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(menu.end() - 3, menu.end()),
              (std::vector<std::string>{"32846 E&xtract objects", "32856 &Compile schema",
                                        "1182 Compile schema and &dependencies"}));
    Focus(pFolder);
    EXPECT_EQ(Flags({32773, 32910, 32909, 32846, 32856, 32843, 32845}),
              (std::vector<std::string>{"32773 on", "32910 on", "32909 on", "32846 on", "32856 on",
                                        "32843 off", "32845 off"}));

    EXPECT_TRUE(pFolder->OnExtractObject());
    // The listed PUBLIC owns nothing and adds no generator, so only the two objects of APP come
    // out.
    EXPECT_EQ(Generators(), (std::vector<std::string>{"APP.F", "APP.EMP"}));

    // A failing schema extract takes back the schemas before it as well.
    m_pApp->GetExtractList()->RemoveAll();
    // ZZZ sorts after APP, so APP's objects have already been queued when the extract reaches the
    // schema that fails.
    AddUser("ZZZ");
    AddObject("ZZZ", "T", "TABLE");
    CString error;
    // The script answers with the error only where the statement names 'ZZZ', so the extract of
    // APP before it goes through.
    ASSERT_TRUE(
        standIn.LoadScript("account scott tiger\nserver ORCL\nquery SELECT * FROM ( SELECT owner,*'ZZZ'*\n"
                           "error 942 ORA-00942: table or view does not exist\n",
                           &error))
        << error;
    EXPECT_FALSE(pFolder->OnExtractObject());
    // An empty list means that APP.F and APP.EMP were taken back too, not just what the failing
    // schema had queued.
    EXPECT_TRUE(Generators().empty());
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}
