// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: EditRun, one run of the edit script that CompareSides (LineCompare.h)
// returns. The runs of a script are in ascending line order and never touch: at least one line
// equal on both sides lies between two runs. Each run is allocated with EngineAlloc; the caller
// frees them one by one with free().
#pragma once

struct EditRun
{
    EditRun* next; // the following run, or null
    int inserted;  // lines of side 1 in the run
    int deleted;   // lines of side 0 in the run
    int first0;    // first engine line of the run on side 0 (deleted 0: inserts before this line)
    int first1;    // first engine line on side 1 (inserted 0: deletes at the place before this line)
};
