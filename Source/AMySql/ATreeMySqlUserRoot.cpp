// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlUserRoot — its row of the node kit.
#include "AMySql/ATreeMySqlUserRoot.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AMySqlUtil.h"
#include "Kernel/AMySqlConnection.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(ATreeMySqlUserRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlUserRoot);

namespace
{
using Row = ATreeNodeRow;
// The folder has no stored parameter: its users get an empty schema.
constexpr int kNoSchema = 9;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlUserRoot", .nElementType = 309, .nMultiSelectCommands = 1024, .bFolder = TRUE,
    .nLabel = 660, .nIconId = 421, .nImage = 94,
    .expansion = {.pszList = "SELECT DISTINCT user FROM mysql.user", .pszCount = "SELECT COUNT(DISTINCT user) FROM mysql.user",
                  .pszChildClass = "ATreeMySqlUser", .childParameters = {Row::Own(kNoSchema), Row::Column(0)}, .nNameColumn = 1},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 813}}, .focus = {32848, 32843, 32846}},
    .newObject = {.nFormTemplate = 36}, // CTarvikApp::OpenMySqlUserTemplate: AMySqlUserDlg
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMySqlUserRoot::ATreeMySqlUserRoot()
{
    InitializeNode(kRow, {});
}

std::function<void(ATreeElement::CatalogueRow& row)> ATreeMySqlUserRoot::RowWork() const
{
    return [anonymous = AfxLoadText(712)](CatalogueRow& row) // "(Anonymous)"
    {
        row.resize(2);
        row[0].Trim();
        row[1] = row[0].IsEmpty() ? anonymous : row[0];
    };
}

BOOL ATreeMySqlUserRoot::OnExtractObject()
{
    ATreeElement::OnExtractObject();
    auto* pMySql = dynamic_cast<AMySqlConnection*>(GetConnection());
    return pMySql ? AMySqlUtil().ExtractUsers(pMySql) : FALSE;
}
