// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLTableTrigger — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLTableTrigger.h"

#include "AClassRegistrar.h"

#include "core/StringTable.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(ATreePostgreSQLTableTrigger, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLTableTrigger);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLTableTrigger",
    .nElementType = 634,
    .nSchemaParameter = 0,
    .nObjectNameParameter = 1,
    .nIconId = 963,
    .nImage = 152,
    .nParameters = 3,
    .nRequiredParameters = 3,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLTableTrigger::ATreePostgreSQLTableTrigger(const CString* pSchema, const CString* pOwnerId,
                                                         const CString* pName)
    : ATreePostgreSQLElement(2)
{
    InitializeNode(kRow, {pSchema, pName, pOwnerId});
}

CString ATreePostgreSQLTableTrigger::FiringText(int nType)
{
    // Bits of the type: 1 for each row, 2 before, 4 insert, 8 delete, 16 update.
    CString text = "(";
    text += AfxLoadText(nType & 2 ? 1040 : 1039) + " ";
    text += AfxLoadText(nType & 1 ? 1042 : 1041) + " - ";
    const struct
    {
        int nBit;
        UINT nWord;
    } events[] = {{4, 1043}, {16, 1044}, {8, 1045}};
    bool bFirst = true;
    for (const auto& event : events)
    {
        if (!(nType & event.nBit))
            continue;
        if (!bFirst)
            text += " or ";
        bFirst = false;
        text += AfxLoadText(event.nWord);
        if (event.nBit == 8)
            text += " ";
    }
    return text + ")";
}

void ATreePostgreSQLTableTrigger::NameFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() < 2)
        return;
    CString type = row[1];
    type.Trim();
    child.SetName(row[0] + " " + FiringText(std::atoi(type)));
}

void ATreePostgreSQLTableTrigger::NameOnTableFromRow(ATreeElement& child, const std::vector<CString>& row)
{
    NameFromRow(child, row);
    if (row.size() > 2)
        child.SetName(child.GetName() + " on Table " + row[2]);
}
