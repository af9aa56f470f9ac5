// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the error-text table of local transport and configuration codes.
#include "SandErrorText.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace sand
{
namespace
{
// ": 'name'" when a name is given.
std::string Suffix(const char* name)
{
    // A null and an empty name both give an empty string, so callers can append the result without
    // testing first.
    return name && *name ? std::string(": '") + name + "'" : std::string();
}
} // namespace

// The message is built in a local string and the outputs are written only after the switch, so
// name may point into text.
void errorText(char* text, char* state, int code, int number, const char* name)
{
    const bool named = name && *name;
    std::string message;
    // Stays in force only for codes the switch does not list.
    const char* sqlstate = "HY000";
    switch (code)
    {
    case -305:
        message = "Could not reach server";
        // With name "db1" and number 5000 the text becomes "Could not reach server at 'db1' :
        // 5000"; a negative number drops the last part, while 0 is still printed.
        if (named)
            message += std::string(" at '") + name + "'";
        if (number >= 0)
            message += " : " + std::to_string(number);
        // Null makes the final test skip the copy, so state must already hold a valid value if the
        // caller reads it.
        sqlstate = nullptr;
        break;
    case -304:
        message = "Could not reach host" + Suffix(name);
        sqlstate = "08001";
        break;
    case -303:
        message = "Could not resolve host name" + Suffix(name);
        sqlstate = "08001";
        break;
    case -302:
        message = "Network is down";
        sqlstate = "08001";
        break;
    case -301:
        message = "Network error";
        sqlstate = "08001";
        break;
    case -106:
        message = "Invalid value in configuration settings" + Suffix(name);
        sqlstate = "IM015";
        break;
    case -105:
        message = "Syntax error in configuration settings" + Suffix(name);
        sqlstate = "IM015";
        break;
    case -104:
        // Both alternatives carry their own spaces, so an absent name leaves a single space
        // between the words.
        message = std::string("Could not find keyword") + (named ? std::string(" '") + name + "' " : " ") +
                  "in configuration settings";
        sqlstate = "IM010";
        break;
    case -103:
        message = std::string("Could not find section") + (named ? std::string(" [") + name + "] " : " ") +
                  "in configuration file";
        sqlstate = "IM010";
        break;
    case -102:
        message = "Could not find configuration file";
        sqlstate = "IM010";
        break;
    case -101:
        message = "Could not open configuration file";
        sqlstate = "IM010";
        break;
    default:
        message = "Unknown error";
        break;
    }
    // The size counts the terminating zero, so a long name is cut at 512 characters of message.
    if (text)
        std::snprintf(text, 513, "%s", message.c_str());
    if (state && sqlstate)
        std::snprintf(state, 6, "%s", sqlstate);
}
} // namespace sand
