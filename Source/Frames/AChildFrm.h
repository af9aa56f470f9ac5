// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: AChildFrm, the MDI child frame nearly every document window derives from.
// It holds the twelve toolbars a document window may carry (a derived frame creates the ones it
// needs in its OnCreate, one operation per toolbar), places new frames at the top-left corner,
// can show the first activation maximised (General preference AlwaysMaximizedViews), keeps the
// close-lock message and the layout flags the property forms read.
#pragma once

#include "Services/AChildFrameServices.h"
#include "Windows/AStatusBar.h"
#include "Windows/AToolBar.h"
#include "Windows/CHyperLink.h"

class AConnectionSwitcher;
class AEdit;
class AForumDateSelector;
class ASmilyIconListBox;
class CComboBox;
class CComboBoxEx;
class CLabel;
class CStatic;

class AChildFrm : public AChildFrameServices
{
    DECLARE_DYNCREATE(AChildFrm)
public:
    // Toolbar indexes, in the order of their created flags.
    enum ToolBarIndex
    {
        kMainBar = 0,
        kEditBar,
        kContextHelpBar,
        kPlusMinusBar,
        kBrowseEditBar,
        kForumBar,
        kForumInfoBar,
        kEditThreadBar,
        kIntervalBar,
        kEncryptBar,
        kFtpBar,
        kMergeBar,
        kToolBarCount
    };

    ~AChildFrm() override;

    // Top toolbars: created and docked at the top; FALSE (after a debug trace) when the toolbar
    // or its resource cannot be made.
    BOOL CreateToolBar(BOOL bAlternate = FALSE);
    BOOL CreateEditToolBar();
    BOOL CreateFtpToolBar();
    BOOL CreateMergeToolBar();
    // "Beside" toolbars: docked beside pBeside (null: the main toolbar) on its side, or in the
    // default place when that bar has no window. The interval toolbar is not docked here.
    BOOL CreateContextHelpToolBar(CControlBar* pBeside = nullptr);
    BOOL CreateEncryptToolBar(CControlBar* pBeside = nullptr);
    BOOL CreatePlusMinusToolBar(CControlBar* pBeside = nullptr);
    BOOL CreateBrowseEditToolBar(CControlBar* pBeside = nullptr);
    BOOL CreateForumToolBar(CControlBar* pBeside = nullptr);
    BOOL CreateForumInfoToolBar(CControlBar* pBeside = nullptr);
    BOOL CreateEditThreadToolBar(CControlBar* pBeside = nullptr);
    BOOL CreateIntervalToolBar(CControlBar* pBeside = nullptr);

    // 32952 while the close lock (AChildFrameServices) is set: shows the lock's message and keeps
    // the window.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The frame's SQL editor view (set by the view's initial update); null when none.
    void SetEditorView(CView* pView) { m_pEditorView = pView; }
    CView* GetEditorView() const { return m_pEditorView; }

    void SetSplitFrame(BOOL bSplit) { m_bSplitFrame = bSplit; }
    BOOL IsSplitFrame() const { return m_bSplitFrame; }
    BOOL HasMainToolBar() const { return m_bCreated[kMainBar]; }
    BOOL IsToolBarCreated(int nIndex) const;
    AToolBar* GetToolBar(int nIndex);
    void SetTabChildFrame() { m_bTabChildFrame = TRUE; }
    BOOL IsTabChildFrame() const override { return m_bTabChildFrame; }

    // Controls on the toolbars; null until their toolbar exists.
    // Browse edit toolbar: the connection switcher, filled with the open connections.
    AConnectionSwitcher* GetConnectionCombo() const { return m_pConnectionCombo; }
    // The window's connection list that a run and the editor's NORQ switch disable: the same
    // connection combo.
    CComboBox* GetWindowCombo() const;
    CComboBox* GetIntervalCombo() const { return m_pIntervalCombo; }
    CStatic* GetIntervalLabel() const { return m_pIntervalLabel; }
    // Browse edit toolbar: label 1 shows the row count of the last result, label 2 whether it
    // can be updated.
    CLabel* GetRowCountLabel() const { return m_pBrowseLabel1; }
    CLabel* GetUpdateableLabel() const { return m_pBrowseLabel2; }
    // Forum toolbar: the date-range selector (empty; the forum fills it).
    AForumDateSelector* GetDateCombo() const;
    // Forum information toolbar: labels 1 to 5 (on 32989 ... 32993); null for another number.
    CLabel* GetForumLabel(int nNumber) const;
    // Edit-thread toolbar: the headline edit (at most 100 characters), the thread-icon combo and
    // the static beside it that shows the chosen icon.
    AEdit* GetHeadlineEdit() const { return m_pHeadlineEdit; }
    ASmilyIconListBox* GetThreadIconCombo() const { return m_pSmileyCombo; }
    CStatic* GetThreadIconDisplay() const { return m_pSmileyDisplay; }
    // The link label derived frames may put up.
    CHyperLink& GetHyperLink() { return m_hyperLink; }
    AStatusBar& GetStatusBar() { return m_statusBar; }

    // The combos of the interval and forum toolbars are controls of the features that use them
    // (the monitors' interval switcher, the forum's date selector), which register when the
    // program is loaded how one is made: new, its window not yet created, owned by the frame. The
    // forum also registers how its combo is seen as the selector again. A bar whose maker is
    // missing gets no combo.
    using ComboMaker = CComboBox* (*)();
    using DateSelectorOf = AForumDateSelector* (*)(CComboBox* pCombo);
    static void SetIntervalComboMaker(ComboMaker pfnMake);
    static void SetDateComboMaker(ComboMaker pfnMake, DateSelectorOf pfnSelectorOf);

    // Position 0, 0, then the base.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // The first call only: maximised when AlwaysMaximizedViews is "1"; then the base.
    void ActivateFrame(int nCmdShow = -1) override;

protected:
    AChildFrm();

    // 32952 when the view has no handler of its own: the frame's normal close (save question).
    afx_msg void OnCloseDocument();
    DECLARE_MESSAGE_MAP()

private:
    // Creates toolbar nIndex from resource nResource with the button images of nBitmap (0: the
    // resource's own) and the starting bar style dwStartStyle (0: the bar's own).
    BOOL CreateBar(int nIndex, UINT nResource, UINT nBitmap, LPCTSTR lpszTrace, DWORD dwStartStyle = 0);
    void DockBeside(CControlBar* pBar, CControlBar* pBeside);
    // Turns the button nCommand into a separator nWidth wide and returns its rectangle.
    CRect SeparatorRect(AToolBar& bar, UINT nCommand, int nWidth);
    // A label with the text on the separator that replaces button nCommand (nWidth wide, top
    // + 2, bottom - 2); null after the trace when it cannot be made.
    CLabel* CreateToolBarLabel(AToolBar& bar, UINT nCommand, int nWidth, LPCTSTR lpszText, LPCTSTR lpszTrace);

    AConnectionSwitcher* m_pConnectionCombo = nullptr;
    CComboBox* m_pIntervalCombo = nullptr;
    CLabel* m_pBrowseLabel1 = nullptr;
    CLabel* m_pBrowseLabel2 = nullptr;
    CComboBox* m_pDateCombo = nullptr; // the forum's AForumDateSelector
    CLabel* m_pForumLabels[5] = {};
    CHyperLink m_hyperLink;
    CLabel* m_pHeadlineLabel = nullptr;
    AEdit* m_pHeadlineEdit = nullptr;
    CLabel* m_pIconLabel = nullptr;
    ASmilyIconListBox* m_pSmileyCombo = nullptr;
    CStatic* m_pSmileyDisplay = nullptr; // shows the icon chosen in the smiley combo
    CStatic* m_pIntervalLabel = nullptr;
    AStatusBar m_statusBar;
    CView* m_pEditorView = nullptr; // not owned
    BOOL m_bSplitFrame = FALSE;     // upper and lower pane (browse window, explain plan)
    AToolBar m_toolBars[kToolBarCount];
    BOOL m_bCreated[kToolBarCount] = {};
    BOOL m_bTabChildFrame = FALSE;
    BOOL m_bActivatedOnce = FALSE;
};
