// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseReference — its row of the node kit.
#include "AInterbase/ATreeInterbaseReference.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeInterbaseReference, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseReference);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseReference", .nElementType = 532, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 862, .nImage = 124, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT rdb$field_name FROM   rdb$index_segments WHERE  rdb$index_name = '%s' ORDER BY rdb$field_position",
                  .fill = {1}, .pszChildClass = "ATreeInterbaseTableColumn", .childParameters = {Row::Own(0), Row::Column(0)},
                  .nNameColumn = 1},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseReference::ATreeInterbaseReference(const CString* pSchema, const CString* pConstraint)
{
    InitializeNode(kRow, {pSchema, pConstraint});
}

ATreeInterbaseElement::ListingWork ATreeInterbaseReference::GetListingWork()
{
    // The statement names the constraint's index, looked up first.
    return IndexColumnsWork(kRow.expansion.pszList, std::make_shared<CString>(), StoredValue(1), TRUE);
}
