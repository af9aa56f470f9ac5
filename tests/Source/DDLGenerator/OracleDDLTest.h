// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Oracle storage-object generators' tests (tables, clusters, object tables,
// indexes, tablespaces, rollback segments): the started program with a connection on the
// stand-in OCI, dictionary rows a test inserts, queries a test makes fail, the eleven options as
// flags, the generators a script queued, the statements a script sends, and the golden scripts of
// tests/data/ddl/oracle/, each compared byte for byte once with LF and once with CR LF line ends.
#pragma once

#include "OracleConnectedTest.h"

#include "DDLGenerator/ADDLGenerator.h"
#include "DDLGenerator/AExtractList.h"

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

class OracleDDLTest : public OracleConnectedTest
{
protected:
    // The eleven options, in the order of the "Extract DDL options" dialog.
    enum Option : unsigned
    {
        kDrop = 1u << 0,
        kPrefix = 1u << 1,
        kReplace = 1u << 2,
        kComments = 1u << 3,
        kTablespace = 1u << 4,
        kStorage = 1u << 5,
        kGrants = 1u << 6,
        kConstraints = 1u << 7,
        kDisable = 1u << 8,
        kTriggers = 1u << 9,
        kIndexes = 1u << 10,
        kNone = 0,
        kAll = (1u << 11) - 1,
    };

    void SetUp() override
    {
        OracleConnectedTest::SetUp();
        if (HasFatalFailure())
            return;
        ADDLGenerator::FixLineEnd("\n");
        standIn.ClearRecord();
    }
    void TearDown() override
    {
        ADDLGenerator::ReleaseLineEnd();
        if (m_pApp)
            m_pApp->GetExtractList()->RemoveAll();
        OracleConnectedTest::TearDown();
    }

    static void Apply(ADDLGenerator& generator, unsigned options)
    {
        generator.SetIncludeDrop((options & kDrop) != 0);
        generator.SetPrefixSchema((options & kPrefix) != 0);
        generator.SetUseCreateOrReplace((options & kReplace) != 0);
        generator.SetIncludeComments((options & kComments) != 0);
        generator.SetIncludeTablespace((options & kTablespace) != 0);
        generator.SetIncludeStorage((options & kStorage) != 0);
        generator.SetIncludeGrants((options & kGrants) != 0);
        generator.SetIncludeConstraints((options & kConstraints) != 0);
        generator.SetDisableConstraints((options & kDisable) != 0);
        generator.SetIncludeTriggers((options & kTriggers) != 0);
        generator.SetIncludeIndexes((options & kIndexes) != 0);
    }

    // The script of a generator of the class for owner.name with the options, with the line end
    // the fixture fixed.
    template <class Generator> CString Script(const char* owner, const char* name, unsigned options)
    {
        Generator generator(connection.get(), owner, name);
        Apply(generator, options);
        return generator.GetCreateScript();
    }

    // Inserts one row into a dictionary view: column and value pairs, a null value as NULL, every
    // other value as a string literal (NUMBER columns take it as a number).
    void Row(const char* view, std::initializer_list<std::pair<const char*, const char*>> values)
    {
        std::string columns, literals;
        for (const auto& [column, value] : values)
        {
            columns += (columns.empty() ? "" : ", ") + std::string(column);
            std::string literal = "NULL";
            if (value)
            {
                literal = "'";
                for (const char* p = value; *p; ++p)
                    literal += *p == '\'' ? std::string("''") : std::string(1, *p);
                literal += "'";
            }
            literals += (literals.empty() ? "" : ", ") + literal;
        }
        Sql(("INSERT INTO sys." + std::string(view) + "(" + columns + ") VALUES(" + literals + ")").c_str());
    }

    // Makes every query that one of the patterns matches (as the stand-in's script matches them)
    // fail with 942 at its execution.
    void FailQueries(std::initializer_list<const char*> patterns)
    {
        std::string script = "account scott tiger\nserver ORCL\n";
        for (const char* pattern : patterns)
            script += std::string("query ") + pattern + "\nerror 942 table or view does not exist\n";
        CString error;
        ASSERT_TRUE(standIn.LoadScript(script.c_str(), &error)) << error;
    }

    // "Class owner.name" of every generator on the extract list, in order; the list is emptied.
    std::vector<std::string> Queued()
    {
        std::vector<std::string> result;
        AExtractList* pList = m_pApp->GetExtractList();
        for (INT_PTR i = 0; i < pList->GetCount(); ++i)
        {
            ADDLGenerator* pGenerator = pList->GetAt(i);
            int status = 0;
            char* pName = abi::__cxa_demangle(typeid(*pGenerator).name(), nullptr, nullptr, &status);
            result.push_back(std::string(pName ? pName : "?") + " " + pGenerator->GetOwnerText().GetString() +
                             "." + pGenerator->GetNameText().GetString());
            std::free(pName);
        }
        pList->RemoveAll();
        return result;
    }

    // The statements sent since the record was last cleared, each starting with its FROM clause's
    // first view (as "sys.all_tables"), for tests that check which queries ran.
    std::vector<std::string> ViewsRead() const
    {
        std::vector<std::string> views;
        for (const CString& statement : standIn.Statements())
        {
            const std::string text = statement.GetString();
            size_t from = text.find("FROM");
            if (from == std::string::npos)
                from = text.find("from");
            std::istringstream rest(from == std::string::npos ? std::string() : text.substr(from + 4));
            std::string view;
            rest >> view;
            views.push_back(view);
        }
        return views;
    }

    static std::string Golden(const char* file)
    {
        std::ifstream in(std::string(TARVIK_TEST_DATA_DIR) + "/ddl/oracle/" + file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string WithCrLf(const std::string& text)
    {
        std::string result;
        for (char c : text)
            result += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return result;
    }
    // The statements one run of the script sends, one a line as the stand-in received them, are
    // those of the fixture file (LF line ends).
    void ExpectStatements(const char* file, const std::function<CString()>& run)
    {
        standIn.ClearRecord();
        run();
        std::string sent;
        for (const CString& statement : standIn.Statements())
            sent += std::string(statement.GetString()) + "\n";
        EXPECT_EQ(sent, Golden(file)) << file;
    }
    // The golden script of the file, byte for byte: once with LF line ends, once with CR LF (the
    // golden's line feeds each as CR LF). run makes the script with the line end fixed.
    void ExpectGolden(const char* file, const std::function<CString()>& run)
    {
        const std::string golden = Golden(file);
        ASSERT_FALSE(golden.empty()) << "no golden script " << file;
        EXPECT_EQ(std::string(run().GetString()), golden) << file << " with LF";
        ADDLGenerator::FixLineEnd("\r\n");
        EXPECT_EQ(std::string(run().GetString()), WithCrLf(golden)) << file << " with CR LF";
        ADDLGenerator::FixLineEnd("\n");
    }
};
