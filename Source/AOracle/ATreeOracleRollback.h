// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleRollback, the node of one rollback segment (class name
// "ATreeOracleRollback", element type 185, icon 283, multi-select 1409: drop, online, offline,
// extract; stored parameters 0 the folder's schema, 1 the segment name, which is its object name),
// a leaf object node of the node kit labelled with the segment name by its creator (the rollback
// segments folder, a tablespace's dependent objects). It keeps the status text the rollback
// segments folder hands it (SetStatus, not stored: a clone, a node read from a project and one
// under a tablespace have none), and its image shows it: 166 when it is "OFFLINE", 66 otherwise.
// A double click (while it does not expand the node), New and Alter open the rollback segment form
// (AOracleRollbackDlg); it is set online and offline ("ALTER ROLLBACK SEGMENT <name> ONLINE" /
// "OFFLINE": the valid flag follows the action, the picture stays the status read until the
// folder is refreshed), dropped ("DROP ROLLBACK SEGMENT <name>", no schema) and extracted
// (AOracleRollbackSegmentDDL, offered while the login may read sys.dba_rollback_segs, tested on
// every right click and focus change). User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleRollback : public ATreeOracleElement
{
    TARVIK_TREE_NODE_BODY(ATreeOracleRollback)

    // The status text ("ONLINE", "OFFLINE" ...); it picks the image when the node is inserted.
    void SetStatus(const CString* pStatus) { m_strStatus = pStatus ? *pStatus : CString(); }
    const CString& GetStatus() const { return m_strStatus; }

    // "ALTER ROLLBACK SEGMENT <name> ONLINE", reported (ATreeOracleElement::SetOnlineReported).
    void OnEnableObject() override;
    // "ALTER ROLLBACK SEGMENT <name> OFFLINE", reported the same way.
    void OnDisableObject() override;
    // The picture of the status text, the flag stored and the valid state marked known.
    void SetValidImage(BOOL bValid) override;

private:
    CString m_strStatus;
};
