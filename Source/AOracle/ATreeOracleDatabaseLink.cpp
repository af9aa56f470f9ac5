// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDatabaseLink — its row of the node kit (the facts of the database
// link node) and the drop of the links the connection can reach.
#include "AOracle/ATreeOracleDatabaseLink.h"

#include "DDLGenerator/AOracleDatabaseLinkDDL.h"
#include "Kernel/AOracleConnection.h"
#include "Base/QuoteIdentifier.h"

namespace
{
using Row = ATreeNodeRow;
constexpr UINT kOtherUsersLink = 61338;

// Drop is offered for the links the connection's DROP reaches (the kit's access test).
BOOL CanDrop(ATreeElement& node)
{
    auto* pLink = dynamic_cast<ATreeOracleDatabaseLink*>(&node);
    return pLink && pLink->IsDroppable();
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleDatabaseLink", .nElementType = 176, .nMultiSelectCommands = 1025,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 161, .nImage = 17, .nParameters = 2,
    .nRequiredParameters = 2,
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 583}, {32844, 584}, {32845, 585, Row::kNeedsAccess}},
                 .focus = {32843, 32844, 32846}, .pfnAccess = CanDrop, .focusAccess = {32845}},
    .newObject = {.nFormTemplate = 15}, // CTarvikApp::OpenOracleDatabaseLinkTemplate: AOracleDatabaseLinkDlg
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP DATABASE LINK ", .nDropMessage = 5043,
               .pfnNewGenerator = Row::NewGenerator<AOracleDatabaseLinkDDL>}};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleDatabaseLink, kRow)

BOOL ATreeOracleDatabaseLink::IsPublic() const
{
    return StoredValue(0) == "PUBLIC";
}

BOOL ATreeOracleDatabaseLink::IsDroppable()
{
    if (IsPublic())
        return TRUE;
    auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection());
    return pConnection != nullptr && pConnection->GetSchema() == GetSchema();
}

CString ATreeOracleDatabaseLink::LinkNameText(AConnection* pConnection, const CString& name)
{
    // A domain-qualified name is written as it stands when every part is an ordinary name.
    BOOL bOrdinary = !name.IsEmpty();
    for (int nStart = 0; bOrdinary && nStart <= name.GetLength();)
    {
        int nDot = name.Find('.', nStart);
        if (nDot < 0)
            nDot = name.GetLength();
        const CString part = name.Mid(nStart, nDot - nStart);
        bOrdinary = !part.IsEmpty() && QuoteIdentifier(pConnection, part) == part;
        nStart = nDot + 1;
    }
    return bOrdinary ? name : QuoteIdentifier(pConnection, name);
}

CString ATreeOracleDatabaseLink::DropStatement()
{
    if (!IsDroppable())
        return CString();
    const CString name = LinkNameText(GetConnection(), GetObjectName());
    return (IsPublic() ? CString("DROP PUBLIC DATABASE LINK ") : CString(kRow.object.pszDropPrefix)) + name;
}

BOOL ATreeOracleDatabaseLink::OnDropObject()
{
    const BOOL bDroppable = IsDroppable();
    if (!bDroppable)
    {
        CString text;
        text.Format(kOtherUsersLink, GetSchema().GetString(), GetObjectName().GetString());
        ShowOutputText(text);
    }
    const BOOL bDropped = ATreeOracleElement::OnDropObject();
    return bDroppable && bDropped;
}
