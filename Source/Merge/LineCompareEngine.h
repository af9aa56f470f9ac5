// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge, private to the line comparison engine: LineCompareEngine, the work
// state of one CompareSides call (LineCompare.h) — the reading of both sides, the class table
// while hashing, the search's diagonal arrays and cut-off. Its stages live in LineCompareRead.cpp
// (reading, binary test, identical ends), LineCompareClasses.cpp (classes and discarding) and
// LineCompareSearch.cpp (middle-snake search, sliding, script). A failure inside a stage throws
// LineCompareFailure, which Run turns into the error return.
#pragma once

#include "Merge/EditRun.h"
#include "Merge/FileSide.h"

#include <cstddef>
#include <vector>

struct LineCompareFailure
{
};

class LineCompareEngine
{
public:
    explicit LineCompareEngine(FileSide* sides) : m_sides(sides) {}

    // The whole comparison (see CompareSides).
    EditRun* Run(int* binaryDiffers, int* failed);

private:
    FileSide* m_sides;

    // ---- Reading (LineCompareRead.cpp) ----
    // Reads both sides; true when either counts as binary.
    bool ReadSides();
    bool SniffSide(int f);
    void LoadSide(int f);
    void CloseSideText(int f);
    // Byte comparison of two sides of which one counts as binary; true when they differ.
    bool CompareBinary();
    void TrimCommonEnds();
    void RecordPrefixLines();
    // Reads into the side's buffer at its end until count bytes are there or the file ends.
    size_t ReadSome(FileSide& side, size_t count);

    // ---- Classes and discarding (LineCompareClasses.cpp) ----
    struct LineClass
    {
        int next; // next class in the same bucket, 0 for none
        unsigned hash;
        const char* line; // the first line seen with this class
        size_t length;
    };
    std::vector<LineClass> m_classTable; // index 0 unused
    std::vector<int> m_buckets;
    void PrepareClassTable();
    void HashSideLines(int f);
    void AllocateChanged();
    void DiscardUnmatchedLines();

    // ---- Search, sliding and script (LineCompareSearch.cpp) ----
    std::vector<int> m_forward;  // furthest x on each forward diagonal, shifted by m_diagonalOffset
    std::vector<int> m_backward; // nearest x on each backward diagonal
    int m_diagonalOffset = 0;
    int m_tooExpensive = 256;
    struct Split
    {
        int xmid;
        int ymid;
        bool lowMinimal;
        bool highMinimal;
    };
    void CompareRanges(int xoff, int xlim, int yoff, int ylim, bool minimal);
    int FindMiddleSnake(int xoff, int xlim, int yoff, int ylim, bool minimal, Split* split);
    void SlideChangeRuns(int f);
    EditRun* BuildEditScript();
};

// Grows a malloc'ed array to at least count elements (doubling); throws LineCompareFailure when
// memory is exhausted.
void* GrowArray(void* pointer, size_t elementSize, size_t count);
