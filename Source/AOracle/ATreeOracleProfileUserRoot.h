// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleProfileUserRoot, the folder of the users that have a profile, under
// its profile node (label 660 "Users", images 290/73, element type 199, multi-select 1024; stored
// parameter 0 the profile name, which is its object name; no schema), a folder of the node kit. It
// counts and lists the users of sys.dba_users with the profile, in the server's order, one
// ATreeOracleUser per user (an empty schema) labelled with the user name. No entries of its own
// in its menu, no New of its own, no extract-all. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleProfileUserRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleProfileUserRoot)
public:
    // The profile name as stored parameter 0 when it is given.
    explicit ATreeOracleProfileUserRoot(const CString* pProfile = nullptr);

    // One ATreeOracleUser per row with the folder's schema, which is empty.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
