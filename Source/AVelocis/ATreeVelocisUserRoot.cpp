// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisUserRoot — its row of the node kit, its count and its rows.
#include "AVelocis/ATreeVelocisUserRoot.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AVelocisUtil.h"

// Turns the rows of one server command into user nodes, with no stored parameters to fill in. The
// row names no count statement, so checkChild gets its number through AVelocisUtil, while
// MakeCatalogueChildren filters the listed rows by name.
IMPLEMENT_DYNCREATE(ATreeVelocisUserRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisUserRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisUserRoot", .nElementType = 410, .bFolder = TRUE,
    .nLabel = 763, .nIconId = 833, .nImage = 110,
    .expansion = {.pszList = AVelocisUtil::kShowUsers, .nColumns = 3, .pszChildClass = "ATreeVelocisUser",
                  .childParameters = {Row::kNone, Row::Column(0)},
                  .pfnChildTakesRow = ATreeVelocisElement::NameWithSecondColumn},
    .commands = {.menu = {{32843, 813}}, .focus = {32843}}, .newObject = {.nFormTemplate = 35},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisUserRoot::ATreeVelocisUserRoot()
{
    InitializeNode(kRow);
}

int ATreeVelocisUserRoot::checkChild()
{
    // Leaves before the connection is used, so an uncounted folder sends no statement.
    if (!IsChildCheckOn() || IsFilterActive())
        return -1;
    return AVelocisUtil().GetUserCount(GetConnection(), TakeEscapeKey);
}

void ATreeVelocisUserRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                 std::vector<ATreeElement*>& children)
{
    // Column 0 holds the user name. Returning here adds nothing to children; a null or empty row
    // has no name to test and goes on to the base class.
    if (pRow && !pRow->empty() && !AVelocisUtil::IsListedUser((*pRow)[0]))
        return;
    ATreeVelocisElement::MakeCatalogueChildren(pRow, nRow, children);
}
