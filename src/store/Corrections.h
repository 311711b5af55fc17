#pragma once

#include "domain/common/CaseKind.h"
#include "domain/common/CaseRecord.h"
#include "domain/correction/Correction.h"
#include "store/Rows.h"

#include <QString>

#include <functional>
#include <optional>

namespace dornave::store {

class Database;

// The search fields of the modification form as typed: year, quarter, serial.
struct SearchFields {
    QString ev;
    QString negyed;
    QString sorszam;
};

// Button1Click: the found record and what it allows, or the message that refused the search.
struct SearchResult {
    std::optional<domain::correction::Message> refusal;
    domain::RecordKey key;
    std::optional<Row> record;
    domain::correction::Action action = domain::correction::Action::Modification;

    bool found() const { return record.has_value(); }
};
SearchResult SearchRecord(Database& db, domain::CaseKind kind, const SearchFields& fields);

// torolClick after the question was answered Yes: a backup of the database, then the record's
// deletion, RenumberAfterDelete and the period log's serials in one transaction. The refusal, or
// nothing when the record was deleted. Throws StoreError when the backup or a write fails.
std::optional<domain::correction::Message> DeleteRecord(Database& db, domain::CaseKind kind,
                                                        const domain::RecordKey& key);

// Closes the gap the deleted serial `deleted` left in year `ev` and rewrites
// every period-log row of that year to the last serial used up to its quarter. Serials further
// up move down by one across quarters; a gap of their own moves with them and keeps a row at
// least at the greatest serial up to its quarter. With no record of the year left the rows fall
// back to the serial before the deleted one, so the next record takes its serial again. Part of
// the caller's transaction.
void RenumberAfterDelete(Database& db, domain::CaseKind kind, const QString& ev, int deleted);

// The correction "No": the correction entry of the record alone, made in the open period.
// Refused when the record already has one (the serial compared as a number) or no period is
// open.
std::optional<domain::correction::Message> MakeCorrectionEntry(Database& db, domain::CaseKind kind,
                                                               const domain::RecordKey& withdrawn);

// The correction "Yes": `appendNew` stores the corrected copy as a new record of the open period
// and the correction entry of `withdrawn` follows, both or neither. Throws StoreError (Refused
// when the record already has an entry or no period is open).
void StoreCorrectedRecord(Database& db, domain::CaseKind kind, const domain::RecordKey& withdrawn,
                          const std::function<void()>& appendNew);

} // namespace dornave::store
