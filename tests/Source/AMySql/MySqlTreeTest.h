// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the MySQL tree tests: the started program with the work-tree readers, and a database
// of the test's own on the run's MariaDB test server (MariaDBTestDatabase) holding three tables:
// t1 (a primary key, a unique, a composite and a FULLTEXT index), t2 (an index named as one of t1)
// and `odd `name` (a backtick and a blank in its name, no index). Roots are made from stored
// parameters, as a saved profile makes them; the server's general log tells what they sent.
#pragma once

#include "MySqlLoginTest.h"
#include "Source/WorkTreeReaders.h"

#include "AMySql/ATreeMySqlRoot.h"
#include "SqlEditor/AShowDDLView.h"
#include "CMainFrame.h"
#include "DockableWindow/AOutputBar.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "MariaDBTestDatabase.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

class MySqlTreeTest : public WorkTreeReaders<MySqlLoginTest>
{
protected:
    void PrepareServer() override
    {
        server = std::make_unique<tarvik::test::MariaDBTestDatabase>();
        ASSERT_TRUE(server->IsValid()) << server->Error();
        for (const char* pszSql :
             {"CREATE TABLE t1 (id INT NOT NULL, name VARCHAR(20), note TEXT, PRIMARY KEY (id), UNIQUE KEY "
              "idx_a "
              "(name), KEY idx_multi (name, id), FULLTEXT KEY ft_note (note))",
              "CREATE TABLE t2 (k INT, KEY idx_a (k))", "CREATE TABLE `odd ``name` (x INT)"})
            ASSERT_TRUE(server->Exec(pszSql)) << server->Error();
    }
    void CleanUpServer() override { server.reset(); }

    // A root made from stored parameters (a saved profile's): database empty for none.
    ATreeMySqlRoot* NewRoot(const std::string& databaseName)
    {
        CString host = server->Host().c_str(), port = server->Port().c_str(), user = server->User().c_str(),
                password = server->Password().c_str(), db = databaseName.c_str();
        return Insert(new ATreeMySqlRoot(&host, &port, &user, &password, &db),
                      WorkBar()->GetProjectElement());
    }
    // The server's id of the node's session.
    static unsigned long SessionId(ATreeElement* pNode)
    {
        CString text("SELECT CONNECTION_ID()");
        AMySqlCursor cursor(pNode->GetConnection(), &text, FALSE);
        CString value(' ', 64);
        cursor.describeSelect(pNode->GetConnection(), &value);
        unsigned long nId = 0;
        if (cursor.execute(0) == 0 && cursor.fetch() == 0)
            nId = std::strtoul(value, nullptr, 10);
        cursor.close();
        return nId;
    }
    // The labels of the node's children, as a set.
    std::set<std::string> LabelSet(ATreeElement* pNode)
    {
        const std::vector<std::string> labels = Labels(pNode);
        return {labels.begin(), labels.end()};
    }
    // The test database's node below a root logged in with it, expanded.
    ATreeElement* OpenTestDatabase(ATreeMySqlRoot* pRoot)
    {
        Expand(pRoot);
        return Open(pRoot, server->Name());
    }
    std::string OutputText() { return Main()->GetOutputBar()->GetMessageText().GetString(); }
    // The lines of a form's "Show DDL" page, each ended by a line feed.
    static std::string ShownDDL(CView* pView)
    {
        auto* pShow = dynamic_cast<AShowDDLView*>(pView);
        CCrystalTextBuffer* pBuffer = pShow ? pShow->LocateTextBuffer() : nullptr;
        std::string text;
        for (int i = 0; pBuffer && i < pBuffer->GetLineCount(); ++i)
            text +=
                std::string(pBuffer->GetLineText(i), static_cast<size_t>(pBuffer->GetLineLength(i))) + "\n";
        return text;
    }

    std::unique_ptr<tarvik::test::MariaDBTestDatabase> server;
};
