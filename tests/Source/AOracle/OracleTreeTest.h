// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Oracle tree tests: the started program with the stand-in OCI (OracleLoginTest),
// counts on and shown, an Oracle root connected from a saved profile's texts (no login dialog),
// hand-built schema nodes with the table folder under them, the owner's tables in the stand-in's
// dictionary, SQL and script lines for the stand-in, the output bar's text, the eleven server
// folders a root shows, on the readers of what the tree shows (WorkTreeReaders: children, labels,
// images, the menu a right click opens, the main frame's command flags), a double click on an
// item and the lines of an editor window.
#pragma once

#include "OracleLoginTest.h"
#include "OracleTreeHelpers.h"
#include "Source/WorkTreeReaders.h"

#include "AOracle/ATreeOracleRoot.h"
#include "AOracle/ATreeOracleSchema.h"
#include "AOracle/ATreeOracleSchemaFolders.h"
#include "Tree/AWorkTree.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "DockableWindow/AOutputBar.h"
#include "Registry/APreferenceSettings.h"

#include "ui/CMDIChildWnd.h"
#include "ui/MenuTestHooks.h"

#include <string>
#include <thread>
#include <utility>
#include <vector>

class OracleTreeTest : public WorkTreeReaders<OracleLoginTest>
{
protected:
    // A root for scott/tiger on ORCL under the project, as a saved profile opens it.
    ATreeOracleRoot* ConnectRoot()
    {
        const CString user = "scott", password = "tiger", server = "ORCL", mode = "Normal", library;
        WorkBar()->GetWorkTree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
        return dynamic_cast<ATreeOracleRoot*>(
            WorkBar()->InsertNewOracleRoot(&user, &password, &server, &mode, &library));
    }
    // A schema node named after the owner under pParent, as the schema folder makes it.
    ATreeOracleSchema* AddSchemaNode(ATreeElement* pParent, const CString& owner)
    {
        auto* pSchema = Insert(new ATreeOracleSchema(&owner), pParent);
        if (pSchema)
            pSchema->SetName(owner);
        return pSchema;
    }
    // A schema node named after the owner under pParent, and the owner's table folder under it.
    ATreeOracleTableRoot* AddTableFolder(ATreeElement* pParent, const CString& owner)
    {
        ATreeOracleSchema* pSchema = AddSchemaNode(pParent, owner);
        return pSchema ? Insert(new ATreeOracleTableRoot(&owner), pSchema) : nullptr;
    }
    // SQL on the stand-in's dictionary.
    void Sql(const CString& sql)
    {
        CString error;
        ASSERT_TRUE(standIn.Sql(sql, &error)) << error << "\n" << sql;
    }
    // The stand-in's answers for scott/tiger on ORCL, with these further lines.
    void Script(const char* pszAnswers)
    {
        CString error;
        ASSERT_TRUE(standIn.LoadScript(CString("account scott tiger\nserver ORCL\n") + pszAnswers, &error))
            << error;
    }
    // The first child of pNode whose label starts with the text (a count may follow), or null.
    ATreeElement* ChildStartingWith(ATreeElement* pNode, const char* pszLabel)
    {
        for (ATreeElement* pChild : Children(pNode))
            if (Label(pChild).Find(pszLabel) == 0)
                return pChild;
        return nullptr;
    }
    // The output bar's messages.
    CString Output() { return Main()->GetOutputBar()->GetMessageText(); }
    // The statements that ran, without the counts of the grant and dependency folders a node
    // makes (each dependency count after the object id it reads): what the node itself sent.
    std::vector<CString> OwnStatements()
    {
        static const char* const kFolderCounts[] = {
            "SELECT COUNT(1) FROM   sys.all_tab_privs ", "SELECT COUNT(1) FROM   sys.all_dependencies ",
            "SELECT COUNT(1) FROM   public_dependency ", "SELECT object_id FROM   all_objects "};
        std::vector<CString> own;
        for (const CString& statement : standIn.Statements())
        {
            bool bFolderCount = false;
            for (const char* pszCount : kFolderCounts)
                bFolderCount = bFolderCount || statement.Find(pszCount) == 0;
            if (!bFolderCount)
                own.push_back(statement);
        }
        return own;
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
    // The entries of a menu after the Oracle ones: from the separator after Explainplan (32854)
    // to the separator before the connect commands.
    static std::vector<std::string> RowEntries(const std::vector<std::string>& menu)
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
    // Waits until the stand-in holds a statement.
    void WaitUntilHeld() { standIn.WaitUntilRecorded("held"); }
    // What the node's Extract objects adds to the emptied extract list: one line "<object kind>
    // <owner>.<name>" per generator (the list emptied again afterwards); "FALSE" when it refused.
    std::vector<std::string> Extracted(ATreeElement* pNode)
    {
        AExtractList* pList = m_pApp->GetExtractList();
        pList->RemoveAll();
        std::vector<std::string> lines;
        if (!pNode->OnExtractObject())
            lines.emplace_back("FALSE");
        for (int i = 0; i < pList->GetCount(); ++i)
        {
            ADDLGenerator* pGenerator = pList->GetAt(i);
            lines.push_back(std::to_string(pGenerator->GetObjectKind()) + " " +
                            pGenerator->GetOwner()->GetString() + "." + pGenerator->GetName()->GetString());
        }
        pList->RemoveAll();
        return lines;
    }
    // Database > Connect to Oracle with the login answered for scott, then the root, its Schemas
    // and the owner's schema node expanded; the schema node, or null (with a failure) when a step
    // did not come.
    ATreeElement* ConnectAndOpenSchema(const char* pszOwner)
    {
        auto* pRoot = dynamic_cast<ATreeOracleRoot*>(RunConnectCommand(32787, AnswerOracleLogin));
        EXPECT_NE(pRoot, nullptr) << FirstBox();
        if (pRoot == nullptr)
            return nullptr;
        Expand(pRoot);
        ATreeElement* pSchemas = ChildStartingWith(pRoot, "Schemas");
        EXPECT_NE(pSchemas, nullptr);
        if (pSchemas == nullptr)
            return nullptr;
        Expand(pSchemas);
        ATreeElement* pSchema = ChildStartingWith(pSchemas, pszOwner);
        EXPECT_NE(pSchema, nullptr) << pszOwner;
        if (pSchema)
            Expand(pSchema);
        return pSchema;
    }
};

// The Oracle tree fixture with a connected root and the schema node APP under it.
class OracleSchemaNodeTest : public OracleTreeTest
{
protected:
    void SetUp() override
    {
        OracleTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        pRoot = ConnectRoot();
        ASSERT_NE(pRoot, nullptr) << FirstBox();
        pSchema = AddSchemaNode(pRoot, "APP");
        ASSERT_NE(pSchema, nullptr);
    }
    // An object node of the owner named as its creator names it, under pParent (the schema node
    // without one).
    template <class T>
    T* AddNode(const CString& name, const CString& owner = "APP", ATreeElement* pParent = nullptr)
    {
        auto* pNode = new T(&owner, &name);
        pNode->SetName(name);
        return Insert(pNode, pParent ? pParent : pSchema);
    }
    // The class names of the node's children.
    std::vector<std::string> Classes(ATreeElement* pNode)
    {
        std::vector<std::string> classes;
        for (ATreeElement* pChild : Children(pNode))
            classes.emplace_back(pChild->GetClassName().GetString());
        return classes;
    }

    ATreeOracleRoot* pRoot = nullptr;
    ATreeOracleSchema* pSchema = nullptr;
};
