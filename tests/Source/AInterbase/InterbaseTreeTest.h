// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// The InterBase tree tests' fixture: the started program over the database of
// tests/data/interbase-tree.sql, the root connected through Connect to InterBase, and readers of
// the catalogue past the tree.
#pragma once

#include "AInterbase/AInterLoginDlg.h"
#include "AInterbase/ATreeInterbaseRoot.h"
#include "InterbaseLoginTest.h"
#include "Source/WorkTreeReaders.h"

#include "Kernel/AInterbaseCursor.h"

#include <cstdlib>
#include <string>

constexpr UINT kConnectInterbase = 32898;

class InterbaseTreeTest : public WorkTreeReaders<InterbaseLoginTest>
{
protected:
    std::string FixtureScript() override { return TARVIK_SOURCE_DIR "/tests/data/interbase-tree.sql"; }

    // Command 32898 with OK on the demo profile, which names the test's database.
    ATreeInterbaseRoot* ConnectRoot()
    {
        ATreeElement* pRoot = RunConnectCommand(kConnectInterbase,
                                                [&](CWnd* pWnd)
                                                {
                                                    if (auto* pLogin = dynamic_cast<AInterLoginDlg*>(pWnd))
                                                        Click(pLogin, IDOK);
                                                });
        return dynamic_cast<ATreeInterbaseRoot*>(pRoot);
    }
    // The first value of a catalogue statement, read past the tree on the root's connection.
    int CatalogueCount(ATreeElement* pRoot, const char* pszStatement)
    {
        CString statement = pszStatement, value(' ', 64);
        AInterbaseCursor cursor(pRoot->GetConnection(), &statement, TRUE);
        cursor.describeSelect(pRoot->GetConnection(), &value);
        if (cursor.execute(0) != 0 || cursor.fetch() != 0)
            return -1;
        cursor.close();
        return std::atoi(value);
    }
    // The image of the child named name, -1 when there is none.
    int ImageOf(ATreeElement* pFolder, const std::string& name)
    {
        for (ATreeElement* pChild : Children(pFolder))
            if (Label(pChild).GetString() == name)
                return Image(pChild);
        return -1;
    }
};
