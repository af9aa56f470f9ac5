// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseIndex, the node of one index (element type 504; stored
// parameters 0 schema, 1 the index, 2 its RDB$SYSTEM_FLAG as fetched; images 424/98, a system index
// 359/83). It lists its columns in key order as ATreeInterbaseIndexColumn leaves, each labelled
// with its declaration in the index's table. The table is handed over by the folder that listed the
// index; a node made otherwise (a project file, a clone, a dependency folder) looks it up on the
// worker when it first expands. User-interface thread only.
#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

#include <memory>
#include <vector>

class ATreeInterbaseIndex : public ATreeInterbaseElement
{
    DECLARE_DYNCREATE(ATreeInterbaseIndex)
public:
    // Stored parameters schema, name, system flag (none: the project reader's, which hands them over
    // through InitializeClass).
    explicit ATreeInterbaseIndex(const CString* pSchema = nullptr, const CString* pName = nullptr,
                                 const CString* pSystemFlag = nullptr);

    // The table the index belongs to (empty until handed over or looked up).
    CString GetRelationName() const { return *m_pRelation; }
    void SetRelationName(const CString& relation);
    // The kit's pfnChildTakesRow of the index folders: column 1 of the row is the index's table.
    static void TakeRelationFromRow(ATreeElement& child, const std::vector<CString>& row);
    // The kit's clone, with the table handed over.
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;

protected:
    // Without a table it is looked up first (AInterbaseUtil::GetIndexTable); each row then gets
    // its column's declaration in that table as column 1 (the child's label).
    ListingWork GetListingWork() override;

private:
    // Shared with the listing's worker, which fills it when it is empty.
    std::shared_ptr<CString> m_pRelation = std::make_shared<CString>();
};
