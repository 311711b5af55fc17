#pragma once

#include <QString>

// Files the tests read live in the repository under tests/data; each test program is built with
// the folder's path.
#ifndef DORNAVE_TEST_DATA_DIR
#error "DORNAVE_TEST_DATA_DIR must name tests/data"
#endif

inline QString TestDataPath(const QString& relative) {
    return QStringLiteral(DORNAVE_TEST_DATA_DIR "/") + relative;
}

// A Jet 4.0 fixture of tests/data/jet (its README lists them).
inline QString JetFixture(const QString& name) {
    return TestDataPath(QStringLiteral("jet/") + name);
}
