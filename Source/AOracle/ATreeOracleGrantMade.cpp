// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleGrantMade — its row of the node kit and its grantee flag.
#include "AOracle/ATreeOracleGrantMade.h"

#include "Windows/AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleGrantMade, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleGrantMade);

namespace
{
constexpr int kGranteeParameter = 1;

// A leaf that only shows the grant: no form, no drop, no extract. A grant received has the
// second picture pair.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleGrantMade", .nElementType = 152, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nIconId = 230, .nImage = 49, .nSystemIconId = 164, .nSystemImage = 20,
    .pfnIsSystem = [](ATreeElement& node) -> BOOL
    {
        const auto* pGrant = dynamic_cast<const ATreeOracleGrantMade*>(&node);
        return pGrant && !pGrant->IsGrantee();
    },
    .nParameters = 2, .nRequiredParameters = 1, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleGrantMade::ATreeOracleGrantMade(const CString* pSchema, BOOL bGrantee)
{
    const CString flag = bGrantee ? "TRUE" : "FALSE";
    InitializeNode(kRow, {pSchema, &flag});
}

void ATreeOracleGrantMade::InitializeClass(CStringArray* pParameters)
{
    ATreeOracleElement::InitializeClass(pParameters);
    if (GetStoredParameters().GetSize() > kGranteeParameter)
        m_bGrantee = GetStoredBoolParameter(kGranteeParameter);
}
