// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: the rows of a table's two folders and of the nodes each lists (see
// ATreeVelocisTableFolders.h).
#include "AVelocis/ATreeVelocisTableFolders.h"

#include "AVelocis/ATreeVelocisRows.h"
#include "DBUtilities/AVelocisUtil.h"

#include <vector>

namespace
{
using E = ATreeVelocisRows;
using Row = ATreeNodeRow;

// The column's label from its five catalogue texts.
void NameColumn(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() >= 5)
        child.SetName(AVelocisUtil::FormatColumnLabel(row[0], row[1], row[2], row[3], row[4]));
}

// clang-format off
// Columns: the table's columns with their types.
constexpr ATreeNodeRow kColumnRoot = E::TableFolder("ATreeVelocisColumnRoot", 413, 848, 837, 114, {.pszList = "SELECT sc.name,        dt.type_name, \t    sc.size, \t    sc.prec, \t    sc.scale FROM   syscolumn sc, systable st, systypes dt WHERE  st.name = '%s' AND    st.dbid = %s AND    st.dbid = sc.dbid AND    st.tableid = sc.tableid AND    sc.data_type = dt.data_type ", .pszCount = "SELECT COUNT(1) FROM   syscolumn sc, systable st WHERE  st.name = '%s' AND    st.dbid = %s AND    st.dbid = sc.dbid AND    st.tableid = sc.tableid", .fill = {1, 2}, .nColumns = 5, .pszChildClass = "ATreeVelocisColumn", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = NameColumn});
constexpr ATreeNodeRow kColumn = E::BareObject("ATreeVelocisColumn", 414, 837, 114);

// Indexes: the table's indexes.
constexpr ATreeNodeRow kIndexRoot = E::TableFolder("ATreeVelocisIndexRoot", 418, 849, 839, 115, {.pszList = "SELECT si.name FROM   sysindex si, systable st WHERE  si.dbid = %s AND    si.dbid = st.dbid AND    si.tableid = st.tableid AND    st.name = '%s'", .pszCount = "SELECT COUNT(1) FROM   sysindex si, systable st WHERE  si.dbid = %s AND    si.dbid = st.dbid AND    si.tableid = st.tableid AND    st.name = '%s'", .fill = {2, 1}, .pszChildClass = "ATreeVelocisIndex", .childParameters = {Row::Own(0), Row::Column(0)}});
constexpr ATreeNodeRow kIndex = E::BareObject("ATreeVelocisIndex", 418, 839, 115);
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeVelocisColumnRoot, kColumnRoot)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisColumn, kColumn)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisIndexRoot, kIndexRoot)
TARVIK_TREE_NODE_DEFINE(ATreeVelocisIndex, kIndex)
