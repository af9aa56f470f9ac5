// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: DbLibStandInLink, a test's hold on the stand-in (scripts in the
// layout of DbLibScript.h). It loads the stand-in by the same path the code under test is given
// (LibraryPath), so both share its state.
#pragma once

#include "AStandInLink.h"

class DbLibStandInLink : public AStandInLink
{
public:
    // Loads the stand-in and resets it (no script, empty record, no handlers).
    DbLibStandInLink();

    // The path of the stand-in library, to give to the code under test.
    static CString LibraryPath();
};
