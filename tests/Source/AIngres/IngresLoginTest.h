// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Ingres login and root tests: StartedLoginTest with the setting
// IngresLibraryPath naming the stand-in OpenAPI library (whose state the test shares through its
// link).
#pragma once

#include "IiapiStandInLink.h"

#include "Registry/ARegistry.h"
#include "Source/StartedLoginTest.h"

class IngresLoginTest : public StartedLoginTest
{
protected:
    void CheckServer() override { ASSERT_TRUE(standIn.IsLoaded()) << IiapiStandInLink::LibraryPath(); }
    void PrepareServer() override
    {
        ARegistry registry;
        ASSERT_NE(registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS), nullptr);
        registry.WriteString("IngresLibraryPath", IiapiStandInLink::LibraryPath());
    }

    IiapiStandInLink standIn;
};
