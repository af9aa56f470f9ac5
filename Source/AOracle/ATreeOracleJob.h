// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJob, the node of one job of the database's job queue (class name
// "ATreeOracleJob", element type 203, icon 5207, multi-select 1073; stored parameters 0 the
// job's schema user, 1 the job number, which are its schema and object name), a leaf object node
// of the node kit labelled by its folder ("<job> - <schema user>(<what>)"), and the base of the
// node of a schema's job (ATreeOracleUserJob), which differs only in its class, element type and
// the jobs view it reads. Its valid flag is set while the job is not broken, and its image shows
// it: 165 not broken, 167 broken. It runs the job at once, marks it broken or not and removes it,
// each with one DBMS_JOB block on its connection followed by the connection's commit; New, Alter
// and a double click open the job form (AOracleJobDlg). Extract objects is offered while the
// login may read the jobs view and adds nothing. User-interface thread only.
#pragma once

#include "AOracle/ATreeOracleElement.h"

class ATreeOracleJob : public ATreeOracleElement
{
    DECLARE_DYNCREATE(ATreeOracleJob)
public:
    // Schema user and job number as stored parameters 0 and 1 when both are given.
    explicit ATreeOracleJob(const CString* pSchemaUser = nullptr, const CString* pJob = nullptr);

    // "BEGIN DBMS_JOB.RUN(<job>, TRUE); END;" under the wait cursor: message 1277 "Job %s has been
    // started." and the node not broken when it ran.
    void OnExecute() override;
    // "BEGIN DBMS_JOB.BROKEN(<job>, FALSE); END;": message 5191 and the node not broken.
    void OnEnableObject() override;
    // "BEGIN DBMS_JOB.BROKEN(<job>, TRUE); END;": message 5190 and the node broken.
    void OnDisableObject() override;
    // "BEGIN DBMS_JOB.REMOVE(<job>); END;": message 5189 and TRUE when it ran; then, whatever the
    // outcome, the base's drop (the project marked modified, the folder recounted).
    BOOL OnDropObject() override;
    // The image of the flag (165 or 167), the flag stored and the valid state marked known.
    void SetValidImage(BOOL bValid) override;

    // Whether the text is a job number: decimal digits only, at least one (the job blocks and the
    // job form write it unquoted).
    static BOOL IsJobNumber(const CString& job);
    // Whether the login may read the jobs views (one statement on the node's connection): the
    // access tests of the job nodes and their folders.
    static BOOL CanReadDbaJobs(ATreeElement& node);
    static BOOL CanReadUserJobs(ATreeElement& node);

    // The row of a job node's class: its name, element type and the access test of its jobs view.
    static constexpr ATreeNodeRow JobRow(const char* pszClassName, int nElementType,
                                         BOOL (*pfnCanRead)(ATreeElement& node))
    {
        using Row = ATreeNodeRow;
        return {
            .pszClassName = pszClassName,
            .nElementType = nElementType,
            .nMultiSelectCommands = 1073,
            .nSchemaParameter = 0,
            .nObjectNameParameter = 1,
            .nIconId = 5207,
            .nImage = 165,
            .pfnStateImage = StateImage,
            .nParameters = 2,
            .nRequiredParameters = 2,
            .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess},
                                  {32938, 1274},
                                  {32939, 1275},
                                  {32843, 1263},
                                  {32840, 1276},
                                  {32844, 1264},
                                  {32845, 1265}},
                         .focus = {32843, 32844, 32845, 32938, 32939, 32840},
                         .pfnAccess = pfnCanRead,
                         .focusAccess = {32846}},
            .newObject = {.nFormTemplate = 47, .nNewViewSyntax = 2}, // OpenOracleJobTemplate: AOracleJobDlg
            .object = {.bObject = TRUE}};
    }

protected:
    // A job node of a derived class, on that class's row.
    ATreeOracleJob(const ATreeNodeRow& row, const CString* pSchemaUser, const CString* pJob);

private:
    // The valid flag (the job is not broken) picks the image.
    static int StateImage(ATreeElement& node) { return node.IsValidFlag() ? 165 : 167; }
    // Runs the block (its "%s" the job number) and commits; on success writes the message (its
    // "%s" the job number) and, for nValid 0 or 1, sets flag and image. Nothing is sent for a job
    // number that is not all decimal digits. TRUE when the block ran.
    BOOL RunJobBlock(const char* pszBlock, UINT nMessage, int nValid);
};
