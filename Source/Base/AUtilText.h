// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtilText, the part of the helper object without any window code: line ends,
// path splitting and name patterns, over plain text, and the forms' "<none>". AUtilBase derives from it, so
// the floors from the windows up call these as AUtilBase's or AUtil's; the editor buffer and its syntax
// classes call them by this name. Pure-helpers floor; any thread.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class AUtilText
{
public:
    // ---- Line ends ----
    // Line-end styles: 1 CR LF, 2 LF, 3 CR, -1 none found or unknown.
    // Every CR LF becomes LF, then every remaining CR becomes LF.
    static void NormalizeLineEnds(CString& text);
    // Every CR LF, lone CR and lone LF of the text becomes the target, each once, in one pass, so
    // no byte of the text is taken for a line end.
    static void ReplaceLineEnds(CString& text, const char* pszTarget);
    // Every line end of any kind becomes the line end of the style, each one once; a style other
    // than 1, 2 or 3 leaves the text as it is.
    static void ConvertLineEnds(int nStyle, CString& text);
    // 1 when the text holds CR LF anywhere, else 3 when it holds CR, else 2 when it holds LF,
    // else -1.
    static int DetectLineEndStyle(const CString& text);
    // Removes every LF and then every CR.
    static void RemoveLineBreaks(CString& text);

    // ---- Texts of the forms ----
    // "<none>" (string 309): the empty choice of the forms' icon combo boxes
    // (OracleIconListBox::GetNoneText), which the statement builders leave out.
    static CString NoneText();

    // ---- Statements ----
    // A copy of the text with every control byte (below 21) made a blank, runs of blanks made
    // one, blanks trimmed at both ends, upper-cased: names of a statement compared as words.
    static void NormalizeStatement(CString& out, const CString& text);

    // ---- Paths ----
    // Splits the path at its last '/' or '\\' (AfxFileNameStart; a colon is no separator) and at
    // the last dot after it; the folder is the text before the separator. Null out-parameters are
    // skipped, and one the path gives no value for keeps its content. The name keeps its extension
    // unless pExtension is given.
    static void SplitPath(const CString& path, CString* pFolder, CString* pName, CString* pExtension);

    // ---- Name patterns ----
    // 0 when the text matches one of the pattern's alternatives (separated by "||", trimmed of
    // blanks, tried from the last to the first), 1 when it matches none. The pattern is
    // upper-cased, the text is compared as given. chMany stands for any run of characters; chOne
    // stands for one character in the part before the first chMany only, and is taken literally
    // after the last one and in between.
    static int MatchPattern(const CString& text, const CString& pattern, TCHAR chMany, TCHAR chOne);
};
