// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJob — its row of the node kit and the DBMS_JOB actions.
#include "AOracle/ATreeOracleJob.h"

#include "Windows/AClassRegistrar.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/AOracleConnection.h"

// Turns the actions on a job's node into single DBMS_JOB blocks. Execute, enable, disable and drop
// each pass a block, a message number and the resulting flag to RunJobBlock, which checks the
// number, runs the statement and only on success updates the node. The access tests serve the row,
// which takes one of them as a function pointer.
IMPLEMENT_DYNCREATE(ATreeOracleJob, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleJob);

namespace
{
constexpr ATreeNodeRow kRow = ATreeOracleJob::JobRow("ATreeOracleJob", 203, ATreeOracleJob::CanReadDbaJobs);

BOOL CanSelectFrom(ATreeElement& node, const char* pszView)
{
    return AOracleUtil().CanSelectFrom(dynamic_cast<AOracleConnection*>(node.GetConnection()), pszView);
}
} // namespace

BOOL ATreeOracleJob::IsJobNumber(const CString& job)
{
    // SpanIncluding returns the leading run of digits, so equality means nothing else follows:
    // "12a" gives "12" and fails. An empty text would equal its own empty span, hence the separate
    // test.
    return !job.IsEmpty() && job.SpanIncluding("0123456789") == job;
}

ATreeOracleJob::ATreeOracleJob(const CString* pSchemaUser, const CString* pJob)
{
    InitializeNode(kRow, {pSchemaUser, pJob});
}

ATreeOracleJob::ATreeOracleJob(const ATreeNodeRow& row, const CString* pSchemaUser, const CString* pJob)
{
    // Takes the derived class's row in place of kRow, so the node carries that class's name,
    // element type and access test.
    InitializeNode(row, {pSchemaUser, pJob});
}

BOOL ATreeOracleJob::CanReadDbaJobs(ATreeElement& node)
{
    return CanSelectFrom(node, "sys.dba_jobs");
}

BOOL ATreeOracleJob::CanReadUserJobs(ATreeElement& node)
{
    return CanSelectFrom(node, "sys.user_jobs");
}

BOOL ATreeOracleJob::RunJobBlock(const char* pszBlock, UINT nMessage, int nValid)
{
    const CString job = GetObjectName();
    if (!IsJobNumber(job))
        return FALSE;
    CString statement, message;
    statement.Format(pszBlock, job.GetString());
    message.Format(nMessage, job.GetString());
    if (!RunReported(statement, message, TRUE))
        return FALSE;
    // 0 is a real value here (broken), so only a negative nValid, as the removal passes, leaves
    // flag and picture alone.
    if (nValid >= 0)
    {
        SetValidFlag(nValid);
        SetValidImage(nValid);
    }
    return TRUE;
}

void ATreeOracleJob::OnExecute()
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    RunJobBlock("BEGIN DBMS_JOB.RUN(%s, TRUE); END;", 1277, TRUE);
    // Reached after a failed run too, since the result of RunJobBlock is not looked at; an early
    // return above would leave the wait cursor showing.
    util.SetCursor(IDC_ARROW);
}

void ATreeOracleJob::OnEnableObject()
{
    RunJobBlock("BEGIN DBMS_JOB.BROKEN(%s, FALSE); END;", 5191, TRUE);
}

void ATreeOracleJob::OnDisableObject()
{
    RunJobBlock("BEGIN DBMS_JOB.BROKEN(%s, TRUE); END;", 5190, FALSE);
}

BOOL ATreeOracleJob::OnDropObject()
{
    // The row has no drop of its own: the base only marks the project and recounts the folder.
    const BOOL bRemoved = RunJobBlock("BEGIN DBMS_JOB.REMOVE(%s); END;", 5189, -1);
    ATreeOracleElement::OnDropObject();
    // The result is that of the REMOVE block, kept from before the base call, whose own outcome
    // does not count.
    return bRemoved;
}

void ATreeOracleJob::SetValidImage(BOOL bValid)
{
    ATreeOracleElement::SetValidImage(bValid);
    SetValidKnown(TRUE);
}
