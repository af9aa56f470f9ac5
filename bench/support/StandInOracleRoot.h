// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmarks: InsertStandInOracleRoot, the Oracle root the Oracle benchmarks of the started program
// work on: the setting that points the program's Oracle connections at the stand-in OCI of
// testing/oci, then a root of user bench (password bench, no server text) inserted under the
// project node. Used by the tree, form, tablespace checker, database monitor and toolbox benches.
#pragma once

#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "OciStandInLink.h"
#include "Registry/ARegistry.h"

// The new root, or null when the setting cannot be written or the root not inserted.
inline ATreeElement* InsertStandInOracleRoot(AWorkBarDlg& workBar)
{
    ARegistry registry;
    if (registry.Create(HKEY_LOCAL_MACHINE, "Software\\Tarvik", KEY_ALL_ACCESS) == nullptr)
        return nullptr;
    registry.WriteString("OracleLibraryPath", OciStandInLink::LibraryPath());
    const CString user = "bench", password = "bench", server, mode = "Normal", library;
    workBar.GetWorkTree()->SelectItem(workBar.GetProjectElement()->GetTreeItem());
    return workBar.InsertNewOracleRoot(&user, &password, &server, &mode, &library);
}
