#pragma once

#include <QVariant>

namespace dornave::store::jet {

// A Jet Date/Time value, read from its raw day number so that no locale takes part: whole days
// since 1899-12-30, the fraction being the time of day (also before 1899, where only the whole
// part carries the sign). Midnight gives a QDate, any other time a UTC QDateTime to the second;
// a value outside Jet's years 100–9999 gives an invalid QVariant.
QVariant oleDateValue(double days);

} // namespace dornave::store::jet
