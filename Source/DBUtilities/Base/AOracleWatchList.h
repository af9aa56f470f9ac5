// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL debugger: AOracleWatchList, one entry of the watch list: the unit in whose scope a
// variable is read (owner, object, DBMS_DEBUG namespace, object kind as text) and the variable as
// the user typed it. A new entry reads "(unknown)" (string 775) for owner, object and variable and
// "0" for namespace and kind. Made with new, it adds itself at the head of the application's
// watch list; deleted, it takes itself out when it is still there. Both under the list's lock.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class AOracleWatchList : public CObject
{
    DECLARE_DYNAMIC(AOracleWatchList)

public:
    // The texts by position.
    enum : int
    {
        kOwner = 0,
        kObject = 1,
        kNamespace = 2,
        kVariable = 3,
        kKind = 4,
        kTexts = 5,
    };

    AOracleWatchList();
    ~AOracleWatchList() override;

    // Text n (0 to 4); the empty text outside that range.
    CString GetText(int nIndex) const;
    void SetText(int nIndex, const CString& text);

    void SetOwner(const CString& owner) { SetText(kOwner, owner); }
    void SetObject(const CString& object) { SetText(kObject, object); }
    void SetNamespace(const CString& nameSpace) { SetText(kNamespace, nameSpace); }
    void SetVariable(const CString& variable) { SetText(kVariable, variable); }
    // "%i" of the object kind.
    void SetKind(int nKind);
    CString GetOwner() const { return GetText(kOwner); }
    CString GetObject() const { return GetText(kObject); }
    CString GetNamespace() const { return GetText(kNamespace); }
    CString GetVariable() const { return GetText(kVariable); }
    CString GetKind() const { return GetText(kKind); }

    // "(unknown)", string 775: the text of an owner, object or variable not given.
    static CString UnknownText();

private:
    CString m_texts[kTexts];
};
