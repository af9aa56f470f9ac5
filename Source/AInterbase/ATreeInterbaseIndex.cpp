// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseIndex — its row of the node kit.
#include "AInterbase/ATreeInterbaseIndex.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AInterbaseUtil.h"

// Lists the columns of one index, each labelled with its declaration in the index's table. That
// table's name lives in a string shared between the node and its listing work: a folder row or a
// clone can set it beforehand, otherwise the work looks it up before the first row is read.
IMPLEMENT_DYNCREATE(ATreeInterbaseIndex, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseIndex);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseIndex", .nElementType = 504, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 424, .nImage = 98, .nSystemIconId = 359, .nSystemImage = 83,
    .pfnIsSystem = ATreeInterbaseElement::IsSystemObject, .nParameters = 3, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT RDB$FIELD_NAME FROM   RDB$INDEX_SEGMENTS WHERE  rdb$index_name = '%s' ORDER BY rdb$field_position",
                  .fill = {1}, .pszChildClass = "ATreeInterbaseIndexColumn",
                  .childParameters = {Row::Own(0), Row::Own(1)}, .nNameColumn = 1},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseIndex::ATreeInterbaseIndex(const CString* pSchema, const CString* pName,
                                         const CString* pSystemFlag)
{
    InitializeNode(kRow, {pSchema, pName, pSystemFlag});
}

void ATreeInterbaseIndex::SetRelationName(const CString& relation)
{
    *m_pRelation = relation;
    // Names in the system tables can come back padded with blanks, so they are cut before being
    // used for column lookups.
    m_pRelation->TrimRight();
}

void ATreeInterbaseIndex::TakeRelationFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    if (auto* pIndex = dynamic_cast<ATreeInterbaseIndex*>(&child); pIndex && row.size() > 1)
        pIndex->SetRelationName(row[1]);
}

ATreeElement* ATreeInterbaseIndex::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    ATreeElement* pCopy = ATreeInterbaseElement::Clone(pNewParent, pConnection);
    // The clone gets its own copy of the name, not the shared string. If the name is still empty
    // here, the clone looks it up itself.
    if (auto* pIndex = dynamic_cast<ATreeInterbaseIndex*>(pCopy))
        pIndex->SetRelationName(GetRelationName());
    return pCopy;
}

ATreeInterbaseElement::ListingWork ATreeInterbaseIndex::GetListingWork()
{
    ListingWork work;
    // The callbacks capture the shared string and a copy of the index name instead of the node, so
    // they do not depend on its lifetime. A name found here is kept, and later listings skip the
    // lookup.
    work.fnBeforeList = [pRelation = m_pRelation, index = StoredValue(1)](AConnection* pConnection, CString&)
    {
        if (pRelation->IsEmpty())
            *pRelation = AInterbaseUtil().GetIndexTable(pConnection, index);
    };
    // The declaration becomes column 1, which kRow names as the child's label (nNameColumn = 1).
    work.fnEachRow = [pRelation = m_pRelation](AConnection* pConnection, CatalogueRow& row)
    { row.push_back(AInterbaseUtil().GetColumnDefinition(pConnection, *pRelation, row[0])); };
    return work;
}
