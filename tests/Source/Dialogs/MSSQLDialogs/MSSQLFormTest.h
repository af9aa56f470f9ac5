// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the SQL Server form tests: the SQL Server tree fixture with the template folder of
// the test's own (the Template setting, holding mssqlproc.txt with the lines "AS" and "SELECT 1"),
// the database "sales" of a catalogue with procedures and tables, and the helpers that reach the
// window a command opened and wait for a save worker.
#pragma once

#include "Source/AMSSQL/MSSQLTreeTest.h"

#include "Base/AProgramVersion.h"
#include "Registry/ARegistry.h"
#include "DBUtilities/Base/AExecuteThread.h"

#include "support/TestSupport.h"

#include "ui/CMDIChildWnd.h"

#include <string>

class MSSQLFormTest : public MSSQLTreeTest
{
protected:
    void PrepareServer() override
    {
        MSSQLTreeTest::PrepareServer();
        templates = tarvik::test::MakeTempFolder("mssql-templates");
        ASSERT_TRUE(tarvik::test::WriteFile(templates + "/mssqlproc.txt", "AS\nSELECT 1"));
        // The setting is named after the program's version, as the program reads it.
        ARegistry::SetProductVersionQuery(&AProgramVersion::GetProductVersion);
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS), nullptr);
        registry.WriteString("Template", templates.c_str());
    }
    // The catalogue and the fixture's own script lines loaded, the output bar shown.
    void SetUp() override
    {
        MSSQLTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(LoadCatalogue(Catalogue(), More()));
        Main()->ShowOutputBar(TRUE);
    }
    // The script lines after the catalogue's (its batches answer in any database).
    virtual std::string More() { return std::string(); }
    void TearDown() override
    {
        // A window left open would ask to save at the program's end.
        CloseWindowsUnsaved();
        MSSQLTreeTest::TearDown();
    }
    // The catalogue: sales with its procedures and tables; its script with the lines after it.
    static DbLibCatalogue Catalogue()
    {
        DbLibCatalogue::Table orders{
            "orders", "dbo", false, "101", {{"id", "int", "4"}, {"total", "money", "8"}}, {}};
        DbLibCatalogue::Database sales{"sales", "", {"sales_data"}, {orders}, {"v_orders"}};
        sales.procedures = {{"p_orders", {{1, "@id", "int"}}}, {"p_empty", {}}, {"p_broken", {}}};
        DbLibCatalogue::Database other{"other", "", {}, {}, {}};
        DbLibCatalogue catalogue;
        catalogue.databases = {other, sales};
        return catalogue;
    }
    // The expanded database's folder (the root connected, databases listed).
    ATreeElement* SalesFolder(const std::string& folder)
    {
        ATreeElement* pDatabases = OpenDatabases();
        ATreeElement* pSales = pDatabases ? Open(pDatabases, "sales") : nullptr;
        return pSales ? Find(pSales, folder) : nullptr;
    }
    // The MDI child a call made active; null when it left the active one.
    template <class Fn> CMDIChildWnd* Opened(Fn fn)
    {
        CMDIChildWnd* pBefore = Main()->MDIGetActive();
        fn();
        AfxPumpTestEvents(10);
        CMDIChildWnd* pChild = Main()->MDIGetActive();
        return pChild == pBefore ? nullptr : pChild;
    }
    // Closes a window and waits until it is gone.
    static void CloseAndWait(CWnd* pChild)
    {
        const HWND hChild = pChild->GetSafeHwnd();
        pChild->SendMessage(WM_CLOSE);
        AfxPumpTestEventsUntil([hChild] { return !::IsWindow(hChild); }, INFINITE);
    }
    // Waits for the end of a worker's thread (the user-interface thread serves its calls
    // meanwhile); the worker's handle is taken before it may delete itself.
    static HANDLE ThreadOf(AExecuteThread* pThread)
    {
        HANDLE hThread = nullptr;
        if (pThread)
            ::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(), &hThread, 0,
                              FALSE, DUPLICATE_SAME_ACCESS);
        return hThread;
    }
    static void Join(HANDLE hThread)
    {
        ASSERT_NE(hThread, nullptr);
        EXPECT_EQ(::WaitForSingleObject(hThread, INFINITE), WAIT_OBJECT_0);
        ::CloseHandle(hThread);
        AfxPumpTestEvents(1);
    }

    std::string templates;
};
