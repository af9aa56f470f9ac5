// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: APaneData, the DBA toolbox's pane record (see APaneData.h).
#include "EditController/APaneData.h"

// Keeps a pane's counted lists and settings and derives from them what a detail pane runs. The
// count, not the array size, tells which column and value entries are valid. With the parameter
// flag set, GetKeyParameters reads value 0 of the owner and repeats it for each placeholder in the
// text GetRunStatement returns, so a run needs both results from the same state of the record.
APaneData::APaneData()
{
    Reset();
}

APaneData::APaneData(APaneData* pOwner)
{
    Reset();
    m_pOwner = pOwner;
}

APaneData::~APaneData() = default;

// Owner, texts, view kind, link and state survive a reset; whoever reuses a record sets those
// itself.
void APaneData::Reset()
{
    m_pConnection = nullptr;
    m_subItems.RemoveAll();
    m_nColumnCount = 0;
    m_nValueCount = 0;
    for (int& nSetting : m_nSettings)
        nSetting = 0;
    // GetObjectNames hands out the array itself, so old names must really go, not just the count.
    m_objectNames.RemoveAll();
    m_nObjectNameCount = 0;
}

void APaneData::AddSubItem(CObject* pSubItem)
{
    m_subItems.AddTail(pSubItem);
}

CObject* APaneData::GetSubItem(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_subItems.GetCount())
        return nullptr;
    return m_subItems.GetAt(m_subItems.FindIndex(nIndex));
}

int APaneData::GetSubItemCount() const
{
    return static_cast<int>(m_subItems.GetCount());
}

void APaneData::AddCounted(CStringArray& array, int& nCount, const CString& strText)
{
    // With "7" and "8" left over and the count at 0, adding "9" overwrites "7" and index 1 stays
    // unreadable.
    array.SetAtGrow(nCount, strText);
    ++nCount;
}

BOOL APaneData::GetCounted(const CStringArray& array, int nCount, int nIndex, CString& strText)
{
    if (nIndex < 0 || nIndex >= nCount || nIndex >= array.GetSize())
        return FALSE;
    strText = array.GetAt(nIndex);
    return TRUE;
}

void APaneData::AddColumn(const CString& strColumn)
{
    AddCounted(m_columns, m_nColumnCount, strColumn);
}

void APaneData::AddColumn(int nColumn)
{
    CString strColumn;
    strColumn.Format("%i", nColumn);
    AddColumn(strColumn);
}

BOOL APaneData::GetColumn(int nIndex, CString& strColumn) const
{
    return GetCounted(m_columns, m_nColumnCount, nIndex, strColumn);
}

void APaneData::AddValue(const CString& strValue)
{
    AddCounted(m_values, m_nValueCount, strValue);
}

BOOL APaneData::GetValue(int nIndex, CString& strValue) const
{
    return GetCounted(m_values, m_nValueCount, nIndex, strValue);
}

void APaneData::AddObjectName(const CString& strName)
{
    // Names climb one level only, and the owner must be set before they are added, or they stay
    // here.
    APaneData* pTarget = m_pOwner ? m_pOwner : this;
    AddCounted(pTarget->m_objectNames, pTarget->m_nObjectNameCount, strName);
}

void APaneData::AddOwnObjectName(const CString& strName)
{
    AddCounted(m_objectNames, m_nObjectNameCount, strName);
}

void APaneData::AddObjectName(const char* pszName)
{
    AddObjectName(CString(pszName ? pszName : ""));
}

void APaneData::SetSetting(int nIndex, int nValue)
{
    if (nIndex >= 0 && nIndex < kSettingCount)
        m_nSettings[nIndex] = nValue;
}

int APaneData::GetSetting(int nIndex) const
{
    return (nIndex >= 0 && nIndex < kSettingCount) ? m_nSettings[nIndex] : 0;
}

int APaneData::CountKeyPlaceholders(const CString& statement)
{
    int nCount = 0;
    char cQuote = 0;
    const int nLength = statement.GetLength();
    for (int i = 0; i < nLength; ++i)
    {
        const char c = statement[i];
        // A doubled quote inside a literal closes and reopens it at once, so the state stays right
        // after it.
        if (cQuote)
        {
            if (c == cQuote)
                cQuote = 0;
        }
        else if (c == '\'' || c == '"')
            cQuote = c;
        else if (c == ':' && i + 1 < nLength && statement[i + 1] == '1' &&
                 (i + 2 >= nLength || statement[i + 2] < '0' || statement[i + 2] > '9'))
            ++nCount;
    }
    return nCount;
}

BOOL APaneData::GetKeyParameters(std::vector<CString>& values) const
{
    values.clear();
    if (!HasParameter() || !m_pOwner)
        return TRUE;
    CString key;
    if (!m_pOwner->GetValue(0, key))
        return FALSE;
    // Counting in the run statement includes placeholders that were quoted: "a = ':1' OR b = :1"
    // with key 42 gives two values, both 42.
    values.assign(static_cast<size_t>(CountKeyPlaceholders(GetRunStatement())), key);
    return TRUE;
}

CString APaneData::GetRunStatement() const
{
    CString statement = m_strStatement;
    if (HasParameter())
        statement.Replace("':1'", ":1");
    return statement;
}
