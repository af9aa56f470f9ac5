// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: ATreeFile, a file of the disk in the project tree. Its path is stored
// parameter 0 (the project file keeps it); the label is the part of the name after the last
// backslash, the icon follows the file kind by extension (picture, sound, SQL script, other).
// Opening it reads the text and hands the node to the next editor window. UI thread only.
#pragma once

#include "Tree/ATreeElement.h"

class ATreeFile : public ATreeElement
{
    DECLARE_DYNCREATE(ATreeFile)
public:
    enum : int
    {
        kElementType = 3,
        kIconId = 251,
        kImage = 56,
        kSoundIconId = 869,
        kSoundImage = 131,
        kPictureIconId = 868,
        kPictureImage = 130,
    };
    // File kinds by extension.
    enum : int
    {
        kOtherFile = -1,
        kSoundFile = 1,
        kPictureFile = 2,
        kSqlScript = 3,
    };

    // Made by class name (project reader): the reader sets the class name and the parameters.
    ATreeFile();
    // A file node for the path (stored parameter 0), element type 3, children loaded.
    explicit ATreeFile(const CString& strPath);

    // With ExpandOnDoubleClick "1" outside project reading: OnExpanding; otherwise nothing.
    void OnDblclk() override;
    // The base entries, then (not for a clone) Open file, Open into browser and Remove file from
    // project, and Image view for a picture or Play and Stop for a sound file.
    void OnRClick() override;
    // The base flags, then Play and Stop (sound), Image view (picture), Remove files/clones.
    void OnSetFocus() override;
    int checkChild() override { return 0; }
    // Opens the file: reads its text, makes the node the next form's element and sends the main
    // frame File New (57600), or 1199 for an SQL script when the next file goes to a browser.
    void OnAlterObject() override;
    // The file name as label, icon and image by file kind. TRUE even when the filter refused it.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // A clone with this node's path, named with its item text, inserted under pNewParent.
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;
    void DeleteElement() override;
    // The base copy; the path is parameter 0; children loaded, element type 3, multi-select
    // mask Edit and Remove files/clones.
    void InitializeClass(CStringArray* pParameters) override;

    const CString& GetFilePath() const { return m_strPath; }
    // The text read by the last OnAlterObject.
    const CString& GetText() const { return m_strText; }
    const CString& GetFileName() const { return m_strFileName; }
    // Upper case, without the dot; empty when the name has none.
    const CString& GetExtension() const { return m_strExtension; }
    int GetFileKind() const { return m_nFileKind; }
    // The kind for a name's extension, compared without regard to case.
    static int FileKindOf(const CString& strName, CString* pExtension = nullptr);

private:
    CString m_strPath;
    CString m_strText;
    CString m_strFullName;
    CString m_strFileName;
    CString m_strExtension;
    int m_nFileKind = kOtherFile;
};
