// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: the state of one outline examination (see AOracleOutlineRun.h).
#include "Grammars/AOracleOutlineRun.h"

#include <algorithm>
#include <cstring>

namespace
{
// Names that the variable and the type constructs pick up from ordinary statements and heads.
const char* const kNotVariables[] = {"RETURN", "BY", "OF", "FROM", "OPEN", "CLOSE"};
const char* const kNotTypes[] = {"BODY"};

// The name is put in capitals first, so the lists must hold capitals only to be matched.
template <size_t N> bool isListed(const CString& name, const char* const (&list)[N])
{
    CString upper(name);
    upper.MakeUpper();
    return std::any_of(std::begin(list), std::end(list), [&](const char* p) { return upper == p; });
}
} // namespace

AOracleOutlineRun::AOracleOutlineRun(const CString& text, const CString& strBlockName)
    : m_text(text), m_strBlockName(strBlockName)
{
}

size_t AOracleOutlineRun::ReadInput(char* pBuffer, size_t nMax)
{
    const size_t nLength = static_cast<size_t>(m_text.GetLength());
    // m_nRead never passes the length, so the subtraction cannot wrap. With a large buffer, a text
    // of 10000 bytes arrives as 8192, then 1808, then 0 for the end.
    const size_t nCount = std::min({nMax, kReadPortion, nLength - m_nRead});
    std::memcpy(pBuffer, m_text.GetString() + m_nRead, nCount);
    m_nRead += nCount;
    return nCount;
}

int AOracleOutlineRun::StoreName(const char* pText, size_t nLength)
{
    const int nName = m_nNextName;
    // After slot 255 comes slot 0 again, so a number stays valid only until the 256th name stored
    // after it overwrites its slot.
    m_nNextName = (m_nNextName + 1) % static_cast<int>(m_names.size());
    m_names[static_cast<size_t>(nName)] =
        CString(pText, static_cast<int>(std::min(nLength, kMaxValueLength)));
    return nName;
}

const CString& AOracleOutlineRun::GetName(int nName) const
{
    // The remainder keeps any number within the array.
    return m_names[static_cast<size_t>(nName) % m_names.size()];
}

void AOracleOutlineRun::AddItem(const CString& strName, int nKind)
{
    // The position is where the scanner stands when the parser's action runs, which can be past
    // the name itself.
    m_items.emplace_back(m_nLine, m_nColumn, strName, nKind);
}

void AOracleOutlineRun::AddVariableItem(int nName)
{
    if (!isListed(GetName(nName), kNotVariables))
        AddItem(GetName(nName), 0);
}

void AOracleOutlineRun::AddFunctionItem(int nName)
{
    // The marker has to precede the item: a variable followed by a function gives the kinds 0, -1,
    // 1.
    AddEndMarker();
    AddItem(GetName(nName), 1);
}

void AOracleOutlineRun::AddProcedureItem(int nName)
{
    AddEndMarker();
    AddItem(GetName(nName), 2);
}

void AOracleOutlineRun::AddAnonymousBlockItem()
{
    AddItem(m_strBlockName, 8);
}

void AOracleOutlineRun::AddExceptionItem(int nName)
{
    AddItem(GetName(nName), 4);
}

void AOracleOutlineRun::AddEndMarker()
{
    // Built directly, because AddItem would stamp the scanner's position on the marker instead of
    // -1.
    m_items.emplace_back(-1, -1, CString(), -1);
}

void AOracleOutlineRun::AddTypeItem(int nName)
{
    if (!isListed(GetName(nName), kNotTypes))
        AddItem(GetName(nName), 7);
}

void AOracleOutlineRun::AddLabelItem(int nName)
{
    AddItem(GetName(nName), 6);
}
