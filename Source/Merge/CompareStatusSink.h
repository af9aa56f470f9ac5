// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CompareStatusSink, told of every item a folder comparison adds (the main
// window counts the results by code for its status bar). Platform core only.
#pragma once

class CompareStatusSink
{
public:
    virtual ~CompareStatusSink() = default;
    // Called once after each item is added, with its CompareResult code.
    virtual void ReportResult(unsigned char result) = 0;
};
