// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the context help of the editor's tool dialogs: each dialog's help id and its table of
// control and help ids, in order, ended by 0, 0.
#include "Dialogs/ACountWordsDlg.h"
#include "Dialogs/APropertiesEditorDlg.h"
#include "Dialogs/ASortOptionsDlg.h"

#include "Source/ProgramResourcesTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Compares the help id and help table of three dialogs with expected lists built from runs of
// consecutive ids. Table flattens a dialog's table into a vector, so one comparison covers ids,
// order and length, and the case name in each message tells which dialog differs.
class ToolDialogsHelpTest : public ProgramResourcesTest
{
};

// The closing 0, 0 is copied before the loop stops, so every expected list must end with it too. A
// null table gives an empty vector; any other must have the closing pair, as nothing else ends the
// loop.
std::vector<DWORD> Table(ADialog& dialog)
{
    std::vector<DWORD> ids;
    for (const DWORD* p = dialog.GetHelpIDs(); p; p += 2)
    {
        ids.insert(ids.end(), {p[0], p[1]});
        if (p[0] == 0 && p[1] == 0)
            break;
    }
    return ids;
}
} // namespace

TEST_F(ToolDialogsHelpTest, TheEditorsToolDialogsHaveTheirHelpIdsAndTables)
{
    std::vector<DWORD> editor;
    // Control and help ids rise together, from 1714 with 22001 to 1721 with 22008. The pair 2007,
    // 22022 then interrupts the run, which goes on from 1722 with 22009 to 1731 with 22018.
    for (DWORD nId = 1714, nHelp = 22001; nId <= 1721; ++nId, ++nHelp)
        editor.insert(editor.end(), {nId, nHelp});
    editor.insert(editor.end(), {2007, 22022});
    for (DWORD nId = 1722, nHelp = 22009; nId <= 1731; ++nId, ++nHelp)
        editor.insert(editor.end(), {nId, nHelp});
    editor.insert(editor.end(), {2003, 22019, 2004, 22020, 2005, 22021, 0, 0});

    std::vector<DWORD> count;
    for (DWORD nId = 1848, nHelp = 27001; nId <= 1855; ++nId, ++nHelp)
        count.insert(count.end(), {nId, nHelp});
    count.insert(count.end(), {0, 0});

    std::vector<DWORD> sort;
    // These ten controls share one help id, and they are listed singly because their order in the
    // table is not a plain count.
    for (DWORD nId : {1493, 1498, 1492, 1497, 1491, 1496, 1490, 1495, 1489, 1494})
        sort.insert(sort.end(), {nId, 28009});
    sort.insert(sort.end(), {1394, 28011, 279, 28012, 1090, 28013, 1091, 28014, 281, 28015, 0, 0});

    struct Case
    {
        const char* id;
        std::unique_ptr<ADialog> dialog;
        int nHelpId;
        std::vector<DWORD> table;
    };
    Case cases[] = {
        {"editor properties", std::make_unique<APropertiesEditorDlg>(), 22000, editor},
        {"count words", std::make_unique<ACountWordsDlg>(), 27000, count},
        {"sort options", std::make_unique<ASortOptionsDlg>(), 28000, sort},
    };
    for (Case& c : cases)
    {
        EXPECT_EQ(c.dialog->GetHelpContextId(), c.nHelpId) << c.id;
        EXPECT_EQ(Table(*c.dialog), c.table) << c.id;
    }
}
