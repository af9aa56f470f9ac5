// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the line comparison engine: CompareFiles and HunkHeaders (see LineCompareTestSupport.h).
#include "Source/Merge/LineCompareTestSupport.h"

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace tarvik::test
{
namespace
{
// Runs the engine on two paths and turns its result into plain values that tests can keep and
// print. CompareFiles opens the sides, calls CompareSides, copies the edit script and line tables
// into a CompareOutcome and releases the engine's memory; HunkHeaders later renders those runs in
// diff's normal format. The copying has to come before FreeSides, since the line tables point into
// the engine's buffers.
std::string Range(int first, int last)
{
    return first == last ? std::to_string(first) : std::to_string(first) + "," + std::to_string(last);
}
} // namespace

// An empty path stands for a missing side, with descriptor -1 and a zeroed status. With sameDesc
// the right path is not opened and both sides share one descriptor.
CompareOutcome CompareFiles(const std::string& left, const std::string& right, bool sameDesc)
{
    FileSide sides[2] = {};
    const std::string paths[2] = {left, right};
    for (int f = 0; f < 2; ++f)
    {
        sides[f].name = paths[f].c_str();
        // The zeroed struct would otherwise hold 0, which is a valid descriptor.
        sides[f].desc = -1;
        if (f == 1 && sameDesc)
            sides[1].desc = sides[0].desc;
        else if (!paths[f].empty())
            sides[f].desc = ::open(paths[f].c_str(), O_RDONLY);
        if (sides[f].desc >= 0)
            ::fstat(sides[f].desc, &sides[f].status);
    }
    CompareOutcome outcome;
    EditRun* script = CompareSides(sides, &outcome.binaryDiffers, &outcome.failed);
    while (script)
    {
        // The link is read before the run is freed, and cleared in the copy, where it would point
        // to freed memory.
        EditRun* next = script->next;
        outcome.runs.push_back(*script);
        outcome.runs.back().next = nullptr;
        std::free(script);
        script = next;
    }
    for (int f = 0; f < 2; ++f)
    {
        const FileSide& side = sides[f];
        outcome.prefixLines[f] = side.prefixLines;
        outcome.bufferedLines[f] = side.bufferedLines;
        outcome.validLines[f] = side.validLines;
        outcome.missingNewline[f] = side.missingNewline;
        if (side.lines && outcome.binaryDiffers < 0 && !outcome.failed)
            for (int i = side.linesBase; i < side.validLines; ++i)
                outcome.realLines[f].emplace_back(side.lines[i], side.lines[i + 1]);
        // Seeking by 0 reports how far the engine read without moving, so it must precede the
        // close.
        outcome.offsetAfter[f] = side.desc >= 0 ? ::lseek(side.desc, 0, SEEK_CUR) : -1;
    }
    FreeSides(sides);
    if (sides[0].desc >= 0)
        ::close(sides[0].desc);
    if (sides[1].desc >= 0 && !sameDesc)
        ::close(sides[1].desc);
    return outcome;
}

std::string HunkHeaders(const CompareOutcome& outcome)
{
    std::string text;
    for (const EditRun& run : outcome.runs)
    {
        // Runs count from the end of the common prefix: with 2 prefix lines, first0 = 0 and one
        // deletion, before0 is 2 and the range is "3".
        const int before0 = run.first0 + outcome.prefixLines[0]; // real lines before the run
        const int before1 = run.first1 + outcome.prefixLines[1];
        if (run.inserted == 0)
            text += Range(before0 + 1, before0 + run.deleted) + "d" + std::to_string(before1);
        else if (run.deleted == 0)
            text += std::to_string(before0) + "a" + Range(before1 + 1, before1 + run.inserted);
        else
            text +=
                Range(before0 + 1, before0 + run.deleted) + "c" + Range(before1 + 1, before1 + run.inserted);
        text += "\n";
    }
    return text;
}
} // namespace tarvik::test
