// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Language support: the entry points of the PL/SQL outline examiner (see OracleOutline.h).
#include "Grammars/OracleOutline.h"

#include "Dialogs/Controls/AOracleStoredUnitTreeCtrl.h"
#include "Grammars/AOracleOutlineRun.h"
#include "Grammars/GrammarRuntime.h"
#include "Connection/AConnectionServices.h"
#include "OracleOutlineParser.h"

namespace
{
constexpr UINT kBlockNameString = 1205;
} // namespace

std::vector<AOracleStoredUnitClass> ExamineOracleOutline(const CString& text, const CString& strBlockName)
{
    AOracleOutlineRun run(text, strBlockName);
    try
    {
        RunOracleOutlineParser(run);
    }
    catch (const GrammarScannerFailure& failure)
    {
        // The items found so far stand; the rest of the text goes without an outline.
        AConnectionServices::Trace("ExamineOracleOutline -> " + failure.message);
    }
    return run.TakeItems();
}

std::vector<AOracleStoredUnitClass> ExamineOracleOutline(const CString& text)
{
    CString blockName;
    blockName.LoadString(kBlockNameString);
    return ExamineOracleOutline(text, blockName);
}

void ExamineOracleSource(AOracleStoredUnitTreeCtrl* pTree, const CString& text)
{
    if (pTree == nullptr)
        return;
    const std::vector<AOracleStoredUnitClass> items = ExamineOracleOutline(text);
    pTree->RemoveAllItems(TRUE);
    for (const AOracleStoredUnitClass& item : items)
        pTree->AddItem(item.GetLine(), item.GetColumn(), item.GetName(), item.GetKind());
    pTree->BuildTree(nullptr, nullptr);
    pTree->ExpandAll();
}
