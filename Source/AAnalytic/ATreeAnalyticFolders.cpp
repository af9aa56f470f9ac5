// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: the rows of the Analytic root's folders and of what they list, and their
// extracts.
#include "AAnalytic/ATreeAnalyticFolders.h"

#include "AAnalytic/ATreeAnalyticRows.h"
#include "DBUtilities/AAnalyticUtil.h"
#include "DDLGenerator/AAnalyticAuthorizationDDL.h"

namespace
{
using Row = ATreeNodeRow;
using R = ATreeAnalyticRows;

// Every domain, table and view of every schema.
constexpr const char* kSchemaRootObjects =
    "SELECT 'DOMAIN', \t    s.name, \t    d.name FROM   public.domains d, \t   "
    "public.schemas s WHERE  d.schemaid = "
    "s.schemaid UNION ALL SELECT 'TABLE', \t   s.name, \t   t.name FROM   "
    "public.tables t, \t   public.schemas s "
    "WHERE  t.schemaid = s.schemaid AND    t.type IN ('B', 'S') UNION ALL "
    "SELECT 'VIEW', \t   s.name, \t   v.name "
    "FROM   public.tables v, \t   public.schemas s WHERE  v.schemaid = "
    "s.schemaid AND    v.type IN ('R', 'U')";

// Every domain, table and view of one schema (its name in each of the three '%s').
constexpr const char* kSchemaObjects =
    "SELECT 'DOMAIN', \t    s.name, \t    d.name FROM   public.domains d, \t   "
    "public.schemas s WHERE  d.schemaid = "
    "s.schemaid AND    s.name = '%s' UNION ALL SELECT 'TABLE', \t   s.name, \t  "
    " t.name FROM   public.tables t, \t   "
    "public.schemas s WHERE  t.schemaid = s.schemaid AND    t.type IN ('B', "
    "'S') AND    s.name = '%s' UNION ALL SELECT "
    "'VIEW', \t   s.name, \t   v.name FROM   public.tables v, \t   "
    "public.schemas s WHERE  v.schemaid = s.schemaid AND "
    "   v.type IN ('R', 'U') AND    s.name = '%s'";

// A schema's folders: Tables, Views and Domains take the schema; its grants the schema, its
// (empty) object name and column and the kind "SCHEMA".
constexpr ATreeRowList kSchemaFolderParameters[] = {R::kOfSchema, R::kOfSchema, R::kOfSchema,
                                                    R::kGrantsOfObject};

// clang-format off
constexpr ATreeNodeRow kSchemaRoot = {.pszClassName = "ATreeAnalyticSchemaRoot", .nElementType = 1009, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 665, .nIconId = 5370, .nImage = 235,
    .expansion = {.pszList = "SELECT name FROM   public.schemas ORDER BY name",
                  .pszCount = "SELECT COUNT(1) FROM   public.schemas",
                  .pszChildClass = "ATreeAnalyticSchema", .childParameters = {Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}}, .focus = {32846}},
    .bExpandOnDoubleClick = TRUE};

constexpr ATreeNodeRow kSchema = R::WithFolders({.pszClassName = "ATreeAnalyticSchema", .nElementType = 1010, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nIconId = 5370, .nImage = 235, .nParameters = 1, .nRequiredParameters = 1,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32845, 1956}}, .focus = {32846, 32845}},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP SCHEMA ", .nDropMessage = 5225, .bNameOnly = TRUE},
    .bExpandOnDoubleClick = TRUE},
    {.apszClasses = {"ATreeAnalyticTableRoot", "ATreeAnalyticViewRoot", "ATreeAnalyticDomainRoot", "ATreeAnalyticGrantRoot"},
     .pClassParameters = kSchemaFolderParameters});

constexpr ATreeNodeRow kUserRoot = {.pszClassName = "ATreeAnalyticUserRoot", .nElementType = 1011, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 1917, .nIconId = 5371, .nImage = 236,
    .expansion = {.pszList = "SELECT name FROM   public.authorizations ORDER BY name",
                  .pszCount = "SELECT COUNT(1) FROM   public.authorizations",
                  .pszChildClass = "ATreeAnalyticUser", .childParameters = {Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 813}}, .focus = {32843}},
    .newObject = {.nFormTemplate = 65}, .bExpandOnDoubleClick = TRUE};

constexpr ATreeNodeRow kUser = {.pszClassName = "ATreeAnalyticUser", .nElementType = 1012, .nMultiSelectCommands = 1024,
    .nObjectNameParameter = 0, .nIconId = 5371, .nImage = 236, .nParameters = 1, .nRequiredParameters = 1,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 813}, {32844, 816}, {32845, 817}},
                 .focus = {32846, 32843, 32844, 32845}},
    .newObject = {.nFormTemplate = 65},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP AUTHORIZATION ", .nDropMessage = 5224, .bNameOnly = TRUE,
               .pfnNewGenerator = Row::NewGenerator<AAnalyticAuthorizationDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeAnalyticSchemaRoot, kSchemaRoot)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticSchema, kSchema)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticUserRoot, kUserRoot)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticUser, kUser)

BOOL ATreeAnalyticSchemaRoot::OnExtractObject()
{
    return ExtractByKind(kSchemaRootObjects);
}

CString ATreeAnalyticSchema::DropStatement()
{
    CString statement;
    statement.Format("%s %s", kSchema.object.pszDropPrefix,
                     AAnalyticUtil::QuoteName(GetSchema()).GetString());
    return statement;
}

BOOL ATreeAnalyticSchema::OnExtractObject()
{
    CString schema = GetSchema();
    schema.Replace("'", "''");
    CString statement;
    statement.Format(kSchemaObjects, schema.GetString(), schema.GetString(), schema.GetString());
    return ExtractByKind(statement);
}

BOOL ATreeAnalyticUserRoot::OnExtractObject()
{
    return ExtractAuthorizations();
}
