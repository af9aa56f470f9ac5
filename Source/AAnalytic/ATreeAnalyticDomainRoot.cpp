// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticDomainRoot — its row of the node kit.
#include "AAnalytic/ATreeAnalyticDomainRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AAnalyticDomainDDL.h"

IMPLEMENT_DYNCREATE(ATreeAnalyticDomainRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticDomainRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticDomainRoot", .nElementType = 1005, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 516, .nIconId = 5368, .nImage = 233,
    .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT d.name FROM   public.domains d, \t    public.schemas s WHERE  d.schemaid = s.schemaid AND    "
                              "s.name = '%s' ORDER BY d.name",
                  .pszCount = "SELECT COUNT(1) FROM   public.domains d, \t    public.schemas s WHERE  d.schemaid = s.schemaid AND    "
                               "s.name = '%s'",
                  .fill = {0}, .pszChildClass = "ATreeAnalyticDomain",
                  .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 1940}}, .focus = {32843, 32846}},
    .newObject = {.nFormTemplate = 64},
    .extract = {.pszList = "SELECT d.name FROM   public.domains d, \t   public.schemas s WHERE  s.schemaid = d.schemaid AND    "
                            "s.name = '%s'", .pfnNewGenerator = Row::NewGenerator<AAnalyticDomainDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticDomainRoot::ATreeAnalyticDomainRoot()
{
    InitializeNode(kRow);
    MarkReadFromProject();
}

ATreeAnalyticDomainRoot::ATreeAnalyticDomainRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
