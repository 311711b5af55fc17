#pragma once

#include "domain/common/CaseKind.h"
#include "store/Rows.h"

#include <QTableWidget>

namespace dornave::ui {

// The read-only grid of one kind (`Tetelsor`, `tetelsor2`, `tetelsor3`) that shows the record a
// search found under the kind's column captions; the key columns and `floppy` are bound but
// hidden. The keyboard never reaches it.
class FoundRecordGrid : public QTableWidget {
    Q_OBJECT

public:
    FoundRecordGrid(domain::CaseKind kind, QWidget* parent = nullptr);

    domain::CaseKind kind() const { return kind_; }
    void showRecord(const store::Row& row);
    // The shown value under a caption; empty when there is no such column.
    QString value(const QString& caption) const;

private:
    domain::CaseKind kind_;
};

} // namespace dornave::ui
