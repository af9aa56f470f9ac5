// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJobRoot — its row of the node kit, its children's labels and its New.
#include "AOracle/ATreeOracleJobRoot.h"

#include "AOracle/ATreeOracleJob.h"
#include "DBUtilities/AUtil.h"

namespace
{
using Row = ATreeNodeRow;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleJobRoot", .nElementType = 204, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 1260, .nIconId = 5207, .nImage = 165,
    .expansion = {.pszList = "SELECT schema_user,        job,        what,        broken FROM   sys.dba_jobs ORDER BY 1",
                  .pszCount = "SELECT COUNT(1) FROM   sys.dba_jobs ", .nColumns = 4,
                  .pszChildClass = "ATreeOracleJob", .childParameters = {Row::Column(0), Row::Column(1)},
                  .pfnChildTakesRow = ATreeOracleJobRoot::TakeJobRow},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 1263}},
                 .focus = {32843, 32910, 32909}, .pfnAccess = ATreeOracleJob::CanReadDbaJobs, .focusAccess = {32846}},
    .newObject = {.nFormTemplate = 47, .nNewViewSyntax = 2}, // OpenOracleJobTemplate: AOracleJobDlg
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeOracleJobRoot, kRow)

void ATreeOracleJobRoot::OnNewObject()
{
    // RefusesNewJob has already shown its box when it returns TRUE, so nothing more is reported
    // here.
    if (!RefusesNewJob(*this, ATreeOracleJob::CanReadDbaJobs, "sys.dba_jobs"))
        ATreeOracleElement::OnNewObject();
}

BOOL ATreeOracleJobRoot::RefusesNewJob(ATreeElement& folder, BOOL (*pfnCanRead)(ATreeElement& node),
                                       const char* pszView)
{
    if (pfnCanRead(folder))
        return FALSE;
    // MakeUpper changes the string in place, so it works on a copy of the literal: "sys.dba_jobs"
    // appears in the box as "SYS.DBA_JOBS".
    CString view = pszView;
    view.MakeUpper();
    CString text;
    text.Format(1431, view.GetString());
    AUtil().ShowInformation(text);
    return TRUE;
}

CString ATreeOracleJobRoot::JobLabel(const CString& job, const CString& schemaUser, const CString& what)
{
    // Trimming comes before measuring, so outer blanks never cause a cut: 25 characters stay
    // whole, while 26 become 25 plus " ... ".
    CString text = what;
    text.Trim();
    if (text.GetLength() > 25)
        text = text.Left(25) + " ... ";
    // Joined rather than formatted, so a "%" in the job's text stays plain. Job 12 of SCOTT
    // running " p; " reads "12 - SCOTT(p;)".
    return job + " - " + schemaUser + "(" + text + ")";
}

void ATreeOracleJobRoot::TakeJobRow(ATreeElement& child, const std::vector<CString>& row)
{
    // The indexes follow the column order of the list statement (0 schema user, 1 job, 2 what, 3
    // broken), while JobLabel wants the job first, hence 1 before 0. A change to the SELECT must
    // be matched here and in the row's childParameters.
    child.SetName(JobLabel(CatalogueValue(row, 1), CatalogueValue(row, 0), CatalogueValue(row, 2)));
    // Any value other than exactly "N", an empty one included, marks the job as broken.
    child.SetValidFlag(CatalogueValue(row, 3) == "N");
}
