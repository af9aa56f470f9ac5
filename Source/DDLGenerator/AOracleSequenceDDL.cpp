// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleSequenceDDL (see AOracleSequenceDDL.h).
#include "DDLGenerator/AOracleSequenceDDL.h"

#include "core/StringTable.h"

namespace
{
constexpr UINT IDS_DROP_SEQUENCE = 1130;
constexpr UINT IDS_CREATE_SEQUENCE = 1131;
constexpr UINT IDS_START_WITH_NOTE = 1132; // "-- Please Note: The 'START WITH' value is taken directly"
constexpr UINT IDS_LAST_VALUE_NOTE = 1133; // "-- from the 'Last Value' field"
// The max_value of a sequence created without MAXVALUE, as the dictionary writes it.
constexpr const char* kNoMaxValue = "1,00000000000000000E+27";

// The select list of the sequence query, in binding order.
enum SequenceColumn
{
    kMinValue,
    kMaxValue,
    kIncrementBy,
    kCycleFlag,
    kOrderFlag,
    kCacheSize,
    kLastNumber,
    kSequenceColumns
};
} // namespace

AOracleSequenceDDL::AOracleSequenceDDL(AConnection* pConnection, const CString& owner, const CString& name)
    : AOracleObjectDDL(pConnection, owner, name)
{
    AOracleSequenceDDL::Init(nullptr, nullptr, nullptr);
    SetObjectKind(kObjectKind);
}

void AOracleSequenceDDL::Init(AConnection*, CString*, CString*)
{
    SetOrder(kOrder);
}

CString AOracleSequenceDDL::GetCreateScript()
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    const CString breakText = GetLineEndTab();
    const CString lineEnd = GetLineEnd();
    CString header;
    header.Format(IDS_CREATE_SEQUENCE, pName->GetString());
    header += lineEnd + AfxLoadText(IDS_START_WITH_NOTE) + lineEnd + AfxLoadText(IDS_LAST_VALUE_NOTE);
    CString text = GetComment(&header, pConnection, pOwner, pName) + "CREATE SEQUENCE " +
                   GetQualifiedName(pConnection, pOwner, pName) + breakText;
    CString statement;
    statement.Format("SELECT min_value,        max_value,        increment_by,        cycle_flag,        "
                     "order_flag,        cache_size,        last_number FROM   sys.all_sequences WHERE  "
                     "sequence_owner = '%s' AND    sequence_name = '%s'",
                     Literal(*pOwner).GetString(), Literal(*pName).GetString());
    DictionaryQuery sequence(pConnection, statement, kSequenceColumns, 1);
    if (!sequence.Execute() || !sequence.Fetch())
    {
        sequence.ShowError();
        return text;
    }
    sequence.Close();
    text += "INCREMENT BY " + sequence[kIncrementBy] + breakText + "START WITH " + sequence[kLastNumber] +
            breakText;
    text += sequence[kMaxValue] == kNoMaxValue ? CString("NOMAXVALUE ") : "MAXVALUE " + sequence[kMaxValue];
    text += breakText + "MINVALUE " + sequence[kMinValue] + breakText;
    text += CString(sequence[kCycleFlag] == "N" ? "NOCYCLE " : "CYCLE") + breakText;
    text += (sequence[kCacheSize] == "0" ? CString("NOCACHE ") : "CACHE " + sequence[kCacheSize]) + breakText;
    text += CString(sequence[kOrderFlag] == "N" ? "NOORDER " : "ORDER ") + lineEnd + "/" + lineEnd;
    return ScriptOf(text);
}

CString AOracleSequenceDDL::GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeDrop())
        return CString();
    return DropText(IDS_DROP_SEQUENCE, "DROP SEQUENCE " + GetQualifiedName(pConnection, pOwner, pName),
                    pConnection, pOwner, pName);
}
