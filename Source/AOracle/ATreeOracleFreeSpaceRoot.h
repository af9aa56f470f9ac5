// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleFreeSpaceRoot, the folder of the login user's free space under an
// Oracle connection root (label 594 "Free Space", images 287/70, element type 193, multi-select
// 1024), a folder of the node kit made without arguments. It lists the kilobytes free per
// tablespace of user_free_space, one ATreeOracleFreeSpace per row named "%s Free = %sK" (string
// 595), and counts those rows; no entries of its own in its menu, no New, no extract-all.
// User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleFreeSpaceRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleFreeSpaceRoot)
public:
    ATreeOracleFreeSpaceRoot();

    // One ATreeOracleFreeSpace per row, whose object name is its label.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
