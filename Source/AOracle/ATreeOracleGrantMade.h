// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleGrantMade, one grant on a schema object (class name
// "ATreeOracleGrantMade", element type 152, multi-select 1024; stored parameters 0 the folder's
// schema, 1 the grantee flag as "TRUE" or "FALSE"), a leaf of the node kit made by the grants
// folder ATreeOracleGrantMadeRoot, which labels it. The flag is TRUE where the folder shows the
// grants made (its label names the grantee): icon 230, image 49; else 164 and 20. Being stored,
// the flag and its pictures come back with a project. It only shows: no form, no statement, no
// DDL, nothing in its menu or focus beyond the Oracle node base's. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleGrantMade : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleGrantMade)
public:
    // The schema and the grantee flag as stored parameters 0 and 1 when the schema is given.
    explicit ATreeOracleGrantMade(const CString* pSchema = nullptr, BOOL bGrantee = FALSE);

    // The kit's; then the grantee flag from stored parameter 1 when there is one.
    void InitializeClass(CStringArray* pParameters) override;
    BOOL IsGrantee() const { return m_bGrantee; }

private:
    BOOL m_bGrantee = FALSE; // the grant is listed as made (its label names the grantee)
};
