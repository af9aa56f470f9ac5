// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the SQL Server tree and form tests: the started program with the work-tree readers on
// the stand-in DB-Library, a catalogue (DbLibCatalogue, and script lines after it) loaded as the
// stand-in's script, the root connected through Connect to MSSQL, and the statements sent read
// back from the stand-in's record.
#pragma once

#include "AMSSQL/AMSSQLLoginDlg.h"
#include "AMSSQL/ATreeMSSQLRoot.h"
#include "DbLibCatalogue.h"
#include "MSSQLLoginTest.h"
#include "Source/WorkTreeReaders.h"

#include "DockableWindow/AOutputBar.h"

#include <string>
#include <vector>

class MSSQLTreeTest : public WorkTreeReaders<MSSQLLoginTest>
{
protected:
    bool LoadCatalogue(const DbLibCatalogue& catalogue, const std::string& more = std::string())
    {
        CString error;
        const bool bLoaded = standIn.LoadScript((catalogue.Script() + more).c_str(), &error);
        EXPECT_TRUE(bLoaded) << error;
        return bLoaded;
    }
    // Database > Connect > Connect to MSSQL (33007), OK as sa on MS1.
    ATreeMSSQLRoot* ConnectRoot() { return dynamic_cast<ATreeMSSQLRoot*>(ConnectSaOnMS1()); }
    // The root connected and expanded, and its databases listed.
    ATreeElement* OpenDatabases()
    {
        ATreeMSSQLRoot* pRoot = ConnectRoot();
        if (pRoot == nullptr)
            return nullptr;
        Expand(pRoot);
        return Open(pRoot, "Databases");
    }
    // The statements sent since the record was last cleared, in order, each as the command buffer
    // got it (a cursor's close leaves a blank in the buffer, which is not counted).
    std::vector<std::string> SentStatements()
    {
        std::vector<std::string> statements;
        for (const CString& line : standIn.Calls("dbcmd"))
            if (line != "dbcmd  ")
                statements.emplace_back(line.Mid(6).GetString());
        return statements;
    }
    // The statements sent while fn ran.
    template <class Fn> std::vector<std::string> Sent(Fn fn)
    {
        standIn.ClearRecord();
        fn();
        return SentStatements();
    }
    std::string OutputText() { return Main()->GetOutputBar()->GetMessageText().GetString(); }
};
