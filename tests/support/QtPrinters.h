#pragma once

// How GoogleTest prints Qt's values in a failure: as readable text, not as bytes. Every test
// source gets this first (the test targets include it on the command line), so that each value
// prints the same way everywhere.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            *os << ", ";
        PrintTo(texts[i], os);
    }
    *os << '}';
}

inline void PrintTo(const QVariant& value, std::ostream* os) {
    if (!value.isValid()) {
        *os << "QVariant()";
        return;
    }
    *os << "QVariant(" << value.typeName() << ", ";
    if (value.isNull())
        *os << "null";
    else if (value.typeId() == QMetaType::QStringList)
        PrintTo(value.toStringList(), os);
    else
        PrintTo(value.toString(), os);
    *os << ')';
}
