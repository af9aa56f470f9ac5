// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: FileFinder, the folder and project walks and the text search of one file (see
// FileFinder.h).
#include "FindInFiles/FileFinder.h"

#include "Tree/ATreeElement.h"
#include "Tree/ATreeFile.h"
#include "Tree/AWorkTree.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Services/AElementEntry.h"
#include "DockableWindow/AOutputBar.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "FindInFiles/FindFilesDlg.h"
#include "RegularExpression/Regexp.h"

#include "core/CFileFind.h"
#include "core/WinFile.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// What may stand before and after a whole word.
bool IsWordSeparator(char c)
{
    return c == '\t' || c == ' ' || c == '\n';
}

// The first occurrence of pattern in line that stands as a whole word, or npos. Every
// occurrence is tried, not only the first one.
size_t FindWholeWord(const std::string& line, const std::string& pattern)
{
    for (size_t pos = line.find(pattern); pos != std::string::npos; pos = line.find(pattern, pos + 1))
    {
        const bool before = pos == 0 || IsWordSeparator(line[pos - 1]);
        const size_t end = pos + pattern.size();
        // No character after it (a last line without a line feed): not a word end.
        const bool after = end < line.size() && IsWordSeparator(line[end]);
        if (before && after)
            return pos;
    }
    return std::string::npos;
}

// TRUE for a symbolic link (a folder reached through one is not entered, so a loop ends).
bool IsSymbolicLink(const CString& path)
{
    struct stat st
    {
    };
    return ::lstat(path.GetString(), &st) == 0 && S_ISLNK(st.st_mode);
}

// TRUE for a regular file (links followed). Only regular files carry the archive attribute here:
// a named pipe or a device would block or never end when read.
bool IsRegularFile(const CString& path)
{
    struct stat st
    {
    };
    return ::stat(path.GetString(), &st) == 0 && S_ISREG(st.st_mode);
}

// Opens a regular file for reading as text; null for anything else or when it cannot be opened.
FILE* OpenRegularFile(const CString& path)
{
    const int fd = ::open(path.GetString(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* pFile = ::fdopen(fd, "r");
    if (pFile == nullptr)
        ::close(fd);
    return pFile;
}

AWorkBarDlg* WorkBar()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp != nullptr ? pApp->GetMainFrame() : nullptr;
    return pFrame != nullptr ? pFrame->GetWorkBarDlg() : nullptr;
}

AOutputBar* OutputBar()
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp != nullptr ? pApp->GetMainFrame() : nullptr;
    return pFrame != nullptr ? pFrame->GetOutputBar() : nullptr;
}
} // namespace

CString AddBackslash(const CString& text, BOOL bSlash)
{
    if (text.IsEmpty())
        return text;
    const char last = text.str().back();
    if (last == '\\' || last == '/')
        return text;
    return text + (bSlash ? "/" : "\\");
}

void FileFinder::Options::Reset()
{
    folder.Empty();
    fileMask = "*.*";
    text.Empty();
    subfolders = FALSE;
    regularExpression = FALSE;
    matchCase = FALSE;
    inProject = FALSE;
    wholeWord = FALSE;
    criteria = 0;
    minSize = 0;
    maxSize = 0;
    attributeMask = 0;
    hitCounter = nullptr;
}

FileFinder::FileFinder() = default;

FileFinder::~FileFinder() = default;

void FileFinder::SetCallback(Callback pfn, void* pUserData)
{
    m_pfnCallback = pfn;
    m_pUserData = pUserData;
}

void FileFinder::Notify(int nCode)
{
    if (m_pfnCallback != nullptr)
        m_pfnCallback(this, nCode, m_pUserData);
}

Path FileFinder::GetFilePath(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetFileCount())
        return Path();
    return Path(m_files[nIndex]);
}

int FileFinder::FindFiles(const Options& options)
{
    m_bStop = FALSE;
    SearchFolder(options);
    return GetFileCount();
}

void FileFinder::SearchFolder(const Options& options)
{
    const CString folder = AddBackslash(options.folder, TRUE);
    if (options.subfolders)
    {
        CFileFind find;
        BOOL bMore = find.FindFile(folder + "*.*");
        while (bMore && !m_bStop)
        {
            bMore = find.FindNextFile();
            if (find.IsDots() || !find.IsDirectory())
                continue;
            const CString path = folder + find.GetFileName();
            if (IsSymbolicLink(path))
                continue;
            Options sub = options;
            sub.folder = path;
            SearchFolder(sub);
        }
    }
    if (m_bStop)
        return;

    m_searchingFolder = folder;
    Notify(kFolderEntered);

    CFileFind find;
    BOOL bMore = find.FindFile(folder + options.fileMask);
    while (bMore && !m_bStop)
    {
        bMore = find.FindNextFile();
        if (find.IsDots())
            continue;
        const CString path = folder + find.GetFileName();
        // The cheap tests first: the text search writes its hits to the find pane.
        BOOL bPass = TRUE;
        if (options.criteria & kCriterionAttributes)
        {
            const DWORD dwMask = options.attributeMask;
            bPass = find.MatchesMask(dwMask & ~FILE_ATTRIBUTE_ARCHIVE) ||
                    ((dwMask & FILE_ATTRIBUTE_ARCHIVE) && IsRegularFile(path));
        }
        if (bPass && (options.criteria & kCriterionSize))
        {
            const ULONGLONG size = find.GetLength();
            bPass = options.minSize <= size && size <= options.maxSize;
        }
        if (bPass && (options.criteria & kCriterionText))
            bPass = SearchInFile(path, options);
        if (bPass)
        {
            m_files.Add(find.IsDirectory() ? path + "/" : path);
            Notify(kFileFound);
        }
        else
            Notify(kFileRejected);
    }
}

void FileFinder::CollectProjectFiles()
{
    m_projectFiles.RemoveAll();
    AWorkBarDlg* pWorkBar = WorkBar();
    AElementEntry* pFirst = pWorkBar != nullptr ? pWorkBar->GetElementList() : nullptr;
    if (pFirst == nullptr || pFirst->m_pElement == nullptr)
        return;
    AWorkTree* pTree = pWorkBar->GetWorkTree();
    if (pTree == nullptr)
        return;
    // Depth first over the first node's item, its following siblings and all their children.
    struct Walker
    {
        AWorkBarDlg* pWorkBar;
        AWorkTree* pTree;
        CStringArray& files;
        void Walk(HTREEITEM hItem)
        {
            for (; hItem != nullptr; hItem = pTree->GetNextSiblingItem(hItem))
            {
                // A listed object whose node waits is no file and has no children yet.
                if (pWorkBar->IsWaiting(hItem))
                    continue;
                ATreeElement* pElement = pWorkBar->GetElement(hItem);
                if (pElement != nullptr && pElement->GetElementType() == 3)
                {
                    if (auto* pFile = dynamic_cast<ATreeFile*>(pElement))
                        files.Add(pFile->GetFilePath());
                }
                if (HTREEITEM hChild = pTree->GetChildItem(hItem))
                    Walk(hChild);
            }
        }
    } walker{pWorkBar, pTree, m_projectFiles};
    walker.Walk(pFirst->m_pElement->GetTreeItem());
}

int FileFinder::FindInProject(const Options& options)
{
    if (WorkBar() == nullptr)
        return 0;
    // A stop request of an earlier search must not end this one before it starts.
    m_bStop = FALSE;
    CollectProjectFiles();
    for (int i = 0; i < m_projectFiles.GetSize() && !m_bStop; ++i)
    {
        const CString path = m_projectFiles[i];
        BOOL bPass = TRUE;
        if (options.criteria & kCriterionText)
            bPass = SearchInFile(path, options);
        if (bPass)
        {
            m_files.Add(path);
            Notify(kFileFound);
        }
        else
            Notify(kFileRejected);
    }
    return static_cast<int>(m_projectFiles.GetSize());
}

BOOL FileFinder::SearchInFile(const CString& path, const Options& options)
{
    if (options.text.IsEmpty())
        return FALSE;
    FILE* pFile = OpenRegularFile(path);
    if (pFile == nullptr)
        return FALSE;

    CString pattern = options.text;
    if (!options.matchCase)
        pattern.MakeUpper();
    std::unique_ptr<Regexp> regexp;
    if (options.regularExpression)
        regexp = std::make_unique<Regexp>(pattern.GetString(), FALSE);

    AOutputBar* pOutput = OutputBar();
    int nFileHits = 0;
    int nLine = 0;
    char* pBuffer = nullptr;
    size_t nCapacity = 0;
    ssize_t nRead = 0;
    // Lines are read whole, however long they are, so the line numbers stay right.
    while (!m_bStop && (nRead = ::getline(&pBuffer, &nCapacity, pFile)) >= 0)
    {
        ++nLine;
        std::string line(pBuffer, static_cast<size_t>(nRead));
        // Read as text: a CR before the line feed belongs to the line end.
        if (line.size() >= 2 && line[line.size() - 2] == '\r' && line.back() == '\n')
            line.erase(line.size() - 2, 1);
        std::string compared = line;
        if (!options.matchCase)
        {
            CString upper(compared);
            upper.MakeUpper();
            compared = upper.str();
        }

        int nColumn = 0;
        if (regexp)
        {
            if (regexp->IsCompiled() && regexp->Match(compared.c_str()))
                nColumn = regexp->GroupStart(0) + 1;
        }
        else
        {
            const size_t pos =
                options.wholeWord ? FindWholeWord(compared, pattern.str()) : compared.find(pattern.str());
            if (pos != std::string::npos)
                nColumn = static_cast<int>(pos) + 1;
        }
        if (nColumn > 0)
        {
            ++nFileHits;
            CString lineText;
            lineText.Format("%d", nLine);
            CString columnText;
            columnText.Format("%d", nColumn);
            const CString text = path + " (Pos " + lineText + ", " + columnText + ") :" + CString(line);
            if (pOutput != nullptr)
                pOutput->AddFindResult(&text, &lineText, &columnText, &path);
        }
        if (nLine % 10 == 0)
            Notify(kLinesRead);
    }
    std::free(pBuffer);
    std::fclose(pFile);
    if (nFileHits > 0 && options.hitCounter != nullptr)
        options.hitCounter->AddHits(nFileHits);
    return nFileHits > 0;
}
