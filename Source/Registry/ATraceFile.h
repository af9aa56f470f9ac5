// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Registry layer of the program: ATraceFile, the writer of the trace log tarvik.log. The
// application object owns the one object of the process; every other part of the program writes
// through TraceLog (TraceLog.h). Safe to call from any thread.
//
// File layout (plain text, "\n" line ends, no header, never read back by the program). Each entry:
//   <year>/<month>/<day>, <hour>:<minute>:<second> - \n     UTC, no leading zeros
//   \n                                                      an empty line
//   <text>\n                                                the entry's text, then a line end
// e.g. "2004/5/7, 9:3:7 - \n\nAOracleCursor::display_error -> OUTPUT OFF\n". A text with line
// breaks spans several lines. Passwords in a text (after IDENTIFIED BY, PASSWORD=, PWD=) are
// written as "****". The file is created with mode 0600 (its texts may name servers and users).
//
// Writing: nothing is buffered. Each piece (the stamp, the text, the final line end, or one
// value of Write) is written by opening the file for appending, writing and closing it, so a
// crash loses at most the piece in progress. One piece at a time: a piece that finds another
// one being written (from another thread) is dropped, so pieces of entries from several
// threads may interleave or be missing, but a piece is never split.
#pragma once

#include "core/CString.h"
#include "core/StringFormat.h"

#include <atomic>
#include <cstddef>

class ATraceFile
{
public:
    // Stores the path and creates the file, or cuts an existing one to length zero, and closes
    // it again. A failure is ignored: every later piece tries to open the file anew.
    explicit ATraceFile(const char* path);
    ATraceFile(const ATraceFile&) = delete;
    ATraceFile& operator=(const ATraceFile&) = delete;
    // Writes nothing.
    ~ATraceFile();

    // The process-wide trace file that TraceLog writes to: null before the application object
    // creates it and after it deletes it. The application object sets it; the pointer does not
    // own the object.
    static void SetCurrent(ATraceFile* file);
    static ATraceFile* GetCurrent();
    // The trace file's path in a folder (the XMLPath setting): "<folder>/tarvik.log"; an empty
    // folder gives "/tarvik.log".
    static CString PathInFolder(const CString& folder);
    // text with every password that follows IDENTIFIED BY, PASSWORD= or PWD= (any case, blanks
    // around '=' allowed), SET PASSWORD (not SET PASSWORD FOR) or a SAND authorization's
    // AUTHORIZATION <name> / replaced by "****"; quoted and braced secrets are replaced whole.
    static CString MaskSecrets(const CString& text);

    const CString& GetPath() const { return m_path; }

    // Writes one piece exactly as given. Dropped silently when another piece is being written
    // or the file cannot be opened.
    void Append(const char* text);
    // Appends the current UTC time as "%d/%d/%d, %d:%d:%d - " and two line ends, one piece.
    void WriteTimeStamp();

    // Each appends one value as one piece and returns the object for chaining: a text as it
    // stands (passwords masked), one character, a number in decimal, a double as an output
    // stream writes it by default (six significant digits: 3.14159265 gives "3.14159").
    ATraceFile& Write(const char* text);
    ATraceFile& Write(char ch);
    ATraceFile& Write(int value);
    ATraceFile& Write(unsigned int value);
    ATraceFile& Write(long value);
    ATraceFile& Write(unsigned long value);
    ATraceFile& Write(double value);

    // Writes one entry: the stamp, the text made from format and the arguments, a line end.
    // The format knows only "%d" (int), "%u" (unsigned int), "%ld" (long), "%lu" (unsigned
    // long), "%f" (double, written as Write writes it) and "%s" (text; a null text is
    // "(null)"). "%l" before any other character writes nothing for the two; a '%' before any
    // other character, or last, stands for itself and the next character is plain text (so
    // "%%d" stays "%%d"). No widths, precisions, flags or "%%". A null format writes the stamp
    // only, without the final line end. A missing argument writes nothing.
    template <typename... Args> void Print(const char* format, const Args&... args)
    {
        if constexpr (sizeof...(Args) == 0)
            PrintArgs(format, nullptr, 0);
        else
        {
            const AfxFormatArg list[] = {AfxFormatArg(args)...};
            PrintArgs(format, list, sizeof...(Args));
        }
    }

private:
    // The text of an entry made from the format and its arguments, before masking.
    static CString FormatText(const char* format, const AfxFormatArg* args, size_t count);
    void PrintArgs(const char* format, const AfxFormatArg* args, size_t count);

    const CString m_path;            // full file name; never changes
    std::atomic<bool> m_busy{false}; // a piece is being written
};
