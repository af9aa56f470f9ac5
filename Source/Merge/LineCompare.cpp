// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: the line comparison engine's entry points (LineCompare.h) — the run of
// one comparison over its stages, the readers of the edit script, the freeing of the side records
// and the engine's allocation and report helpers.
#include "Merge/LineCompare.h"
#include "Merge/LineCompareEngine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// Runs the stages in a fixed order, since each reads what the one before left in the side records:
// class numbers need the trimmed ends, discarding needs the classes, the search needs the kept
// lines. A null result can mean no difference, a binary comparison or a failure, so a caller tells
// them apart by the two out-values.
EditRun* LineCompareEngine::Run(int* binaryDiffers, int* failed)
{
    if (failed)
        *failed = 0;
    try
    {
        if (ReadSides())
        {
            const bool differ = CompareBinary();
            if (differ)
                EngineReport("Binary files %s and %s differ\n", m_sides[0].name, m_sides[1].name);
            if (binaryDiffers)
                *binaryDiffers = differ ? 1 : 0;
            return nullptr;
        }
        TrimCommonEnds();
        RecordPrefixLines();
        PrepareClassTable();
        HashSideLines(0);
        HashSideLines(1);
        // Both sides have their class numbers by now, so the table's memory is given back before
        // the search takes its own.
        m_classTable = {};
        m_buckets = {};
        AllocateChanged();
        DiscardUnmatchedLines();

        const int n0 = m_sides[0].keptCount;
        const int n1 = m_sides[1].keptCount;
        const size_t diagonals = static_cast<size_t>(n0) + n1 + 3;
        m_forward.assign(diagonals, 0);
        m_backward.assign(diagonals, 0);
        // Shifts diagonals -(n1 + 1) to n0 + 1 to indexes from 0. With 3 and 2 kept lines that is
        // -3 to 4, 8 entries at offset 3.
        m_diagonalOffset = n1 + 1;
        m_tooExpensive = 1;
        // Doubles once per two bits of the line total, roughly its square root: 1000000 lines give
        // 1024. The floor of 256 decides for totals below 65536.
        for (unsigned v = static_cast<unsigned>(n0) + static_cast<unsigned>(n1); v != 0; v >>= 2)
            m_tooExpensive <<= 1;
        if (m_tooExpensive < 256)
            m_tooExpensive = 256;
        CompareRanges(0, n0, 0, n1, false);
        m_forward = {};
        m_backward = {};

        SlideChangeRuns(0);
        SlideChangeRuns(1);
        return BuildEditScript();
    }
    catch (const LineCompareFailure&)
    {
    }
    catch (const std::bad_alloc&)
    {
    }
    if (failed)
        *failed = 1;
    return nullptr;
}

EditRun* CompareSides(FileSide* sides, int* binaryDiffers, int* failed)
{
    LineCompareEngine engine(sides);
    return engine.Run(binaryDiffers, failed);
}

void SummarizeRun(const EditRun* run, int* first0, int* last0, int* first1, int* last1, int* deleted,
                  int* inserted)
{
    // The last lines come from the final run but the sums from all of them, so equal lines between
    // runs are not counted. Runs at 2 (1 deleted) and 6 (2 deleted) give first 2, last 7, deleted
    // 3. The run must not be null when a first line is asked for.
    const EditRun* last = run;
    int sumDeleted = 0, sumInserted = 0;
    for (const EditRun* r = run; r; r = r->next)
    {
        sumDeleted += r->deleted;
        sumInserted += r->inserted;
        last = r;
    }
    if (first0)
        *first0 = run->first0;
    if (first1)
        *first1 = run->first1;
    if (last0)
        *last0 = last->first0 + last->deleted - 1;
    if (last1)
        *last1 = last->first1 + last->inserted - 1;
    if (deleted)
        *deleted = sumDeleted;
    if (inserted)
        *inserted = sumInserted;
}

void ToRealLines(const FileSide* side, int a, int b, int* realA, int* realB)
{
    *realA = a + side->prefixLines + 1;
    *realB = b + side->prefixLines + 1;
}

void FreeSides(FileSide* sides)
{
    // One block holds the kept arrays of both sides and another both changed arrays, so only side
    // 0's pointers are freed, the latter from its [-1] entry.
    std::free(sides[0].kept);
    if (sides[0].changed)
        std::free(sides[0].changed - 1);
    // Must be tested before the loop, which clears the buffer pointers.
    const bool shared = sides[0].buffer == sides[1].buffer;
    for (int f = 0; f < 2; ++f)
    {
        FileSide& side = sides[f];
        std::free(side.classes);
        // lines points at index 0; the allocation begins at linesBase, which is 0 or negative.
        if (side.lines)
            std::free(side.lines + side.linesBase);
        if (f == 0 || !shared)
            std::free(side.buffer);
        side.kept = side.keptIndex = side.classes = nullptr;
        side.changed = nullptr;
        side.lines = nullptr;
        side.buffer = nullptr;
        side.bufferSize = side.bufferedBytes = 0;
        side.prefixEnd = side.suffixBegin = nullptr;
    }
}

char* JoinFolderPath(const char* folder, const char* name)
{
    const size_t length = std::strlen(folder);
    const bool separated = length > 0 && (folder[length - 1] == '/' || folder[length - 1] == '\\');
    return EngineConcat(folder, separated ? "" : "/", name);
}

void* EngineAlloc(size_t size)
{
    // malloc(0) may return null, which callers would take for exhausted memory.
    return std::malloc(size ? size : 1);
}

void* EngineRealloc(void* pointer, size_t size)
{
    return std::realloc(pointer, size ? size : 1);
}

char* EngineConcat(const char* a, const char* b, const char* c)
{
    const char* parts[] = {a ? a : "", b ? b : "", c ? c : ""};
    size_t lengths[3];
    size_t total = 1;
    for (int i = 0; i < 3; ++i)
        total += lengths[i] = std::strlen(parts[i]);
    char* text = static_cast<char*>(EngineAlloc(total));
    if (!text)
        return nullptr;
    char* p = text;
    for (int i = 0; i < 3; ++i)
    {
        std::memcpy(p, parts[i], lengths[i]);
        p += lengths[i];
    }
    *p = '\0';
    return text;
}

void ReportFileError(const char* name)
{
    // Copied first, before another library call can change errno.
    const int error = errno;
    std::fprintf(stderr, "%s: %s\n", name ? name : "", std::strerror(error));
}

void EngineReport(const char* format, const char* a, const char* b, const char* c, const char* d)
{
    std::printf(format, a ? a : "", b ? b : "", c ? c : "", d ? d : "");
    std::fflush(stdout);
}
