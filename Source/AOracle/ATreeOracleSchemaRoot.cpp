// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSchemaRoot — its row of the node kit, the login schema merged into
// the list and the extract of every listed schema.
#include "AOracle/ATreeOracleSchemaRoot.h"

#include "AOracle/ATreeOracleSchema.h"
#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"

#include <cstring>

namespace
{
using Row = ATreeNodeRow;
// The schemas that own objects, and PUBLIC, as the Oracle utility words them.
const CString g_list = AOracleUtil::GetUserSelect(FALSE);
const CString g_count = AOracleUtil::GetUserCountSelect(FALSE);

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSchemaRoot", .nElementType = 122, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nLabel = 665, .nIconId = 146, .nImage = 0,
    .expansion = {.pszList = g_list.GetString(), .pszCount = g_count.GetString(),
                  .pszChildClass = "ATreeOracleSchema", .childParameters = {Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 1495}, {1182, 1496}},
                 .focus = {32773, 32910, 32909, 32846, 32856}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on

ATreeElement* NewSchema(const CString& name, const CString& label)
{
    auto* pSchema = new ATreeOracleSchema(&name);
    pSchema->SetName(label);
    return pSchema;
}
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleSchemaRoot, kRow)

void ATreeOracleSchemaRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                  std::vector<ATreeElement*>& children)
{
    if (nRow == 0)
        m_bLoginMerged = FALSE;
    auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection());
    const CString login = pConnection ? pConnection->GetSchema() : CString();
    CString loginLabel;
    loginLabel.Format(1350, login.GetString());
    if (pRow == nullptr)
    {
        if (!m_bLoginMerged && !login.IsEmpty())
            children.push_back(NewSchema(login, loginLabel));
        m_bLoginMerged = TRUE;
        return;
    }
    const CString name = pRow->empty() ? CString() : pRow->front();
    // Byte by byte, as the server's ORDER BY of the names in the binary collation.
    const int nCompare = std::strcmp(name.GetString(), login.GetString());
    if (nCompare > 0 && !m_bLoginMerged && !login.IsEmpty())
        children.push_back(NewSchema(login, loginLabel));
    if (nCompare >= 0)
        m_bLoginMerged = TRUE;
    children.push_back(NewSchema(name, name));
}

BOOL ATreeOracleSchemaRoot::OnExtractObject()
{
    ATreeElement::OnExtractObject();
    auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection());
    return pConnection ? AOracleUtil().ExtractSchemas(pConnection, FALSE) : FALSE;
}
