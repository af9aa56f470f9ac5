// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in Velocis client: VelocisStandInLink, a test's hold on the stand-in client
// library (scripts in the layout of VelocisScript.h). It loads the stand-in by the same path the
// code under test is given (LibraryPath), so both share its state, and makes a test's SQLite file
// with the tree tests' catalogue. Resets the stand-in when made and when it goes.
#pragma once

#include "AStandInLink.h"

class VelocisStandInLink : public AStandInLink
{
public:
    VelocisStandInLink();

    // The path of the stand-in library, to give to AVelocisConnection or the setting
    // VelocisLibraryPath.
    static CString LibraryPath();

    // The statements sent with SQLExecDirect, in order.
    std::vector<CString> Statements() const;

    // Makes the SQLite file (anew) with the catalogue of velocis-catalogue.sql; false with the
    // reason in *pError.
    static bool MakeCatalogue(const CString& file, CString* pError = nullptr);
};
