// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisColumnRoot — its row of the node kit.
#include "AVelocis/ATreeVelocisColumnRoot.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AVelocisUtil.h"

// Describes the folder of a table's columns as one constant row, which both constructors pass to
// InitializeNode. Fills 1 and 2 put the stored table name and database id, in that order, into the
// two places of either SELECT. A child's parameters are this folder's parameter 0 and the column
// name from the list.
IMPLEMENT_DYNCREATE(ATreeVelocisColumnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisColumnRoot);

namespace
{
using Row = ATreeNodeRow;
// The column's label from its five catalogue texts.
void NameColumn(ATreeElement& child, const std::vector<CString>& row)
{
    // The indexes follow the list SELECT: name, type, size, precision, scale. A shorter row leaves
    // the child's name as it was.
    if (row.size() >= 5)
        child.SetName(AVelocisUtil::FormatColumnLabel(row[0], row[1], row[2], row[3], row[4]));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisColumnRoot", .nElementType = 413, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nLabel = 848, .nIconId = 837, .nImage = 114, .nParameters = 3, .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT sc.name,        dt.type_name, \t    sc.size, \t    sc.prec, \t    sc.scale FROM   syscolumn sc, systable st, systypes dt WHERE  st.name = '%s' AND    st.dbid = %s AND    st.dbid = sc.dbid AND    st.tableid = sc.tableid AND    sc.data_type = dt.data_type ",
                  .pszCount = "SELECT COUNT(1) FROM   syscolumn sc, systable st WHERE  st.name = '%s' AND    st.dbid = %s AND    st.dbid = sc.dbid AND    st.tableid = sc.tableid",
                  .fill = {1, 2}, .nColumns = 5, .pszChildClass = "ATreeVelocisColumn",
                  .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = NameColumn},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisColumnRoot::ATreeVelocisColumnRoot() : ATreeVelocisElement(2)
{
    InitializeNode(kRow);
    MarkReadFromProject();
}

ATreeVelocisColumnRoot::ATreeVelocisColumnRoot(const CString* pSchema, const CString* pTable, int nDatabaseId)
    : ATreeVelocisElement(2)
{
    // The SELECTs compare st.dbid with this text unquoted, so it must read as a number.
    const CString id = DatabaseIdText(nDatabaseId);
    // The order fixes the parameter numbers 0, 1 and 2 that kRow refers to.
    InitializeNode(kRow, {pSchema, pTable, &id});
}
