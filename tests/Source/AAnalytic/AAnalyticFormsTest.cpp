// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the SAND Analytic Server domain and user forms in the started program against the
// simulated Nucleus server: the domain form opened by the Domains folder's Add object, its
// CREATE DOMAIN texts by type (fields enabled as the type takes them, the collation while it
// applies), its save on the server, a domain loaded read-only with its collation's name and a
// save that sends nothing, the domain list refilled for another schema; the user form's CREATE
// and ALTER texts with the clauses that apply, the password checks, "********" on Show DDL and
// no password in the output; the password masks of the trace and of the word harvest.
#include "AAnalytic/AAnalyticLoginDlg.h"
#include "Forms/ATabChildFrm.h"
#include "CMainFrame.h"
#include "Source/CStateCmdUI.h"
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainDlg.h"
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainSql.h"
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserDlg.h"
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticUserSql.h"
#include "Grammars/WordScanners.h"
#include "NucleusSimCatalogue.h"
#include "Registry/ATraceFile.h"
#include "SandLoginTest.h"
#include "Source/WorkTreeReaders.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Lines_t = std::vector<std::string>;
using Catalogue = NucleusSimCatalogue;

// Takes the schema and then the domain name. The domain test compares the filled text with what
// BuildSelectSQL returns, so the blanks and tabs in it have to match the program's query.
constexpr const char* kDomainLoad =
    "SELECT s.name,        d.name, \t    dt.type, \t    length, \t    scale, \t    collation FROM   "
    "system.domains d, "
    "\t    system.schemas s, \t    datatypes dt WHERE  d.schemaid = s.schemaid AND    s.name = '%s' AND    "
    "d.name = '%s' AND    d.datatype = dt.datatype";
// Gives the names offered in the domain box; its one place takes the schema, which is why choosing
// another schema needs another answer.
constexpr const char* kDomainLookup =
    "SELECT d.name FROM system.domains d, system.schemas s WHERE  d.schemaid = "
    "s.schemaid AND s.name = '%s' ORDER BY d.name";
// Reads the table of authorizations under three aliases that all stand for the same user: main for
// the name and date, ds to reach the default schema, crea to reach the creator. The left joins
// keep the row when one of these is missing, so a user without a default schema still loads.
constexpr const char* kUserLoad =
    "SELECT main.name, \t    main.created, \t    ps.name AS defschema, \t    pa.name AS creator FROM   "
    "public.authorizations main, \t   public.authorizations ds LEFT JOIN \t\t\t  (SELECT name, schemaid FROM "
    "public.schemas) ps \t\t\t   ON ds.defaultschema = ps.schemaid, \t   public.authorizations crea  LEFT "
    "JOIN "
    "\t\t\t  (SELECT name, authid FROM public.authorizations) pa \t\t\t   ON crea.creator = pa.authid WHERE  "
    "main.name = '%s' AND    main.name = ds.name AND    main.name = crea.name";

// Each test gets a simulated server that answers by statement text. The catalogue supplies the
// tree, the single answers supply the queries of the forms, and the tests then read back what was
// sent, what the output bar says and which message boxes came up.
class AAnalyticFormsTest : public WorkTreeReaders<SandLoginTest>
{
protected:
    void PrepareServer() override
    {
        SandLoginTest::PrepareServer();
        Catalogue catalogue;
        for (const char* pszSchema : {"SALES", "HR", "O'NEIL"})
            catalogue.AddSchema(pszSchema);
        catalogue.AddAuthorization("DBA");
        catalogue.AddAuthorization("CLERK");
        catalogue.AddDomain("SALES", "MONEY");
        catalogue.AddDomain("SALES", "CODE");
        catalogue.AddDomain("HR", "GRADE");
        catalogue.Install(sim.server);
        auto& server = sim.server;
        // The schema list is registered under two spellings that differ only in the blanks after
        // FROM.
        server.answerStatement("SELECT name FROM   schemas ORDER BY name",
                               Catalogue::Table({"NAME"}, {{"HR"}, {"O'NEIL"}, {"SALES"}}));
        server.answerStatement("SELECT name FROM schemas ORDER BY name",
                               Catalogue::Table({"NAME"}, {{"HR"}, {"O'NEIL"}, {"SALES"}}));
        // AMOUNT is listed from the start although the catalogue has only MONEY and CODE for this
        // schema. The domain form therefore offers three names, while the tree is built from the
        // catalogue.
        server.answerStatement(Catalogue::Fill(kDomainLookup, {"SALES"}),
                               Catalogue::Table({"NAME"}, {{"AMOUNT"}, {"CODE"}, {"MONEY"}}));
        server.answerStatement(Catalogue::Fill(kDomainLookup, {"HR"}),
                               Catalogue::Table({"NAME"}, {{"GRADE"}}));
        const std::vector<const char*> domainColumns = {"SCHEMA",  "NAME",   "TYPE",
                                                        "#LENGTH", "#SCALE", "#COLLATION"};
        server.answerStatement(
            Catalogue::Fill(kDomainLoad, {"SALES", "MONEY"}),
            Catalogue::Table(domainColumns, {{"SALES", "MONEY", "DECIMAL", "10", "2", "0"}}));
        // The collation arrives as a number: 2263 has to show as latin01_upcase, while the 0 of
        // the other domains leaves "binary".
        server.answerStatement(
            Catalogue::Fill(kDomainLoad, {"SALES", "CODE"}),
            Catalogue::Table(domainColumns, {{"SALES", "CODE", "CHARACTER", "8", "0", "2263"}}));
        // Read back after the form has created AMOUNT. The length 12 and scale 2 agree with what
        // the test types in before it saves.
        server.answerStatement(
            Catalogue::Fill(kDomainLoad, {"SALES", "AMOUNT"}),
            Catalogue::Table(domainColumns, {{"SALES", "AMOUNT", "DECIMAL", "12", "2", "0"}}));
        server.answerStatement(Catalogue::Fill(kDomainLoad, {"O'NEIL", "D'1"}),
                               Catalogue::Table(domainColumns, {{"O'NEIL", "D'1", "BLOB", "0", "0", "0"}}));
        server.answerStatement("SELECT name FROM authorizations ORDER BY name",
                               Catalogue::Table({"NAME"}, {{"BOB"}, {"CLERK"}, {"DBA"}}));
        const std::vector<const char*> userColumns = {"NAME", "CREATED", "DEFSCHEMA", "CREATOR"};
        server.answerStatement(
            Catalogue::Fill(kUserLoad, {"DBA"}),
            Catalogue::Table(userColumns, {{"DBA", "2026-01-05 10:00:00", "SALES", "SYSTEM"}}));
        // The null default schema is what the left join yields for a user who has none.
        server.answerStatement(
            Catalogue::Fill(kUserLoad, {"CLERK"}),
            Catalogue::Table(userColumns, {{"CLERK", "2026-02-01 09:00:00", nullptr, "DBA"}}));
        // Answers the reload after the user form has created BOB; the creator DBA shown there
        // comes from this row.
        server.answerStatement(
            Catalogue::Fill(kUserLoad, {"BOB"}),
            Catalogue::Table(userColumns, {{"BOB", "2026-03-01 08:00:00", "SALES", "DBA"}}));
    }
    // Connects through the login dialog and returns the root already expanded, or null when no
    // connection came about. Callers assert on the result and print the first message box as the
    // likely reason.
    ATreeElement* ConnectRoot()
    {
        ATreeElement* pRoot =
            RunConnectCommand(33015,
                              [&](CWnd* pWnd)
                              {
                                  auto* pLogin = dynamic_cast<AAnalyticLoginDlg*>(pWnd);
                                  // Other windows that reach this callback are left alone; only
                                  // the login dialog is filled in and confirmed.
                                  if (pLogin == nullptr)
                                      return;
                                  pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdUser, "dba");
                                  pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdPassword, "pw");
                                  pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdDatabase, "");
                                  pLogin->SetDlgItemText(AAnalyticLoginDlg::kIdConnection, "SIM");
                                  Click(pLogin, IDOK);
                              });
        if (pRoot)
            Expand(pRoot);
        return pRoot;
    }
    // Looks at the first tab of the active child frame. A wrong frame or form adds a failure
    // naming the class found, but does not stop the test, so callers still have to check for null.
    // The frame is handed out even when the form is of another type.
    template <class TForm> TForm* ActiveForm(ATabChildFrm** ppFrame = nullptr)
    {
        CMDIChildWnd* pActive = m_pApp->GetMainFrame()->MDIGetActive();
        auto* pFrame = dynamic_cast<ATabChildFrm*>(pActive);
        if (pFrame == nullptr)
            ADD_FAILURE() << "active: " << (pActive ? pActive->GetRuntimeClass()->m_lpszClassName : "none");
        else if (dynamic_cast<TForm*>(pFrame->GetTabView(0)) == nullptr)
            ADD_FAILURE() << "tab 0: "
                          << (pFrame->GetTabView(0)
                                  ? pFrame->GetTabView(0)->GetRuntimeClass()->m_lpszClassName
                                  : "none");
        if (ppFrame)
            *ppFrame = pFrame;
        return pFrame ? dynamic_cast<TForm*>(pFrame->GetTabView(0)) : nullptr;
    }
    // Gives the whole text of the output bar, so callers search it for a message instead of
    // comparing it.
    std::string Output() const
    {
        return static_cast<LPCTSTR>(m_pApp->GetMainFrame()->GetOutputBar()->GetMessageText());
    }
    // A selection in a combo box of the form, announced as the user's would be.
    static void Choose(CFormView* pForm, int nId, const char* pszText)
    {
        CWnd* pControl = pForm->GetDlgItem(nId);
        // The icon box is tried first because it is selected by text through its own method; any
        // other combo box needs the index of the entry.
        if (auto* pIcons = dynamic_cast<OracleIconListBox*>(pControl))
            pIcons->SelectItem(pszText);
        else if (auto* pBox = dynamic_cast<CComboBox*>(pControl))
            pBox->SetCurSel(pBox->FindStringExact(-1, pszText));
        auto* pBox = pControl;
        // Selecting an entry from code sends no CBN_SELCHANGE. Without this message the form would
        // not react, and its fields would keep the state of the previous choice.
        pForm->SendMessage(WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(pBox->GetSafeHwnd()));
    }
    static std::string Text(CWnd* pForm, int nId)
    {
        CString text;
        pForm->GetDlgItem(nId)->GetWindowText(text);
        return text.GetString();
    }
    static bool Enabled(CWnd* pForm, int nId) { return pForm->GetDlgItem(nId)->IsWindowEnabled() != FALSE; }
    // Searches everything sent since the server started. The expected statement goes through the
    // server's own normalise first, so it is compared in the form in which the server keeps its
    // list.
    bool WasSent(const std::string& statement) const
    {
        const Lines_t sent = sim.server.statements();
        return std::find(sent.begin(), sent.end(), NucleusSimServer::normalise(statement)) != sent.end();
    }
};
} // namespace

TEST_F(AAnalyticFormsTest, TheDomainsFoldersAddObjectOpensTheFormWhoseSaveCreatesTheDomain)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pDomains = Find(Open(Open(pRoot, "Schemas"), "SALES"), "Domains");
    ASSERT_NE(pDomains, nullptr);
    // The command goes to the main frame and names no element, so the folder has to hold the focus
    // beforehand for Add object to apply to it.
    Focus(pDomains);
    m_pApp->GetMainFrame()->SendMessage(WM_COMMAND, 32843);
    ATabChildFrm* pFrame = nullptr;
    auto* pForm = ActiveForm<AAnalyticDomainDlg>(&pFrame);
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(pForm->IsExistingObject());
    ATabContext* pTabs = nullptr;
    pFrame->GetTabContext(&pTabs);
    ASSERT_NE(pTabs, nullptr);
    ASSERT_EQ(pTabs->pGroups[0].nTabCount, 2);
    EXPECT_STREQ(pTabs->pGroups[0].ppLabels[0], "Domaindata");
    EXPECT_STREQ(pTabs->pGroups[0].ppLabels[1], "Show DDL");
    // Proposed: the folder's schema, its domains to choose from, CHARACTER and "binary".
    EXPECT_EQ(Text(pForm, AAnalyticDomainDlg::IDC_SCHEMA), "SALES");
    EXPECT_EQ(Text(pForm, AAnalyticDomainDlg::IDC_TYPE), "CHARACTER");
    EXPECT_EQ(Text(pForm, AAnalyticDomainDlg::IDC_COLLATE), "binary");
    auto* pNames = static_cast<CComboBox*>(pForm->GetDlgItem(AAnalyticDomainDlg::IDC_DOMAIN));
    // AMOUNT, CODE and MONEY, as the lookup query answers for SALES.
    EXPECT_EQ(pNames->GetCount(), 3);

    // The fields by type (FLOAT takes no length), and each type's statement.
    pForm->GetDlgItem(AAnalyticDomainDlg::IDC_DOMAIN)->SetWindowText("AMOUNT");
    // The flags say which fields the type leaves enabled, and the statement has to agree with
    // them: DECIMAL writes (12,2) and no COLLATE, CHARACTER writes (12) and the collation.
    const struct
    {
        const char* pszType;
        bool bLength, bScale, bCollate;
        const char* pszStatement;
    } types[] = {
        {"CHARACTER", true, false, true, "CREATE DOMAIN SALES.AMOUNT AS CHARACTER(12) COLLATE binary"},
        {"VARCHAR", true, false, true, "CREATE DOMAIN SALES.AMOUNT AS VARCHAR(12) COLLATE binary"},
        {"DECIMAL", true, true, false, "CREATE DOMAIN SALES.AMOUNT AS DECIMAL(12,2)"},
        {"FLOAT", false, false, false, "CREATE DOMAIN SALES.AMOUNT AS FLOAT"},
        {"INTEGER", false, false, false, "CREATE DOMAIN SALES.AMOUNT AS INTEGER"},
    };
    // All rows run on one form, in this order. FLOAT follows DECIMAL, so a length or scale left
    // over from the row before would show in its statement.
    for (const auto& t : types)
    {
        SCOPED_TRACE(t.pszType);
        Choose(pForm, AAnalyticDomainDlg::IDC_TYPE, t.pszType);
        // The length is written after the type has been chosen, because a change of type may empty
        // the field, and only where the type takes one.
        if (t.bLength)
            pForm->GetDlgItem(AAnalyticDomainDlg::IDC_LENGTH)->SetWindowText("12");
        if (t.bScale)
            pForm->GetDlgItem(AAnalyticDomainDlg::IDC_SCALE)->SetWindowText("2");
        EXPECT_EQ(Enabled(pForm, AAnalyticDomainDlg::IDC_LENGTH), t.bLength);
        EXPECT_EQ(Enabled(pForm, AAnalyticDomainDlg::IDC_SCALE), t.bScale);
        EXPECT_EQ(Enabled(pForm, AAnalyticDomainDlg::IDC_COLLATE), t.bCollate);
        EXPECT_EQ(pForm->GetCreateSQL(FALSE), t.pszStatement);
    }
    // A type without length empties the field; the collation "<none>" writes no COLLATE.
    EXPECT_EQ(Text(pForm, AAnalyticDomainDlg::IDC_LENGTH), "");
    // The loop ended on INTEGER, which takes neither length nor collation, so a type that has both
    // is chosen before the collation is tried.
    Choose(pForm, AAnalyticDomainDlg::IDC_TYPE, "CHARACTER");
    pForm->GetDlgItem(AAnalyticDomainDlg::IDC_LENGTH)->SetWindowText("10");
    Choose(pForm, AAnalyticDomainDlg::IDC_COLLATE, "<none>");
    EXPECT_EQ(pForm->GetCreateSQL(FALSE), "CREATE DOMAIN SALES.AMOUNT AS CHARACTER(10)");
    Choose(pForm, AAnalyticDomainDlg::IDC_COLLATE, "binary_upcase");
    EXPECT_EQ(pForm->GetCreateSQL(FALSE),
              "CREATE DOMAIN SALES.AMOUNT AS CHARACTER(10) COLLATE binary_upcase");
    // Show DDL's text: a line end and two tabs before "AS".
    const std::string formatted = pForm->GetCreateSQL(TRUE).GetString();
    // rfind with position 0 looks at the start only, so this asks whether the text begins with the
    // statement.
    EXPECT_EQ(formatted.rfind("CREATE DOMAIN SALES.AMOUNT", 0), 0u) << formatted;
    EXPECT_NE(formatted.find("\n\t\tAS CHARACTER(10) COLLATE binary_upcase"), std::string::npos) << formatted;

    // Save object on the frame creates the domain on the server, then shows it read-only.
    Choose(pForm, AAnalyticDomainDlg::IDC_TYPE, "DECIMAL");
    pForm->GetDlgItem(AAnalyticDomainDlg::IDC_LENGTH)->SetWindowText("12");
    pForm->GetDlgItem(AAnalyticDomainDlg::IDC_SCALE)->SetWindowText("2");
    // Goes through the frame, as the user's command does, and not straight to the form.
    pFrame->SendMessage(WM_COMMAND, 32851);
    EXPECT_TRUE(WasSent("CREATE DOMAIN SALES.AMOUNT AS DECIMAL(12,2)"));
    EXPECT_NE(Output().find("Domain SALES.AMOUNT has been created."), std::string::npos) << Output();
    // The form changes from new to existing by the save alone; nothing is reopened here.
    EXPECT_TRUE(pForm->IsExistingObject());
    // All six fields have to be locked, including length and scale, which DECIMAL had left
    // enabled.
    for (int nId :
         {AAnalyticDomainDlg::IDC_SCHEMA, AAnalyticDomainDlg::IDC_DOMAIN, AAnalyticDomainDlg::IDC_TYPE,
          AAnalyticDomainDlg::IDC_LENGTH, AAnalyticDomainDlg::IDC_SCALE, AAnalyticDomainDlg::IDC_COLLATE})
        EXPECT_FALSE(Enabled(pForm, nId)) << nId;
    // The save must succeed without any message box; the first one is printed if there was one.
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AAnalyticFormsTest, ADomainLoadsReadOnlyWithItsCollationAndItsSaveSendsNothing)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    ATreeElement* pDomains = Open(Open(Open(pRoot, "Schemas"), "SALES"), "Domains");
    ASSERT_NE(pDomains, nullptr);
    // A known collation code shows its name; any other leaves "binary".
    for (auto [pszDomain, pszType, pszLength, pszCollation] :
         {std::tuple{"CODE", "CHARACTER", "8", "latin01_upcase"},
          std::tuple{"MONEY", "DECIMAL", "10", "binary"}})
    {
        SCOPED_TRACE(pszDomain);
        // Opens the form from the domain's own tree element, so the names come from the catalogue
        // and the field values from the load query.
        Find(pDomains, pszDomain)->OnAlterObject();
        ATabChildFrm* pFrame = nullptr;
        auto* pForm = ActiveForm<AAnalyticDomainDlg>(&pFrame);
        ASSERT_NE(pForm, nullptr);
        EXPECT_TRUE(pForm->IsExistingObject());
        EXPECT_EQ(Text(pForm, AAnalyticDomainDlg::IDC_DOMAIN), pszDomain);
        EXPECT_EQ(Text(pForm, AAnalyticDomainDlg::IDC_TYPE), pszType);
        EXPECT_EQ(Text(pForm, AAnalyticDomainDlg::IDC_LENGTH), pszLength);
        EXPECT_EQ(Text(pForm, AAnalyticDomainDlg::IDC_COLLATE), pszCollation);
        EXPECT_FALSE(Enabled(pForm, AAnalyticDomainDlg::IDC_COLLATE));
        EXPECT_FALSE(Enabled(pForm, AAnalyticDomainDlg::IDC_TYPE));
        // Only the beginning of the title is compared; what follows "Database " is left open.
        EXPECT_EQ(
            std::string(pForm->GetDocument()->GetTitle().GetString())
                .rfind(std::string("Domain : [SALES.") + pszDomain + "] / Sand Analytic Server Database ", 0),
            0u)
            << pForm->GetDocument()->GetTitle().GetString();
        // Not alterable: Save object is grayed on the frame, and the form's save sends no
        // statement and reports the domain altered.
        CStateCmdUI state(32851);
        // Asks the frame for the state of the save command directly, without a menu or toolbar
        // being drawn.
        state.DoUpdate(pFrame, TRUE);
        EXPECT_FALSE(state.m_bEnabled);
        // The number of statements before the save marks where the new ones begin; earlier traffic
        // from the connection and the loading is not examined.
        const size_t nSent = sim.server.statements().size();
        // Called on the form itself, because the frame's command is grayed and would not show what
        // the form does.
        pForm->SaveObject();
        const Lines_t sent = sim.server.statements();
        // A reload may still read from the server, so statements that begin with SELECT are
        // accepted and anything else fails.
        for (size_t i = nSent; i < sent.size(); ++i)
            EXPECT_EQ(sent[i].rfind("SELECT", 0), 0u) << sent[i];
        EXPECT_NE(Output().find(std::string("Domain SALES.") + pszDomain + " has been altered."),
                  std::string::npos)
            << Output();
        // Closes this form before the next domain is opened, so the active frame in the next round
        // is the new one.
        pFrame->DestroyWindow();
    }
    // A name with a quote reaches the load query doubled; a type not in the list goes on top.
    EXPECT_EQ(AAnalyticDomainSql::BuildSelectSQL("o'neil", "d'1"),
              Catalogue::Fill(kDomainLoad, {"O'NEIL", "D'1"}));
    // Another schema lists its own domains.
    pDomains->OnNewObject();
    auto* pForm = ActiveForm<AAnalyticDomainDlg>();
    ASSERT_NE(pForm, nullptr);
    // The change message makes the form ask for the domains of HR. The count then has to be 1: a
    // list that was added to and not emptied would still hold the names of SALES.
    Choose(pForm, AAnalyticDomainDlg::IDC_SCHEMA, "HR");
    auto* pNames = static_cast<OracleIconListBox*>(pForm->GetDlgItem(AAnalyticDomainDlg::IDC_DOMAIN));
    ASSERT_EQ(pNames->GetCount(), 1);
    EXPECT_EQ(std::string(pNames->ReadItemText(0).GetString()), "GRADE");
    EXPECT_TRUE(boxes.empty()) << FirstBox();
}

TEST_F(AAnalyticFormsTest, TheUserFormCreatesAndAltersWithTheClausesThatApplyAndGuardsThePassword)
{
    ATreeElement* pRoot = ConnectRoot();
    ASSERT_NE(pRoot, nullptr) << FirstBox();
    // The users' folder hangs directly below the root, not below a schema as the domains do.
    ATreeElement* pUsers = Open(pRoot, "Authorizations");
    ASSERT_NE(pUsers, nullptr);
    pUsers->OnNewObject();
    ATabChildFrm* pFrame = nullptr;
    auto* pForm = ActiveForm<AAnalyticUserDlg>(&pFrame);
    ASSERT_NE(pForm, nullptr);
    EXPECT_FALSE(pForm->IsExistingObject());
    ATabContext* pTabs = nullptr;
    pFrame->GetTabContext(&pTabs);
    ASSERT_NE(pTabs, nullptr);
    EXPECT_STREQ(pTabs->pGroups[0].ppLabels[0], "Authorizationdata");
    pForm->GetDlgItem(AAnalyticUserDlg::IDC_USER)->SetWindowText("BOB");
    // Captures pForm by reference, so once the variable points to the form of DBA further down,
    // the same helper fills that form.
    auto password = [&](const char* pszPassword, const char* pszConfirm)
    {
        pForm->GetDlgItem(AAnalyticUserDlg::IDC_PASSWORD)->SetWindowText(pszPassword);
        pForm->GetDlgItem(AAnalyticUserDlg::IDC_CONFIRM)->SetWindowText(pszConfirm);
    };
    // The text can be built without a password and then ends after the slash; the password is
    // checked on saving, not here.
    EXPECT_EQ(pForm->GetCreateSQL(FALSE), "CREATE AUTHORIZATION BOB / ");
    // Refused before anything is sent: a confirmation that differs, an empty password, a
    // password the statement cannot carry as one word.
    const struct
    {
        const char* pszPassword;
        const char* pszConfirm;
        const char* pszBox;
    } refusals[] = {
        {"pw_1", "pw_2", "Password not confirmed correctly."},
        {"", "", "Password is empty. Please enter a valid password."},
        {"a b", "a b", "The password may hold letters, digits and underscores only."},
        {"x;DROP", "x;DROP", "The password may hold letters, digits and underscores only."},
    };
    for (const auto& r : refusals)
    {
        // Emptied in each round, so the count of exactly one box belongs to this refusal.
        boxes.clear();
        password(r.pszPassword, r.pszConfirm);
        const size_t nSent = sim.server.statements().size();
        pFrame->SendMessage(WM_COMMAND, 32851);
        // The number must not change at all: a refused save does not even read from the server.
        EXPECT_EQ(sim.server.statements().size(), nSent) << r.pszPassword;
        // Has to stop the test on failure, since the next line reads the first box.
        ASSERT_EQ(boxes.size(), 1u) << r.pszPassword;
        EXPECT_EQ(boxes[0], r.pszBox);
    }
    // Drops the box of the last refusal, so the check at the end covers everything from here on.
    boxes.clear();
    password("pw_1", "pw_1");
    Choose(pForm, AAnalyticUserDlg::IDC_DEFAULT_SCHEMA, "SALES");
    // With FALSE the text is the one sent to the server and must carry the real password; with
    // TRUE it is meant for display, and eight asterisks take its place.
    EXPECT_EQ(pForm->GetCreateSQL(FALSE), "CREATE AUTHORIZATION BOB / pw_1 DEFAULT SCHEMA SALES");
    const std::string shown = pForm->GetCreateSQL(TRUE).GetString();
    EXPECT_EQ(shown.find("pw_1"), std::string::npos) << shown;
    EXPECT_NE(shown.find("CREATE AUTHORIZATION BOB / ********"), std::string::npos) << shown;
    pFrame->SendMessage(WM_COMMAND, 32851);
    EXPECT_TRUE(WasSent("CREATE AUTHORIZATION BOB / pw_1 DEFAULT SCHEMA SALES"));
    EXPECT_NE(Output().find("User BOB has been created."), std::string::npos) << Output();
    // The password has just been sent, so this shows that the statement is not repeated in the
    // output with its password.
    EXPECT_EQ(Output().find("pw_1"), std::string::npos) << Output();
    // Reloaded: alter mode, the password fields empty, the name and creation line disabled.
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(Text(pForm, AAnalyticUserDlg::IDC_PASSWORD), "");
    EXPECT_EQ(Text(pForm, AAnalyticUserDlg::IDC_CREATOR), "DBA");
    EXPECT_FALSE(Enabled(pForm, AAnalyticUserDlg::IDC_USER));
    // Unlike a domain, an existing user can still be altered, so the default schema stays open
    // while the name is locked.
    EXPECT_TRUE(Enabled(pForm, AAnalyticUserDlg::IDC_DEFAULT_SCHEMA));
    pFrame->DestroyWindow();

    // Alter: only what changed; an empty password is allowed and leaves it.
    Find(pUsers, "DBA")->OnAlterObject();
    pForm = ActiveForm<AAnalyticUserDlg>(&pFrame);
    ASSERT_NE(pForm, nullptr);
    EXPECT_TRUE(pForm->IsExistingObject());
    EXPECT_EQ(Text(pForm, AAnalyticUserDlg::IDC_DEFAULT_SCHEMA), "SALES");
    EXPECT_EQ(Text(pForm, AAnalyticUserDlg::IDC_CREATED), "2026-01-05 10:00:00");
    // Nothing has been changed yet, so the statement has no clause after the name; the schema
    // SALES that was loaded is not repeated.
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER AUTHORIZATION DBA");
    password("pw2", "pw2");
    Choose(pForm, AAnalyticUserDlg::IDC_DEFAULT_SCHEMA, "HR");
    // The password clause comes before the schema clause. HR is written because it differs from
    // the loaded SALES.
    EXPECT_EQ(pForm->GetAlterSQL(FALSE), "ALTER AUTHORIZATION DBA SET PASSWORD pw2 SET DEFAULT SCHEMA HR");
    EXPECT_EQ(std::string(pForm->GetAlterSQL(TRUE).GetString()).find("pw2"), std::string::npos);
    pFrame->SendMessage(WM_COMMAND, 32851);
    EXPECT_TRUE(WasSent("ALTER AUTHORIZATION DBA SET PASSWORD pw2 SET DEFAULT SCHEMA HR"));
    EXPECT_NE(Output().find("User DBA has been altered."), std::string::npos) << Output();
    EXPECT_EQ(Output().find("pw2"), std::string::npos) << Output();
    EXPECT_TRUE(boxes.empty()) << FirstBox();
    // A name with a quote reaches the load query doubled.
    EXPECT_EQ(AAnalyticUserSql::BuildSelectSQL("o'hara"), Catalogue::Fill(kUserLoad, {"O'HARA"}));
}

// Needs neither the program nor a server, since both functions work on plain text; hence no
// fixture.
TEST(AAnalyticPasswordMasks, TheTraceAndTheWordHarvestLeaveTheAuthorizationsPasswordOut)
{
    // The mask is four asterisks whatever the length of the password: pw_1 and Secret9 give the
    // same. Everything around it, including blanks and the case of letters, stays as written, and
    // a quoted name with a blank in it does not shift the place that is masked.
    const struct
    {
        const char* pszStatement;
        const char* pszMasked;
    } cases[] = {
        {"CREATE AUTHORIZATION BOB / pw_1 DEFAULT SCHEMA SALES",
         "CREATE AUTHORIZATION BOB / **** DEFAULT SCHEMA SALES"},
        {"create authorization \"o b\"  /  Secret9", "create authorization \"o b\"  /  ****"},
        {"ALTER AUTHORIZATION BOB SET PASSWORD pw2 SET DEFAULT SCHEMA HR",
         "ALTER AUTHORIZATION BOB SET PASSWORD **** SET DEFAULT SCHEMA HR"},
        {"ALTER AUTHORIZATION BOB SET DEFAULT SCHEMA HR", "ALTER AUTHORIZATION BOB SET DEFAULT SCHEMA HR"},
        {"DROP AUTHORIZATION BOB", "DROP AUTHORIZATION BOB"},
        {"SET PASSWORD FOR 'u'@'h' = 'x'", "SET PASSWORD FOR 'u'@'h' = 'x'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ATraceFile::MaskSecrets(c.pszStatement), c.pszMasked);
    // Asks only whether a line may carry a password. Both authorization forms that set one are
    // reported, while dropping a user has none to hide.
    EXPECT_TRUE(LineMayHoldSecret("CREATE AUTHORIZATION BOB / pw_1"));
    EXPECT_TRUE(LineMayHoldSecret("ALTER AUTHORIZATION BOB SET PASSWORD pw2"));
    EXPECT_FALSE(LineMayHoldSecret("DROP AUTHORIZATION BOB"));
}
