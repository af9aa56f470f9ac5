// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleFreeSpaceRoot — its row of the node kit and its children named by their figures.
#include "AOracle/ATreeOracleFreeSpaceRoot.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleFreeSpace.h"

IMPLEMENT_DYNCREATE(ATreeOracleFreeSpaceRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleFreeSpaceRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleFreeSpaceRoot", .nElementType = 193, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 594, .nIconId = 287, .nImage = 70,
    .expansion = {.pszList = "SELECT tablespace_name, SUM(bytes)/1024 FROM   user_free_space GROUP BY tablespace_name",
                  .bCountListRows = TRUE, .nColumns = 2, .pszChildClass = "ATreeOracleFreeSpace"},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleFreeSpaceRoot::ATreeOracleFreeSpaceRoot()
{
    InitializeNode(kRow);
}

void ATreeOracleFreeSpaceRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                     std::vector<ATreeElement*>& children)
{
    (void)nRow;
    if (pRow == nullptr || pRow->size() < 2)
        return;
    CString label;
    label.Format(595, (*pRow)[0].GetString(), (*pRow)[1].GetString());
    const CString schema = GetSchema();
    auto* pChild = new ATreeOracleFreeSpace(&schema, &label);
    pChild->SetName(label);
    children.push_back(pChild);
}
