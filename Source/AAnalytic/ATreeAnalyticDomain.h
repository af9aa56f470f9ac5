// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticDomain, the node of one domain of a schema (element type 1006;
// stored parameters 0 the schema, 1 the domain; images 5368/233). It expands into its grants and its
// dependent objects. Its menu and focus offer Extract, Add, Alter and Drop; Add object opens the domain form
// (document template 64) in create mode, Alter object and a double click that does not expand in alter mode.
// Drop sends "DROP DOMAIN <schema>.<domain>" (each name through AAnalyticUtil::QuoteName), writes
// its line to the output bar and commits; Extract queues its generator. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticDomain : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticDomain)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeAnalyticDomain(const CString* pSchema = nullptr, const CString* pDomain = nullptr);

protected:
    // Its grants and the views that depend on it.
    void MakeFolders(std::vector<ATreeElement*>& folders) override;
};
