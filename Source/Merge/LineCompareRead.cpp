// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: the line comparison engine's reading — each side read whole into memory
// (a regular file to its end whatever its recorded size), the test for binary content in the first
// 8192 bytes, the byte comparison of binaries, and the stripping of the identical beginning and
// end of the two texts.
#include "Merge/LineCompare.h"
#include "Merge/LineCompareEngine.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unistd.h>

namespace
{
// Size of the first read of each side, of the stack probe in LoadSide and of the blocks in
// CompareBinary.
constexpr size_t kChunk = 8192;
// CloseSideText writes these bytes without checking, so each text buffer must keep bufferedBytes +
// kReserve <= bufferSize until then.
constexpr size_t kReserve = 5; // an added line feed and four zero bytes

bool IsRegular(const FileSide& side)
{
    return S_ISREG(side.status.st_mode);
}

// One read, repeated when a signal interrupts it; -1 on an error.
ssize_t ReadOnce(int desc, char* to, size_t count)
{
    for (;;)
    {
        // A short count is a normal result, so a caller that needs an exact amount has to loop, as
        // ReadSome does.
        const ssize_t got = read(desc, to, std::min<size_t>(count, 0x7ffff000));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

void* AllocOrFail(size_t size)
{
    void* p = EngineAlloc(size);
    if (!p)
        throw LineCompareFailure();
    return p;
}

// The field changes only after the null check, so a failure leaves the old pointer in place.
// Success may move the block, so no pointer into the text may be held across this call.
void ResizeBuffer(FileSide& side, size_t size)
{
    void* p = EngineRealloc(side.buffer, size);
    if (!p)
        throw LineCompareFailure();
    side.buffer = static_cast<char*>(p);
    side.bufferSize = size;
}

// The copy permits unaligned addresses. Byte order does not matter, because the values are only
// tested for equality.
uint64_t Load8(const char* p)
{
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
} // namespace

// Appends behind bufferedBytes; the caller guarantees room for count more bytes. Errors throw, so
// a result below count means the end of the file.
size_t LineCompareEngine::ReadSome(FileSide& side, size_t count)
{
    size_t total = 0;
    while (total < count)
    {
        const ssize_t got = ReadOnce(side.desc, side.buffer + side.bufferedBytes, count - total);
        if (got < 0)
        {
            ReportFileError(side.name);
            throw LineCompareFailure();
        }
        if (got == 0)
            break;
        side.bufferedBytes += static_cast<size_t>(got);
        total += static_cast<size_t>(got);
    }
    return total;
}

// True when the first read holds a zero byte. A missing side (negative descriptor) becomes an
// empty text with a small buffer of its own, so later steps need no special case for it.
bool LineCompareEngine::SniffSide(int f)
{
    FileSide& side = m_sides[f];
    if (side.desc < 0)
    {
        side.buffer = static_cast<char*>(AllocOrFail(kReserve + 3));
        side.bufferSize = kReserve + 3;
        side.bufferedBytes = 0;
        return false;
    }
    if (f == 1 && side.desc == m_sides[0].desc)
        return false; // shares the first side's buffer once it is read (CloseSideText)
    // A regular file gets its recorded size plus the reserve in one allocation: 10000 bytes give
    // 10005, while 100 bytes stay at 8192. The buffer is never below kChunk, which the read that
    // follows relies on.
    size_t size = kChunk;
    if (IsRegular(side) && side.status.st_size > 0 &&
        static_cast<uint64_t>(side.status.st_size) + kReserve > size)
        size = static_cast<size_t>(side.status.st_size) + kReserve;
    side.buffer = static_cast<char*>(AllocOrFail(size));
    side.bufferSize = size;
    const ssize_t got = ReadOnce(side.desc, side.buffer, kChunk);
    if (got < 0)
    {
        ReportFileError(side.name);
        throw LineCompareFailure();
    }
    side.bufferedBytes = static_cast<size_t>(got);
    return std::memchr(side.buffer, 0, side.bufferedBytes) != nullptr;
}

// Continues behind the bytes SniffSide has read and leaves room for the reserve. A 10000-byte file
// has 8192 bytes buffered and room for 1808; once those are in, room is 0 and the probe finds the
// end.
void LineCompareEngine::LoadSide(int f)
{
    FileSide& side = m_sides[f];
    if (side.desc < 0 || (f == 1 && side.desc == m_sides[0].desc))
        return;
    const bool regular = IsRegular(side);
    // The first read already met the end, and reading a terminal again could wait for new input.
    // The kChunk buffer has space for the reserve.
    if (!regular && side.bufferedBytes == 0)
        return;
    // Read to the end: a file that grew since its status was taken is read whole all the same.
    char probe[kChunk];
    for (;;)
    {
        // The first read may have filled the buffer to its last byte.
        const size_t room = side.bufferSize > side.bufferedBytes + kReserve
                                ? side.bufferSize - kReserve - side.bufferedBytes
                                : 0;
        if (room > 0)
        {
            if (ReadSome(side, room) < room)
                break;
            continue;
        }
        // Reading into the stack first means a buffer that is exactly full grows only if there
        // really is more data.
        const ssize_t got = ReadOnce(side.desc, probe, sizeof probe);
        if (got < 0)
        {
            ReportFileError(side.name);
            throw LineCompareFailure();
        }
        if (got == 0)
            break;
        // Doubling keeps the number of copies low. The second value matters for small buffers:
        // 8192 bytes held plus 8192 probed need 16389, more than twice 8192.
        ResizeBuffer(side, std::max(side.bufferSize * 2, side.bufferedBytes + got + kReserve));
        std::memcpy(side.buffer + side.bufferedBytes, probe, static_cast<size_t>(got));
        side.bufferedBytes += static_cast<size_t>(got);
    }
    // The end may be found with less than the reserve left, for example 8190 bytes in a buffer of
    // 8192. Input that is not a regular file is also cut down to fit, since doubling may have
    // overshot.
    if (side.bufferSize < side.bufferedBytes + kReserve ||
        (!regular && side.bufferSize > side.bufferedBytes + kReserve))
        ResizeBuffer(side, side.bufferedBytes + kReserve);
}

// Side 0 must be closed before side 1, which may copy its finished state. Both sides then point to
// one block, which must be freed only once.
void LineCompareEngine::CloseSideText(int f)
{
    FileSide& side = m_sides[f];
    if (f == 1 && side.desc >= 0 && side.desc == m_sides[0].desc)
    {
        side.buffer = m_sides[0].buffer;
        side.bufferSize = m_sides[0].bufferSize;
        side.bufferedBytes = m_sides[0].bufferedBytes;
        side.missingNewline = m_sides[0].missingNewline;
        return;
    }
    side.missingNewline = 0;
    // "ab" becomes "ab\n" with bufferedBytes 3 and missingNewline 1. An empty text gets no line
    // feed and so keeps zero lines.
    if (side.bufferedBytes > 0 && side.buffer[side.bufferedBytes - 1] != '\n')
    {
        side.buffer[side.bufferedBytes++] = '\n';
        side.missingNewline = 1;
    }
    // The zero bytes lie behind the text and are not counted in bufferedBytes.
    std::memset(side.buffer + side.bufferedBytes, 0, 4);
}

// True means binary: the buffers then hold at most the first chunk and are not closed as text, and
// side 1 is not even read if side 0 already decided it. False means both texts are complete.
bool LineCompareEngine::ReadSides()
{
    if (SniffSide(0) || SniffSide(1))
        return true;
    LoadSide(0);
    LoadSide(1);
    CloseSideText(0);
    CloseSideText(1);
    return false;
}

// True when the contents differ. Carries on from whatever the sniffing read, at most one chunk a
// side, so shrinking the buffers to kChunk loses nothing.
bool LineCompareEngine::CompareBinary()
{
    FileSide& a = m_sides[0];
    FileSide& b = m_sides[1];
    const auto regularOrMissing = [](const FileSide& s) { return s.desc < 0 || IsRegular(s); };
    const auto sizeOf = [](const FileSide& s) { return s.desc < 0 ? 0 : s.status.st_size; };
    // Sizes settle the matter without reading, but only where st_size means a length; a missing
    // side counts as 0 bytes.
    if (regularOrMissing(a) && regularOrMissing(b) && sizeOf(a) != sizeOf(b))
        return true;
    // Has to come before the reads: two sides on one descriptor would take alternate blocks of the
    // same file. Also covers two sides with equal negative descriptors.
    if (a.desc == b.desc)
        return false;
    ResizeBuffer(a, kChunk);
    ResizeBuffer(b, kChunk);
    for (;;)
    {
        if (a.desc >= 0)
            ReadSome(a, kChunk - a.bufferedBytes);
        if (b.desc >= 0)
            ReadSome(b, kChunk - b.bufferedBytes);
        // The counts are compared first, so memcmp sees the same number of valid bytes on both
        // sides. A missing side stays at 0 and differs from any content.
        if (a.bufferedBytes != b.bufferedBytes || std::memcmp(a.buffer, b.buffer, a.bufferedBytes) != 0)
            return true;
        // Both blocks are equally short here, so both files have ended.
        if (a.bufferedBytes < kChunk)
            return false;
        a.bufferedBytes = b.bufferedBytes = 0;
    }
}

// Needs texts finished by CloseSideText. Both cuts fall on line starts, and the prefix and suffix
// never overlap on either side.
void LineCompareEngine::TrimCommonEnds()
{
    FileSide& a = m_sides[0];
    FileSide& b = m_sides[1];
    const char* const p0 = a.buffer;
    const char* const p1 = b.buffer;
    const size_t n0 = a.bufferedBytes;
    const size_t n1 = b.bufferedBytes;
    const size_t shorter = std::min(n0, n1);

    // Identical prefix, a word at a time.
    size_t same = 0;
    if (p0 != p1)
    {
        while (same + 8 <= shorter && Load8(p0 + same) == Load8(p1 + same))
            same += 8;
        while (same < shorter && p0[same] == p1[same])
            ++same;
    }
    else
    {
        same = shorter;
    }
    // An added line feed matches nothing but the other side's added one.
    const bool added0 = a.missingNewline && same >= n0;
    const bool added1 = b.missingNewline && same >= n1;
    // "ab" without a line feed against "ab\n" matches 3 bytes, but only one line feed was added.
    // Dropping it gives 2, and the step back to a line start gives 0, so the lines count as
    // different. An added line feed implies same >= 1, so this cannot wrap.
    if (added0 != added1)
        --same;
    while (same > 0 && p0[same - 1] != '\n')
        --same;
    a.prefixEnd = p0 + same;
    b.prefixEnd = p1 + same;

    // Identical suffix, only when both last lines end alike.
    const char* s0 = p0 + n0;
    const char* s1 = p1 + n1;
    if (a.missingNewline == b.missingNewline)
    {
        const char* const end0 = s0;
        // Without the limit, "a\na\n" against "a\n" would use the shorter text's only line twice;
        // the prefix takes 2 bytes, which leaves 0 for the suffix.
        const size_t limit = std::min(n0, n1) - same; // bytes either side may give to the suffix
        size_t back = 0;
        if (p0 != p1)
        {
            while (back + 8 <= limit && Load8(s0 - back - 8) == Load8(s1 - back - 8))
                back += 8;
            while (back < limit &&
                   s0[-1 - static_cast<ptrdiff_t>(back)] == s1[-1 - static_cast<ptrdiff_t>(back)])
                ++back;
        }
        else
        {
            back = limit;
        }
        s0 -= back;
        s1 -= back;
        const bool atStart0 = s0 == p0 || s0[-1] == '\n';
        const bool atStart1 = s1 == p1 || s1[-1] == '\n';
        // Both sides must start a line: "b\n" against "ab\n" shares "b\n", yet the lines differ.
        // The partial line is given up by moving to the next line start.
        if (!(atStart0 && atStart1))
        {
            const char* nl = static_cast<const char*>(std::memchr(s0, '\n', static_cast<size_t>(end0 - s0)));
            const char* to = nl ? nl + 1 : end0;
            // The suffixes are byte for byte equal, so both move the same distance. s1 goes first
            // because the distance is measured from the old s0.
            s1 += to - s0;
            s0 = to;
        }
    }
    a.suffixBegin = s0;
    b.suffixBegin = s1;
}

// Builds each line table so that the prefix lines sit at indexes -prefixLines to -1 and index 0 is
// the first line after them. The allocated block therefore starts at lines + linesBase, not at
// lines.
void LineCompareEngine::RecordPrefixLines()
{
    FileSide& a = m_sides[0];
    FileSide& b = m_sides[1];
    // Room for the prefix lines and an estimate of the rest, from index 0 on.
    size_t count = 0;
    for (const char* p = a.buffer; p < a.prefixEnd;)
    {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(a.prefixEnd - p)));
        ++count;
        p = nl ? nl + 1 : a.prefixEnd;
    }
    // With room capped at the same value, prefixLines + room still fits an int.
    if (count > 0x3fffffff)
        throw LineCompareFailure();
    const int prefixLines = static_cast<int>(count);
    for (int f = 0; f < 2; ++f)
    {
        FileSide& side = m_sides[f];
        const size_t rest = side.bufferedBytes - static_cast<size_t>(side.prefixEnd - side.buffer);
        size_t perLine = 32;
        // A longer prefix predicts the line length: 1100 bytes in 11 lines give 110 a line, so
        // 5500 remaining bytes get 55 slots.
        if (prefixLines > 9)
            perLine =
                std::max<size_t>(1, static_cast<size_t>(side.prefixEnd - side.buffer) / (prefixLines - 1));
        const size_t room = std::min<size_t>(rest / perLine + 5, 0x3fffffff);
        const char** table = static_cast<const char**>(
            AllocOrFail((static_cast<size_t>(prefixLines) + room) * sizeof(const char*)));
        side.lines = table + prefixLines;
        side.linesBase = -prefixLines;
        side.prefixLines = prefixLines;
        // Counts only the slots from index 0 on, without the prefix lines.
        side.allocLines = static_cast<int>(room);
    }
    const char** t0 = a.lines + a.linesBase;
    int i = 0;
    for (const char* p = a.buffer; p < a.prefixEnd; ++i)
    {
        t0[i] = p;
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(a.prefixEnd - p)));
        p = nl ? nl + 1 : a.prefixEnd;
    }
    const ptrdiff_t shift = b.buffer - a.buffer;
    const char** t1 = b.lines + b.linesBase;
    for (int k = 0; k < prefixLines; ++k)
        t1[k] = t0[k] + shift;
}
