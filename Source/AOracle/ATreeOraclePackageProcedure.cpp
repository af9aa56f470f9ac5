// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageProcedure — its row of the node kit: the facts of a package's
// procedure, whose argument folder takes its four stored parameters.
#include "AOracle/ATreeOraclePackageProcedure.h"

#include "Windows/AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOraclePackageProcedure, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOraclePackageProcedure);

namespace
{
using Row = ATreeNodeRow;
constexpr int kOverloadParameter = 2;
constexpr int kPackageParameter = 3;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOraclePackageProcedure", .nElementType = 173, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 1527, .nImage = 1,
    .nParameters = 4, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeOracleArgumentRoot"}, .parameters = {Row::Own(0), Row::Own(1), Row::Own(2), Row::Own(3)}},
    .commands = {.menu = {{32773}}, .focus = {32773}},
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOraclePackageProcedure::ATreeOraclePackageProcedure(const CString* pOwner, const CString* pName,
                                                         const CString* pOverload)
{
    const CString none;
    InitializeNode(kRow, {pOwner, pName, pOverload ? pOverload : &none});
}

void ATreeOraclePackageProcedure::SetPackageName(const CString& name)
{
    SetStoredStringParameter(name, kPackageParameter);
}

CString ATreeOraclePackageProcedure::GetPackageName() const
{
    return StoredValue(kPackageParameter);
}

CString ATreeOraclePackageProcedure::GetOverload() const
{
    return StoredValue(kOverloadParameter);
}
