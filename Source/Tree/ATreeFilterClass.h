// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tree filters: ATreeFilterClass, a filter of the work tree (which kinds of node are shown, which
// names pass, valid or invalid objects, children sorted by name). It is the base of every tree
// node (ATreeElement), which uses it in program-wide mode: name, description, entries and the
// active flag are then process-wide, the one filter in force for the whole tree. In own mode
// (the filter browser) an object keeps them itself. UI thread only; the process-wide values are
// not guarded.
//
// Filter files: "<folder>/<name>.XML" in the folder of the setting Filter, validated against
// filter.dtd beside them. LoadFilter reads one (and makes the filter active), SaveFilter writes
// the entries back into it (the file must exist; the filter browser creates new ones).
#pragma once

#include "core/CObList.h"
#include "core/CObject.h"
#include "core/CString.h"

class ATreeFilterClass : public CObject
{
public:
    // Program-wide mode (bOwnFilter 0) or own mode.
    explicit ATreeFilterClass(BOOL bOwnFilter = FALSE);
    // Own mode: deletes its entries. Program-wide mode leaves the filter in force alone.
    ~ATreeFilterClass() override;

    // TRUE while a loaded filter is in force (in this object's mode).
    BOOL IsFilterActive() const;
    // Set by the filter reader after a successful load; the node tests apply only while it is set.
    void SetFilterActive(BOOL bActive);
    // The entries (ATreeFilterElementClass, owned by the filter) in list order.
    CObList* GetElements();
    const CString& GetFilterName() const;
    void SetFilterName(const CString& strName);
    const CString& GetDescription() const;
    void SetDescription(const CString& strDescription);
    BOOL IsOwnFilter() const { return m_bOwnFilter; }

    // When the filter is active: deletes every entry with its restrictions, empties the list and
    // clears the active flag. Nothing while it is not active.
    void RemoveAllElements();

    // "<none>" (string 309): removes the entries, the name stays. Otherwise the name becomes the
    // filter's name, and with bApply the entries are removed and the filter file is loaded.
    void SelectFilter(const CString& strName, BOOL bApply);
    // Reads the filter file of the name; TRUE and active on success. A failure shows 5213 (for a
    // missing, ill-formed or invalid file or a name that is no plain file name) or nothing (an
    // entry without one of its values), leaves the filter inactive and discards what was read.
    BOOL LoadFilter();
    // Writes name, description and entries of an active filter into its file (the file's other
    // content stays). The file is replaced only once the new one is complete; a file that cannot
    // be written gives 1735 and stays as it was. FALSE when nothing was written.
    BOOL SaveFilter();

    // The folder of the setting Filter; without the setting the settings folder's "filters".
    static CString GetFilterFolder();
    // The file of a filter name in that folder; FALSE (path still set, for the message) when
    // the name is no plain file name ("/", "\\" or "..").
    static BOOL GetFilterPath(const CString& strName, CString& strPath);

    // The entry list of the mode, for filters that are not active as well (SortChildren reads it
    // whether or not the filter is marked active).
    const CObList* PeekElements() const;

private:
    static void DeleteEntries(CObList& list);
    // Parses the filter file into m_pDocument (the one before is released); 5213 on failure.
    BOOL ParseFilterFile(const CString& strPath);
    BOOL ReadDocument();
    BOOL UpdateDocument();
    BOOL WriteDocument(const CString& strPath);
    void ReleaseDocument();
    // The XML library is initialised by the first parse and given back with the object.
    BOOL HoldXml();
    void ReleaseXml();

    void* m_pDocument = nullptr; // xercesc::DOMDocument of the last load or save
    bool m_bXmlReady = false;    // this object holds a reference on the XML library

    CString m_strName;
    CString m_strDescription;
    CObList m_elements{10};
    BOOL m_bActive = FALSE;
    BOOL m_bOwnFilter = FALSE;
};
