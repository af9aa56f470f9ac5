// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CStringTable, the reader of string-table files (layout in CStringTable.h).
#include "ui/CStringTable.h"

#include <algorithm>

#include <set>

namespace
{
// Reads string-table text line by line into one sorted index and answers lookups from it. Parse
// checks each line with isValidUtf8, splits it at the first TAB, and passes the two halves to
// parseId and unescape; a bad line is reported and skipped, so the rest still loads. The accepted
// texts lie back to back in m_texts, and m_entries holds id, offset and length. Parse may be
// called again to lay another file over the first, and it leaves m_entries sorted with unique ids,
// which the binary search in Find depends on.
bool isValidUtf8(const std::string& s)
{
    size_t i = 0;
    const size_t n = s.size();
    while (i < n)
    {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int follow = 0;
        unsigned int cp = 0;
        if (c < 0x80)
        {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0)
        {
            follow = 1;
            cp = c & 0x1F;
        }
        else if ((c & 0xF0) == 0xE0)
        {
            follow = 2;
            cp = c & 0x0F;
        }
        else if ((c & 0xF8) == 0xF0)
        {
            follow = 3;
            cp = c & 0x07;
        }
        else
            return false;
        // The last continuation byte sits at i + follow, so that index must lie inside the string
        // before the loop below reads it.
        if (i + follow >= n)
            return false;
        for (int k = 1; k <= follow; ++k)
        {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static const unsigned int minimum[4] = {0, 0x80, 0x800, 0x10000};
        // The lead byte alone does not show an overlong form. For example, C0 AF passes the bit
        // tests with follow 1 and gives cp 0x2F, which is below minimum[1] = 0x80 and is refused
        // here.
        if (cp < minimum[follow] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += follow + 1;
    }
    return true;
}

// Resolves the backslash sequences of a text; false (with the reason) for a bad one.
bool unescape(const std::string& raw, std::string& out, std::string& reason)
{
    out.clear();
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
    {
        if (raw[i] != '\\')
        {
            out += raw[i];
            continue;
        }
        if (i + 1 >= raw.size())
        {
            reason = "backslash at the end of the line";
            return false;
        }
        // The increment consumes the character after the backslash, so in "\\n" written with two
        // backslashes the second one is not taken as the start of a new escape.
        const char next = raw[++i];
        switch (next)
        {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            reason = std::string("unknown escape \\") + next;
            return false;
        }
    }
    return true;
}

// Accepts decimal digits with spaces around them: " 12 " gives 12, while "1 2", "+5" and "0x10"
// are refused. The id is written only on success, the reason only on failure.
bool parseId(const std::string& field, UINT& id, std::string& reason)
{
    size_t begin = field.find_first_not_of(' ');
    size_t end = field.find_last_not_of(' ');
    if (begin == std::string::npos)
    {
        reason = "missing id";
        return false;
    }
    const std::string digits = field.substr(begin, end - begin + 1);
    unsigned long value = 0;
    for (char c : digits)
    {
        if (c < '0' || c > '9')
        {
            reason = "id \"" + digits + "\" is not a number";
            return false;
        }
        value = value * 10 + static_cast<unsigned long>(c - '0');
        // Testing after each digit keeps value from overflowing however long the field is: it is
        // at most 65535 before a step, so it never exceeds 655359 within one. Leading zeros do no
        // harm.
        if (value > 65535)
        {
            reason = "id " + digits + " is out of range";
            return false;
        }
    }
    id = static_cast<UINT>(value);
    return true;
}
} // namespace

int CStringTable::Parse(const std::string& text, const std::string& sourceName,
                        std::vector<std::string>& errors)
{
    size_t pos = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        pos = 3;
    int lineNumber = 0;
    int count = 0;
    // Ids of this call only. A repeat within one text is an error, whereas an id known from an
    // earlier call is replaced.
    std::set<UINT> seenHere;
    while (pos < text.size())
    {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        // For a last line without a newline this moves pos past the size, which ends the loop.
        pos = end + 1;
        // Blank and comment lines count too, so the reported numbers match what an editor shows.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;

        auto report = [&](const std::string& reason)
        { errors.push_back(sourceName + ":" + std::to_string(lineNumber) + ": " + reason); };
        if (!isValidUtf8(line))
        {
            report("text is not UTF-8");
            continue;
        }
        // Only the first TAB separates; later ones belong to the text.
        const size_t tab = line.find('\t');
        if (tab == std::string::npos)
        {
            report("no TAB between id and text");
            continue;
        }
        UINT id = 0;
        std::string reason;
        if (!parseId(line.substr(0, tab), id, reason))
        {
            report(reason);
            continue;
        }
        // The id is claimed before its text is checked, and the first line with an id wins over
        // later ones in the same text.
        if (!seenHere.insert(id).second)
        {
            report("id " + std::to_string(id) + " appears twice");
            continue;
        }
        std::string value;
        if (!unescape(line.substr(tab + 1), value, reason))
        {
            report(reason);
            continue;
        }
        // The offset is the size of the block before the append, so the entry has to be made
        // before the text is added.
        m_entries.push_back({id, static_cast<uint32_t>(m_texts.size()), static_cast<uint32_t>(value.size())});
        m_texts += value;
        ++count;
    }
    // The new entries sorted in; of an id read before only the latest text stays.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.nID < b.nID; });
    std::vector<Entry> kept;
    kept.reserve(m_entries.size());
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (i + 1 == m_entries.size() || m_entries[i + 1].nID != m_entries[i].nID)
            kept.push_back(m_entries[i]);
    if (kept.size() != m_entries.size())
    {
        // Texts that were replaced leave the block.
        std::string texts;
        for (Entry& entry : kept)
        {
            // The new offset is taken before the append, and the old one is still needed to copy
            // from m_texts. If "ab" at 0 was replaced by "xyz" at 2, the new block is "xyz" and
            // the offset becomes 0.
            const uint32_t nOffset = static_cast<uint32_t>(texts.size());
            texts.append(m_texts, entry.nOffset, entry.nLength);
            entry.nOffset = nOffset;
        }
        m_texts = std::move(texts);
    }
    m_entries = std::move(kept);
    m_texts.shrink_to_fit();
    return count;
}

void CStringTable::RemoveAll()
{
    // Assigning fresh objects gives the memory back, where clear() would keep the capacity.
    m_entries = std::vector<Entry>();
    m_texts = std::string();
}

// The pointer leads into m_entries and is valid only until the next Parse or RemoveAll.
const CStringTable::Entry* CStringTable::Find(UINT nID) const
{
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), nID,
                               [](const Entry& entry, UINT id) { return entry.nID < id; });
    return it != m_entries.end() && it->nID == nID ? &*it : nullptr;
}

BOOL CStringTable::Lookup(UINT nID, CString& rString) const
{
    const Entry* pEntry = Find(nID);
    if (pEntry == nullptr)
    {
        // The result is emptied on a miss. An entry may have an empty text too, so only the return
        // value tells the two apart.
        rString.Empty();
        return FALSE;
    }
    // No terminator stands between the texts in the block, so the length has to be passed along.
    rString = CString(m_texts.data() + pEntry->nOffset, static_cast<int>(pEntry->nLength));
    return TRUE;
}
