// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticTableRoot — its row of the node kit.
#include "AAnalytic/ATreeAnalyticTableRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AAnalyticTableDDL.h"

// Describes the folder that lists a schema's tables and extracts them together. Expansion and
// extract share kList, so a change to its filter or order reaches both. The count is a statement
// of its own and has to keep the same type filter: with three tables of type B, one of type S and
// two views, both give four. Views lie in public.tables too, and the filter is what keeps them
// out.
IMPLEMENT_DYNCREATE(ATreeAnalyticTableRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticTableRoot);

namespace
{
using Row = ATreeNodeRow;
// The listing, which the extract reads as well.
constexpr const char* kList = "SELECT t.name FROM   public.tables t, \t    public.schemas s WHERE  "
                              "t.schemaid = s.schemaid AND    s.name = "
                              "'%s' AND    t.type IN ('B', 'S') ORDER BY t.name";

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticTableRoot", .nElementType = 1001, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 520, .nIconId = 5362, .nImage = 227,
    .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = kList,
                  .pszCount = "SELECT COUNT(1) FROM   public.tables t, \t   public.schemas s WHERE  t.schemaid = s.schemaid AND    t.type "
                               "IN ('B', 'S') AND    s.name = '%s'",
                  .fill = {0}, .pszChildClass = "ATreeAnalyticTable",
                  .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 676}}, .focus = {32846}},
    .extract = {.pszList = kList, .pfnNewGenerator = Row::NewGenerator<AAnalyticTableDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticTableRoot::ATreeAnalyticTableRoot()
{
    InitializeNode(kRow);
    // This node starts without a schema, the value that the '%s' in the statements needs;
    // InitializeClass brings it later.
    MarkReadFromProject();
}

ATreeAnalyticTableRoot::ATreeAnalyticTableRoot(const CString* pSchema)
{
    // The schema fills the '%s' and is also handed down as the child's parameter 0, with the
    // fetched name as parameter 1.
    InitializeNode(kRow, {pSchema});
}
