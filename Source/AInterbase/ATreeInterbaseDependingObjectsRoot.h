// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseDependingObjectsRoot, the folder "Dependent Objects" of a table,
// view, procedure, domain, exception or generator (element type 520; stored parameters 0 schema,
// 1 the object; images 855/118): the objects RDB$DEPENDENCIES records as depending on the object
// (under a domain: the tables with a column of the domain), each a node of its kind's class that
// expands again. The kind table (shared with "Dependent On"): RELATION, VIEW, TRIGGER, PROCEDURE,
// EXCEPTION and INDEX make nodes, the system flag of all but a view looked up per row on the
// worker; any other kind makes none but is counted. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

class ATreeInterbaseDependingObjectsRoot : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseDependingObjectsRoot)
public:
    // Stored parameters schema, object (none: the project reader's, which hands them over through
    // InitializeClass).
    explicit ATreeInterbaseDependingObjectsRoot(const CString* pSchema = nullptr,
                                                const CString* pObject = nullptr);

    // The RDB$SYSTEM_FLAG text of the object named name in the catalogue table (its key column),
    // as fetched: "0", "1", "NULL", or empty without a row or when the statement failed (its
    // error shown). Runs on the calling thread's connection (a dependency folder's worker).
    static CString GetSystemFlag(AConnection* pConnection, const char* pszTable, const char* pszKeyColumn,
                                 const CString& name);
    // A dependency folder's work on each row (object name, type name): the type name
    // right-trimmed and, for a kind with a look-up, the object's system flag added.
    static ListingWork DependencyWork();
    // The node of a dependency row's kind, made for folder (its schema), named with the object; null
    // for a kind that makes none.
    static ATreeElement* NewDependencyNode(ATreeElement& folder, const std::vector<CString>& row);

protected:
    ListingWork GetListingWork() override;
    ListingWork GetCountWork() override;
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

private:
    // Under a domain (element type 507) the statement names the tables with a column of it.
    BOOL IsUnderDomain();
};
