// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the publishing tests on the stand-ins: the started program with the stand-in
// DB-Library as the SQL Server source (a root connected as sa on MS1 and a table node dbo.orders
// under it (the real table node), the node the work bar has active, whose SELECT the script answers with a
// column of each category) and the stand-in OCI as the Oracle side (roots made as a saved profile makes them,
// users SCOTT and APP in its dictionary). Boxes are recorded and answered with the answer the test sets; the
// statements Oracle received are read back from the stand-in's record.
#pragma once

#include "MSSQLLoginTest.h"
#include "OciStandInLink.h"
#include "Source/WorkTreeReaders.h"

#include "AMSSQL/ATreeMSSQLDatabaseFolders.h"
#include "AOracle/ATreeOracleRoot.h"
#include "NORQ/NORQMSSQLWizard.h"

#include "ui/MessageBoxTestHooks.h"

#include <string>
#include <vector>

class NORQWizardTest : public WorkTreeReaders<MSSQLLoginTest>
{
protected:
    static constexpr const char* kSourceScript = "batch SELECT * FROM dbo.orders\n"
                                                 "column name varchar 20\n"
                                                 "column price money\n"
                                                 "column created datetime\n"
                                                 "column code bigint\n"
                                                 "row a|1.5|Jan  1 2020 12:00AM|7\n";
    void SetUp() override
    {
        WorkTreeReaders<MSSQLLoginTest>::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(oci.IsLoaded()) << OciStandInLink::LibraryPath();
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS), nullptr);
        registry.WriteString("OracleLibraryPath", OciStandInLink::LibraryPath());
        OracleScript("");
        CString error;
        ASSERT_TRUE(oci.Sql("INSERT INTO sys.all_users(username) VALUES ('SCOTT'), ('APP')", &error))
            << error;
        ASSERT_TRUE(standIn.LoadScript(kSourceScript, &error)) << error;
        AfxSetMessageBoxHook(
            [this](LPCTSTR lpszText, LPCTSTR, UINT nType)
            {
                boxes.emplace_back(lpszText);
                return (nType & MB_TYPEMASK) == MB_YESNO ? nAnswer : IDOK;
            });
        pMSSQL = ConnectSaOnMS1();
        ASSERT_NE(pMSSQL, nullptr) << FirstBox();
        const CString database = "sales", table = "orders", owner = "dbo";
        pSource = Insert(new ATreeMSSQLTable(&database, &table, &owner), pMSSQL);
        ASSERT_NE(pSource, nullptr);
        pSource->SetName("dbo.orders");
        pSource->SetObjectName("orders");
        Focus(pSource);
    }
    // The stand-in OCI's answers: scott/tiger and app/app on ORCL and TEST, with these lines.
    void OracleScript(const std::string& lines)
    {
        CString error;
        ASSERT_TRUE(oci.LoadScript(
            ("account scott tiger\naccount app app\nserver ORCL\nserver TEST\n" + lines).c_str(), &error))
            << error;
    }
    // An Oracle root for the user on the server, as a saved profile opens it; the source node is
    // made active again.
    ATreeOracleRoot* ConnectOracle(const char* pszUser, const char* pszServer)
    {
        const CString user = pszUser, password = pszUser == std::string("scott") ? "tiger" : pszUser,
                      server = pszServer, mode = "Normal", library;
        Tree()->SelectItem(WorkBar()->GetProjectElement()->GetTreeItem());
        auto* pRoot = dynamic_cast<ATreeOracleRoot*>(
            WorkBar()->InsertNewOracleRoot(&user, &password, &server, &mode, &library));
        Focus(pSource);
        return pRoot;
    }
    // A generator with the names of the orders table on SCOTT of the root.
    void Fill(NORQWizard& generator, ATreeOracleRoot* pRoot, const char* pszOverwrite = "0")
    {
        generator.SetTableName("orders");
        generator.SetSelect("SELECT * FROM dbo.orders");
        generator.SetSchema("SCOTT (" + NORQStep2Label(pRoot) + ")");
        generator.SetOverwrite(pszOverwrite);
        generator.SetTypeName("TYPE_ORDERS");
        generator.SetPackageName("NORQ_ORDERS");
        generator.SetCollectionName("NT_ORDERS");
        generator.SetViewName("VW_ORDERS");
        generator.SetOracleConnection(pRoot ? pRoot->GetConnection() : nullptr);
    }
    CString NORQStep2Label(ATreeOracleRoot* pRoot)
    {
        if (pRoot == nullptr)
            return CString();
        CString text = Label(pRoot);
        const int nColon = text.Find(':');
        return nColon >= 0 ? text.Mid(nColon + 1).Trim() : text;
    }
    // An object of the dictionary.
    void AddObject(const char* pszOwner, const char* pszName, const char* pszType)
    {
        CString sql, error;
        sql.Format("INSERT INTO sys.all_objects(owner, object_name, object_type) VALUES ('%s', '%s', '%s')",
                   pszOwner, pszName, pszType);
        ASSERT_TRUE(oci.Sql(sql, &error)) << error;
    }
    // The statements Oracle received since the record was cleared, each cut to its first line and
    // at most nLength characters.
    std::vector<std::string> OracleStatements(int nLength = 60)
    {
        std::vector<std::string> lines;
        for (const std::string& statement : OracleTexts())
        {
            std::string line = statement;
            line = line.substr(0, line.find('\n')).substr(0, static_cast<size_t>(nLength));
            lines.push_back(line);
        }
        return lines;
    }

    // The statements Oracle received, whole (the record writes a line end as "\\n").
    std::vector<std::string> OracleTexts()
    {
        std::vector<std::string> texts;
        for (const CString& statement : oci.Statements())
        {
            CString text = statement;
            text.Replace("\\n", "\n");
            texts.emplace_back(text.GetString());
        }
        return texts;
    }

    OciStandInLink oci;
    ATreeElement* pMSSQL = nullptr;
    ATreeElement* pSource = nullptr;
    int nAnswer = IDYES;
};
