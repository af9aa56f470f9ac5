// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the MySQL generator tests: the MySQL fixture's own database on the run's MariaDB
// server, the application object (its extract list), the line end fixed to LF, accounts the test
// makes (dropped again at its end) and a generator's script with chosen options.
#pragma once

#include "AMySqlTestFixture.h"

#include "CTarvikApp.h"
#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"

#include "ui/CResourceManager.h"

#include <string>
#include <vector>

// The options a test sets; the others stay off.
struct DDLOptions
{
    BOOL bDrop = FALSE;
    BOOL bPrefix = FALSE;
    BOOL bComments = FALSE;
    BOOL bGrants = FALSE;
    BOOL bIndexes = FALSE;
};

class MySqlDDLTest : public AMySqlTest
{
protected:
    void SetUp() override
    {
        AMySqlTest::SetUp();
        ASSERT_TRUE(AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR)); // the comment lines' texts
        ADDLGenerator::FixLineEnd("\n");
        ADDLGenerator::SetInitialPassword("Welcome1");
    }
    void TearDown() override
    {
        for (const std::string& account : accounts)
            Exec("DROP USER IF EXISTS " + account);
        app.GetExtractList()->RemoveAll();
        ADDLGenerator::SetInitialPassword(CString());
        ADDLGenerator::ReleaseLineEnd();
        CResourceManager::Instance().RemoveAllFolders();
        AMySqlTest::TearDown();
    }

    // A user name of this test's own (other runs make users at the same time): "<name><pid>".
    static std::string UserName(const char* pszName) { return pszName + std::to_string(getpid()); }
    // Creates the account user@host (dropped at the end of the test).
    void CreateUser(const std::string& user, const std::string& host, const std::string& password = "")
    {
        const std::string account = "'" + user + "'@'" + host + "'";
        Exec("CREATE USER " + account + (password.empty() ? "" : " IDENTIFIED BY '" + password + "'"));
        accounts.push_back(account);
    }

    static void Apply(ADDLGenerator& generator, const DDLOptions& options)
    {
        generator.SetIncludeDrop(options.bDrop);
        generator.SetPrefixSchema(options.bPrefix);
        generator.SetIncludeComments(options.bComments);
        generator.SetIncludeGrants(options.bGrants);
        generator.SetIncludeIndexes(options.bIndexes);
        generator.SetIncludeConstraints(TRUE);
    }
    template <class T> std::string Script(const CString& name, const DDLOptions& options = {})
    {
        T generator(connection.get(), database, name);
        Apply(generator, options);
        return generator.GetCreateScript().GetString();
    }
    // The statements of a script: the texts between its "/" lines.
    static std::vector<std::string> Statements(const std::string& script)
    {
        std::vector<std::string> statements;
        std::string statement;
        size_t start = 0;
        while (start < script.size())
        {
            size_t end = script.find('\n', start);
            if (end == std::string::npos)
                end = script.size();
            const std::string line = script.substr(start, end - start);
            start = end + 1;
            if (line == "/")
            {
                statements.push_back(statement);
                statement.clear();
            }
            else
                statement += (statement.empty() ? "" : "\n") + line;
        }
        return statements;
    }
    // The rows of a query, each row's columns joined by "|".
    std::vector<std::string> Rows(const std::string& sql)
    {
        CString text(sql.c_str());
        AMySqlCursor cursor(connection.get(), &text, FALSE);
        std::vector<std::string> rows;
        const int nColumns = cursor.countFields(connection.get());
        std::vector<CString> values(static_cast<size_t>(nColumns), CString(' ', 4096));
        for (CString& value : values)
            cursor.describeSelect(connection.get(), &value);
        EXPECT_EQ(cursor.execute(0), 0) << sql;
        while (cursor.fetch() == 0)
        {
            std::string row;
            for (const CString& value : values)
                row += (row.empty() ? "" : "|") + std::string(value.GetString());
            rows.push_back(row);
        }
        cursor.close();
        return rows;
    }

    CTarvikApp app;
    std::vector<std::string> accounts;
};
