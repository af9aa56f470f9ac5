// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: WinHelp and HtmlHelp, showing the program's help at a topic or context id
// (CWinApp::WinHelp, the help commands of views and forms). No Qt.
//
// Help layout: the help file the program names ("<folder>/tarvik.chm" or ".hlp") stands for the
// HTML manual in its folder: "<folder>/index.html" is the contents page, and "<folder>/contexts"
// says which page the help of a context id opens, one range a line: "<first id> <last id> <page>"
// (lines starting with "#" are comments; the first range holding the id wins; a page is a file
// name in that folder). A context that no range names, or whose page is missing, opens the
// contents page; without an index.html the help file itself is handed to the desktop. Pages open
// with the desktop's opener (see ui/ShellApi.h); when it cannot be started or ends with a failure
// (the desktop has no program for HTML pages), a message box names the page's file.
#pragma once

#include "core/WinTypes.h"

// WinHelp commands.
#define HELP_CONTEXT 0x0001L
#define HELP_QUIT 0x0002L
#define HELP_INDEX 0x0003L
#define HELP_CONTENTS 0x0003L
#define HELP_HELPONHELP 0x0004L
#define HELP_CONTEXTPOPUP 0x0008L
#define HELP_FINDER 0x000BL

// HtmlHelp commands.
#define HH_DISPLAY_TOPIC 0x0000
#define HH_DISPLAY_TOC 0x0001
#define HH_DISPLAY_INDEX 0x0002
#define HH_DISPLAY_SEARCH 0x0003
#define HH_HELP_CONTEXT 0x000F
#define HH_CLOSE_ALL 0x0012

// HELP_CONTEXT / HELP_CONTEXTPOPUP open the page of context id dwData; HELP_CONTENTS,
// HELP_INDEX and HELP_FINDER the contents page; HELP_QUIT does nothing. TRUE when the page was
// handed to the desktop (or, in tests, recorded); FALSE for an empty file name or an unknown command.
BOOL WinHelp(HWND hWndMain, LPCTSTR lpszHelp, UINT uCommand, ULONG_PTR dwData);
// HH_HELP_CONTEXT opens the page of context id dwData; HH_DISPLAY_TOPIC the page named by
// dwData (a LPCTSTR relative to the help folder, or 0 for the contents page); HH_DISPLAY_TOC,
// _INDEX and _SEARCH the contents page. Returns a non-null value when the page was handed on
// (the caller's window, or the desktop's handle without one); NULL otherwise.
HWND HtmlHelp(HWND hwndCaller, LPCTSTR pszFile, UINT uCommand, DWORD_PTR dwData);
