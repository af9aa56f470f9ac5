// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDatabaseLinkRoot, the folder of one schema's database links (label
// 586 "Database Links", images 161/17, element type 103, multi-select 1024, stored parameter 0 the
// owner), a folder of the node kit. It counts and lists the owner's links in sys.all_db_links, one
// ATreeOracleDatabaseLink per link, named after it; New opens the database link form
// (AOracleDatabaseLinkDlg), extract-all queues one AOracleDatabaseLinkDDL per link.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleDatabaseLinkRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleDatabaseLinkRoot)
public:
    // The owner as stored parameter 0 (none: the project reader's, which hands the parameters
    // over through InitializeClass).
    explicit ATreeOracleDatabaseLinkRoot(const CString* pSchema = nullptr);
};
