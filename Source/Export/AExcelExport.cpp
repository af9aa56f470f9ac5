// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: AExcelExport (see AExcelExport.h).
#include "Export/AExcelExport.h"

#include "Services/ATarvikAppServices.h"
#include "Excel/AExcel.h"

#include <cstdio>
#include <unistd.h>

// Fills a workbook through the application's shared AExcel, with rows supplied by AExport. Open
// prepares the workbook, ReadRow puts the cells itself, and Close saves before the base puts the
// work file in place.
AExcelExport::AExcelExport(CMyGridView* pView, CSampleView* pEditorView)
    : AExport(pView, pEditorView), m_pExcel(TarvikApp() ? TarvikApp()->GetExcel() : nullptr)
{
}

CString AExcelExport::GetCellName(int nRow, int nColumn)
{
    CString letters;
    // Letters have no zero digit, hence n - 1: 53 gives A and leaves 2, which gives B, so BA.
    for (int n = nColumn; n > 0; n = (n - 1) / 26)
        letters.Insert(0, static_cast<char>('A' + (n - 1) % 26));
    CString name;
    name.Format("%s%i", letters.GetString(), nRow);
    return name;
}

BOOL AExcelExport::Open(CString fileName)
{
    if (!AExport::Open(fileName) || !m_pExcel || !m_pExcel->EnsureStarted())
        return FALSE;
    // The workbook writes the work file itself when it is saved.
    if (m_pFile)
    {
        // The base's empty file must go, or CreateWorkbook would ask whether to overwrite it.
        std::fclose(m_pFile);
        m_pFile = nullptr;
        ::unlink(GetWorkFile());
    }
    // PutCell is refused until OpenWorkbook accepts the workbook just created.
    if (!m_pExcel->CreateWorkbook(GetWorkFile()) || !m_pExcel->OpenWorkbook(GetWorkFile()))
        return FALSE;
    m_bWorkbookOpen = TRUE;
    return TRUE;
}

BOOL AExcelExport::ReadRow()
{
    if (!m_pExcel || !NextRow())
        return FALSE;
    // The header waits for the first row, so a result without rows gets none.
    if (!m_bHeaderWritten)
    {
        for (int i = 1; i < m_nColumnCount; ++i)
            m_pExcel->PutCell(GetCellName(m_nExcelRow, i), GetHeaderText(i));
        m_bHeaderWritten = TRUE;
        ++m_nExcelRow;
    }
    for (int i = 1; i < m_nColumnCount; ++i)
    {
        CString value = GetValue(m_nRow, i);
        CleanValue(value);
        m_pExcel->PutCell(GetCellName(m_nExcelRow, i), value);
    }
    ++m_nExcelRow;
    return TRUE;
}

void AExcelExport::Close()
{
    if (m_bWorkbookOpen)
    {
        // Cleared first, so a repeated Close does not save again.
        m_bWorkbookOpen = FALSE;
        // A cancelled export writes no workbook: the work file is dropped anyway.
        const BOOL saved = HasFailed() ? FALSE : m_pExcel->Save();
        m_pExcel->Close();
        if (!saved && !HasFailed())
            Fail("The Excel workbook " + m_strFileName + " could not be saved.");
    }
    AExport::Close();
}
