// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: one DBPROCESS (see DbLibProcess.h).
#include "DbLibProcess.h"

#include "DbLibTypes.h"

#include <sybdb.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Runs one session as positions in a list of results. Start takes the list of a batch just sent,
// NextResult moves to a result, and NextRow moves through its rows, filling the bound variables on
// the way. Row positions and bindings refer to the current result, so Start, NextResult and
// DiscardResults reset them together. The sent mark ties the command buffer to this cycle: Start
// sets it, and the first text appended afterwards begins a new command.
void DbLibProcess::AppendCommand(const std::string& text)
{
    if (m_bSent)
        FreeCommand();
    m_command += text;
}

void DbLibProcess::FreeCommand()
{
    m_command.clear();
    m_bSent = false;
}

void DbLibProcess::Start(std::vector<DbLibResult> results)
{
    m_bSent = true;
    m_results = std::move(results);
    m_nResult = -1;
    m_nNextRow = 0;
    m_nCurrentRow = -1;
    m_computeRows.clear();
    m_binds.clear();
}

bool DbLibProcess::Pending() const
{
    if (m_results.empty())
        return false;
    // Before the first dbresults even a single plain "done" counts as unread.
    if (m_nResult < 0)
        return true;
    if (m_nResult >= static_cast<int>(m_results.size()))
        return false;
    // With two results and the first read to its end, 0 + 1 < 2 keeps the batch pending. On the
    // last result, reading its last row is enough, even before NO_MORE_ROWS or NO_MORE_RESULTS was
    // returned.
    return m_nNextRow < m_results[m_nResult].rows.size() ||
           m_nResult + 1 < static_cast<int>(m_results.size());
}

int DbLibProcess::NextResult()
{
    if (!m_bSent)
        return FAIL;
    if (m_nResult < static_cast<int>(m_results.size()))
        ++m_nResult;
    m_nNextRow = 0;
    m_nCurrentRow = -1;
    m_computeRows.clear();
    // Bindings go by column number, and the same number means another column in the next result.
    m_binds.clear();
    if (m_nResult >= static_cast<int>(m_results.size()))
    {
        // Emptying the list and going back to -1 makes the end repeatable: a further call moves to
        // 0, finds 0 >= 0 and gives NO_MORE_RESULTS again.
        m_results.clear();
        m_nResult = -1;
        return NO_MORE_RESULTS;
    }
    // A failing result is still the current one, and the next call moves on past it.
    return m_results[m_nResult].bFail ? FAIL : SUCCEED;
}

const DbLibResult* DbLibProcess::Current() const
{
    if (m_nResult < 0 || m_nResult >= static_cast<int>(m_results.size()))
        return nullptr;
    return &m_results[m_nResult];
}

int DbLibProcess::NextRow()
{
    const DbLibResult* result = Current();
    if (!result)
        return FAIL;
    if (result->columns.empty() || m_nNextRow >= result->rows.size())
    {
        // Moving to the end also covers a result without columns, whose rows would otherwise keep
        // Pending() true.
        m_nNextRow = result->rows.size();
        return NO_MORE_ROWS;
    }
    const int index = static_cast<int>(m_nNextRow++);
    const DbLibRow& row = result->rows[index];
    if (row.computeId != 0)
    {
        // A compute row leaves the current regular row and the bound variables alone. Its id is
        // above 0 and so cannot be mistaken for REG_ROW, NO_MORE_ROWS or FAIL.
        m_computeRows[row.computeId] = index;
        return row.computeId;
    }
    m_nCurrentRow = index;
    // The indexes fit because dbbind checked each column against this same result and the script
    // gives a regular row one value per column.
    for (const auto& [column, bind] : m_binds)
        WriteBind(bind, result->columns[column - 1].type, row.values[column - 1]);
    return REG_ROW;
}

bool DbLibProcess::TakeRowError(DbLibRow& row)
{
    const DbLibResult* result = Current();
    // When the next row is no error nothing moves, and NextRow then reads that same row.
    if (!result || m_nNextRow >= result->rows.size() || !result->rows[m_nNextRow].bError)
        return false;
    row = result->rows[m_nNextRow];
    m_nNextRow = result->rows.size();
    return true;
}

void DbLibProcess::DiscardRows()
{
    if (const DbLibResult* result = Current())
        m_nNextRow = result->rows.size();
}

void DbLibProcess::DiscardResults()
{
    m_results.clear();
    m_nResult = -1;
    m_nNextRow = 0;
    m_nCurrentRow = -1;
    m_computeRows.clear();
    m_binds.clear();
}

void DbLibProcess::Close()
{
    SetDead();
    // Swapping with an empty vector gives the memory back, where clear() alone may keep the
    // capacity. The same is done for the command text below.
    std::vector<DbLibResult>().swap(m_results);
    DiscardResults();
    std::string().swap(m_command);
    m_bSent = false;
}

bool DbLibProcess::SetBind(int column, const Bind& bind)
{
    if (!IsKnownBindType(bind.type))
        return false;
    // Binding a column again replaces its earlier variable.
    m_binds[column] = bind;
    return true;
}

const DbLibRow* DbLibProcess::CurrentRow() const
{
    const DbLibResult* result = Current();
    // Stays on the last regular row through compute rows and after NO_MORE_ROWS, until the result
    // changes.
    return result && m_nCurrentRow >= 0 ? &result->rows[m_nCurrentRow] : nullptr;
}

const DbLibRow* DbLibProcess::ComputeRow(int computeId) const
{
    const DbLibResult* result = Current();
    auto it = m_computeRows.find(computeId);
    return result && it != m_computeRows.end() ? &result->rows[it->second] : nullptr;
}

bool DbLibProcess::IsKnownBindType(int type)
{
    switch (type)
    {
    case CHARBIND:
    case STRINGBIND:
    case NTBSTRINGBIND:
    case TINYBIND:
    case SMALLBIND:
    case INTBIND:
    case BIGINTBIND:
    case FLT8BIND:
    case REALBIND:
    case BITBIND:
        return true;
    default:
        return false;
    }
}

namespace
{
template <typename T> void StoreNumber(unsigned char* address, const std::string& text)
{
    T value{};
    if constexpr (std::is_floating_point_v<T>)
        std::from_chars(text.data(), text.data() + text.size(), value);
    else
    {
        long long wide = 0;
        // from_chars leaves the 0 in place when the text is no number, so a NULL, which arrives as
        // empty text, stores 0. It stops at the first character that does not fit: "12.5" gives
        // 12.
        std::from_chars(text.data(), text.data() + text.size(), wide);
        value = static_cast<T>(wide);
    }
    // Copied bytewise, as the caller's address need not be aligned for T.
    std::memcpy(address, &value, sizeof value);
}
} // namespace

bool DbLibProcess::WriteBind(const Bind& bind, int columnType, const DbLibValue& value)
{
    if (!bind.address)
        return false;
    std::string text = value.bNull ? std::string() : DbLibTypes::Text(columnType, value.bytes);
    char* out = reinterpret_cast<char*>(bind.address);
    switch (bind.type)
    {
    case CHARBIND: // blank-padded to the length, no terminator; length 0: the value as it is
        // Length 5 makes "ab" into "ab" and three blanks, and cuts "abcdefg" to "abcde".
        if (bind.length > 0)
            text.resize(static_cast<size_t>(bind.length), ' ');
        std::memcpy(out, text.data(), text.size());
        return true;
    case STRINGBIND:    // blank-padded to length - 1, terminated
    case NTBSTRINGBIND: // trailing blanks dropped, terminated
        // For a value of blanks only, find_last_not_of gives npos, and npos + 1 is 0, so the whole
        // text is erased.
        if (bind.type == NTBSTRINGBIND)
            text.erase(text.find_last_not_of(' ') + 1);
        if (bind.length > 0)
        {
            // One byte is kept for the terminator: length 5 leaves room for 4, so "abcdef" becomes
            // "abcd". Length 0 or below sets no limit, and the variable must hold the whole value
            // and its terminator.
            const size_t room = static_cast<size_t>(bind.length) - 1;
            if (text.size() > room)
                text.resize(room);
            if (bind.type == STRINGBIND)
                text.resize(room, ' ');
        }
        std::memcpy(out, text.c_str(), text.size() + 1);
        return true;
    case TINYBIND:
        StoreNumber<uint8_t>(bind.address, text);
        return true;
    case SMALLBIND:
        StoreNumber<int16_t>(bind.address, text);
        return true;
    case INTBIND:
        StoreNumber<int32_t>(bind.address, text);
        return true;
    case BIGINTBIND:
        StoreNumber<int64_t>(bind.address, text);
        return true;
    case BITBIND:
        StoreNumber<uint8_t>(bind.address, text);
        return true;
    case FLT8BIND:
        StoreNumber<double>(bind.address, text);
        return true;
    case REALBIND:
        StoreNumber<float>(bind.address, text);
        return true;
    default:
        return false;
    }
}
