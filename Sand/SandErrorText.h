// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Sand library: the text and SQLSTATE of a local code of the transport (-301 to -305) or of the
// configuration readers (-101 to -106). Login and the completion state compose the API's final
// text from it.
#pragma once

namespace sand
{
// Fills text (513 bytes) and state (6 bytes) for a local code; either may be absent. number is
// the port (used by -305 only, when 0 or more); name is the host for network codes, the section
// or key for configuration codes, or absent. -305 leaves the SQLSTATE as it was.
void errorText(char* text, char* state, int code, int number, const char* name);
} // namespace sand
