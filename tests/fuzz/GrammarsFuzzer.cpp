// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the generated grammars that read a stored unit's or an editor's text: the
// PL/SQL outline examiner, the code metrics and the word harvest (without a table to fill) run on
// every input. Outline items must be of a known kind at a line of the text (end markers at -1),
// and the metrics must count every blank and every line feed of the text.
#include "FuzzSupport.h"

#include "Grammars/OracleOutline.h"
#include "Grammars/WordScanners.h"

#include <algorithm>
#include <string>

namespace
{
void checkOutline(const CString& text)
{
    const int nLines = int(std::count(text.GetString(), text.GetString() + text.GetLength(), '\n')) + 1;
    for (const AOracleStoredUnitClass& item : ExamineOracleOutline(text, "anonymous block"))
    {
        const int nKind = item.GetKind();
        if (nKind == -1)
        {
            if (item.GetLine() != -1 || !item.GetName().IsEmpty())
                fuzz::Fail("an end marker at line %d named \"%s\"", item.GetLine(),
                           item.GetName().GetString());
            continue;
        }
        if (nKind < 0 || nKind > 8 || nKind == 3 || nKind == 5)
            fuzz::Fail("an item of kind %d", nKind);
        if (item.GetLine() < 1 || item.GetLine() > nLines || item.GetColumn() < 0)
            fuzz::Fail("item \"%s\" at line %d, column %d of a text of %d lines", item.GetName().GetString(),
                       item.GetLine(), item.GetColumn(), nLines);
    }
}

void checkMetrics(const CString& text)
{
    if (CountWords(nullptr, text) != 0)
        return; // a scanner failure: the counts are those read until then
    const char* begin = text.GetString();
    const char* end = begin + text.GetLength();
    const int nBlanks = int(std::count(begin, end, ' '));
    const int nLineFeeds = int(std::count(begin, end, '\n'));
    if (GetBlankCount() != nBlanks || GetLineBreakCount() != nLineFeeds)
        fuzz::Fail("%d blanks and %d line breaks counted in a text with %d and %d", GetBlankCount(),
                   GetLineBreakCount(), nBlanks, nLineFeeds);
    if (GetCharacterCount() < 0 || GetWordCount() < 0 ||
        GetCharacterCount() + nLineFeeds > text.GetLength() || GetCharacterCount() < nBlanks)
        fuzz::Fail("%d characters and %d words counted in a text of %d bytes", GetCharacterCount(),
                   GetWordCount(), text.GetLength());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The texts reach the grammars as the editor and the server give them: without NUL bytes.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
    const CString text(bytes);
    checkOutline(text);
    checkMetrics(text);
    if (HarvestWords(text, nullptr) != 0)
        fuzz::Fail("the word harvest failed");
    return 0;
}
