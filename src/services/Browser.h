#pragma once

#include <string>

/// Opens a page in the system's browser. Anything but an http or https address is logged and refused,
/// since the system would also run programs and open local files.
void OpenWebPage(const std::string& address);
