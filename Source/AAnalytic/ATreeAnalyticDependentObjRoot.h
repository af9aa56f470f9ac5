// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticDependentObjRoot, the folder "Dependent Objects" (string 588;
// element type 1023; images 5381/244; stored parameters 0 the schema, 1 the object, 2 its kind
// "TABLE", "VIEW" or "DOMAIN") of a table, a view or a domain: the views that depend on it, read
// from system.viewdeps. Each view id found is looked up (ResolveObject) on the listing's worker
// and becomes a domain, table or view node labelled "<schema>.<name>" that expands again; an id
// not found makes none. A look-up that fails shows the server's text in an error box and the
// listing goes on. A kind it does not know lists nothing. User-interface thread only, but for
// ResolveObject.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticDependentObjRoot : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticDependentObjRoot)
public:
    // The project reader's: its parameters come through InitializeClass.
    ATreeAnalyticDependentObjRoot();
    // Keeps the values as the stored parameters, in this order, when all are given.
    ATreeAnalyticDependentObjRoot(const CString* pSchema, const CString* pObject, const CString* pKind);

    // The row of the kind, then the kit's insert.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // Reads the ids with each one's kind, schema and name looked up on the worker.
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;
    // The node of a row's object (NewObjectNode).
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;

    CString GetKind() const { return StoredValue(2); }

    // Looks the object id up on the connection (on the calling thread, a worker's within a
    // listing): "DOMAIN", "TABLE" or "VIEW" with its schema and name, the first row's when the
    // id matches more than one. An id that is not a number sends nothing; one not found gives
    // an empty kind; a failing statement shows the server's text in an error box (once) and
    // gives an empty kind.
    static void ResolveObject(AConnection* pConnection, const CString& id, CString& kind, CString& schema,
                              CString& name);
    // The listing's row step: the id (column 0) followed by its kind, schema and name.
    static void AppendObject(AConnection* pConnection, std::vector<CString>& row);
    // The domain, table or view node of a row that AppendObject completed, labelled
    // "<schema>.<name>"; null for any other kind.
    static ATreeElement* NewObjectNode(const std::vector<CString>& row);

private:
    void UseRow();
};
