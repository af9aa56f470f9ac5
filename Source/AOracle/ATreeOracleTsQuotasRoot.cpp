// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTsQuotasRoot — its row of the node kit and the label of a quota.
#include "AOracle/ATreeOracleTsQuotasRoot.h"

#include "AClassRegistrar.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(ATreeOracleTsQuotasRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTsQuotasRoot);

namespace
{
using Row = ATreeNodeRow;
void TakeQuota(ATreeElement& child, const std::vector<CString>& row)
{
    auto column = [&row](size_t nColumn) { return nColumn < row.size() ? row[nColumn] : CString(); };
    child.SetName(ATreeOracleTsQuotasRoot::QuotaLabel(column(0), column(1), column(2)));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTsQuotasRoot", .nElementType = 188, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 689, .nIconId = 285, .nImage = 68,
    .expansion = {.pszList = "SELECT tablespace_name,        bytes/1024,        max_bytes FROM   sys.user_ts_quotas ORDER BY tablespace_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.user_ts_quotas", .nColumns = 3,
                  .pszChildClass = "ATreeOracleTsQuotas", .childParameters = {Row::Own(0), Row::Column(0)},
                  .pfnChildTakesRow = TakeQuota},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on

// n / 1024 exactly, as the server writes the quotient: no leading zero, no trailing zeros (a
// 1024th has at most ten decimals).
CString Kilobytes(long long nBytes)
{
    const bool bNegative = nBytes < 0;
    const unsigned long long nAbsolute =
        bNegative ? 0ULL - static_cast<unsigned long long>(nBytes) : static_cast<unsigned long long>(nBytes);
    const unsigned long long nWhole = nAbsolute / 1024, nRest = nAbsolute % 1024;
    CString text;
    if (nWhole != 0 || nRest == 0)
        text.Format("%llu", nWhole);
    if (nRest != 0)
    {
        CString decimals;
        decimals.Format("%010llu", nRest * 9765625ULL); // nRest / 1024 = nRest * 9765625 / 10^10
        decimals.TrimRight('0');
        text += "." + decimals;
    }
    return bNegative ? "-" + text : text;
}
} // namespace

ATreeOracleTsQuotasRoot::ATreeOracleTsQuotasRoot()
{
    InitializeNode(kRow);
}

CString ATreeOracleTsQuotasRoot::QuotaLabel(const CString& tablespace, const CString& usedKilobytes,
                                            const CString& maxBytes)
{
    CString max = maxBytes;
    max.Trim();
    CString label;
    if (max == "-1")
    {
        label.Format("%s Used=%sK, Max=UNLIMITED", tablespace.GetString(), usedKilobytes.GetString());
        return label;
    }
    char* pEnd = nullptr;
    const long long nBytes = std::strtoll(max.GetString(), &pEnd, 10);
    // A value that is no whole number of bytes is shown as the server gave it.
    const CString kilobytes = !max.IsEmpty() && pEnd && *pEnd == '\0' ? Kilobytes(nBytes) : max;
    label.Format(690, tablespace.GetString(), usedKilobytes.GetString(), kilobytes.GetString());
    return label;
}
