// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticTableColumnRoot — its row of the node kit.
#include "AAnalytic/ATreeAnalyticTableColumnRoot.h"

#include "AClassRegistrar.h"

// Describes the folder that turns a table's catalogue rows into column nodes; the constructors
// only choose how the node starts. The LEFT JOIN keeps a column that has no domain. The test for
// names beginning with '_' stands inside the joined subselect for the same reason: in the outer
// WHERE it would drop those columns instead of just their domain name. The listing also joins
// public.datatypes, which the count does not, so the two agree only while a column's type has
// exactly one row there.
IMPLEMENT_DYNCREATE(ATreeAnalyticTableColumnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticTableColumnRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticTableColumnRoot", .nElementType = 1015,
    .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 383, .nIconId = 5369, .nImage = 234,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT c.name,  \t    d.type,  \t    c.length,        c.scale,        dom.name FROM   public.tables t, \t   "
                              "public.schemas s, \t   public.datatypes d,       public.columns c LEFT JOIN                       "
                              "(SELECT ind.domainid,                                 ind.name                         FROM "
                              "public.domains ind,                               public.schemas ins                          "
                              "WHERE ins.schemaid = ind.schemaid                          AND LEFT(ind.name, 1) <> '_') dom  "
                              "      ON dom.domainid = c.domainid WHERE  s.name = '%s' AND    t.name = '%s' AND    "
                              "s.schemaid = t.schemaid AND    t.tableid = c.tableid AND    c.datatype = d.datatype ORDER BY "
                              "c.colno",
                  .pszCount = "SELECT COUNT(1) FROM   public.tables t, \t    public.schemas s, \t    public.columns c WHERE  s.name = '%s' "
                               "AND    t.name = '%s' AND    s.schemaid = t.schemaid AND    t.tableid = c.tableid",
                  .fill = {0, 1}, .nColumns = 5, .pszChildClass = "ATreeAnalyticTableColumn",
                  .childParameters = {Row::Own(0), Row::Own(1), Row::Column(0), Row::Column(4)}, .pfnChildTakesRow = ATreeAnalyticElement::NameColumnFromRow},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticTableColumnRoot::ATreeAnalyticTableColumnRoot()
{
    InitializeNode(kRow);
    // Both constructors use the same row, with bFolder set; apart from the missing values, this
    // call is what sets the project reader's node apart.
    MarkReadFromProject();
}

ATreeAnalyticTableColumnRoot::ATreeAnalyticTableColumnRoot(const CString* pSchema, const CString* pTable)
{
    // The values fill the '%s' marks in order, schema before table, in listing and count alike.
    // Column PRICE on domain MONEY in SALES.ORDERS then gives its child SALES, ORDERS, PRICE and
    // MONEY, the last from fetched column 4.
    InitializeNode(kRow, {pSchema, pTable});
}
