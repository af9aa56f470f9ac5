// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableCheckConstraint — its row of the node kit.
#include "ADB2/ATreeDB2TableCheckConstraint.h"

#include "AClassRegistrar.h"

// Describes a constraint node through a constant row: expanding it runs the keycoluse query and
// makes one ATreeDB2TableColumn per colname in colseq order, while the count query repeats the
// same three conditions without the ordering.
IMPLEMENT_DYNCREATE(ATreeDB2TableCheckConstraint, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2TableCheckConstraint);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2TableCheckConstraint", .nElementType = 832, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5393, .nImage = 253,
    .nParameters = 3, .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT colname FROM   syscat.keycoluse WHERE  tabschema = '%s' AND    tabname = '%s' AND    constname = '%s' ORDER BY colseq",
                  .pszCount = "SELECT COUNT(1) FROM   syscat.keycoluse WHERE  tabschema = '%s' AND    tabname = '%s' AND    constname = '%s' ",
                  .fill = {0, 2, 1}, .pszChildClass = "ATreeDB2TableColumn", .childParameters = {Row::Own(0), Row::Column(0)}},
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2TableCheckConstraint::ATreeDB2TableCheckConstraint(const CString* pSchema, const CString* pConstraint,
                                                           const CString* pTable)
{
    // The order here fixes the stored indexes, and the row's fill {0, 2, 1} relies on it: stored
    // S, CK1, T fills tabschema = 'S', tabname = 'T', constname = 'CK1'.
    InitializeNode(kRow, {pSchema, pConstraint, pTable});
}
