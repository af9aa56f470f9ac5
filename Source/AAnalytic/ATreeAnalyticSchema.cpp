// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticSchema — its row of the node kit and what it adds.
#include "AAnalytic/ATreeAnalyticSchema.h"

#include "AAnalytic/ATreeAnalyticDomainRoot.h"
#include "AAnalytic/ATreeAnalyticGrantRoot.h"
#include "AAnalytic/ATreeAnalyticTableRoot.h"
#include "AAnalytic/ATreeAnalyticViewRoot.h"
#include "AClassRegistrar.h"
#include "DBUtilities/AAnalyticUtil.h"

// Sets up the tree node of one schema: a constant row gives its commands, images and drop
// settings, and the overrides add what a row alone does not say. The schema name is the one stored
// parameter, and GetSchema hands it to the drop, the extract and the folders. Expanding builds
// four child folders without a statement, while Extract runs one UNION statement whose rows carry
// kind, schema and object name for ExtractByKind.
IMPLEMENT_DYNCREATE(ATreeAnalyticSchema, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticSchema);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticSchema", .nElementType = 1010, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nIconId = 5370, .nImage = 235, .nParameters = 1, .nRequiredParameters = 1,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32845, 1956}}, .focus = {32846, 32845}},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP SCHEMA ", .nDropMessage = 5225, .bNameOnly = TRUE},
    .bExpandOnDoubleClick = TRUE};
// clang-format on

// Every domain, table and view of one schema (its name in each of the three '%s').
constexpr const char* kObjects = "SELECT 'DOMAIN', \t    s.name, \t    d.name FROM   public.domains d, \t   "
                                 "public.schemas s WHERE  d.schemaid = "
                                 "s.schemaid AND    s.name = '%s' UNION ALL SELECT 'TABLE', \t   s.name, \t  "
                                 " t.name FROM   public.tables t, \t   "
                                 "public.schemas s WHERE  t.schemaid = s.schemaid AND    t.type IN ('B', "
                                 "'S') AND    s.name = '%s' UNION ALL SELECT "
                                 "'VIEW', \t   s.name, \t   v.name FROM   public.tables v, \t   "
                                 "public.schemas s WHERE  v.schemaid = s.schemaid AND "
                                 "   v.type IN ('R', 'U') AND    s.name = '%s'";
} // namespace

ATreeAnalyticSchema::ATreeAnalyticSchema(const CString* pSchema) : ATreeAnalyticElement(Leaf::Folders)
{
    InitializeNode(kRow, {pSchema});
}

CString ATreeAnalyticSchema::DropStatement()
{
    CString statement;
    statement.Format("%s %s", kRow.object.pszDropPrefix, AAnalyticUtil::QuoteName(GetSchema()).GetString());
    return statement;
}

BOOL ATreeAnalyticSchema::OnExtractObject()
{
    CString schema = GetSchema();
    // The name goes between single quotes in the statement, so a quote in it is doubled: O'NEIL
    // becomes O''NEIL. The name is changed in place, hence the copy that is not const.
    schema.Replace("'", "''");
    CString statement;
    // One argument for each '%s' of kObjects; a further branch of the UNION needs a further one.
    statement.Format(kObjects, schema.GetString(), schema.GetString(), schema.GetString());
    return ExtractByKind(statement);
}

void ATreeAnalyticSchema::MakeFolders(std::vector<ATreeElement*>& folders)
{
    // The grants row takes four parameters with the kind last, so the empty object and column hold
    // places 1 and 2. "SCHEMA" must match the text in kGrantKinds, or the grants folder gets the
    // row without a listing.
    const CString schema = GetSchema(), object = GetObjectName(), column, kind("SCHEMA");
    folders.push_back(new ATreeAnalyticTableRoot(&schema));
    folders.push_back(new ATreeAnalyticViewRoot(&schema));
    folders.push_back(new ATreeAnalyticDomainRoot(&schema));
    folders.push_back(new ATreeAnalyticGrantRoot(&schema, &object, &column, &kind));
}
