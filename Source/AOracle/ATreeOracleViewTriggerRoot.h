// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleViewTriggerRoot, the folder of the triggers on one view (label 521
// "Triggers", images 154/10, element type 154, multi-select 1024; stored parameters 0 the owner,
// 1 the view name, which are its schema and object name), a listing folder of the node kit under
// a view. Its triggers are made as the table trigger folder makes them, without a table name and
// with type and event always as the server returns them. "Add object" opens the empty trigger
// form. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleViewTriggerRoot : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleViewTriggerRoot)
public:
    enum : int
    {
        kElementType = 154,
    };

    // Owner and view name as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleViewTriggerRoot(const CString* pSchema = nullptr, const CString* pViewName = nullptr);

    // The trigger of the row (ATreeOracleTableTriggerRoot::NewTrigger).
    void MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                               std::vector<ATreeElement*>& children) override;
};
