/*
 * Reads row values for the record mappers: RecordValues converts what Qt's driver returned, while
 * ColumnPositions finds each column once so that MappedRow can go by index.
 */
#include "store/RowValues.h"

#include <QByteArray>
#include <QVariant>

namespace dornave::store {

RowValues::Type RecordValues::type(int position) const {
    const QVariant value = row_.value(position);
    // Tested before the type, since a null QVariant can still carry one.
    if (value.isNull())
        return Type::Null;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return Type::Integer;
    case QMetaType::QString:
        return Type::Text;
    default:
        return Type::Other;
    }
}

std::string RecordValues::text(int position) const {
    return row_.value(position).toString().toStdString();
}

std::int64_t RecordValues::integer(int position) const {
    return row_.value(position).toLongLong();
}

ColumnPositions::ColumnPositions(const RowValues& columns, std::span<const char* const> names) {
    // -1 stays for a name that is not found; of several columns with the same name, the first
    // wins.
    at_.assign(names.size(), -1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QLatin1String name(names[i]);
        for (int p = 0; p < columns.columnCount(); ++p) {
            if (columns.columnName(p).compare(name, Qt::CaseInsensitive) == 0) {
                at_[i] = p;
                break;
            }
        }
    }
}

int MappedRow::textAsInt(int column, bool* isNumber) const {
    // fromRawData copies nothing, so the text must stay alive in `t` during the conversion.
    const std::string t = text(column);
    return QByteArray::fromRawData(t.data(), qsizetype(t.size())).toInt(isNumber);
}

} // namespace dornave::store
