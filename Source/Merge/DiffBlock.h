// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: DiffBlock, one difference of the merge document (CMergeDoc), with its
// lines in both files and in both aligned buffers. Lines are 0-based. Platform core only.
#pragma once

#include <cstdint>

// The kind of a difference.
enum class DiffKind : std::uint8_t
{
    None = 0,
    LeftOnly = 1,  // only the left file has lines here
    Changed = 2,   // both sides have lines and they differ
    RightOnly = 3, // only the right file has lines here
};

struct DiffBlock
{
    // Lines in the files; an end one below its begin for a side without lines (the begin is then
    // the line before which the other side's lines belong).
    int leftBegin = 0;
    int leftEnd = 0;
    int rightBegin = 0;
    int rightEnd = 0;
    // Lines in the aligned buffers, filler lines included (AlignBuffers fills them).
    int leftShownBegin = 0;
    int leftShownEnd = 0;
    int rightShownBegin = 0;
    int rightShownEnd = 0;
    // First filler line of the block in each buffer, -1 when that side has none.
    int leftFillerBegin = -1;
    int rightFillerBegin = -1;
    DiffKind kind = DiffKind::None;
};
