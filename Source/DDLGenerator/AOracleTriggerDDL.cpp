// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleTriggerDDL (see AOracleTriggerDDL.h).
#include "DDLGenerator/AOracleTriggerDDL.h"

namespace
{
constexpr UINT IDS_DROP_TRIGGER = 1141;
constexpr UINT IDS_CREATE_TRIGGER = 1142;

// The select list of the trigger query, in binding order.
enum TriggerColumn
{
    kTriggerType,
    kTriggeringEvent,
    kTableOwner,
    kTableName,
    kReferencingNames,
    kWhenClause,
    kTriggerBody,
    kDescription,
    // Passed to DictionaryQuery as its column count; the names above must keep the order of the
    // SELECT list, because the values are fetched by position.
    kTriggerColumns
};

bool IsSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}
} // namespace

AOracleTriggerDDL::AOracleTriggerDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleTriggerDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleTriggerDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleTriggerDDL::TimingWord(const CString& triggerType)
{
    CString timing;
    // The search is case-sensitive and does not stop at a hit. A type of "BEFORE EACH ROW" yields
    // "BEFORE", which drops the row part; that part comes back with the description's rest.
    for (const char* pszWord : {"BEFORE", "AFTER", "INSTEAD OF"})
        if (triggerType.Find(pszWord) >= 0)
            timing = pszWord;
    return timing;
}

CString AOracleTriggerDDL::HeaderRest(const CString& description, const CString& name, const CString& timing)
{
    // An empty name or timing word has to be turned away here, because an empty timing word would
    // equal the zero-length Mid below and match at the first name followed by a blank.
    if (name.IsEmpty() || timing.IsEmpty())
        return CString();
    // The search runs on upper-cased copies while the result is cut from the original, so the
    // positions found must be valid in both and the returned text keeps its own case.
    CString upper = description, upperName = name;
    upper.MakeUpper();
    upperName.MakeUpper();
    // Searching goes on one character after each miss, since the name can also occur earlier, for
    // instance as the owner. In "SCOTT.SCOTT BEFORE ..." the hit at 0 is followed by a full stop
    // and rejected, and the hit at 6 is taken.
    for (int nFound = upper.Find(upperName); nFound >= 0; nFound = upper.Find(upperName, nFound + 1))
    {
        int nWord = nFound + upperName.GetLength();
        const int nSpaceStart = nWord;
        while (nWord < upper.GetLength() && IsSpace(upper[nWord]))
            ++nWord;
        // At least one blank must separate name and timing word. For "emp_trg BEFORE INSERT ON
        // emp" the name ends at 7, the word starts at 8, and the text from 8 + 6 + 1 = 15 is
        // returned: "INSERT ON emp".
        if (nWord > nSpaceStart && upper.Mid(nWord, timing.GetLength()) == timing)
            return description.Mid(nWord + timing.GetLength() + 1);
    }
    return CString();
}

CString AOracleTriggerDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    const CString lineEnd = GetLineEnd();
    // The DROP statement is not part of this text; it is put in front only at the final join, so
    // the early return after a failed query carries none.
    CString text = CommentLine(IDS_CREATE_TRIGGER, pConnection, pOwner, pName) +
                   GetCreateKeyword(pConnection, pOwner, pName) + "TRIGGER " +
                   GetQualifiedName(pConnection, pOwner, pName);
    CString statement;
    statement.Format(
        "SELECT trigger_type, \t    triggering_event, \t    table_owner, \t    table_name, \t    "
        "referencing_names, \t    when_clause,        trigger_body,        description FROM   "
        "sys.all_triggers WHERE  owner = '%s' AND    trigger_name = '%s'",
        Literal(*pOwner).GetString(), Literal(*pName).GetString());
    DictionaryQuery trigger(pConnection, statement, kTriggerColumns, 0, true);
    if (!trigger.Execute())
    {
        trigger.ShowError();
        return text;
    }
    // A trigger that is not there (or not visible) leaves every value empty.
    const bool bRow = trigger.Fetch();
    // Guards every read of the row, so a missing trigger gives empty strings and the script is
    // still assembled from its fixed parts.
    auto value = [&](int nColumn) { return bRow ? trigger[nColumn] : CString(); };
    // The timing word is settled first because it is used twice: written after the trigger's name,
    // and searched for in the description to find where the rest of the header begins.
    const CString timing = TimingWord(value(kTriggerType));
    const CString description = value(kDescription), whenClause = value(kWhenClause),
                  body = value(kTriggerBody);
    trigger.Close();

    text += lineEnd + timing + " ";
    // The header's rest, the WHEN clause and the body are stored text: kept as they stand, but
    // for the line breaks the description ends with.
    CString header = StoredText(HeaderRest(description, *pName, timing), "\n");
    // The next piece brings its own line break, before WHEN or before the body, so breaks left
    // here would add blank lines.
    header.TrimRight(" \t\r\n");
    const bool bWhen = !whenClause.IsEmpty();
    // The pieces flagged true are the stored texts, kept apart from the generated ones so that
    // they are not altered with them. The elements of a braced list are evaluated from left to
    // right, so the drop text is built before the grants are fetched. Without a WHEN clause its
    // pieces are empty and one line break separates header and body.
    return JoinScript({{GetDropStatement(pConnection, pOwner, pName) + text},
                       {header, true},
                       {bWhen ? lineEnd + "WHEN (" : CString()},
                       {bWhen ? StoredText(whenClause, "\n") : CString(), true},
                       {CString(bWhen ? ")" : "") + lineEnd},
                       {StoredText(body, "\n"), true},
                       {lineEnd + "/" + lineEnd + GetGrants(pConnection, pOwner, pName)}});
}

CString AOracleTriggerDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_TRIGGER, "DROP TRIGGER " + GetQualifiedName(pConnection, pOwner, pName),
                    pConnection, pOwner, pName);
}
