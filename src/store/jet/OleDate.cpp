#include "store/jet/OleDate.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace dornave::store::jet {

namespace {

constexpr double kFirstDay = -657434.0; // 0100-01-01
constexpr double kLastDay = 2958465.0;  // 9999-12-31
constexpr int kSecondsPerDay = 86400;

} // namespace

QVariant oleDateValue(double days) {
    if (!(days > kFirstDay - 1 && days < kLastDay + 1))
        return {};
    const double whole = std::trunc(days);
    const QDate date = QDate(1899, 12, 30).addDays(qint64(whole));
    const int seconds = int(std::lround(std::fabs(days - whole) * kSecondsPerDay));
    if (seconds == 0)
        return date;
    if (seconds == kSecondsPerDay)
        return date.addDays(1);
    return QDateTime(date, QTime(0, 0).addSecs(seconds), Qt::UTC);
}

} // namespace dornave::store::jet
