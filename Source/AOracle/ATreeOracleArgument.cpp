// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleArgument — its row of the node kit: the facts of the argument leaf.
#include "AOracle/ATreeOracleArgument.h"

#include "Windows/AClassRegistrar.h"

// Builds the leaf for one routine argument from a schema, a name and a flag that marks a return
// value. The flag is held twice, in stored parameter 2 and in m_bReturn: the constructor sets
// both, and InitializeClass refills the member from the parameter. BuildLabel and IsReturnNode
// read only the member.
IMPLEMENT_DYNCREATE(ATreeOracleArgument, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleArgument);

namespace
{
constexpr int kReturnParameter = 2;
constexpr char kReturnWord[] = "ReturnValue";

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleArgument", .nElementType = 157, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 232, .nImage = 51,
    .nSystemIconId = 233, .nSystemImage = 52,
    .pfnIsSystem = ATreeOracleArgument::IsReturnNode,
    .nParameters = 3, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleArgument::ATreeOracleArgument(const CString* pSchema, const CString* pName, BOOL bReturn)
    : ATreeOracleArgument(kRow, pSchema, pName, bReturn)
{
}

ATreeOracleArgument::ATreeOracleArgument(const ATreeNodeRow& row, const CString* pSchema,
                                         const CString* pName, BOOL bReturn)
{
    InitializeNode(row, {pSchema, pName});
    if (pSchema && pName)
    {
        SetStoredBoolParameter(bReturn, kReturnParameter);
        m_bReturn = bReturn;
    }
}

BOOL ATreeOracleArgument::IsReturnNode(ATreeElement& node)
{
    auto* pArgument = dynamic_cast<ATreeOracleArgument*>(&node);
    return pArgument && pArgument->IsReturnValue();
}

void ATreeOracleArgument::InitializeClass(CStringArray* pParameters)
{
    ATreeOracleElement::InitializeClass(pParameters);
    m_bReturn = GetStoredBoolParameter(kReturnParameter);
    // A list of two parameters is enough for this row, so a failed read of the flag is no error
    // here; clearing it keeps it out of the next error check.
    GetAndClearError();
}

CString ATreeOracleArgument::BuildLabel()
{
    const CString name = ATreeOracleElement::BuildLabel();
    // The word counts only at position 0 with its blank: "ReturnValue  OUT NUMBER" stays as it is,
    // while " OUT NUMBER" gets the prefix.
    if (!m_bReturn || name.Find(CString(kReturnWord) + " ") == 0)
        return name;
    CString label;
    label.Format("%s %s", kReturnWord, name.GetString());
    return label;
}
