// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: AUtil's line sorting for the SQL editor's sort command, by whole lines or by up
// to five column ranges, as text or by a leading number.
#include "DBUtilities/AUtil.h"

#include "core/CStringArray.h"

#include <algorithm>
#include <string_view>

namespace
{
constexpr int kKeyRanges = 5;

// The settings of the running sort: the comparison functions take no context.
struct SortSettings
{
    BOOL bDescending = FALSE;
    BOOL bRemoveDuplicates = FALSE;
    BOOL bIgnoreCase = FALSE;
    BOOL bNumeric = FALSE;
    int nStart[kKeyRanges] = {};
    int nEnd[kKeyRanges] = {};
};

SortSettings g_sort;

// The text a line is compared by. Each line gets its key on its own (a range the line is too
// short for adds nothing) so that the comparison stays a consistent order even when the lines
// differ in length.
CString comparedText(const CString& line)
{
    CString text = line;
    if (g_sort.bIgnoreCase)
        text.MakeUpper();
    CString key;
    for (int n = 0; n < kKeyRanges; ++n)
    {
        const int nStart = g_sort.nStart[n];
        const int nEnd = g_sort.nEnd[n];
        if (nStart <= 0 || nEnd <= 0 || nEnd < nStart)
            continue;
        if (text.IsEmpty() || text.GetLength() < nEnd)
            continue;
        key += text.Mid(nStart - 1, nEnd - nStart + 1);
    }
    return key.IsEmpty() ? text : key;
}

// A text that starts with digits becomes those digits, '0'-padded on the left to nWidth.
CString numericText(const CString& text, int nWidth)
{
    const CString digits = AUtil().GetLeadingDigits(text);
    if (digits.IsEmpty())
        return text;
    CString padded;
    for (int i = digits.GetLength(); i < nWidth; ++i)
        padded += '0';
    return padded + digits;
}

int compareLines(const CString& line1, const CString& line2)
{
    CString text1 = comparedText(line1);
    CString text2 = comparedText(line2);
    if (g_sort.bNumeric)
    {
        const int nWidth = std::max(text1.GetLength(), text2.GetLength());
        text1 = numericText(text1, nWidth);
        text2 = numericText(text2, nWidth);
    }
    // Byte codes as unsigned values; a UTF-8 sequence orders as its code point does.
    const std::string_view view1(text1.GetString(), text1.GetLength());
    const std::string_view view2(text2.GetString(), text2.GetLength());
    const int nResult = view1.compare(view2);
    return nResult < 0 ? -1 : (nResult > 0 ? 1 : 0);
}
} // namespace

int AUtil::CompareLinesAscending(const void* pLine1, const void* pLine2)
{
    return compareLines(*static_cast<const CString*>(pLine1), *static_cast<const CString*>(pLine2));
}

int AUtil::CompareLinesDescending(const void* pLine1, const void* pLine2)
{
    return -compareLines(*static_cast<const CString*>(pLine1), *static_cast<const CString*>(pLine2));
}

void AUtil::SortLines(CStringArray& lines, BOOL bDescending, BOOL bRemoveDuplicates, BOOL bIgnoreCase,
                      BOOL bNumeric, int nKey1Start, int nKey1End, int nKey2Start, int nKey2End,
                      int nKey3Start, int nKey3End, int nKey4Start, int nKey4End, int nKey5Start,
                      int nKey5End)
{
    g_sort.bDescending = bDescending;
    g_sort.bRemoveDuplicates = bRemoveDuplicates;
    g_sort.bIgnoreCase = bIgnoreCase;
    g_sort.bNumeric = bNumeric;
    const int starts[kKeyRanges] = {nKey1Start, nKey2Start, nKey3Start, nKey4Start, nKey5Start};
    const int ends[kKeyRanges] = {nKey1End, nKey2End, nKey3End, nKey4End, nKey5End};
    std::copy(starts, starts + kKeyRanges, g_sort.nStart);
    std::copy(ends, ends + kKeyRanges, g_sort.nEnd);
    if (lines.GetSize() == 0)
        return;
    // CString is not a byte-copyable type, so the runtime library's qsort may not move it; a
    // stable sort with the same comparison also keeps equal lines in their order.
    const auto compare = bDescending ? &AUtil::CompareLinesDescending : &AUtil::CompareLinesAscending;
    CString* pFirst = lines.GetData();
    std::stable_sort(pFirst, pFirst + lines.GetSize(),
                     [compare](const CString& a, const CString& b) { return compare(&a, &b) < 0; });
}
