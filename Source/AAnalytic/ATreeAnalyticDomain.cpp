// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticDomain — its row of the node kit.
#include "AAnalytic/ATreeAnalyticDomain.h"

#include "AAnalytic/ATreeAnalyticDependentObjRoot.h"
#include "AAnalytic/ATreeAnalyticGrantRoot.h"
#include "AClassRegistrar.h"
#include "DDLGenerator/AAnalyticDomainDDL.h"

IMPLEMENT_DYNCREATE(ATreeAnalyticDomain, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticDomain);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticDomain", .nElementType = 1006, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5368, .nImage = 233, .nParameters = 2,
    .nRequiredParameters = 2,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 1940}, {32844, 1941}, {32845, 1942}},
                 .focus = {32846, 32843, 32844, 32845}},
    .newObject = {.nFormTemplate = 64},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP DOMAIN ", .nDropMessage = 5223,
               .pfnNewGenerator = Row::NewGenerator<AAnalyticDomainDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticDomain::ATreeAnalyticDomain(const CString* pSchema, const CString* pDomain)
    : ATreeAnalyticElement(Leaf::Folders)
{
    InitializeNode(kRow, {pSchema, pDomain});
}

void ATreeAnalyticDomain::MakeFolders(std::vector<ATreeElement*>& folders)
{
    const CString schema = GetSchema(), domain = GetObjectName(), column, kind("DOMAIN");
    folders.push_back(new ATreeAnalyticGrantRoot(&schema, &domain, &column, &kind));
    folders.push_back(new ATreeAnalyticDependentObjRoot(&schema, &domain, &kind));
}
