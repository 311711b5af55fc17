/*
 * Looks up occupation names and checks codes against the reference tables; nothing here changes
 * them.
 */
#include "store/ReferenceRepository.h"

#include "store/Database.h"

namespace dornave::store {

QList<Row> ReferenceRepository::feor() const {
    return AllRows(db_.exec(QStringLiteral("SELECT FEORMEGN, FEOR FROM FEOR ORDER BY rowid")));
}

std::optional<QString> ReferenceRepository::feorName(const QString& code) const {
    const QVariant name = db_.scalar(
        QStringLiteral("SELECT FEORMEGN FROM FEOR WHERE FEOR = ? ORDER BY rowid LIMIT 1"), {code});
    // An invalid value gives nothing, while a null but valid one becomes an empty name.
    if (!name.isValid())
        return std::nullopt;
    return name.toString();
}

bool ReferenceRepository::teaorExists(const QString& kod) const {
    // count(*) yields a row even without a match, so an unknown code gives 0 and false.
    return db_.scalar(QStringLiteral("SELECT count(*) FROM teaor_2007 WHERE kod = ?"), {kod})
               .toInt() > 0;
}

bool ReferenceRepository::tarsulExists(const QString& kod) const {
    return db_.scalar(QStringLiteral("SELECT count(*) FROM tarsul_2007 WHERE kod = ?"), {kod})
               .toInt() > 0;
}

} // namespace dornave::store
