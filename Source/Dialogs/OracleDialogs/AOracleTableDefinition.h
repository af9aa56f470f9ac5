// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleTableDefinition, the record in which the Oracle table form
// (AOracleTableDlg) keeps what the user edits and what was loaded, so that its ALTER TABLE text
// can tell what changed: 14 option texts and 11 column lists, each as current and as baseline
// value. The form holds one by value; the column grid (AOracleTableFieldDlg) writes the column
// lists. No window, no server; user-interface thread only.
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"

class AOracleTableDefinition
{
public:
    // The options, by index, and the controls the form takes their current texts from.
    enum Option : int
    {
        kComment = 0,    // text of 1011
        kLogging,        // selected text of 1252: "Default", "Logging" or "NoLogging"
        kPctFree,        // 1228
        kPctUsed,        // 1229
        kIniTrans,       // 1232
        kMaxTrans,       // 1234
        kNextExtent,     // 1243
        kNextUnit,       // selected text of 1256: "KB", "MB" or "GB"
        kMaxExtents,     // 1244
        kUnlimited,      // "1" when 1249 is checked, else "0"
        kPctIncrease,    // 1241
        kBufferPool,     // selected text of 1230: "DEFAULT", "KEEP" or "RECYCLE"
        kFreelists,      // 1247
        kFreelistGroups, // 1250
        kOptionCount,
    };
    // The column lists, by index: entry r - 1 holds grid row r.
    enum ColumnList : int
    {
        kNames = 0,
        kTypes,
        kSizes,
        kScales,
        kNotNulls, // "Y" or "N"
        kPrimaryKeys,
        kUniques,
        kRefs,
        kDefaults,
        kConstraints,
        kComments,
        kColumnListCount,
    };

    AOracleTableDefinition() { Clear(); }

    // The current option texts become empty, the current column lists are emptied and both
    // baseline flags are cleared; the baseline values stay.
    void Clear();
    // Once until ResetBaselineFlags: the baseline options take the current ones.
    void KeepBaselineOptions();
    // Once until ResetBaselineFlags: the baseline column lists become copies of the current ones.
    void KeepBaselineColumns();
    void ResetBaselineFlags()
    {
        m_bBaselineOptionsTaken = FALSE;
        m_bBaselineColumnsTaken = FALSE;
    }

    // ---- Current and baseline values ----
    void SetOption(int nOption, const CString& text);
    const CString& GetOption(int nOption) const;
    const CString& GetBaselineOption(int nOption) const;
    CStringArray& GetColumns(int nList);
    const CStringArray& GetColumns(int nList) const;
    const CStringArray& GetBaselineColumns(int nList) const;
    // Empties the current column lists.
    void ClearColumns();
    // Takes grid row nRow's entry (nRow - 1) out of every current and baseline list that has
    // one, so that the rows after it stay paired with their entries (a dropped column).
    void RemoveColumn(int nRow);
    BOOL IsBaselineOptionsTaken() const { return m_bBaselineOptionsTaken; }
    BOOL IsBaselineColumnsTaken() const { return m_bBaselineColumnsTaken; }

    // ---- Option tests: TRUE when the current text differs from the baseline (exactly) ----
    BOOL IsOptionChanged(int nOption) const;
    BOOL IsCommentChanged() const { return IsOptionChanged(kComment); }
    BOOL IsLoggingChanged() const { return IsOptionChanged(kLogging); }
    BOOL IsPctFreeChanged() const { return IsOptionChanged(kPctFree); }
    BOOL IsPctUsedChanged() const { return IsOptionChanged(kPctUsed); }
    BOOL IsIniTransChanged() const { return IsOptionChanged(kIniTrans); }
    BOOL IsMaxTransChanged() const { return IsOptionChanged(kMaxTrans); }
    BOOL IsNextExtentChanged() const { return IsOptionChanged(kNextExtent); }
    BOOL IsNextUnitChanged() const { return IsOptionChanged(kNextUnit); }
    BOOL IsMaxExtentsChanged() const { return IsOptionChanged(kMaxExtents); }
    BOOL IsUnlimitedChanged() const { return IsOptionChanged(kUnlimited); }
    BOOL IsPctIncreaseChanged() const { return IsOptionChanged(kPctIncrease); }
    BOOL IsBufferPoolChanged() const { return IsOptionChanged(kBufferPool); }
    BOOL IsFreelistsChanged() const { return IsOptionChanged(kFreelists); }
    BOOL IsFreelistGroupsChanged() const { return IsOptionChanged(kFreelistGroups); }

    // ---- Column tests for grid row nRow (1 for the first data row) ----
    // FALSE when the current list has fewer than nRow entries, and also when the baseline list
    // has none for the row (a row added after the baseline was taken counts as unchanged: whether
    // it is new is the server's to say); otherwise TRUE when the two entries differ (exactly).
    BOOL IsColumnChanged(int nList, int nRow) const;
    BOOL IsColumnNameChanged(int nRow) const { return IsColumnChanged(kNames, nRow); }
    BOOL IsColumnTypeChanged(int nRow) const { return IsColumnChanged(kTypes, nRow); }
    BOOL IsColumnSizeChanged(int nRow) const { return IsColumnChanged(kSizes, nRow); }
    BOOL IsColumnScaleChanged(int nRow) const { return IsColumnChanged(kScales, nRow); }
    BOOL IsColumnNotNullChanged(int nRow) const { return IsColumnChanged(kNotNulls, nRow); }
    BOOL IsColumnDefaultChanged(int nRow) const { return IsColumnChanged(kDefaults, nRow); }
    BOOL IsColumnCommentChanged(int nRow) const { return IsColumnChanged(kComments, nRow); }

private:
    CString m_options[kOptionCount];
    CString m_baselineOptions[kOptionCount];
    CStringArray m_columns[kColumnListCount];
    CStringArray m_baselineColumns[kColumnListCount];
    BOOL m_bBaselineOptionsTaken = FALSE;
    BOOL m_bBaselineColumnsTaken = FALSE;
};
