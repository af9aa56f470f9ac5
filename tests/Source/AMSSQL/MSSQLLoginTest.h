// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the SQL Server login tests: StartedLoginTest with the setting MSSQLLibraryPath
// naming the stand-in DB-Library (whose state the test shares through its link).
#pragma once

#include "DbLibStandInLink.h"

#include "Registry/ARegistry.h"
#include "Source/StartedLoginTest.h"

class MSSQLLoginTest : public StartedLoginTest
{
protected:
    void CheckServer() override { ASSERT_TRUE(standIn.IsLoaded()) << DbLibStandInLink::LibraryPath(); }
    void PrepareServer() override
    {
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS), nullptr);
        registry.WriteString("MSSQLLibraryPath", DbLibStandInLink::LibraryPath());
    }

    DbLibStandInLink standIn;
};
