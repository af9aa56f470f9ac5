// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: cview_object, the host object "View" through which a script reads and edits
// an editor window and reads a result grid, selected by its view-registry index
// (View(i).ReadLine(1)). One object for the program, added to the engine's object table at
// start-up (CTarvikApp::RegisterScriptExtensions), which owns it.
//
// The selected document is the document of the index-th registry entry's view, counted from the
// oldest entry. It is kept as a reference that every call checks against the documents of the
// open views: a document closed since counts as no selection. The first view of the document
// must be a text editor (view kind 2); the grid members need a result grid (kind 3) as its second
// view. Members run on the interpreter thread and carry their work to the user-interface thread
// (AdaptorEngine::RunOnUiThread); scripts count lines and columns from 1, the editor from 0.
#pragma once

#include "basic/objects/cobject.h"

#include <functional>

class CDocument;
class CMyGridView;
class CCrystalEditView;

class cview_object : public cobject
{
public:
    // Argument count the tables give for a name that is not a member.
    static constexpr int32_t kNoMember = 2147483647;
    static constexpr int kFunctionCount = 35;
    static constexpr int kSubCount = 2;

    cview_object() = default;

    // Selects the document of registry entry pArgs[0]; none for an index outside the registry.
    void Select(int32_t nIndexes, BasicVariant* pFirstIndex) override;
    const char* GetName() override { return "View"; }
    int32_t GetDimensionCount() override { return 1; }
    // Names compare without regard to letter case.
    int32_t IsFunction(const char* pszName) override;
    int32_t GetFunctionArgCount(const char* pszName) override;
    BasicObjectFunction GetFunction(const char* pszName) override;
    int32_t IsSub(const char* pszName) override;
    int32_t GetSubArgCount(const char* pszName) override;
    BasicObjectSub GetSub(const char* pszName) override;

    // The name of the index-th function (sub) in table order; null outside the table.
    static const char* GetFunctionName(int nIndex);
    static const char* GetSubName(int nIndex);

    // ---- Functions, in table order ----
    void Locate(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetCursorRow(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetCursorCol(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetLineCount(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetLineLength(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void ReadLine(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void AppendLine(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void InsertLine(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void SetEditType(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void DeleteLine(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void FindString(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void FindNextString(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetSelection(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void DeleteSelection(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void ReplaceSelection(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void SetSelection(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void InsertString(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void ReplaceLine(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetSelectionStartLine(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetSelectionStartPos(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetSelectionEndLine(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetSelectionEndPos(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void SetRedrawOn(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void SetRedrawOff(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void SetCursorBusyOn(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void SetCursorBusyOff(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetGridValue(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetGridColumnCount(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetGridHeader(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetGridValueByColumnString(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetGridRowCount(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetGridActualRow(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetGridActualCol(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetGridAutoFilterCol(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void GetGridAutoFilterRow(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    // ---- Subs ----
    void Clear(int32_t nArgs, BasicVariant* pArgs);
    void Redraw(int32_t nArgs, BasicVariant* pArgs);

private:
    // On the user-interface thread: the selected document when it is still open, else null.
    CDocument* SelectedDocument();
    // The editor view (first view, kind 2) of the selected document; null when there is none.
    CCrystalEditView* Editor();
    // The grid view (second view, kind 3) when the first view is an editor; null otherwise.
    CMyGridView* GridView();
    // Runs fn with the editor on the user-interface thread; nothing without one.
    void WithEditor(const std::function<void(CCrystalEditView&)>& fn);
    void WithGrid(const std::function<void(CMyGridView&)>& fn);

    CDocument* m_pSelected = nullptr; // checked against the open documents before every use
};
