#pragma once
// Whether a scheme name may become a file name in its scheme folder: the name is
// joined with the folder and the extension as it stands, so it must name a plain
// file there and nothing else.
#include <string>

// False for "" and for a name holding \ / : * ? " < > | or a control character, for
// "." and "..", and for a device name (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM1-COM9,
// LPT1-LPT9, in any case), also when an extension or blanks follow it ("nul.txt").
bool IsValidSchemeName(const std::string& name);
