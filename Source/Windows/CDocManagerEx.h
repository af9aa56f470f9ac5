// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File dialogs: CDocManagerEx, the program's document manager. It replaces the framework's
// file prompt for File Open, Save As and the project prompts with one prompt whose title and
// filter list follow the mode (plain files, open project, merge projects, save project): the
// filters come from the document templates, the source types enabled in the Editor preferences
// and the user's syntax definitions. The open prompt opens every file chosen; a "No to all"
// answer to the save prompt is recorded as the application's save answer. The application
// installs it before its first template. Windows-and-controls floor. User-interface thread only.
#pragma once

#include "ui/CDocManager.h"

#include <vector>

class CDocManagerEx : public CDocManager
{
    DECLARE_DYNAMIC(CDocManagerEx)
public:
    // Registers itself with the application object (ATarvikAppServices::GetDocManagerEx).
    CDocManagerEx();
    ~CDocManagerEx() override;

    // One filter entry of the prompt: the name shown and its patterns ("*.cpp;*.h").
    struct Filter
    {
        CString strName;
        CString strPatterns;
    };
    // The filter list of the prompt in the current mode, in the order shown.
    std::vector<Filter> BuildFilters(CString* pDefaultExtension) const;
    // The title of the prompt in the current mode (open or save form).
    CString BuildTitle(BOOL bOpenFileDialog) const;

    // The prompt; nIDSTitle and pTemplate are not used. The open form in plain-files mode opens
    // each chosen file and leaves fileName as it was; the other forms give the first chosen path
    // in fileName (and the project modes open it). FALSE on Cancel.
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate) override;
    // The project writer's save prompt: DoPromptFileName in save-project mode.
    BOOL DoPromptFileNameForProject(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                    CDocTemplate* pTemplate);
    // File Open: the prompt opens what was chosen.
    void OnFileOpen() override;
    // A save prompt of the save-all walk answered "No to all": the walk ends and the application's
    // save answer becomes "NOTOALL", which its close check reads.
    void OnSaveNoToAll() override;

    BOOL IsSaveProjectMode() const { return m_bSaveProject; }

private:
    // Open project, merge projects or save project.
    BOOL IsProjectMode() const;

    BOOL m_bSaveProject = FALSE;
};
