// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticViewColumnRoot — its row of the node kit and what it adds.
#include "AAnalytic/ATreeAnalyticViewColumnRoot.h"

#include "AClassRegistrar.h"

// Lists the columns of one view with catalogue statements held in a constant row. Both statements
// take the node's parameters 0 and 1 in that order, so for schema SALES and view V_ORDERS they
// filter on s.name = 'SALES' and t.name = 'V_ORDERS'. Each row becomes a column node that receives
// those two values plus the column's own, and NameColumnFromRow is the row's hook for the child.
IMPLEMENT_DYNCREATE(ATreeAnalyticViewColumnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticViewColumnRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticViewColumnRoot", .nElementType = 1020,
    .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 383, .nIconId = 5369, .nImage = 234,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT c.name,  \t    d.type,  \t    c.length,  \t    c.scale,        c.domainid FROM   public.tables t, "
                              "\t    public.schemas s, \t    public.columns c, \t    public.datatypes d WHERE  s.name = '%s' "
                              "AND    t.name = '%s'  AND    s.schemaid = t.schemaid AND    t.tableid = c.tableid AND    "
                              "c.datatype = d.datatype ORDER BY c.colno",
                  .pszCount = "SELECT COUNT(1) FROM   public.tables t, \t    public.schemas s, \t    public.columns c WHERE  s.name = '%s' "
                               "AND    t.name = '%s' AND    s.schemaid = t.schemaid AND    t.tableid = c.tableid",
                  .fill = {0, 1}, .nColumns = 5, .pszChildClass = "ATreeAnalyticViewColumn",
                  .childParameters = {Row::Own(0), Row::Own(1), Row::Column(0), Row::Column(5)}, .pfnChildTakesRow = ATreeAnalyticElement::NameColumnFromRow},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticViewColumnRoot::ATreeAnalyticViewColumnRoot() : ATreeAnalyticElement(Leaf::None, TRUE)
{
    InitializeNode(kRow);
    // Sets this constructor apart from the one with values: here the row is applied without
    // parameters, and the node is marked as coming from a project.
    MarkReadFromProject();
}

ATreeAnalyticViewColumnRoot::ATreeAnalyticViewColumnRoot(const CString* pSchema, const CString* pView)
    : ATreeAnalyticElement(Leaf::None, TRUE)
{
    // The order must match the row: schema at 0, view at 1.
    InitializeNode(kRow, {pSchema, pView});
}
