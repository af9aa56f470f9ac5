// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the line comparison engine of compare and merge: the input is two files (cut as
// fuzz::SplitInTwo says), compared through CompareSides from descriptors of memory files. A
// binary comparison must say "different" exactly when the bytes differ. A text comparison's edit
// script must hold: runs in order with at least one equal line between two of them, each inside
// both files and never empty, and every line outside the runs equal to its partner on the other
// side (the lines counted here from the input, not from the engine's tables).
#include "FuzzSupport.h"

#include "Merge/LineCompare.h"

#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/mman.h>
#include <vector>

namespace
{
int memoryFile(const std::string& bytes)
{
    const int fd = ::memfd_create("side", MFD_CLOEXEC);
    if (fd < 0 || !(bytes.empty() || ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size())) ||
        ::lseek(fd, 0, SEEK_SET) != 0)
        fuzz::Fail("cannot make a memory file");
    return fd;
}

// The lines of a text, each with its line feed (the last one without when the text lacks it).
std::vector<std::string_view> linesOf(const std::string& text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size())
    {
        const size_t end = text.find('\n', start);
        const size_t stop = end == std::string::npos ? text.size() : end + 1;
        lines.emplace_back(text.data() + start, stop - start);
        start = stop;
    }
    return lines;
}

bool looksBinary(const std::string& text)
{
    return std::memchr(text.data(), '\0', text.size() < 8192 ? text.size() : 8192) != nullptr;
}

// Lines [from0, to0) of side 0 and [from1, to1) of side 1 must be the same lines.
void checkEqualStretch(const std::vector<std::string_view>* lines, int from0, int to0, int from1, int to1)
{
    if (to0 - from0 != to1 - from1)
        fuzz::Fail("unchanged stretch of %d lines on the left, %d on the right (left %d-%d, right %d-%d)",
                   to0 - from0, to1 - from1, from0, to0, from1, to1);
    for (int k = 0; k < to0 - from0; ++k)
        if (lines[0][size_t(from0 + k)] != lines[1][size_t(from1 + k)])
            fuzz::Fail("left line %d and right line %d lie outside every run but differ", from0 + k + 1,
                       from1 + k + 1);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = []
    {
        // The engine writes "Binary files ... differ" lines to standard output.
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        return null >= 0 && ::dup2(null, STDOUT_FILENO) >= 0;
    }();
    (void)quiet;
    const fuzz::TwoParts parts = fuzz::SplitInTwo(data, size);
    const std::string text[2] = {parts.first, parts.second};

    FileSide sides[2] = {};
    for (int f = 0; f < 2; ++f)
    {
        sides[f].name = f == 0 ? "left" : "right";
        sides[f].desc = memoryFile(text[f]);
        ::fstat(sides[f].desc, &sides[f].status);
    }
    int binaryDiffers = -1;
    int failed = 0;
    EditRun* script = CompareSides(sides, &binaryDiffers, &failed);
    const int prefix[2] = {sides[0].prefixLines, sides[1].prefixLines};
    FreeSides(sides);
    ::close(sides[0].desc);
    ::close(sides[1].desc);

    std::vector<EditRun> runs;
    for (EditRun* run = script; run;)
    {
        EditRun* next = run->next;
        runs.push_back(*run);
        std::free(run);
        run = next;
    }
    if (failed)
        fuzz::Fail("the comparison of two memory files failed");

    if (looksBinary(text[0]) || looksBinary(text[1]))
    {
        if (!runs.empty() || binaryDiffers != (text[0] != text[1] ? 1 : 0))
            fuzz::Fail("binary comparison: %zu runs, finding %d for files that are %s", runs.size(),
                       binaryDiffers, text[0] == text[1] ? "equal" : "different");
        return 0;
    }
    if (binaryDiffers != -1)
        fuzz::Fail("a text comparison gave the binary finding %d", binaryDiffers);
    if (prefix[0] != prefix[1])
        fuzz::Fail("identical beginning of %d lines on the left, %d on the right", prefix[0], prefix[1]);

    const std::vector<std::string_view> lines[2] = {linesOf(text[0]), linesOf(text[1])};
    const int count0 = int(lines[0].size());
    const int count1 = int(lines[1].size());
    // Real 0-based lines after the last run seen so far.
    int done0 = 0;
    int done1 = 0;
    for (size_t r = 0; r < runs.size(); ++r)
    {
        const EditRun& run = runs[r];
        const int first0 = run.first0 + prefix[0];
        const int first1 = run.first1 + prefix[1];
        if (run.deleted < 0 || run.inserted < 0 || run.deleted + run.inserted == 0)
            fuzz::Fail("run %zu deletes %d and inserts %d lines", r, run.deleted, run.inserted);
        if (run.first0 < 0 || run.first1 < 0 || first0 + run.deleted > count0 ||
            first1 + run.inserted > count1)
            fuzz::Fail("run %zu (left %d+%d, right %d+%d) lies outside the files of %d and %d lines", r,
                       first0, run.deleted, first1, run.inserted, count0, count1);
        if (r > 0 && (first0 <= done0 || first1 <= done1))
            fuzz::Fail("run %zu (left line %d, right line %d) is out of order or touches the one before", r,
                       first0 + 1, first1 + 1);
        checkEqualStretch(lines, done0, first0, done1, first1);
        done0 = first0 + run.deleted;
        done1 = first1 + run.inserted;
    }
    checkEqualStretch(lines, done0, count0, done1, count1);
    return 0;
}
