// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: a schema's four folders (Tables, Views, Domains and its grants) and the
// nodes each lists, in the schema's order, each class a row of the node kit
// (ATreeAnalyticSchemaFolders.cpp) registered under its class name. A table, a view and a domain
// expand, without a statement, into their own folders (ATreeAnalyticObjectFolders.h); each drops
// with "DROP <kind> <schema>.<name>" (each name through AAnalyticUtil::QuoteName), writes its line
// to the output bar and commits, and Extract queues its generator. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

#include <vector>

// "Tables" (element type 1001, label 520; stored parameter 0 the schema; images 5362/227): the
// schema's tables (public.tables of type B and S), sorted by name; Extract queues one table
// generator per table; its menu offers "&Insert a new table", which creates nothing (no table
// form exists). A table (1002; 0 the schema, 1 the table) opens into Columns, Constraints, its
// grants and its dependent objects; Browse data, Extract and Drop in its menu.
TARVIK_TREE_NODE(ATreeAnalyticTableRoot, ATreeAnalyticElement);
TARVIK_TREE_NODE(ATreeAnalyticTable, ATreeAnalyticElement);
// "Views" (1003, label 522; images 5364/228): the schema's views (types R and U); a view (1004)
// opens into Columns, Dependent On and Dependent Objects; Browse data, Extract and Drop.
TARVIK_TREE_NODE(ATreeAnalyticViewRoot, ATreeAnalyticElement);
TARVIK_TREE_NODE(ATreeAnalyticView, ATreeAnalyticElement);
// "Domains" (1005, label 516; images 5368/233): the schema's domains; Add object opens the domain
// form (document template 64) in create mode. A domain (1006) opens into its grants and its
// dependent objects; Alter object and a double click that does not expand open its form in alter
// mode.
TARVIK_TREE_NODE(ATreeAnalyticDomainRoot, ATreeAnalyticElement);
TARVIK_TREE_NODE(ATreeAnalyticDomain, ATreeAnalyticElement);

// The folder of the privileges granted on a schema, a table, a column or a domain (element type
// 1021, multi-select 1024; stored parameters 0 the schema, 1 the object (empty for a schema), 2
// the column (empty but for a column), 3 the kind "TABLE", "COLUMN", "DOMAIN" or "SCHEMA"). A
// login named like the schema, or SYSTEM, sees the grants made: label 603 "Grants Made", images
// 5378/241; any other the grants received: label 604 "Grants Received", images 5379/242. It counts
// and lists the kind's grant table for the object, one ATreeAnalyticGrant per grant, labelled as
// ATreeElement::GrantLabel writes it with the privilege's name (AAnalyticUtil::GetPrivilegeName).
// The count takes the listing's predicate, so the number shown is the number listed. A kind it
// does not know lists nothing.
class ATreeAnalyticGrantRoot : public ATreeAnalyticElement
{
    TARVIK_TREE_NODE_BODY(ATreeAnalyticGrantRoot)
    // Made or received by the login user of pParent (the folder's own texts come with Create; a
    // parent without a connection leaves the folder's own), then the kit's insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // The kit's initialisation; once the stored parameters are there without an array (values,
    // a copy, a folder its parent makes), the row of the kind, as made or received as it was.
    void InitializeClass(CStringArray* pParameters) override;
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

// One privilege grant (element type 1022; stored parameters 0 the schema, 1 the made flag, "TRUE"
// for a grant the login made and "FALSE" for one it received; images 5378/241 for a made grant,
// 5379/242 for a received one). Its label is the grant's text that its grants folder gives it; it
// has no children.
class ATreeAnalyticGrant : public ATreeAnalyticElement
{
    TARVIK_TREE_NODE_BODY(ATreeAnalyticGrant)
    // Whether the login made the grant (stored parameter 1).
    BOOL IsMade() { return GetStoredBoolParameter(1); }
};
