// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseConstraintsRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseConstraintsRoot.h"

#include "AClassRegistrar.h"

// Defines a table's constraints folder, which hands its own schema and table on to four child
// folders named by class in its row and so needs no statement of its own.
IMPLEMENT_DYNCREATE(ATreeInterbaseConstraintsRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseConstraintsRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseConstraintsRoot", .nElementType = 523, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nLabel = 681, .nIconId = 858, .nImage = 120, .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeInterbasePrimaryKeyRoot", "ATreeInterbaseUniqueConstraintRoot",
                                "ATreeInterbaseForeignConstraintRoot", "ATreeInterbaseCheckConstraintRoot"},
                .parameters = {Row::Own(0), Row::Own(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseConstraintsRoot::ATreeInterbaseConstraintsRoot(const CString* pSchema, const CString* pTable)
{
    // Dynamic creation needs a constructor that works without arguments, so both pointers may be
    // null here. Their order is that of the stored parameters the row refers to, 0 schema and 1
    // table.
    InitializeNode(kRow, {pSchema, pTable});
}
