// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticUniqueKey — its row of the node kit and what it adds.
#include "AAnalytic/ATreeAnalyticUniqueKey.h"

#include "AClassRegistrar.h"

// Describes a unique key node that expands into the columns the key covers. The statement goes
// from the constraint through public.constraintcols to the columns, matching table and column
// number, and NameColumnFromRow names the nodes. They appear in the table's column order, not the
// key's: a key declared over B, A lists A first if A is column 1 and B column 2.
IMPLEMENT_DYNCREATE(ATreeAnalyticUniqueKey, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticUniqueKey);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticUniqueKey", .nElementType = 1018, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5376, .nImage = 239, .nParameters = 3, .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT tc.name,        d.type,        tc.length,        tc.scale,        tc.domainid FROM   public.schemas s,  "
                              "\t    public.tables t,  \t    public.constraints c,  \t    public.constraintcols co, \t    "
                              "public.columns tc,  \t    public.datatypes d WHERE  s.schemaid = t.schemaid AND    s.schemaid = "
                              "c.schemaid AND    t.tableid = c.tableid AND    t.tableid = co.tableid AND    t.tableid = "
                              "tc.tableid AND    co.colno = tc.colno AND    c.constraintid = co.constraintid AND    tc.datatype "
                              "= d.datatype AND    s.name = '%s' AND    t.name = '%s' AND    c.type = 'UK' AND    c.name = "
                              "'%s' ORDER BY tc.colno",
                  .fill = {0, 1, 2}, .nColumns = 5, .pszChildClass = "ATreeAnalyticTableColumn",
                  .childParameters = {Row::Own(0), Row::Own(1), Row::Column(0), Row::Column(5)},
                  .pfnChildTakesRow = ATreeAnalyticElement::NameColumnFromRow},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticUniqueKey::ATreeAnalyticUniqueKey(const CString* pSchema, const CString* pTable,
                                               const CString* pConstraint)
    : ATreeAnalyticElement(Leaf::None, TRUE)
{
    // The order of the three values matters, as they fill the '%s' marks by position: schema,
    // table, constraint. The column nodes get only the first two and their own column's name, so
    // they do not carry the constraint. The filter on type 'UK' means that the name of a primary
    // key would list nothing here.
    InitializeNode(kRow, {pSchema, pTable, pConstraint});
}
