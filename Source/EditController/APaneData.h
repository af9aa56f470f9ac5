// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: APaneData, the data record behind one pane of the DBA toolbox windows: the
// report's statement and texts, the connection it runs on, its sub-items (one per tab of the
// pane, each itself pane data owned by this record), and three counted text lists through which
// a master pane hands a selected row to its detail panes and a report names the dictionary
// objects it reads. The toolbox's report classes derive from it and fill it; the pane windows
// and the window tabs read it. UI thread.
#pragma once

#include "core/CObList.h"
#include "core/CObject.h"
#include "core/CString.h"
#include "core/CStringArray.h"

#include <vector>

class AConnection;

class APaneData : public CObject
{
public:
    static constexpr int kSettingCount = 8;

    // Empty texts and lists, then Reset.
    APaneData();
    // The same, then the owner is set.
    explicit APaneData(APaneData* pOwner);
    // The sub-item objects are not deleted: the list does not own them.
    ~APaneData() override;

    // Connection null, sub-item list and object-name list emptied (the objects kept), the column,
    // value and object-name counts and the eight settings 0. The column and value arrays keep
    // their entries: only their counts go back to 0, and later additions overwrite them.
    void Reset();

    void SetOwner(APaneData* pOwner) { m_pOwner = pOwner; }
    APaneData* GetOwner() const { return m_pOwner; }

    void SetStatement(const CString& strStatement) { m_strStatement = strStatement; }
    void SetStatement(const char* pszStatement) { m_strStatement = pszStatement ? pszStatement : ""; }
    void SetTitle(const CString& strTitle) { m_strTitle = strTitle; }
    void SetTitle(const char* pszTitle) { m_strTitle = pszTitle ? pszTitle : ""; }
    void SetDescription(const CString& strDescription) { m_strDescription = strDescription; }
    void SetDescription(const char* pszDescription)
    {
        m_strDescription = pszDescription ? pszDescription : "";
    }
    const CString& GetStatement() const { return m_strStatement; }
    const CString& GetTitle() const { return m_strTitle; }
    const CString& GetDescription() const { return m_strDescription; }

    // The view class the toolbox and the window tabs choose for the pane; not touched here.
    void SetViewKind(int nViewKind) { m_nViewKind = nViewKind; }
    int GetViewKind() const { return m_nViewKind; }
    // The link value a pane hands down to its sub-panes (the tab window copies it over).
    void SetLink(int nLink) { m_nLink = nLink; }
    int GetLink() const { return m_nLink; }
    // The state value of the pane's view (the tab window sets 0 before a list tab is made).
    void SetState(int nState) { m_nState = nState; }
    int GetState() const { return m_nState; }
    // The connection the report runs on; the record does not own it.
    void SetConnection(AConnection* pConnection) { m_pConnection = pConnection; }
    AConnection* GetConnection() const { return m_pConnection; }

    // ---- Sub-items, one per tab of the pane ----
    void AddSubItem(CObject* pSubItem);
    // The index-th sub-item counting from 0; null for a negative index or one not below the count.
    CObject* GetSubItem(int nIndex) const;
    int GetSubItemCount() const;

    // ---- Column list: result column numbers as decimal texts ----
    // Stores the text (the number as "%i") at position count and adds 1 to the count.
    void AddColumn(const CString& strColumn);
    void AddColumn(int nColumn);
    // FALSE for a negative index or one not below the count; else copies the entry and TRUE.
    BOOL GetColumn(int nIndex, CString& strColumn) const;
    int GetColumnCount() const { return m_nColumnCount; }

    // ---- Value list: texts of a selected row ----
    void AddValue(const CString& strValue);
    BOOL GetValue(int nIndex, CString& strValue) const;
    int GetValueCount() const { return m_nValueCount; }

    // ---- Object-name list: dictionary objects the report reads ----
    // A record with an owner adds the name to the owner's list, else to its own.
    void AddObjectName(const CString& strName);
    void AddObjectName(const char* pszName);
    const CStringArray& GetObjectNames() const { return m_objectNames; }
    int GetObjectNameCount() const { return m_nObjectNameCount; }

    // ---- The report classes' own integer settings (0 to 7; others are ignored and read 0) ----
    void SetSetting(int nIndex, int nValue);
    int GetSetting(int nIndex) const;

    // What the DBA toolbox's reports keep in the settings, by slot.
    enum Setting
    {
        kIconSetting = 0, // resource id of the icon of the report's window
        kPaneKindSetting =
            1,             // layout: 1 the list alone, 2 over detail lists, 3 over charts, 5 over an edit tab
        kOwnedSetting = 2, // the list window that shows the record deletes it when it closes
        kParameterSetting = 3, // ":1" in the statement takes the owner's selected key value
        kHelpIdSetting = 4,    // F1 topic of the list window
        kFormatSetting = 5,    // an edit pane lays the text out on lines
        kChartTypeSetting = 6, // the kind of chart a chart pane draws
    };
    void SetIcon(int nIcon) { SetSetting(kIconSetting, nIcon); }
    int GetIcon() const { return GetSetting(kIconSetting); }
    void SetPaneKind(int nKind) { SetSetting(kPaneKindSetting, nKind); }
    int GetPaneKind() const { return GetSetting(kPaneKindSetting); }
    void SetOwnedByView(BOOL bOwned) { SetSetting(kOwnedSetting, bOwned ? 1 : 0); }
    BOOL IsOwnedByView() const { return GetSetting(kOwnedSetting) != 0; }
    void SetParameterFlag(BOOL bParameter) { SetSetting(kParameterSetting, bParameter ? 1 : 0); }
    BOOL HasParameter() const { return GetSetting(kParameterSetting) != 0; }
    void SetHelpId(int nHelpId) { SetSetting(kHelpIdSetting, nHelpId); }
    int GetHelpId() const { return GetSetting(kHelpIdSetting); }
    void SetFormatFlag(BOOL bFormat) { SetSetting(kFormatSetting, bFormat ? 1 : 0); }
    BOOL GetFormatFlag() const { return GetSetting(kFormatSetting) != 0; }
    void SetChartType(int nType) { SetSetting(kChartTypeSetting, nType); }
    int GetChartType() const { return GetSetting(kChartTypeSetting); }

    // The value list emptied (its count 0), as a master pane does before it stores a new row.
    void ClearValues() { m_nValueCount = 0; }
    // The values bound to the statement's placeholders ":1" (outside quoted text), one per
    // placeholder, each the owner's selected key value (its value 0). FALSE, values empty, for
    // a record with the parameter flag whose owner has no selected row yet: such a pane runs
    // nothing. A record without the flag or without an owner binds nothing and may run.
    BOOL GetKeyParameters(std::vector<CString>& values) const;
    // The statement as it is run: for a record with the parameter flag every quoted ':1' (the
    // placeholder written as a character literal) becomes the bind placeholder :1, so the key is
    // bound as a value and never spliced into the text; otherwise the statement as it stands.
    CString GetRunStatement() const;
    // The number of placeholders ":1" outside quoted text (":10" is another one).
    static int CountKeyPlaceholders(const CString& statement);

protected:
    // Appends the name to this record's own object-name list, also when it has an owner.
    void AddOwnObjectName(const CString& strName);

private:
    // Stores the text at position count of the array and advances the count.
    static void AddCounted(CStringArray& array, int& nCount, const CString& strText);
    static BOOL GetCounted(const CStringArray& array, int nCount, int nIndex, CString& strText);

    CString m_strStatement;
    CString m_strTitle;       // the tab text
    CString m_strDescription; // the longer line
    int m_nViewKind = 0;
    int m_nLink = 0;
    int m_nState = 0;
    AConnection* m_pConnection = nullptr;
    CObList m_subItems{10}; // not owning
    CStringArray m_columns;
    int m_nColumnCount = 0; // valid entries of m_columns
    CStringArray m_values;
    int m_nValueCount = 0;         // valid entries of m_values
    APaneData* m_pOwner = nullptr; // the record whose sub-item this is; null at the top
    int m_nSettings[kSettingCount] = {};
    CStringArray m_objectNames;
    int m_nObjectNameCount = 0; // valid entries of m_objectNames
};
