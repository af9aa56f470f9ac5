// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackagePackageBody — its row of the node kit ("Body") and its two
// folders.
#include "AOracle/ATreeOraclePackagePackageBody.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleDependentObjectsRoot.h"
#include "AOracle/ATreeOracleDependentOnRoot.h"

IMPLEMENT_DYNCREATE(ATreeOraclePackagePackageBody, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOraclePackagePackageBody);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOraclePackagePackageBody", .nElementType = 174, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 644, .nIconId = 144, .nImage = 4,
    .nParameters = 2, .nRequiredParameters = 2,
    .bHasChildren = TRUE, .commands = {.focus = {32773}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE,
    .hooks = {.pfnExpand = ATreeOraclePackagePackageBody::ExpandDependencyFolders}};
// clang-format on
} // namespace

ATreeOraclePackagePackageBody::ATreeOraclePackagePackageBody(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}

void ATreeOraclePackagePackageBody::ExpandDependencyFolders(ATreeElement& node)
{
    auto& spec = static_cast<ATreeOraclePackagePackageBody&>(node);
    spec.ExpandInto(
        [&spec](std::vector<ATreeElement*>& children)
        {
            const CString schema = spec.GetSchema(), name = spec.GetObjectName(), type = "PACKAGE BODY";
            children.push_back(new ATreeOracleDependentOnRoot(&schema, &name, &type));
            // Dependants of any object of that owner and name: the package header's too.
            children.push_back(new ATreeOracleDependentObjectsRoot(&schema, &name));
        });
}
