// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticTableColumn — its row of the node kit and what it adds.
#include "AAnalytic/ATreeAnalyticTableColumn.h"

#include "AAnalytic/ATreeAnalyticGrantRoot.h"
#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeAnalyticTableColumn, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticTableColumn);

namespace
{
using Row = ATreeNodeRow;
// A column on a domain shows the domain's images.
BOOL HasDomain(ATreeElement& node)
{
    return !node.StoredValue(3).IsEmpty();
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticTableColumn", .nElementType = 1013, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5369, .nImage = 234, .nSystemIconId = 5368, .nSystemImage = 233,
    .pfnIsSystem = HasDomain, .nParameters = 4, .nRequiredParameters = 4, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticTableColumn::ATreeAnalyticTableColumn(const CString* pSchema, const CString* pTable,
                                                   const CString* pColumn, const CString* pDomain)
    : ATreeAnalyticElement(Leaf::Folders)
{
    InitializeNode(kRow, {pSchema, pTable, pColumn, pDomain});
}

CString ATreeAnalyticTableColumn::BuildLabel()
{
    return ColumnLabel(*this, GetDomainName());
}

void ATreeAnalyticTableColumn::MakeFolders(std::vector<ATreeElement*>& folders)
{
    const CString schema = GetSchema(), object = GetObjectName(), column = GetColumnName(), kind("COLUMN");
    folders.push_back(new ATreeAnalyticGrantRoot(&schema, &object, &column, &kind));
}
