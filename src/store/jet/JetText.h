#pragma once

#include <QString>

namespace dornave::store::jet {

// A Jet 4 text value from its stored bytes: UTF-16LE, or, when marked FF FE, "compressed" —
// one byte per character of U+0001–U+00FF, a 00 byte switching to and from UTF-16LE.
// Decoded here rather than by libmdb, whose conversion follows an environment setting and a
// fixed buffer. The result is never a null QString, so that "" stays apart from NULL.
QString jetText(const unsigned char* bytes, int size);

} // namespace dornave::store::jet
