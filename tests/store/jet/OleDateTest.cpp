/*
 * Checks how a day count relative to 30 December 1899 becomes a QVariant: a QDate for whole days,
 * a UTC QDateTime when a time of day remains, and an invalid value outside the supported range.
 */
#include "store/jet/OleDate.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

#include <limits>

using dornave::store::jet::oleDateValue;

TEST(OleDate, WholeDaysAreDates) {
    const struct {
        double days;
        QDate date;
    } cases[] = {
        {27395.0, QDate(1975, 1, 1)},
        {0.0, QDate(1899, 12, 30)},
        {1.0, QDate(1899, 12, 31)},
        {-1.0, QDate(1899, 12, 29)},
        {2958465.0, QDate(9999, 12, 31)},
        {-657434.0, QDate(100, 1, 1)},
        // a time that rounds to the next midnight is that day
        {38143.999999999, QDate(2004, 6, 6)},
    };
    // The type is checked separately because toDate() would also convert a QDateTime and hide a
    // wrong one.
    for (const auto& c : cases) {
        const QVariant value = oleDateValue(c.days);
        EXPECT_EQ(value.typeId(), QMetaType::QDate) << c.days;
        EXPECT_EQ(value.toDate(), c.date) << c.days;
    }
}

TEST(OleDate, TimeOfDayKeepsTheTime) {
    const struct {
        double days;
        QDateTime at;
    } cases[] = {
        {38143.5465, QDateTime(QDate(2004, 6, 5), QTime(13, 6, 58), Qt::UTC)},
        // before 1899 only the whole part is negative: -1.25 is 29 December, 6 o'clock
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC)},
    };
    for (const auto& c : cases) {
        const QVariant value = oleDateValue(c.days);
        EXPECT_EQ(value.typeId(), QMetaType::QDateTime) << c.days;
        EXPECT_EQ(value.toDateTime(), c.at) << c.days;
    }
}

TEST(OleDate, OutOfJetRangeIsInvalid) {
    // NaN compares false with any bound, so testing only for too small or too large would let it
    // through.
    for (double days : {2958466.0, -657436.0, 1e300, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(oleDateValue(days).isValid()) << days;
}
