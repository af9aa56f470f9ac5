// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTableDefinition, current and baseline values of the table
// form (see AOracleTableDefinition.h).
#include "Dialogs/OracleDialogs/AOracleTableDefinition.h"

namespace
{
// Options and lists are addressed by plain int, so the accessors check the index here before they
// touch an array.
bool validOption(int nOption)
{
    return nOption >= 0 && nOption < AOracleTableDefinition::kOptionCount;
}

bool validList(int nList)
{
    return nList >= 0 && nList < AOracleTableDefinition::kColumnListCount;
}

// The getters return references, so an invalid index needs an empty string that outlives the call.
const CString& emptyText()
{
    static const CString empty;
    return empty;
}
} // namespace

void AOracleTableDefinition::Clear()
{
    for (CString& option : m_options)
        option.Empty();
    ClearColumns();
    ResetBaselineFlags();
}

void AOracleTableDefinition::ClearColumns()
{
    for (CStringArray& list : m_columns)
        list.RemoveAll();
}

void AOracleTableDefinition::RemoveColumn(int nRow)
{
    // Row 0 is the grid's header and has no entry.
    if (nRow < 1)
        return;
    for (int i = 0; i < kColumnListCount; ++i)
    {
        // Lists can differ in length, so each is tested by itself. For row 3, a list of 3 loses
        // entry 2 and a list of 2 stays whole.
        if (m_columns[i].GetSize() >= nRow)
            m_columns[i].RemoveAt(nRow - 1);
        if (m_baselineColumns[i].GetSize() >= nRow)
            m_baselineColumns[i].RemoveAt(nRow - 1);
    }
}

void AOracleTableDefinition::KeepBaselineOptions()
{
    // Later calls must not overwrite the baseline with edited values, or the changes would no
    // longer show as differences.
    if (m_bBaselineOptionsTaken)
        return;
    for (int i = 0; i < kOptionCount; ++i)
        m_baselineOptions[i] = m_options[i];
    m_bBaselineOptionsTaken = TRUE;
}

void AOracleTableDefinition::KeepBaselineColumns()
{
    if (m_bBaselineColumnsTaken)
        return;
    for (int i = 0; i < kColumnListCount; ++i)
        m_baselineColumns[i].Copy(m_columns[i]);
    m_bBaselineColumnsTaken = TRUE;
}

void AOracleTableDefinition::SetOption(int nOption, const CString& text)
{
    if (validOption(nOption))
        m_options[nOption] = text;
}

const CString& AOracleTableDefinition::GetOption(int nOption) const
{
    return validOption(nOption) ? m_options[nOption] : emptyText();
}

const CString& AOracleTableDefinition::GetBaselineOption(int nOption) const
{
    return validOption(nOption) ? m_baselineOptions[nOption] : emptyText();
}

CStringArray& AOracleTableDefinition::GetColumns(int nList)
{
    // An invalid index yields list 0, the names, so a write through this reference would then
    // change the names.
    return m_columns[validList(nList) ? nList : 0];
}

const CStringArray& AOracleTableDefinition::GetColumns(int nList) const
{
    return m_columns[validList(nList) ? nList : 0];
}

const CStringArray& AOracleTableDefinition::GetBaselineColumns(int nList) const
{
    return m_baselineColumns[validList(nList) ? nList : 0];
}

BOOL AOracleTableDefinition::IsOptionChanged(int nOption) const
{
    return validOption(nOption) && m_options[nOption] != m_baselineOptions[nOption];
}

BOOL AOracleTableDefinition::IsColumnChanged(int nList, int nRow) const
{
    if (!validList(nList) || nRow < 1)
        return FALSE;
    const CStringArray& current = m_columns[nList];
    const CStringArray& baseline = m_baselineColumns[nList];
    if (current.GetSize() < nRow || baseline.GetSize() < nRow)
        return FALSE;
    // Row 1 compares entry 0 of both lists; the size test above keeps nRow - 1 inside each.
    return current[nRow - 1] != baseline[nRow - 1];
}
