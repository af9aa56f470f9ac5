// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test kit, stand-in DB-Library: DbLibTypes, the column types a script may name, and how a value
// is held (integers and floating-point numbers in their native binary form, every other type as
// its text) and turned back into text. Used by the script reader and the entry points.
#pragma once

#include <string>

class DbLibTypes
{
public:
    // The DB-Library type code of a script's type name ("int", "varchar" ...), -1 when unknown.
    static int TypeOfName(const std::string& name);
    // The length a column of the type has when the script gives none.
    static int DefaultLength(int type);
    // True for the types held in binary form.
    static bool IsBinary(int type);
    // The bytes a value of the type is held as; false when the text is no value of the type.
    static bool Encode(int type, const std::string& text, std::string& bytes);
    // The value as text, as DB-Library's conversion to the character type renders it.
    static std::string Text(int type, const std::string& bytes);
};
