// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTrigger — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTrigger.h"

#include "AClassRegistrar.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(ATreeMSSQLTrigger, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTrigger);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTrigger", .nElementType = 702, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5210, .nImage = 168, .nParameters = 2, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTrigger::ATreeMSSQLTrigger(const CString* pDatabase, const CString* pTrigger)
{
    InitializeNode(kRow, {pDatabase, pTrigger});
}

int ATreeMSSQLTrigger::checkChild()
{
    return AnnouncedChildren() < 0 ? -1 : 0;
}

void ATreeMSSQLTrigger::OnExpanding()
{
    if (CanExpand())
        SortChildren(this, TRUE);
}

CString ATreeMSSQLTrigger::FiringWords(const std::vector<CString>& row, size_t nFirst)
{
    static const char* const apszWords[] = {"Delete", "Insert", "Update", "Select"};
    CString words;
    // Whether the column's number (as atoi reads it: leading blanks, a sign, the digits up to
    // the first other character) is not 0, without the conversion.
    auto nonZero = [](const char* p)
    {
        while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
            ++p;
        if (*p == '+' || *p == '-')
            ++p;
        for (; *p >= '0' && *p <= '9'; ++p)
            if (*p != '0')
                return true;
        return false;
    };
    for (size_t i = 0; i < 4 && nFirst + i < row.size(); ++i)
    {
        if (!nonZero(row[nFirst + i]))
            continue;
        if (!words.IsEmpty())
            words += ", ";
        words += apszWords[i];
    }
    return words;
}
