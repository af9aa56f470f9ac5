// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverTableColumn — its row of the node kit and its label.
#include "AArchiver/ATreeArchiverTableColumn.h"

#include "AAnalytic/ATreeAnalyticElement.h"
#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeArchiverTableColumn, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeArchiverTableColumn);

namespace
{
// A column on a domain shows the domain column's images.
BOOL HasDomain(ATreeElement& node)
{
    return !node.StoredValue(3).IsEmpty();
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeArchiverTableColumn", .nElementType = 1109, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5389, .nImage = 249, .nSystemIconId = 5390, .nSystemImage = 250,
    .pfnIsSystem = HasDomain, .nParameters = 4, .nRequiredParameters = 4, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeArchiverTableColumn::ATreeArchiverTableColumn(const CString* pSchema, const CString* pTable,
                                                   const CString* pColumn, const CString* pDomain)
    : ATreeArchiverElement(1)
{
    InitializeNode(kRow, {pSchema, pTable, pColumn, pDomain});
}

CString ATreeArchiverTableColumn::BuildLabel()
{
    return ATreeAnalyticElement::ColumnLabel(*this, GetDomainName());
}
