// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AWorkBar, the project file's record layout and the recursion that writes the work
// tree's items into a project file (mode 0) or re-creates them from one (mode 1). The work bar
// dialog (AWorkBarDlg::SaveProject, OpenProject) makes one object per save or read; the object
// keeps that run's state. UI thread only.
//
// A project file (".all") is a stream of fixed-width records with no line ends between them;
// every field is right-aligned in its width with blanks on the left ("%200s"):
//
//   bytes     record
//   200       header: the 10 signature bytes 10 34 12 AA 56 88 10 33 20 76, then the project
//             text "<type>_<password hash>" scrambled with the writer's version (AUtil::
//             ScrambleValue); type 1 is a private project
//   400       machine: host name and processor identification, scrambled the same way
//   200       root label: the text of the work tree's root item
//   238 each  item record "%04i-%i-%i-%20s-%06i,%100s,%100s", followed by its parameter block
//
// Item record: at 0 the level (4, zero-padded, 1 for the root's children), at 5 expanded (0/1),
// at 7 clone (0/1), at 9 the item id (20: a tree item handle in decimal, all 64 bits; for a clone
// the item of its source root), at 30 the item count of the whole tree (6, the same in every record), at 37
// the label as shown (100), at 138 the node's class name (100); "-" at 4, 6, 8 and 29, "," at 36
// and 137.
// Parameter block: 03 04 when the node has no stored parameters; otherwise 01 02, then each
// parameter as a 200-byte field followed by 01 02, the last one by 03 04. A value of 1 to 40
// bytes is stored scrambled (AUtil::ScrambleValue), a longer or empty one as it is; a parameter
// the node marks secret is stored in AUtil::ScrambleText's protected form, never readable.
// Items follow depth first; a node whose children were never loaded is saved without them. A
// read refuses a level above kMaxLevel as a damaged file.
#pragma once

#include "core/CString.h"
#include "core/CStringArray.h"
#include "core/WinTypes.h"
#include "ui/WinTreeView.h"

#include <string>
#include <vector>

class AStatusBar;
class ATreeElement;
class AWorkBarDlg;
class AWorkTree;

class AWorkBar
{
public:
    enum : int
    {
        kSignatureLength = 10,
        kHeaderWidth = 200,
        kMachineWidth = 400,
        kRootLabelWidth = 200,
        kItemWidth = 238,
        kItemIdWidth = 20,
        kTextWidth = 100,
        kParameterWidth = 200,
        // Parameters up to this length (and not empty) are scrambled.
        kScrambledLength = 40,
        // The deepest level a read accepts: each level is one call deeper and one tree item more,
        // so a file asking for thousands is damaged, not a tree to build.
        kMaxLevel = 256,
    };
    static const char kSignature[kSignatureLength];
    static const char kSeparator[2]; // 01 02
    static const char kEnd[2];       // 03 04

    // The bytes of one project file: the writer appends, the reader walks from the front.
    struct Stream
    {
        std::string data;
        size_t pos = 0;
        // The next nBytes into out: 1 when all were there, 0 at the end, -1 for a cut record.
        int Read(size_t nBytes, std::string& out);
        // "%<width>s" of the text; FALSE (nothing written) when it is wider than its field.
        BOOL Put(const CString& text, int nWidth);
        void PutBytes(const char* pBytes, size_t nCount) { data.append(pBytes, nCount); }
    };

    explicit AWorkBar(AWorkBarDlg* pWorkBar);

    // Mode 0 writes the children of hParent (and, recursively, theirs) into file: 1 when all were
    // written, 0 when a text is wider than its field (GetTooLong names the item). Mode 1 reads
    // item records from file and re-creates the nodes under hParent: 1 at the end of the file,
    // 0 when a record of a lower level ends this level (handed back in *pLookahead) or on a
    // format error (IsFormatError). nLevel is shared by the recursion; nCreate is 1 while nodes
    // are made and 0 while the descendants of a node whose insertion failed are skipped, from
    // the level text strSkipLevel on.
    int PutOrGetAllElementsIntoProjectFile(int nMode, int& nLevel, AWorkTree* pTree, HTREEITEM hParent,
                                           Stream& file, CString* pLookahead, int& nCreate,
                                           CString& strSkipLevel);

    // After a failed write: the label of the item with the text too wide, and that field's width.
    const CString& GetTooLong() const { return m_strTooLong; }
    int GetTooLongWidth() const { return m_nTooLongWidth; }
    void SetTooLong(const CString& strWhat, int nWidth);
    // After a failed read: TRUE when the file's bytes were at fault (not a level change).
    BOOL IsFormatError() const { return m_bFormatError; }
    // The clones the read created (for the relink after it).
    const std::vector<ATreeElement*>& GetClones() const { return m_clones; }
    // TRUE when this read started the status bar's progress display.
    BOOL OwnsProgress() const { return m_bOwnsProgress; }

    // The parameter block of the node's stored parameters (mode 0); FALSE when one is too long.
    BOOL PutParameters(ATreeElement* pNode, Stream& file);
    // The stored values of a parameter block whose first marker was read already: scrambled
    // values come back plain, fields are trimmed. FALSE for a cut field or a bad marker.
    static BOOL GetParameters(Stream& file, CStringArray& values);

private:
    int PutElements(int& nLevel, AWorkTree* pTree, HTREEITEM hParent, Stream& file);
    int GetElements(int& nLevel, AWorkTree* pTree, HTREEITEM hParent, Stream& file, CString* pLookahead,
                    int& nCreate, CString& strSkipLevel);
    // Creates, fills and inserts the node of one record; the created node (registered) or null.
    ATreeElement* CreateElement(const std::string& record, AWorkTree* pTree, HTREEITEM hParent,
                                CStringArray* pParameters, int& nCreate, CString& strSkipLevel);
    int Fail();

    AWorkBarDlg* m_pWorkBar;
    AStatusBar* m_pStatusBar = nullptr;
    std::vector<ATreeElement*> m_clones;
    int m_nLoaded = 0;
    BOOL m_bOwnsProgress = FALSE;
    BOOL m_bFormatError = FALSE;
    CString m_strTooLong;
    int m_nTooLongWidth = 0;
};
