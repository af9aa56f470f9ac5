// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CException, the base of the exceptions the program throws by pointer and
// catches where they occur (catch (CFileException* e) { ...; e->Delete(); }).
#pragma once

#include "core/CObject.h"

class CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    // Writes the error text into lpszError (at most nMaxError bytes with the terminating zero).
    // Returns FALSE when there is no text.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr);
    // Deletes an exception that was thrown with new (the normal case).
    void Delete() { delete this; }

protected:
    // The GetErrorMessage contract for a known text: copies as much of it as fits (with the
    // terminating zero), clears the help context; FALSE when there is no room at all.
    static BOOL CopyErrorText(LPCTSTR lpszText, LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext);
};

// The MFC exception macros, kept for code written with them.
#define TRY try
#define CATCH(class_name, e) catch (class_name * e)
#define AND_CATCH(class_name, e) catch (class_name * e)
#define CATCH_ALL(e) catch (CException * e)
#define AND_CATCH_ALL(e) catch (CException * e)
#define END_CATCH
#define END_CATCH_ALL
#define THROW(e) throw e
#define THROW_LAST() throw
