// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the SAND tree tests: the started program against the simulated Nucleus server with
// the readers of the work tree, what the server received from a mark on (each statement and each
// commit, in order), the output bar's text, a refusal of the server and a project read that counts
// the cursors the tree makes meanwhile.
#pragma once

#include "SandLoginTest.h"
#include "Source/WorkTreeReaders.h"

#include "DBUtilities/AUtilTestHooks.h"

#include "Sand/QueryValues.h"

#include <atomic>
#include <string>
#include <vector>

class SandTreeTest : public WorkTreeReaders<SandLoginTest>
{
protected:
    using Lines_t = std::vector<std::string>;

    std::string Output() const
    {
        return static_cast<LPCTSTR>(m_pApp->GetMainFrame()->GetOutputBar()->GetMessageText());
    }
    // What the server received from now on, for Sent: each statement (normalised) and "commit"
    // for each commit, in order.
    void Mark()
    {
        m_nMark = sim.server.statements().size();
        m_nMarkRequests = sim.server.requests().size();
    }
    Lines_t Sent() const
    {
        const Lines_t statements = sim.server.statements();
        const std::vector<SimRequest> requests = sim.server.requests();
        Lines_t sent;
        size_t nStatement = m_nMark;
        for (size_t i = m_nMarkRequests; i < requests.size(); ++i)
        {
            const int nCommand = requests[i].command;
            if (nCommand == NUCLEUS_API_COMMIT)
                sent.emplace_back("commit");
            else if ((nCommand == NUCLEUS_API_COMMAND || nCommand == NUCLEUS_API_PREPARE) &&
                     nStatement < statements.size())
                sent.push_back(statements[nStatement++]);
        }
        return sent;
    }
    static std::string Normal(const std::string& statement) { return NucleusSimServer::normalise(statement); }
    // The server's refusal of a statement with this text.
    static SimResponse Refused(const char* pszText = "object is in use")
    {
        SimResponse refused;
        refused.retcode = -300;
        refused.errorText = pszText;
        return refused;
    }
    // Opens the project; the number of cursors made meanwhile (the real cursors run the
    // statements), -1 when the project did not open.
    int OpenProjectCountingCursors(const std::string& project)
    {
        s_nCursors = 0;
        const AUTIL_CURSOR_FACTORY previous = AUtilSetCursorFactoryForTest(CountingFactory);
        const int nOpened = WorkBar()->OpenProject(project.c_str());
        AUtilSetCursorFactoryForTest(previous);
        return nOpened == 1 ? s_nCursors.load() : -1;
    }

private:
    static ACursor* CountingFactory(AConnection*, CString*, int)
    {
        ++s_nCursors;
        return nullptr;
    }
    static inline std::atomic<int> s_nCursors{0};
    size_t m_nMark = 0;
    size_t m_nMarkRequests = 0;
};
