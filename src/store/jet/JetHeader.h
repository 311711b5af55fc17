#pragma once

#include <QByteArrayView>
#include <QString>

namespace dornave::store::jet {

// Page 0 of a Jet file; everything the header tells us lies within it.
inline constexpr qsizetype kHeaderPageSize = 4096;

// Whether the page is the header of a Jet 4.0 (Access 2000–2003) database.
bool isJet4Header(QByteArrayView page);

// The database password kept in a Jet 4.0 header page (one isJet4Header accepts); empty when
// the file has none.
// libmdb never looks at it, so a reader that must honour the password decodes it here.
QString headerPassword(QByteArrayView page);

} // namespace dornave::store::jet
