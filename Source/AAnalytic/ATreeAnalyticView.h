// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticView, the node of one view (element type 1004; stored parameters
// 0 the schema, 1 the view; images 5364/228). It expands, without a statement, into
// Columns, Dependent On and Dependent Objects. Its menu and focus offer Browse data, Extract and Drop: Drop
// sends "DROP VIEW <schema>.<view>" (each name through AAnalyticUtil::QuoteName), writes its line to the
// output bar and commits; Extract queues its generator. User-interface thread only.
#pragma once

#include "AAnalytic/ATreeAnalyticElement.h"

class ATreeAnalyticView : public ATreeAnalyticElement
{
    DECLARE_DYNCREATE(ATreeAnalyticView)
public:
    // Keeps the values as the stored parameters, in this order, only when all are given (none:
    // the project reader's, which hands them over through InitializeClass).
    explicit ATreeAnalyticView(const CString* pSchema = nullptr, const CString* pView = nullptr);

protected:
    // Columns, the objects it depends on and the views that depend on it.
    void MakeFolders(std::vector<ATreeElement*>& folders) override;
};
