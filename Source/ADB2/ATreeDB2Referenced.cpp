// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Referenced — its row of the node kit.
#include "ADB2/ATreeDB2Referenced.h"

#include "AClassRegistrar.h"

// Describes the node that reads a foreign key's own columns from the catalogue, using the three
// values the constructor stores. The fk_colnames text of a row goes whole into one
// ATreeDB2TableColumn, so a key of several columns is not split here.
IMPLEMENT_DYNCREATE(ATreeDB2Referenced, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Referenced);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2Referenced", .nElementType = 841, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5401, .nImage = 261,
    .nParameters = 3, .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT  fk_colnames FROM    syscat.references WHERE   tabschema = '%s' AND     tabname = '%s' AND     constname = '%s'",
                  .fill = {0, 2, 1}, .pszChildClass = "ATreeDB2TableColumn", .childParameters = {Row::Own(0), Row::Column(0)}},
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2Referenced::ATreeDB2Referenced(const CString* pSchema, const CString* pConstraint,
                                       const CString* pTable)
{
    // The table is stored last but asked for second, hence .fill {0, 2, 1}: S, FK1, T gives
    // tabschema 'S', tabname 'T', constname 'FK1'.
    InitializeNode(kRow, {pSchema, pConstraint, pTable});
}
