// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: the entry points of the word scanners (see WordScanners.h).
#include "Grammars/WordScanners.h"

#include "Grammars/AWordScanRun.h"
#include "Grammars/GrammarRuntime.h"
#include "Connection/AConnectionServices.h"
#include "Kernel/ASQLEngineCursor.h"
#include "WordCountParser.h"
#include "WordHarvestParser.h"

#include <cctype>
#include <mutex>

namespace
{
struct Counts
{
    int nCharacters = 0;
    int nBlanks = 0;
    int nWords = 0;
    int nLineBreaks = 0;
};
// Guards g_counts. Each getter takes it separately, so four getter calls show one and the same run
// only if no CountWords ends between them.
std::mutex g_countsLock;
Counts g_counts; // the code metrics' last run

// The harvest's statement, per thread: set at the start of a run, forgotten by the next call.
thread_local ASQLEngineCursor* t_pStatement = nullptr;

// The cast matters: isalnum is undefined for a negative char, which bytes above 127 are where char
// is signed.
bool isWordByte(char ch)
{
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '$' || ch == '#';
}

// Despite the name this is an exact search: the caller upper-cases the line, and pszWhat must be
// in capitals too.
bool containsNoCase(const CString& upperLine, const char* pszWhat)
{
    return upperLine.Find(pszWhat) >= 0;
}

// "IDENTIFIED" followed by blanks and "BY".
bool hasIdentifiedBy(const CString& upperLine)
{
    for (int nAt = upperLine.Find("IDENTIFIED"); nAt >= 0; nAt = upperLine.Find("IDENTIFIED", nAt + 1))
    {
        // 10 is the length of "IDENTIFIED". For "IDENTIFIED  BY x" n moves from 10 over two blanks
        // to 12, where "BY" is found.
        int n = nAt + 10;
        const int nLength = upperLine.GetLength();
        if (n >= nLength || !std::isspace(static_cast<unsigned char>(upperLine[n])))
            continue;
        while (n < nLength && std::isspace(static_cast<unsigned char>(upperLine[n])))
            ++n;
        if (upperLine.Mid(n, 2) == "BY")
            return true;
    }
    return false;
}

// A word, "/", a run without blanks and "@": scott/tiger@orcl.
// "AUTHORIZATION <name> / <password>" of a SAND CREATE AUTHORIZATION.
bool hasAuthorizationPassword(const CString& upperLine)
{
    for (int nAt = upperLine.Find("AUTHORIZATION"); nAt >= 0; nAt = upperLine.Find("AUTHORIZATION", nAt + 1))
    {
        const int nSlash = upperLine.Find('/', nAt + 13);
        // At least one character must stand between the word and the slash. In "AUTHORIZATION u/p"
        // the slash is at 15, beyond 13, so it matches; a missing slash gives -1 and fails the
        // same test.
        if (nSlash > nAt + 13)
            return true;
    }
    return false;
}

// In scott/tiger@orcl the slash is at 5 after a word byte, and n runs from 6 to the "@" at 11. A
// blank before the "@", or nothing between slash and "@", rules that slash out and the search goes
// on with the next one.
bool hasConnectText(const CString& line)
{
    const int nLength = line.GetLength();
    for (int nSlash = line.Find('/'); nSlash >= 0; nSlash = line.Find('/', nSlash + 1))
    {
        if (nSlash == 0 || !isWordByte(line[nSlash - 1]))
            continue;
        int n = nSlash + 1;
        while (n < nLength && line[n] != '@' && !std::isspace(static_cast<unsigned char>(line[n])))
            ++n;
        if (n < nLength && line[n] == '@' && n > nSlash + 1)
            return true;
    }
    return false;
}

// The text with every line that may hold a secret emptied (its line feed kept).
CString withoutSecretLines(const CString& text)
{
    CString result;
    int nStart = 0;
    const int nLength = text.GetLength();
    while (nStart <= nLength)
    {
        int nEnd = text.Find('\n', nStart);
        const bool bLast = nEnd < 0;
        if (bLast)
            nEnd = nLength;
        const CString line = text.Mid(nStart, nEnd - nStart);
        if (!LineMayHoldSecret(line))
            result += line;
        if (bLast)
            break;
        // Keeping the line feed stops the words on either side of an emptied line from running
        // together.
        result += '\n';
        nStart = nEnd + 1;
    }
    return result;
}
} // namespace

BOOL LineMayHoldSecret(const CString& line)
{
    CString upper(line);
    upper.MakeUpper();
    // The connect text has no keyword, so it is tested on the line as it came; the other tests
    // need the capitals.
    return hasIdentifiedBy(upper) || containsNoCase(upper, "PASSWORD") || hasConnectText(line) ||
           hasAuthorizationPassword(upper);
}

int CountWords(void*, const CString& text)
{
    // Without a word action TakeWord does nothing, so this run only counts.
    AWordScanRun run(text, nullptr);
    int nResult = 0;
    try
    {
        RunWordCountParser(run);
    }
    catch (const GrammarScannerFailure& failure)
    {
        AConnectionServices::Trace("CountWords -> " + failure.message);
        nResult = -1;
    }
    // Taken only after the scan, so getters on other threads never wait for a long text.
    std::lock_guard<std::mutex> lock(g_countsLock);
    g_counts = {run.GetCharacterCount(), run.GetBlankCount(), run.GetWordCount(), run.GetLineBreakCount()};
    return nResult;
}

int GetCharacterCount()
{
    std::lock_guard<std::mutex> lock(g_countsLock);
    return g_counts.nCharacters;
}

int GetBlankCount()
{
    std::lock_guard<std::mutex> lock(g_countsLock);
    return g_counts.nBlanks;
}

int GetWordCount()
{
    std::lock_guard<std::mutex> lock(g_countsLock);
    return g_counts.nWords;
}

int GetLineBreakCount()
{
    std::lock_guard<std::mutex> lock(g_countsLock);
    return g_counts.nLineBreaks;
}

int HarvestWords(const CString& text, ASQLEngineCursor* pStatement)
{
    // Cleared before the test for an empty text, so that even such a call leaves no earlier cursor
    // behind.
    t_pStatement = nullptr;
    if (text.IsEmpty())
        return 0;
    t_pStatement = pStatement;
    // The run keeps its own copy of the filtered text, so the temporary may go at the end of this
    // line.
    AWordScanRun run(withoutSecretLines(text), [](const CString& word) { InsertHarvestedWord(word); });
    try
    {
        RunWordHarvestParser(run);
    }
    catch (const GrammarScannerFailure& failure)
    {
        AConnectionServices::Trace("HarvestWords -> " + failure.message);
        return -1;
    }
    return 0;
}

void InsertHarvestedWord(const CString& word)
{
    // The pointer is per thread: called on a thread that has run no harvest, this finds null and
    // inserts nothing.
    if (t_pStatement)
        t_pStatement->ExecuteBound(word);
}
