#pragma once

#include "domain/monthly/MonthlyRow.h"
#include "print/BandedReport.h"

#include <QString>

#include <vector>

namespace dornave::store {
class Database;
}

namespace dornave::print {

// The five layouts of the official form: 2008–2010, 2011–2013, 2014, 2015–2019, from 2020.
enum class MonthlyFormLayout { L1, L2, L3, L4, L5 };
MonthlyFormLayout MonthlyFormLayoutOf(int year);

// The printed monthly report of a month (`Trbhavi`): one page per stored row, each laid out as
// the official form of the reporting year with the row's stored texts. A month without rows
// gives the form's header alone.
BandedReport MonthlyForm(int year, const QString& targyho,
                         const std::vector<domain::monthly::MonthlyRow>& rows);

// The same for the rows stored for the month (thavi filtered on TARGYHO), in stored order.
BandedReport StoredMonthlyForm(store::Database& db, const QString& year, const QString& month);

} // namespace dornave::print
