// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Per-server helpers: InterBase catalogue lookups through AInterbaseCursor.
#include "DBUtilities/AInterbaseUtil.h"

#include "Kernel/AInterbaseCursor.h"

#include <cstdlib>
#include <initializer_list>

namespace
{
// Runs a statement and reads its first row into the buffers (each 4096 blanks, trimmed at the
// right afterwards). -1 when the statement failed, 0 without a row, 1 with one.
int ReadRow(AConnection* pConnection, const CString& statement, int bShowErrors,
            std::initializer_list<CString*> buffers)
{
    // The cursor takes a pointer to a changeable string, so it gets a copy that lives as long as
    // the cursor does.
    CString text(statement);
    AInterbaseCursor cursor(pConnection, &text, bShowErrors);
    // Buffers are bound in list order, one per selected column, so each caller's list must follow
    // the order of its SELECT. The binding has to be finished before execute and fetch, which fill
    // the buffers.
    for (CString* buffer : buffers)
    {
        *buffer = CString(' ', 4096);
        cursor.describeSelect(pConnection, buffer);
    }
    // A failed execute returns before the trimming loop below, so the buffers keep their blank
    // fill. Their content counts only when the result is 0 or 1.
    if (cursor.execute(0) != 0)
    {
        if (bShowErrors)
            cursor.display_error();
        cursor.close();
        return -1;
    }
    const bool row = cursor.fetch() == 0;
    cursor.close();
    // The buffers belong to the caller and outlive the closed cursor. Without a row they would
    // still hold 4096 blanks, which IsNone would not take for a missing value, so they are
    // emptied.
    for (CString* buffer : buffers)
    {
        if (row)
            buffer->TrimRight();
        else
            buffer->Empty();
    }
    return row ? 1 : 0;
}

// "" and "NULL" both mean that the catalogue holds no value.
bool IsNone(const CString& value)
{
    return value.IsEmpty() || value == "NULL";
}
} // namespace

// Adds no outer quotes: the statement templates already write '%s' around the result. O'BRIEN
// comes back as O''BRIEN.
CString AInterbaseUtil::Literal(const CString& text)
{
    CString quoted(text);
    quoted.Replace("'", "''");
    return quoted;
}

// Works through four reads, each keyed by the one before: the relation field gives the domain, the
// domain gives size, scale and type code, the dimensions give an array bound, and RDB$TYPES turns
// the code into a name. The definition grows in text along the way, so the order of the steps is
// also the order of the words in the result.
CString AInterbaseUtil::GetColumnDefinition(AConnection* pConnection, const CString& table,
                                            const CString& column)
{
    CString text(column);
    text.TrimRight();

    CString statement;
    statement.Format(
        "SELECT rf.rdb$field_name,        rf.rdb$field_source,        rf.rdb$null_flag FROM   "
        "RDB$RELATION_FIELDS rf WHERE  rf.rdb$relation_name = '%s' AND    rf.rdb$field_name = '%s'",
        Literal(table), Literal(column));
    CString fieldName, domain, nullFlag;
    if (ReadRow(pConnection, statement, TRUE, {&fieldName, &domain, &nullFlag}) < 0)
        return CString();

    CString type, scale, length, precision, segmentLength, subType;
    statement.Format(
        "SELECT rdb$field_name,        rdb$field_length, \t    rdb$field_scale, \t    rdb$field_type,  "
        "      rdb$field_precision,        rdb$system_flag,        rdb$null_flag,        "
        "rdb$segment_length,        rdb$field_sub_type,        rdb$character_length FROM   rdb$fields "
        "WHERE  rdb$field_name = '%s'",
        Literal(domain));
    CString domainName, systemFlag, domainNull, characterLength;
    if (ReadRow(pConnection, statement, FALSE,
                {&domainName, &length, &scale, &type, &precision, &systemFlag, &domainNull, &segmentLength,
                 &subType, &characterLength}) > 0)
    {
        // Only a user's own domain is shown: PRICE on domain D_MONEY becomes "PRICE [D_MONEY]",
        // while the RDB$ domains that the server makes for plain columns are left out.
        if (!domainName.IsEmpty() && systemFlag != "1" && domainName.Left(4) != "RDB$")
            text += " [" + domainName + "]";
        // The column's own flag goes first, and the domain's counts only when the column has none.
        // A nullable-looking column on a NOT NULL domain therefore still ends with NOT NULL.
        if (IsNone(nullFlag))
            nullFlag = domainNull;
    }

    // A column without dimensions has no row here and simply gets no array part. With upper bound
    // 10 the text goes on with "array[10] of " before the type.
    statement.Format("SELECT rdb$upper_bound FROM   rdb$field_dimensions WHERE  rdb$field_name = '%s'",
                     Literal(domain));
    CString upperBound;
    if (ReadRow(pConnection, statement, FALSE, {&upperBound}) > 0 && !IsNone(upperBound))
        text += " array[" + upperBound + "] of ";

    // RDB$TYPES lists the codes of several catalogue fields and the same number occurs under more
    // than one, so the field name must be part of the condition.
    statement.Format("SELECT rdb$TYPE_NAME FROM RDB$TYPES WHERE  rdb$type = '%s' AND    rdb$field_name = "
                     "'RDB$FIELD_TYPE'",
                     Literal(type));
    CString typeName;
    const int found = ReadRow(pConnection, statement, TRUE, {&typeName});
    if (found < 0)
        return CString();
    typeName.Trim();
    typeName.MakeUpper();
    // Exact numerics are stored as integers with a sub type (1 NUMERIC, 2 DECIMAL), a precision
    // and a negative scale; the declaration names them so, not by their storage.
    const bool bInteger = typeName == "SHORT" || typeName == "LONG" || typeName == "INT64";
    // This compares the catalogue's own names, so it must run before they are renamed below. LONG
    // with sub type 1, precision 9 and scale -2 gives "PRICE numeric(9,2)".
    if (bInteger && (subType == "1" || subType == "2") && !IsNone(precision))
    {
        CString definition;
        definition.Format("%s %s(%s,%d)", text.GetString(), subType == "1" ? "numeric" : "decimal",
                          precision.GetString(), -std::atoi(scale));
        if (!IsNone(nullFlag))
            definition += " NOT NULL";
        return definition;
    }
    // A character column's size is in characters where the catalogue has them (bytes otherwise).
    if ((typeName == "TEXT" || typeName == "VARYING") && !IsNone(characterLength))
        length = characterLength;
    // Names not listed in this chain, such as DATE or FLOAT, pass through unchanged.
    if (found == 0)
        typeName = "UNKNOWN";
    else if (typeName == "VARYING")
        typeName = "VARCHAR";
    else if (typeName == "TEXT")
        typeName = "CHAR";
    else if (typeName == "LONG" && length == "4")
        typeName = "INTEGER";
    else if (typeName == "SHORT")
        typeName = "SMALLINT";
    else if (typeName == "DOUBLE")
        typeName = "DOUBLE PRECISION";
    else if (typeName == "INT64")
        typeName = "BIGINT";
    else if (typeName == "BLOB" && subType == "0")
        length = segmentLength;
    // The comparisons below are written in lower case and depend on this step.
    typeName.MakeLower();

    CString definition;
    // These types are written without a size. The sub type test also catches a BLOB of sub type 1,
    // which comes out as plain "blob". A VARYING of 40 characters with scale 0 and no precision
    // takes the next branch and gives "varchar(40)".
    if (typeName == "integer" || typeName == "smallint" || typeName == "double precision" ||
        typeName == "date" || typeName == "float" || typeName == "bigint" || typeName == "timestamp" ||
        typeName == "time" || typeName == "boolean" || subType == "1")
        definition.Format("%s %s", text, typeName);
    else if (scale == "0" && IsNone(precision))
        definition.Format("%s %s(%s)", text, typeName, length);
    else if (!IsNone(precision))
        definition.Format("%s %s(%s,%s)", text, typeName, scale, precision);
    else
        definition.Format("%s %s(%s)", text, typeName, scale);
    if (!IsNone(nullFlag))
        definition += " NOT NULL";
    return definition;
}

CString AInterbaseUtil::GetIndexTable(AConnection* pConnection, const CString& index)
{
    CString statement;
    statement.Format("SELECT rdb$relation_name FROM   rdb$indices WHERE  rdb$index_name = '%s'",
                     Literal(index));
    CString value;
    // No row and a failed statement both give an empty string; in the second case the error has
    // already been shown.
    return ReadRow(pConnection, statement, TRUE, {&value}) > 0 ? value : CString();
}

// The result can be passed to GetIndexTable to get from a constraint to its table.
CString AInterbaseUtil::GetConstraintIndex(AConnection* pConnection, const CString& constraint)
{
    CString statement;
    statement.Format(
        "SELECT rdb$index_name FROM   rdb$relation_constraints WHERE  rdb$constraint_name = '%s'",
        Literal(constraint));
    CString value;
    return ReadRow(pConnection, statement, TRUE, {&value}) > 0 ? value : CString();
}
