// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: the line comparison engine's equivalence classes (equal lines share a
// class number; lines hashed into a prime number of buckets) and the discarding of lines that
// cannot take part in a match before the search.
#include "Merge/LineCompare.h"
#include "Merge/LineCompareEngine.h"

#include <cstdint>
#include <cstring>

namespace
{
// The largest prime below each power of two from 2^9 to 2^31.
constexpr unsigned kPrimes[] = {509,       1021,      2039,      4093,       8191,      16381,
                                32749,     65521,     131071,    262139,     524287,    1048573,
                                2097143,   4194301,   8388593,   16777213,   33554393,  67108859,
                                134217689, 268435399, 536870909, 1073741789, 2147483647};

// The bits shifted out at the top return at the bottom, so early characters of a long line still
// count in its hash.
inline unsigned RotateLeft7(unsigned h)
{
    return (h << 7) | (h >> 25);
}

// start doubled once for each time value, shifted right by two more bits, is still not 0 (about
// start times the square root of value).
unsigned DoublePerQuarterDigit(unsigned start, unsigned value)
{
    // For start 5 and value 100 the shifted values are 25, 6 and 1, three doublings, giving 40. A
    // value below 4 returns start unchanged.
    while ((value >>= 2) != 0)
        start *= 2;
    return start;
}
} // namespace

void* GrowArray(void* pointer, size_t elementSize, size_t count)
{
    // On failure the old block stays valid and its owner still points to it, so FreeSides can
    // release it after the throw.
    void* p = EngineRealloc(pointer, elementSize * count);
    if (!p)
        throw LineCompareFailure();
    return p;
}

void LineCompareEngine::PrepareClassTable()
{
    // An estimate of the lines on both sides. A room of 6001 asks for at least 2000 buckets and
    // gets 2039; beyond the table's range the largest prime serves.
    const size_t room = static_cast<size_t>(m_sides[0].allocLines) + m_sides[1].allocLines + 1;
    unsigned buckets = kPrimes[std::size(kPrimes) - 1];
    for (unsigned prime : kPrimes)
    {
        if (prime >= room / 3)
        {
            buckets = prime;
            break;
        }
    }
    m_buckets.assign(buckets, 0);
    m_classTable.clear();
    m_classTable.reserve(std::min<size_t>(room, 1u << 16));
    // The entry takes up number 0, which in a bucket or a next link means the end of the chain.
    m_classTable.push_back(LineClass{0, 0, nullptr, 0}); // class 0 is never given
}

// Called for side 0 and then side 1 on the same table, so equal lines get the same number on both
// sides. The table points into the text buffers, which must stay in place meanwhile.
void LineCompareEngine::HashSideLines(int f)
{
    FileSide& side = m_sides[f];
    const char* const textEnd = side.buffer + side.bufferedBytes;
    const char* const suffix = side.suffixBegin;
    const unsigned bucketCount = static_cast<unsigned>(m_buckets.size());
    side.classes = static_cast<int*>(GrowArray(nullptr, sizeof(int), static_cast<size_t>(side.allocLines)));
    const auto grow = [&side](bool withClasses)
    {
        if (side.allocLines >= 0x3fffffff)
            throw LineCompareFailure();
        const int alloc = side.allocLines * 2 + 16;
        // The block starts at linesBase, so the prefix entries are moved along. With linesBase -10
        // and 100 entries, alloc is 216 and the block holds 226 pointers.
        void* table = GrowArray(side.lines + side.linesBase, sizeof(const char*),
                                static_cast<size_t>(alloc) - side.linesBase);
        side.lines = static_cast<const char**>(table) - side.linesBase;
        if (withClasses)
            side.classes =
                static_cast<int*>(GrowArray(side.classes, sizeof(int), static_cast<size_t>(alloc)));
        side.allocLines = alloc;
    };

    int n = 0;
    const char* p = side.prefixEnd;
    while (p < suffix)
    {
        unsigned h = 0;
        const char* q = p;
        // Has no end test: it relies on every line in the buffer ending in a line feed, the last
        // one included.
        for (unsigned char c; (c = static_cast<unsigned char>(*q)) != '\n'; ++q)
            h = c + RotateLeft7(h);
        size_t length = static_cast<size_t>(q + 1 - p);
        // Leaves the added line feed out of the length, so a final "abc" without one (3) and "abc"
        // with one (4) hash alike but get different classes.
        if (side.missingNewline && q + 1 == textEnd)
            --length;
        int* slot = &m_buckets[h % bucketCount];
        int cls = *slot;
        while (cls != 0)
        {
            const LineClass& c = m_classTable[static_cast<size_t>(cls)];
            // Equal hashes alone prove nothing; the bytes decide, and the cheaper tests come
            // first.
            if (c.hash == h && c.length == length && std::memcmp(c.line, p, length) == 0)
                break;
            cls = c.next;
        }
        if (cls == 0)
        {
            if (m_classTable.size() >= 0x7fffffff)
                throw LineCompareFailure();
            cls = static_cast<int>(m_classTable.size());
            // The new class goes to the front of its chain. slot points into the buckets, so it
            // stays valid when the class table reallocates.
            m_classTable.push_back(LineClass{*slot, h, p, length});
            *slot = cls;
        }
        if (n >= side.allocLines)
            grow(true);
        side.lines[n] = p;
        side.classes[n] = cls;
        ++n;
        p = q + 1;
    }
    side.bufferedLines = n;

    // Suffix lines are equal on both sides and need only their starts recorded, so classes does
    // not grow with them.
    int v = n;
    while (p < textEnd)
    {
        if (v >= side.allocLines)
            grow(false);
        side.lines[v++] = p;
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(textEnd - p)));
        p = nl ? nl + 1 : textEnd;
    }
    if (v >= side.allocLines)
        grow(false);
    // The end mark makes lines[i + 1] - lines[i] the length of every line. If the text is "a", LF,
    // "b" plus an added LF, the mark is at byte 3, so the last line has length 1.
    side.lines[v] = textEnd - (side.missingNewline && side.bufferedBytes > 0 ? 1 : 0);
    side.validLines = v;
    m_sides[0].classCount = m_sides[1].classCount = static_cast<int>(m_classTable.size());
}

void LineCompareEngine::AllocateChanged()
{
    const size_t n0 = static_cast<size_t>(m_sides[0].bufferedLines);
    const size_t n1 = static_cast<size_t>(m_sides[1].bufferedLines);
    // Each side takes its lines plus a zero byte before and after. For 3 and 2 lines that is 9
    // bytes, with side 0 starting at byte 1 and side 1 at byte 6.
    char* block = static_cast<char*>(EngineAlloc(n0 + n1 + 4));
    if (!block)
        throw LineCompareFailure();
    std::memset(block, 0, n0 + n1 + 4);
    m_sides[0].changed = block + 1;
    m_sides[1].changed = block + n0 + 3;
}

void LineCompareEngine::DiscardUnmatchedLines()
{
    const size_t classCount = static_cast<size_t>(m_sides[0].classCount);
    std::vector<int> counts[2] = {std::vector<int>(classCount, 0), std::vector<int>(classCount, 0)};
    for (int f = 0; f < 2; ++f)
        for (int i = 0; i < m_sides[f].bufferedLines; ++i)
            ++counts[f][static_cast<size_t>(m_sides[f].classes[i])];

    std::vector<char> marks[2];
    for (int f = 0; f < 2; ++f)
    {
        const FileSide& side = m_sides[f];
        const std::vector<int>& other = counts[1 - f];
        // The count of partners above which a line is only provisionally discarded (mark 2): 5 for
        // fewer than 256 lines, 20 for 1024. Mark 1 is a line without any partner.
        const int many =
            static_cast<int>(DoublePerQuarterDigit(5, static_cast<unsigned>(side.bufferedLines) / 64));
        marks[f].assign(static_cast<size_t>(side.bufferedLines), 0);
        for (int i = 0; i < side.bufferedLines; ++i)
        {
            const int matches = other[static_cast<size_t>(side.classes[i])];
            if (matches == 0)
                marks[f][static_cast<size_t>(i)] = 1;
            else if (matches > many)
                marks[f][static_cast<size_t>(i)] = 2;
        }
    }

    // Provisional marks stand only inside a run of discards with real ones at both ends, and not
    // in long stretches of their own.
    for (int f = 0; f < 2; ++f)
    {
        char* d = marks[f].data();
        const int end = m_sides[f].bufferedLines;
        for (int i = 0; i < end; ++i)
        {
            // A provisional mark reached here has no real discard starting its run, so the line is
            // kept.
            if (d[i] == 2)
            {
                d[i] = 0;
                continue;
            }
            if (d[i] == 0)
                continue;
            int j = i;
            int provisional = 0;
            for (; j < end && d[j] != 0; ++j)
                if (d[j] == 2)
                    ++provisional;
            // Trailing provisional lines are kept, so the run now ends in a real discard.
            while (j > i && d[j - 1] == 2)
            {
                d[--j] = 0;
                --provisional;
            }
            const int length = j - i;
            // When over a quarter of the run is provisional, all those lines are kept: marks 1 2 2
            // 1 lose both 2s, while 1 2 1 1 goes on to the next tests.
            if (provisional * 4 > length)
            {
                while (j > i)
                    if (d[--j] == 2)
                        d[j] = 0;
                continue;
            }
            // The length of a provisional sub-run that gets cleared: 5 in a run of 64 lines.
            const int minimum =
                static_cast<int>(DoublePerQuarterDigit(1, static_cast<unsigned>(length) / 4)) + 1;
            for (int k = 0, consec = 0; k < length; ++k)
            {
                if (d[i + k] != 2)
                    consec = 0;
                else if (minimum == ++consec)
                    k -= consec; // back to the start of the sub-run, cleared from there on
                else if (minimum < consec)
                    d[i + k] = 0;
            }
            // From each end of the run inwards, provisional marks are cleared up to three real
            // ones in a row or up to a real one at least eight lines in.
            const auto clearFromEnd = [d, length](int from, int step)
            {
                for (int k = 0, consec = 0; k < length; ++k)
                {
                    char& mark = d[from + k * step];
                    if (k >= 8 && mark == 1)
                        break;
                    if (mark == 2)
                    {
                        consec = 0;
                        mark = 0;
                    }
                    else if (mark == 0)
                        consec = 0;
                    else
                        ++consec;
                    if (consec == 3)
                        break;
                }
            };
            clearFromEnd(i, 1);
            // Moves to the run's last line, where the backward pass starts and after which the
            // outer loop goes on.
            i += length - 1;
            clearFromEnd(i, -1);
        }
    }

    const size_t n0 = static_cast<size_t>(m_sides[0].bufferedLines);
    const size_t n1 = static_cast<size_t>(m_sides[1].bufferedLines);
    // Four arrays in one block, which FreeSides releases through side 0's kept. For 3 and 2 lines
    // they start at 0, 3, 6 and 8.
    int* block = static_cast<int*>(GrowArray(nullptr, sizeof(int), 2 * (n0 + n1) + 1));
    m_sides[0].kept = block;
    m_sides[0].keptIndex = block + n0;
    m_sides[1].kept = block + 2 * n0;
    m_sides[1].keptIndex = block + 2 * n0 + n1;
    for (int f = 0; f < 2; ++f)
    {
        FileSide& side = m_sides[f];
        int k = 0;
        for (int i = 0; i < side.bufferedLines; ++i)
        {
            // Any mark still standing, real or provisional, drops the line from the search. It is
            // flagged as changed right here because the search sees only kept lines, and keptIndex
            // leads from those back to engine lines.
            if (marks[f][static_cast<size_t>(i)] == 0)
            {
                side.kept[k] = side.classes[i];
                side.keptIndex[k++] = i;
            }
            else
            {
                side.changed[i] = 1;
            }
        }
        side.keptCount = k;
    }
}
