// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Oracle login tests: the started program of the login tests with the stand-in OCI
// as the client library (OracleLibraryPath set to it unless a test says otherwise), no saved
// Oracle profiles, no ORACLE_HOME and a TNS_ADMIN folder of the test's own.
#pragma once

#include "Source/LoginDialogTestSupport.h"

#include "OciStandInLink.h"
#include "Registry/ARegistry.h"

#include <cstdlib>
#include <fstream>
#include <string>

class OracleLoginTest : public LoginDialogTest
{
protected:
    OracleLoginTest() : LoginDialogTest("") {}

    void SetUp() override
    {
        unsetenv("ORACLE_HOME");
        LoginDialogTest::SetUp();
        if (HasFatalFailure())
            return;
        tnsFolder = std::string(std::getenv("TARVIK_HOME"));
        setenv("TNS_ADMIN", tnsFolder.c_str(), 1);
        Store().ClearOracleProfiles();
        ASSERT_TRUE(standIn.IsLoaded()) << OciStandInLink::LibraryPath();
        SetLibrarySetting(OciStandInLink::LibraryPath());
        CString error;
        ASSERT_TRUE(standIn.LoadScript("account scott tiger\nserver ORCL\n", &error)) << error;
    }
    void TearDown() override
    {
        LoginDialogTest::TearDown();
        unsetenv("TNS_ADMIN");
    }

    static void SetLibrarySetting(const CString& path)
    {
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS), nullptr);
        registry.WriteString("OracleLibraryPath", path);
    }
    // The OracleLibraryPath setting; empty when not set.
    static CString LibrarySetting()
    {
        CString value;
        ARegistry registry;
        registry.Open(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_READ);
        registry.ReadString("OracleLibraryPath", value);
        return value;
    }
    void WriteTnsNames(const std::string& text) { std::ofstream(tnsFolder + "/tnsnames.ora") << text; }

    std::string tnsFolder;
    OciStandInLink standIn;
};
