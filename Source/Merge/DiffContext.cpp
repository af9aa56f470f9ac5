// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: DiffContext and the folder comparison (ComparePair, CompareFolders).
#include "Merge/DiffContext.h"

#include "Merge/LineCompare.h"
#include "Merge/coretools.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Compares two files or two folders and records the results as items in a DiffContext.
// CompareFolders lists both roots in one common order and walks them side by side, handing each
// name or matching pair to ComparePair, which examines the entries and adds the item; AddItem also
// tells the status sink. Both functions return 0 for no difference found, 1 for a difference and 2
// for trouble, and a folder returns the worst of its pairs. The open hook is a global shared by
// every context and is asked before a folder is listed or a file opened.
CompareOpenHook g_openHook = nullptr;

// Non-zero errno when the test hook refuses the path.
int HookRefuses(const char* path)
{
    return g_openHook ? g_openHook(path) : 0;
}

// ASCII case-blind order, ties by byte order: the order of the listings and of the pairing walk.
int CompareNames(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
    {
        // Taken as unsigned, so bytes above 127 sort after ASCII instead of turning negative.
        int ca = static_cast<unsigned char>(a[i]);
        int cb = static_cast<unsigned char>(b[i]);
        if (ca >= 'A' && ca <= 'Z')
            ca += 'a' - 'A';
        if (cb >= 'A' && cb <= 'Z')
            cb += 'a' - 'A';
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Names equal but for case still get a fixed order: "Readme" comes before "readme" and the two
    // are not paired. Zero means identical bytes only.
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// The entries directly inside a folder: every folder, the files the filter keeps, "." and ".."
// skipped; sorted. False when the folder cannot be listed.
bool ListFolder(const CString& folder, DiffContext& context, std::vector<std::string>& names)
{
    names.clear();
    if (const int error = HookRefuses(folder))
    {
        // Leaves the reason in errno, just as a failing opendir would, so callers need not tell
        // the two apart.
        errno = error;
        return false;
    }
    // One pass of readdir: the entry type comes with the name, so only links and file systems
    // without types cost a status query here.
    DIR* dir = ::opendir(folder);
    if (!dir)
        return false;
    while (const dirent* entry = ::readdir(dir))
    {
        const char* name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
        {
            // The query follows links, so a link to a folder counts as a folder. A broken link
            // fails it and is treated as a file, which the filter may drop.
            struct stat status = {};
            isFolder = ::fstatat(::dirfd(dir), name, &status, 0) == 0 && S_ISDIR(status.st_mode);
        }
        if (!isFolder && !context.FilterKeeps(name))
            continue;
        names.emplace_back(name);
    }
    ::closedir(dir);
    // The walk in CompareFolders relies on this order; with any other it would report names
    // present on both sides as single ones.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return CompareNames(a, b) < 0; });
    return true;
}

const char* KindText(const struct stat& status)
{
    if (S_ISREG(status.st_mode))
        return status.st_size == 0 ? "regular empty file" : "regular file";
    if (S_ISDIR(status.st_mode))
        return "directory";
    if (S_ISCHR(status.st_mode))
        return "character special file";
    return "weird file";
}

// True when any byte of the first, or else of the last, 128 bytes is below 9. Reads with pread,
// so the descriptor's offset stays where it was.
bool LooksBinary(int desc, off_t size)
{
    unsigned char block[128];
    // An empty or unreadable file counts as text here.
    const ssize_t first = ::pread(desc, block, sizeof block, 0);
    if (first <= 0)
        return false;
    for (ssize_t i = 0; i < first; ++i)
        if (block[i] < 9)
            return true;
    const off_t end = size;
    if (end <= first)
        return false;
    // Reads as many bytes as the first read gave, ending at the file's end. For 200 bytes that is
    // 72 to 199, overlapping the first block; a file of 128 bytes or less was already seen whole.
    const ssize_t last = ::pread(desc, block, static_cast<size_t>(first), end - first);
    for (ssize_t i = 0; i < last; ++i)
        if (block[i] < 9)
            return true;
    return false;
}

int OpenForCompare(const char* path)
{
    if (const int error = HookRefuses(path))
    {
        errno = error;
        return -1;
    }
    return ::open(path, O_RDONLY | O_CLOEXEC);
}

int64_t TimeOf(const struct stat& status)
{
    return static_cast<int64_t>(status.st_mtime);
}

struct FreeString
{
    void operator()(char* p) const { std::free(p); }
};
using OwnedPath = std::unique_ptr<char, FreeString>;
} // namespace

DiffContext::DiffContext(const char* left, const char* right, CompareStatusSink* sink)
    : leftRoot(left ? left : ""), rightRoot(right ? right : ""), statusSink(sink)
{
}

// A context for a folder pair met inside another comparison. It adds to the parent's list and
// reports to the parent's sink, so the parent must outlive it; the filter is compiled anew from
// the parent's text because each context holds its own compiled one.
DiffContext::DiffContext(const char* leftPath, const char* rightPath, DiffContext& parent)
    : leftRoot(leftPath ? leftPath : ""), rightRoot(rightPath ? rightPath : ""),
      statusSink(parent.statusSink), m_list(parent.m_list)
{
    SetFilter(parent.filterText);
}

DiffContext::~DiffContext()
{
    // Clears only the context's own items; a list borrowed from a parent is left as it is.
    m_items.RemoveAll();
}

bool DiffContext::SetFilter(const char* text)
{
    filterText = text ? text : "";
    // A text that does not compile is remembered as such, and FilterKeeps then refuses every file,
    // while ListFolder still takes the folders.
    filterCompiled = filter.Compile(filterText) != nullptr;
    return filterCompiled;
}

bool DiffContext::FilterKeeps(const char* name)
{
    if (!filterCompiled)
        return false;
    if (filterText.IsEmpty())
        return true;
    return filter.Find(name) != -1;
}

void DiffContext::AddItem(const char* name, const char* leftFolder, const char* rightFolder, int64_t leftTime,
                          int64_t rightTime, unsigned char result)
{
    CompareItem item;
    item.name = name ? name : "";
    item.leftFolder = leftFolder ? leftFolder : "";
    item.rightFolder = rightFolder ? rightFolder : "";
    item.leftTime = leftTime;
    item.rightTime = rightTime;
    item.result = result;
    // The last dot counts: "a.tar.GZ" gives "gz", ".profile" gives "profile", and "Makefile" or a
    // name ending in a dot gives an empty extension.
    const int dot = item.name.ReverseFind('.');
    if (dot >= 0)
    {
        item.extension = item.name.Mid(dot + 1);
        item.extension.MakeLower();
    }
    // Added before the sink is told, so the list already holds the item when ReportResult runs.
    m_list->AddTail(item);
    if (statusSink)
        statusSink->ReportResult(result);
}

void DiffContext::SetItemTimes(POSITION pos, int64_t leftTime, int64_t rightTime)
{
    CompareItem& item = m_list->GetAt(pos);
    // Zero means "no new time" and keeps the stored one, so one side can be updated alone.
    if (leftTime != 0)
        item.leftTime = leftTime;
    if (rightTime != 0)
        item.rightTime = rightTime;
}

int CompareFolders(DiffContext& context, int depth)
{
    std::vector<std::string> left;
    std::vector<std::string> right;
    const bool leftListed = ListFolder(context.leftRoot, context, left);
    if (!leftListed)
        ReportFileError(context.leftRoot);
    // The right root is listed even when the left one failed, so both errors are reported; if both
    // fail, the single error item names the left root.
    const bool rightListed = ListFolder(context.rightRoot, context, right);
    if (!rightListed)
        ReportFileError(context.rightRoot);
    if (!leftListed || !rightListed)
    {
        // An unreadable root must not look like a folder that matched.
        context.AddItem(leftListed ? context.rightRoot : context.leftRoot, "", "", 0, 0, ResultError);
        return 2;
    }
    int worst = 0;
    size_t l = 0;
    size_t r = 0;
    while (l < left.size() || r < right.size())
    {
        const char* leftName = nullptr;
        const char* rightName = nullptr;
        // The smaller name goes alone, equal names go together, and a side that has run out lets
        // the other proceed. Left a, c against right b, c gives a alone, b alone, then the pair c.
        // Each turn advances at least one index, so the loop ends and ComparePair gets at least
        // one name.
        const int order = l >= left.size() ? 1 : r >= right.size() ? -1 : CompareNames(left[l], right[r]);
        if (order <= 0)
            leftName = left[l++].c_str();
        if (order >= 0)
            rightName = right[r++].c_str();
        worst = std::max(
            worst, ComparePair(context.leftRoot, leftName, context.rightRoot, rightName, context, depth + 1));
    }
    return worst;
}

int ComparePair(const char* leftFolder, const char* leftName, const char* rightFolder, const char* rightName,
                DiffContext& context, int depth)
{
    // An absent side borrows the other's name, so both paths can be built; present, not these
    // names, tells which entries exist. At least one name must be given.
    const char* names[2] = {leftName ? leftName : rightName, rightName ? rightName : leftName};
    const char* itemName = names[0];
    const char* folders[2] = {leftFolder, rightFolder};
    const bool present[2] = {leftName != nullptr, rightName != nullptr};
    OwnedPath paths[2];
    for (int i = 0; i < 2; ++i)
    {
        // Without a folder the name itself is the path. Either way the string is released by
        // OwnedPath on every return.
        paths[i].reset(folders[i] ? JoinFolderPath(folders[i], names[i]) : strdup(names[i]));
        if (!paths[i])
        {
            context.AddItem(itemName, leftFolder, rightFolder, 0, 0, ResultError);
            return 2;
        }
    }
    struct stat status[2] = {};
    bool folder[2] = {false, false};
    for (int i = 0; i < 2; ++i)
    {
        if (!present[i])
            continue;
        // Two equal paths name one file, so the first status is reused instead of asking again.
        if (i == 1 && present[0] && std::strcmp(paths[0].get(), paths[1].get()) == 0)
            status[1] = status[0];
        else if (::stat(paths[i].get(), &status[i]) != 0)
        {
            ReportFileError(paths[i].get());
            context.AddItem(itemName, leftFolder, rightFolder, 0, 0, ResultError);
            return 2;
        }
        folder[i] = S_ISDIR(status[i].st_mode);
    }
    // An absent side gets time 0, which CompareItem takes as none.
    const int64_t times[2] = {present[0] ? TimeOf(status[0]) : 0, present[1] ? TimeOf(status[1]) : 0};
    if (!present[0] || !present[1])
    {
        const int side = present[0] ? 0 : 1;
        unsigned char result;
        if (side == 0)
            result = folder[0] ? ResultLeftFolderOnly : ResultLeftOnly;
        else
            result = folder[1] ? ResultRightFolderOnly : ResultRightOnly;
        context.AddItem(names[side], leftFolder, rightFolder, times[0], times[1], result);
        return 1;
    }
    if (folder[0] && folder[1])
    {
        // Only a pair given at depth 0 is entered. CompareFolders passes depth + 1, so subfolders
        // common to both sides arrive here with at least 1; they are reported but not entered, add
        // no item and count as no difference.
        if (depth == 0)
        {
            DiffContext sub(paths[0].get(), paths[1].get(), context);
            return CompareFolders(sub, depth);
        }
        EngineReport("Common subdirectories: %s and %s\n", paths[0].get(), paths[1].get());
        return 0;
    }
    // A file against a folder is always a difference of kind. Inside a folder comparison both must
    // also be regular files, so that no pipe or device is opened there; a pair given at depth 0
    // skips that second test.
    if (folder[0] != folder[1] || (depth > 0 && (!S_ISREG(status[0].st_mode) || !S_ISREG(status[1].st_mode))))
    {
        EngineReport("File %s is a %s while file %s is a %s\n", paths[0].get(), KindText(status[0]),
                     paths[1].get(), KindText(status[1]));
        context.AddItem(itemName, leftFolder, rightFolder, times[0], times[1], ResultDifferent);
        return 1;
    }
    int desc[2] = {-1, -1};
    for (int i = 0; i < 2; ++i)
    {
        desc[i] = OpenForCompare(paths[i].get());
        if (desc[i] < 0)
        {
            ReportFileError(paths[i].get());
            // When the right file fails to open, the left one is already open and must be closed
            // before leaving.
            if (i == 1)
                ::close(desc[0]);
            context.AddItem(itemName, leftFolder, rightFolder, times[0], times[1], ResultError);
            return 2;
        }
    }
    FileSide sides[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        // The sides borrow the descriptors and path strings, which stay owned here and must last
        // until FreeSides has run.
        sides[i].desc = desc[i];
        sides[i].name = paths[i].get();
        sides[i].status = status[i];
    }
    // One binary-looking side is enough to have the pair reported with a binary result.
    const bool looksBinary =
        LooksBinary(desc[0], status[0].st_size) || LooksBinary(desc[1], status[1].st_size);
    int binaryDiffers = 0;
    int failed = 0;
    EditRun* script = CompareSides(sides, &binaryDiffers, &failed);
    unsigned char result;
    int outcome = 1;
    // Failure is tested first, since a script from a failed comparison proves nothing. A pair that
    // passed LooksBinary as text still becomes ResultBinaryDifferent when CompareSides sets
    // binaryDiffers.
    if (failed)
    {
        result = ResultError;
        outcome = 2;
    }
    else if (looksBinary)
        result = (script || binaryDiffers) ? ResultBinaryDifferent : ResultBinaryIdentical;
    else if (binaryDiffers)
        result = ResultBinaryDifferent;
    else if (script)
        result = ResultDifferent;
    else
    {
        result = ResultIdentical;
        outcome = 0;
    }
    while (script)
    {
        // The link is read before the run holding it is freed.
        EditRun* next = script->next;
        std::free(script);
        script = next;
    }
    FreeSides(sides);
    for (int i = 0; i < 2; ++i)
    {
        if (::close(desc[i]) != 0)
        {
            // A failed close turns whatever was found into an error. The item is added only after
            // both closes, so the pair still gets a single item with the final result.
            ReportFileError(paths[i].get());
            result = ResultError;
            outcome = 2;
        }
    }
    context.AddItem(itemName, leftFolder, rightFolder, times[0], times[1], result);
    return outcome;
}

CString FolderOfPath(const char* path)
{
    CString folder;
    // A null or empty path gives an empty folder without being split.
    if (!path || !*path)
        return folder;
    SplitPathName(path, &folder, nullptr, nullptr);
    return folder;
}

void SetCompareOpenHook(CompareOpenHook hook)
{
    // Null removes the hook, after which HookRefuses lets every path through.
    g_openHook = hook;
}
