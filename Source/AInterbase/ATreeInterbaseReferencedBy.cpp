// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseReferencedBy — its row of the node kit.
#include "AInterbase/ATreeInterbaseReferencedBy.h"

#include "AClassRegistrar.h"

// Shows the columns of a referring foreign key's index: the list statement is filled with stored
// parameter 2, and each index segment, in field position order, becomes a table-column node. The
// constructor stores the values that the row and the listing work later read by number.
IMPLEMENT_DYNCREATE(ATreeInterbaseReferencedBy, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseReferencedBy);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseReferencedBy", .nElementType = 531, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 863, .nImage = 125, .nParameters = 3, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT rdb$field_name FROM   rdb$index_segments WHERE  rdb$index_name = '%s' ORDER BY rdb$field_position",
                  .fill = {2}, .pszChildClass = "ATreeInterbaseTableColumn", .childParameters = {Row::Own(0), Row::Column(0)},
                  .nNameColumn = 1},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseReferencedBy::ATreeInterbaseReferencedBy(const CString* pSchema, const CString* pTable,
                                                       const CString* pIndex)
{
    // Only schema and table are required, so the node can be made without its index; SetIndexName
    // must then supply it before the columns are listed.
    InitializeNode(kRow, {pSchema, pTable, pIndex});
}
