// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTablespace, the node of one tablespace (class name
// "ATreeOracleTablespace", element type 181, icon 276, multi-select 1409: drop, online, offline,
// extract; stored parameters 0 the folder's schema, 1 the tablespace name, which is its object
// name, 2 the status text its folder read), an object node of the node kit labelled with the
// tablespace name by its folder. Its image shows the stored status: 64 when it is "ONLINE", 104
// otherwise (offline, read only). Expanded it shows its dependent objects
// (ATreeOracleTablespaceDependenciesRoot) and then its data files (ATreeOracleDataFilesRoot). A
// double click (while it does not expand the node), New and Alter open the tablespace form
// (AOracleTablespaceDlg); it is set online and offline ("ALTER TABLESPACE <name> ONLINE" /
// "OFFLINE": the valid flag follows the action, the picture stays the status read until the
// folder is refreshed), dropped ("DROP TABLESPACE <name>", no schema) and extracted
// (AOracleTablespaceDDL, offered while the login may read sys.dba_tablespaces, tested on every
// right click and focus change); its menu offers the Tablespace checker. User-interface thread
// only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleTablespace : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleTablespace)

    // The status text as its folder read it ("ONLINE", "OFFLINE", "READ ONLY" ...).
    CString GetStatus() const { return StoredValue(2); }

    // The row's expand hook: the expansion pattern with the two folders, the dependent objects
    // (the tablespace name) first, the data files (schema and tablespace name) second; no
    // statement runs.
    static void ExpandDataFolders(ATreeElement& node);
    // "ALTER TABLESPACE <name> ONLINE", reported (ATreeOracleElement::SetOnlineReported).
    void OnEnableObject() override;
    // "ALTER TABLESPACE <name> OFFLINE", reported the same way.
    void OnDisableObject() override;
    // The picture of the stored status, the flag stored and the valid state marked known.
    void SetValidImage(BOOL bValid) override;
};
