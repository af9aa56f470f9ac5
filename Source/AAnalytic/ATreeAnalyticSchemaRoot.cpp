// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticSchemaRoot — its row of the node kit and what it adds.
#include "AAnalytic/ATreeAnalyticSchemaRoot.h"

#include "AClassRegistrar.h"

// Gives the node kit the fixed row by which it counts and lists the schemas, and adds an extract
// of its own. Count and listing read public.schemas without a filter, so they cover the same rows,
// and the one fetched column becomes the child's stored schema name. The extract takes another
// path: OnExtractObject sends kObjects, which reaches past the schema nodes to the objects inside
// them.
IMPLEMENT_DYNCREATE(ATreeAnalyticSchemaRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticSchemaRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticSchemaRoot", .nElementType = 1009, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 665, .nIconId = 5370, .nImage = 235,
    .expansion = {.pszList = "SELECT name FROM   public.schemas ORDER BY name",
                  .pszCount = "SELECT COUNT(1) FROM   public.schemas",
                  .pszChildClass = "ATreeAnalyticSchema", .childParameters = {Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}}, .focus = {32846}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on

// Every domain, table and view of every schema.
constexpr const char* kObjects = "SELECT 'DOMAIN', \t    s.name, \t    d.name FROM   public.domains d, \t   "
                                 "public.schemas s WHERE  d.schemaid = "
                                 "s.schemaid UNION ALL SELECT 'TABLE', \t   s.name, \t   t.name FROM   "
                                 "public.tables t, \t   public.schemas s "
                                 "WHERE  t.schemaid = s.schemaid AND    t.type IN ('B', 'S') UNION ALL "
                                 "SELECT 'VIEW', \t   s.name, \t   v.name "
                                 "FROM   public.tables v, \t   public.schemas s WHERE  v.schemaid = "
                                 "s.schemaid AND    v.type IN ('R', 'U')";
} // namespace

ATreeAnalyticSchemaRoot::ATreeAnalyticSchemaRoot()
{
    InitializeNode(kRow);
}

BOOL ATreeAnalyticSchemaRoot::OnExtractObject()
{
    // A row holds the kind, the schema and the name: table ORDERS in SALES arrives as 'TABLE',
    // 'SALES', 'ORDERS'. The table and view branches read the same public.tables but split it by
    // type, so no object comes twice.
    return ExtractByKind(kObjects);
}
