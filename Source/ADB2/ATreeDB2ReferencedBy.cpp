// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2ReferencedBy — its row of the node kit.
#include "ADB2/ATreeDB2ReferencedBy.h"

#include "AClassRegistrar.h"

// Describes the node that shows, for one referring foreign key, the columns of the key it points
// to: the select takes pk_colnames, while its conditions name the referring side. The constructor
// stores what those conditions need, and a row's column text becomes parameter 1 of a single
// child.
IMPLEMENT_DYNCREATE(ATreeDB2ReferencedBy, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2ReferencedBy);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2ReferencedBy", .nElementType = 842, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5402, .nImage = 262,
    .nParameters = 3, .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT pk_colnames FROM   syscat.references WHERE  tabschema = '%s' AND    tabname = '%s' AND    constname = '%s'",
                  .fill = {0, 2, 1}, .pszChildClass = "ATreeDB2TableColumn", .childParameters = {Row::Own(0), Row::Column(0)}},
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2ReferencedBy::ATreeDB2ReferencedBy(const CString* pSchema, const CString* pConstraint,
                                           const CString* pTable)
{
    // This order is tied to .fill {0, 2, 1} and to nObjectNameParameter 1; swapping constraint and
    // table here would compare each with the other's column.
    InitializeNode(kRow, {pSchema, pConstraint, pTable});
}
