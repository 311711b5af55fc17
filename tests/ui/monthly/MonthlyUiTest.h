#pragma once

#include "domain/monthly/Counters.h"
#include "domain/monthly/EntrySetup.h"
#include "store/Database.h"
#include "store/MasterDataRepository.h"
#include "store/MonthlyRepository.h"
#include "store/MonthlyRows.h"
#include "ui/monthly/CounterEdit.h"
#include "ui/monthly/MonthlyFields.h"
#include "ui/monthly/Tfrmhavi.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/UiTest.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

namespace dornave::ui::test {

using MonthlyValues = std::initializer_list<std::pair<const char*, const char*>>;

// A database with master data; rows of `havi` stored directly, and the entry form driven by the
// keyboard.
class MonthlyUiTest : public UiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db.create(dir.filePath("stat7.db"), "pelmor");
        store::MasterDataRepository(db).save(
            {"12345676123", "1234567806", "12345678123411301", "Kft.", "Cím", 1});
    }

    // A stored row: every counter `fill` ("" stores NULL, as before an upgrade), then the values.
    void storeRow(const std::string& targyho, const std::string& category, MonthlyValues values,
                  const char* fill = "0") {
        QStringList row{QString::fromStdString(targyho), QString::fromStdString(category)};
        for (const QString& column : store::MonthlyRepository::columns().mid(2)) {
            QString text = column == "ELL" ? QStringLiteral("0") : QString::fromUtf8(fill);
            for (const auto& [name, value] : values)
                if (column == QLatin1String(name))
                    text = QString::fromUtf8(value);
            row << (text.isEmpty() ? QString() : text);
        }
        store::MonthlyRepository(db).append(row);
    }
    QVariant stored(const QString& targyho, const QString& category, const char* column) {
        const auto row = store::MonthlyRepository(db).qhavifelvell(targyho, category);
        return row ? row->value(QLatin1String(column)) : QVariant();
    }

    // The entry form of the month, shown and active, as the month selection hands it over.
    void openForm(const std::string& targyho, const std::string& category, bool modification) {
        const auto found = store::FindMonthlyRow(db, QString::fromStdString(targyho),
                                                 QString::fromStdString(category));
        ASSERT_EQ(bool(found), modification);
        form.openMonth(
            "12345678123411301",
            domain::monthly::PrepareEntry(targyho, category, modification ? &*found : nullptr));
        form.show();
        ASSERT_TRUE(Activate(&form));
    }

    CounterEdit* counter(const char* name) {
        CounterEdit* edit = form.fields().counter(QLatin1String(name));
        EXPECT_TRUE(edit) << name;
        return edit;
    }
    template <class T = QWidget> T* child(const char* name) {
        T* found = form.findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QTabWidget* pages() { return child<QTabWidget>("pc"); }
    bool tabShown(const char* page) { return pages()->isTabVisible(pages()->indexOf(child(page))); }

    // Presses Enter until the focus is on `name` (at most a page's worth of fields).
    void enterUntil(const char* name) {
        for (int i = 0; i < 80 && Focused() != counter(name); ++i)
            PressEnter(Focused());
        ASSERT_EQ(Focused(), counter(name)) << name;
    }
    // Types into the focused field, which must be `name`, and presses Enter.
    void type(const char* name, const QString& text) {
        ASSERT_EQ(Focused(), counter(name)) << "typing into " << name;
        QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
        Type(Focused(), text);
        PressEnter(Focused());
    }
    void save() { child<QPushButton>("btnment")->click(); }

    QTemporaryDir dir;
    store::Database db{"monthly-ui-test"};
    Tfrmhavi form{db};
};

} // namespace dornave::ui::test
