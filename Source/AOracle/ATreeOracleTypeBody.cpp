// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeBody — its row of the node kit: its facts.
#include "AOracle/ATreeOracleTypeBody.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTypeBody, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTypeBody);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTypeBody", .nElementType = 166, .nMultiSelectCommands = 1033,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 189, .nImage = 35,
    .pfnStateImage = [](ATreeElement& node) { return node.IsValidFlag() ? 35 : 59; },
    .nParameters = 3, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTypeBody::ATreeOracleTypeBody(const CString* pOwner, const CString* pName, BOOL bValid)
{
    InitializeNode(kRow, {pOwner, pName});
    if (pOwner && pName)
    {
        SetStoredBoolParameter(bValid, 2);
        SetValidFlag(bValid);
    }
}

void ATreeOracleTypeBody::InitializeClass(CStringArray* pParameters)
{
    ATreeOracleElement::InitializeClass(pParameters);
    if (GetStoredParameters().GetSize() > 2)
        SetValidFlag(GetStoredBoolParameter(2));
}
