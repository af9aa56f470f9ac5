// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticDependentOnRoot, the folder "Dependent On" (string 589;
// element type 1024; images 5380/243; stored parameters 0 the schema, 1 the view) of a view: the
// objects the view depends on, read from system.viewdeps, each looked up as the dependent-objects
// folder does (ATreeAnalyticDependentObjRoot::ResolveObject) and made a domain, table or view node
// labelled "<schema>.<name>" that expands again. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticDependentOnRoot : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticDependentOnRoot)
public:
    // The project reader's: its parameters come through InitializeClass.
    ATreeAnalyticDependentOnRoot();
    // Keeps the values as the stored parameters, in this order, when both are given.
    ATreeAnalyticDependentOnRoot(const CString* pSchema, const CString* pView);

    // Reads the ids with each one's kind, schema and name looked up on the worker.
    int ReadListing(AConnection* pConnection, const CString& statement, int nColumns,
                    const CatalogueCancelCheck& cancelRequested, const CatalogueRowSink& sink,
                    CString& error) override;
    // The node of a row's object (ATreeAnalyticDependentObjRoot::NewObjectNode).
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
