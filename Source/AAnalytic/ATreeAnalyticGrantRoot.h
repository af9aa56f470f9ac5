// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticGrantRoot, the folder of the privileges granted on a schema,
// a table, a column or a domain (element type 1021, multi-select 1024; stored parameters 0 the
// schema, 1 the object (empty for a schema), 2 the column (empty but for a column), 3 the kind
// "TABLE", "COLUMN", "DOMAIN" or "SCHEMA"). A login named like the schema, or SYSTEM, sees the
// grants made: label 603 "Grants Made", images 5378/241; any other the grants received: label 604
// "Grants Received", images 5379/242. It counts and lists the kind's grant table for the object,
// one ATreeAnalyticGrant per grant, labelled as ATreeElement::GrantLabel writes it with the
// privilege's name (AAnalyticUtil::GetPrivilegeName). The count takes the listing's predicate,
// so the number shown is the number listed. A kind it does not know lists nothing. User-interface
// thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticGrantRoot : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticGrantRoot)
public:
    // The project reader's: its parameters come through InitializeClass.
    ATreeAnalyticGrantRoot();
    // Keeps the values as the stored parameters, in this order, when all are given.
    ATreeAnalyticGrantRoot(const CString* pSchema, const CString* pObject, const CString* pColumn,
                           const CString* pKind);

    // Made or received by the login user of pParent (the folder's own texts come with Create; a
    // parent without a connection leaves the folder's own), then the kit's insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // One grant node per row (grantor, grantee, privilege, grantable), made or received by the
    // folder's own login user.
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

    // Whether the login user sees the grants on the schema's objects as made: it is named
    // exactly like the schema, or it is SYSTEM.
    static BOOL IsMade(const CString& user, const CString& schema);
    CString GetColumnName() const { return StoredValue(2); }
    CString GetKind() const { return StoredValue(3); }

private:
    // The row of the kind, made or received.
    void UseRow(BOOL bMade);
};
