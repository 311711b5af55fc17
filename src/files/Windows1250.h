#pragma once

#include <QByteArray>

#include <string_view>

namespace dornave::files {

// Appends UTF-8 text to `out` in Windows-1250, the code page of the fund's files, byte for byte as
// Qt's codec would. False, with `out` as it was, for a control character, a character the code
// page lacks or text that is not UTF-8: the caller then takes the codec, which names the fault.
bool AppendWindows1250(std::string_view utf8, QByteArray& out);

} // namespace dornave::files
