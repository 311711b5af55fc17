/*
 * Provides a small entry dialog and a fixture for tests of focus and exit rules. The constructor
 * builds the fields, gives rules a check for four of them, tells navigator the order in which
 * Enter walks, and lets guard close the window after a question. When a field is left, its rule
 * counts the run in ran and returns whether the focus may go, showing a message box or a colour
 * where it refuses or warns. The fixture fills in what would hold the focus back, then shows and
 * activates the form before each test.
 */
#pragma once

#include "ui/common/CloseGuard.h"
#include "ui/common/DailyBaseEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/EnterNavigator.h"
#include "ui/common/FieldColours.h"
#include "ui/common/FieldExitRules.h"
#include "ui/common/MessageBox.h"
#include "ui/common/Naming.h"
#include "ui/common/TajEdit.h"
#include "ui/support/UiTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>

namespace dornave::ui::test {

// A small entry window made of the shared mechanisms the way the system's forms are. It counts
// how often each field's exit rule ran.
class SampleForm : public QDialog {
public:
    // rules, navigator and guard have initialisers at their declarations, so they exist before
    // this body runs. The field pointers do not, so the fields have to be created before any rule,
    // exit or order names them.
    SampleForm() {
        auto* layout = new QFormLayout(this);
        // Returns the field with its own type, so one helper serves every kind of field. Passing
        // the label to Name makes it the field's buddy.
        const auto add = [&](auto* field, const char* name, const QString& label) {
            auto* labelWidget = new QLabel(label, this);
            layout->addRow(labelWidget, field);
            Name(field, QString::fromLatin1(name), labelWidget);
            return field;
        };
        taj = add(new TajEdit(this), "taj", QStringLiteral("TAJ:"));
        nev = add(new QLineEdit(this), "nev", QStringLiteral("NÉV:"));
        nem = add(new QComboBox(this), "nem", QStringLiteral("NEM:"));
        kezd = add(new DateEdit(this), "kezd", QStringLiteral("Kezdet:"));
        negyed = add(new QComboBox(this), "negyed", QStringLiteral("Negyedév"));
        sorsz = add(new DigitsEdit(this), "sorsz", QStringLiteral("Utolsó sorszám"));
        alap = add(new DailyBaseEdit(this), "alap", QStringLiteral("Napi alap (FT):"));
        vissza = add(new QCheckBox(this), "vissza", QStringLiteral("Visszamenőleges"));
        rogzit = new QPushButton(QStringLiteral("Rögzít"), this);
        bezar = new QPushButton(QStringLiteral("Bezár"), this);
        layout->addRow(rogzit, bezar);

        nem->addItems({QStringLiteral("1. Férfi"), QStringLiteral("2. Nő")});
        // Adding items to an empty combo box selects the first one, so the choice is taken back
        // afterwards to start with nothing chosen.
        nem->setCurrentIndex(-1);
        negyed->addItems(
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
        sorsz->setMaxLength(5);
        taj->setPadOnEnter(true);

        // Completeness comes first: an unfinished number is refused without a mark, and only a
        // full but wrong one turns faulty.
        rules->setRule(taj, [this] {
            ++ran[taj];
            if (!taj->isComplete())
                return false;
            if (!taj->isValid()) {
                FieldColours::markFaulty(taj);
                return false;
            }
            FieldColours::markAccepted(taj);
            return true;
        });
        rules->setRule(nem, [this] {
            ++ran[nem];
            if (nem->currentIndex() >= 0)
                return true;
            MessageBox::inform(this, MessageBox::Caption::Informacio,
                               QStringLiteral("A mező kitöltése kötelező"));
            return false;
        });
        // An invalid date is refused with a message. A valid one before 2020, such as 1 May 2019,
        // brings a message but still returns true. An unfinished date is neither Empty nor Valid
        // and is refused without a message.
        rules->setRule(kezd, [this] {
            ++ran[kezd];
            const DateRead read = kezd->read();
            if (read.state == DateRead::State::Invalid)
                MessageBox::inform(this, MessageBox::Caption::Informacio,
                                   QStringLiteral("Dátumhiba!"));
            else if (read.state == DateRead::State::Valid && read.date < QDate(2020, 1, 1))
                MessageBox::inform(this, MessageBox::Caption::Informacio,
                                   QStringLiteral("A dátum kissebb, mint 2020!"));
            return read.state == DateRead::State::Empty || read.state == DateRead::State::Valid;
        });
        rules->setRule(alap, [this] {
            ++ran[alap];
            // normalise() both checks and rewrites the text: 1425 becomes 1425,00 with blanks in
            // front, while 1234567 gives false.
            if (alap->normalise())
                return true;
            MessageBox::inform(this, MessageBox::Caption::Informacio,
                               QStringLiteral("Hibás szerkezet"));
            return false;
        });
        // Going to bezar skips the rule of every field, so a half-filled form can still be left.
        // alap is such a way out for the TAJ alone.
        rules->addExit(bezar);
        rules->addExitFor(taj, alap);

        // bezar is left out, so the declared order ends at rogzit.
        navigator->setOrder({taj, nev, nem, kezd, negyed, sorsz, alap, vissza, rogzit});
        // Overrides the declared order for this field: quarter 1 skips sorsz, alap and vissza. The
        // return type is written out because the two branches return different pointer types.
        navigator->setNext(negyed, [this]() -> QWidget* {
            if (negyed->currentText() == QLatin1String("1"))
                return rogzit;
            return sorsz;
        });
        navigator->setBackEnabled(true);

        // The question is asked here, and the window is then closed through guard rather than by
        // the dialog's own close(), which brings up a box of its own.
        connect(bezar, &QPushButton::clicked, this, [this] {
            if (MessageBox::ask(
                    this, MessageBox::Caption::Informacio,
                    QStringLiteral("Ha kilép, a mostani adatok elvesznek! Biztos benne?")))
                guard->close();
        });
    }

    // Every control is created with the dialog as its parent, which deletes it; nothing here needs
    // a delete.
    TajEdit* taj;
    QLineEdit* nev;
    QComboBox* nem;
    DateEdit* kezd;
    QComboBox* negyed;
    DigitsEdit* sorsz;
    DailyBaseEdit* alap;
    QCheckBox* vissza;
    QPushButton* rogzit;
    QPushButton* bezar;

    FieldExitRules* rules = new FieldExitRules(this);
    EnterNavigator* navigator = new EnterNavigator(this);
    CloseGuard* guard = new CloseGuard(this);
    // Reading a field whose rule has not run gives 0, as QHash inserts a default value for a
    // missing key.
    QHash<QWidget*, int> ran;
};

// The sample form shown and active, with its TAJ and sex filled in so that the focus moves freely.
class SampleFormTest : public UiTest {
protected:
    void SetUp() override {
        // Set from code before the form is shown, so no exit rule runs for it and the counters
        // still stand at 0 when a test begins.
        form.taj->setTaj(QStringLiteral("123456788"));
        form.nem->setCurrentIndex(0);
        form.show();
        ASSERT_TRUE(Activate(&form));
    }

    // GoogleTest makes a new fixture for each test, so each one gets a fresh form with fresh
    // counters.
    SampleForm form;
};

} // namespace dornave::ui::test
