// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTriggerDDL, the generator of the script of an Oracle trigger: the
// DROP TRIGGER statement, CREATE TRIGGER with the timing word of the trigger's type, the rest of
// its header from the dictionary's description as stored, its WHEN clause, the body as the server
// keeps it, "/" and the grants. Made by the Oracle tree, AOracleUtil's extract helpers and the
// table and view generators; owned by the application's extract list. The trigger form's CREATE OR
// REPLACE TRIGGER from its controls is built by Dialogs/OracleDialogs/AOracleTriggerSql.
#pragma once

#include "DDLGenerator/AOracleObjectDDL.h"

class AOracleTriggerDDL : public AOracleObjectDDL
{
public:
    static constexpr int kObjectKind = 130;
    static constexpr int kOrder = 100;

    // The connection (not owned), the owner and the name; order 100, object kind 130.
    AOracleTriggerDDL(AConnection* pConnection, const CString& owner, const CString& name);
    // Sets the order only (the arguments are not used).
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The whole script; the comment and "CREATE TRIGGER name" alone (not normalised) when the
    // trigger query fails (its error goes to the trace only).
    CString GetCreateScript() override;
    // With IncludeDrop: the comment line and "DROP TRIGGER name" with its "/".
    CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // "BEFORE", "AFTER" or "INSTEAD OF" as the trigger type holds them (the last of the three
    // found wins); empty when it holds none.
    static CString TimingWord(const CString& triggerType);
    // The part of the description after the trigger's name and its timing word, as stored: the
    // name and the word found regardless of case, with blanks, tabs or line breaks between them;
    // the character right after the word skipped. Empty when they are not found.
    static CString HeaderRest(const CString& description, const CString& name, const CString& timing);
};
