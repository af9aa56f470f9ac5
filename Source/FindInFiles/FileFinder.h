// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: FileFinder, the search engine behind Find in Files. It walks a folder tree (or takes
// the file nodes of the open project), filters the entries by name mask, attributes, size and
// contained text, keeps the paths that pass and writes every text hit to the output bar's find
// pane. User-interface thread only; a callback lets the caller pump messages, and StopSearch,
// called from there, ends the walk.
//
// A find-pane hit line reads: path, " (Pos ", line, ", ", column, ") :" and the line as read
// (with its line feed, which the pane shows as a blank); line and column are 1-based, the column
// counts bytes. The line, the column and the path are kept as the line's details, so that a
// double click opens the file at the hit.
#pragma once

#include "FindInFiles/Path.h"

#include "core/CString.h"
#include "core/CStringArray.h"
#include "core/WinTypes.h"

class FindFilesDlg;

// Appends "\" (or "/" with bSlash) unless the text is empty or already ends with "\" or "/".
CString AddBackslash(const CString& text, BOOL bSlash);

class FileFinder
{
public:
    // Callback codes.
    enum : int
    {
        kFileFound = 0,     // an entry passed every filter and was added to the found files
        kFileRejected = 1,  // an entry was examined and rejected
        kFolderEntered = 2, // the searching folder was set; its own entries come next
        kLinesRead = 3,     // every 10th line read while a file is searched for text
    };
    // Filters (Options::criteria).
    enum : DWORD
    {
        kCriterionSize = 0x01,
        kCriterionAttributes = 0x10,
        kCriterionText = 0x20,
    };
    typedef void (*Callback)(FileFinder* pFinder, int nCode, void* pUserData);

    struct Options
    {
        Options() { Reset(); }
        // The reset values: everything empty, off or 0, the mask "*.*".
        void Reset();

        CString folder;         // folder to search ("" the current folder)
        CString fileMask;       // name pattern with the wildcards * and ?
        CString text;           // text to look for inside files
        BOOL subfolders;        // also every folder below folder (depth first)
        BOOL regularExpression; // text is a regular expression
        BOOL matchCase;         // compare text case-sensitively
        BOOL inProject;         // the project's files instead of a folder
        BOOL wholeWord;         // plain text must stand between blanks, tabs or line ends
        DWORD criteria;         // kCriterion* bits
        ULONGLONG minSize;      // inclusive byte range (kCriterionSize)
        ULONGLONG maxSize;
        DWORD attributeMask;      // with kCriterionAttributes an entry needs one of these
        FindFilesDlg* hitCounter; // told the hits of each file with hits; may be null
    };

    FileFinder();
    virtual ~FileFinder();
    FileFinder(const FileFinder&) = delete;
    FileFinder& operator=(const FileFinder&) = delete;

    void SetCallback(Callback pfn, void* pUserData);
    // Asks the running search to end before it takes its next entry.
    void StopSearch() { m_bStop = TRUE; }

    // The folder search; returns the number of found files (the whole list, not only this run's).
    int FindFiles(const Options& options);
    // The project search over the work bar's file nodes; returns how many were examined.
    int FindInProject(const Options& options);
    // The text search of one file: TRUE when a line has a hit. Each hit goes to the find pane.
    BOOL SearchInFile(const CString& path, const Options& options);

    int GetFileCount() const { return static_cast<int>(m_files.GetSize()); }
    // The found path at nIndex; an empty Path outside the list.
    Path GetFilePath(int nIndex) const;
    CString GetSearchingFolder() const { return m_searchingFolder; }
    void RemoveAll() { m_files.RemoveAll(); }

private:
    void Notify(int nCode);
    void SearchFolder(const Options& options);
    // The paths of the project's file nodes, in tree order, into m_projectFiles.
    void CollectProjectFiles();

    CStringArray m_files; // found paths in the order found; a folder's ends with "/"
    BOOL m_bStop = FALSE;
    Callback m_pfnCallback = nullptr;
    void* m_pUserData = nullptr;
    CString m_searchingFolder;
    CStringArray m_projectFiles;
};
