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
    for (size_t i = 0; i < 4 && nFirst + i < row.size(); ++i)
    {
        // atoi passes over leading blanks and stops at trailing ones itself.
        if (std::atoi(row[nFirst + i]) == 0)
            continue;
        if (!words.IsEmpty())
            words += ", ";
        words += apszWords[i];
    }
    return words;
}
