// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTriggerSql, the statements of the trigger form built from
// plain values, without a window or a server: the form's catalogue SELECT, CREATE OR REPLACE
// TRIGGER, the body of a new trigger, and the readers of what a load gives (the UPDATE OF columns
// of the description, the events, the REFERENCING names). AOracleTriggerDlg reads its controls
// into Values and hands them here; the tests call it directly. The script of an existing trigger
// for Extract (DROP, the header as the dictionary describes it, grants) is
// DDLGenerator/AOracleTriggerDDL.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class AConnection;

class AOracleTriggerSql
{
public:
    // The form's SELECT; owner and name fill the two "%s".
    static constexpr const char* kSelect =
        "SELECT tr.owner,        tr.trigger_name,        tr.trigger_type,        tr.triggering_event,        "
        "tr.table_owner,        tr.base_object_type,        tr.table_name,        tr.column_name,        "
        "tr.referencing_names,        tr.when_clause,        tr.status,        tr.description,        "
        "tr.action_type,        tr.trigger_body,        TO_CHAR(ob.created, 'MM-DD-YYYY HH:MI:SS'), "
        "\t\tTO_CHAR(ob.last_ddl_time, 'MM-DD-YYYY HH:MI:SS') FROM   sys.all_triggers tr, sys.all_objects ob "
        "WHERE  tr.owner = '%s' AND    tr.trigger_name = '%s' AND    tr.owner = ob.owner AND    "
        "tr.trigger_name = ob.object_name";
    // The SELECT columns (1-based) the form reads itself after a load.
    static constexpr int kTypeColumn = 3;
    static constexpr int kEventColumn = 4;
    static constexpr int kReferencingColumn = 9;
    static constexpr int kDescriptionColumn = 12;
    static constexpr int kBodyColumn = 14;

    // What the controls hold for the statement.
    struct Values
    {
        CString schema, trigger, tableSchema;
        CString table; // empty when the table combo shows "<none>": a database trigger
        BOOL before = FALSE, after = FALSE, insteadOf = FALSE;
        BOOL insert = FALSE, update = FALSE, del = FALSE;
        BOOL eachRow = FALSE;
        std::vector<CString> updateColumns; // the UPDATE OF columns, in list order
        std::vector<CString> events;        // the selected DDL and database events, in list order
        CString whenClause, newAs, oldAs;
        CString body;
    };

    // The twenty DDL and database event keywords, in list order.
    static const std::vector<CString>& EventKeywords();
    // The form's SELECT for owner and name (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // CREATE OR REPLACE TRIGGER; separator stands between the clauses (one blank, or a line end
    // and two tabs), lineBreak before the body (one blank, or a line end). Every CR LF of the body
    // becomes a LF; formatted (lineBreak a line end), every line end of the body becomes lineBreak.
    static CString BuildCreateSQL(AConnection* pConnection, const Values& values, const CString& separator,
                                  const CString& lineBreak);
    // The body of a new trigger: "BEGIN", the comment line, "NULL;", "END;", each line ended by a
    // line feed followed by a carriage return.
    static CString DefaultBody();
    // The UPDATE OF columns of a trigger's description, in the order the form lists them (each is
    // put at the top of the list): empty without "UPDATE OF".
    static std::vector<CString> ParseUpdateColumns(const CString& description);
    // The event keywords a loaded event text contains (a substring match), in the order the form
    // lists them (each is put at the top of the list).
    static std::vector<CString> SelectEvents(const CString& eventText);
    // The NEW and OLD names of a REFERENCING text ("REFERENCING NEW AS n OLD AS o"); a name the
    // text lacks is empty.
    static void ParseReferencingNames(const CString& text, CString& newAs, CString& oldAs);
};
