/*
 * Exercises the input fields for TAJ numbers, dates, daily bases and plain digits one by one,
 * without a form around them. Most tests run a table of inputs, through the widget or through a
 * static function, and name the failing input in the message. Display text, value and stored text
 * are checked separately, since they differ in padding and separators. The last test puts the
 * fields into a squeezed window and looks for those too narrow for their content.
 */
#include "ui/support/UiTest.h"

#include "ui/common/DailyBaseEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/TajEdit.h"
#include "ui/support/ReadableFields.h"

#include <QClipboard>
#include <QHBoxLayout>

using namespace dornave::ui;
using namespace dornave::ui::test;

namespace {

TEST(TajEdit, ShowsGroupsOfThreeAndKeepsNineDigits) {
    TajEdit edit;
    EXPECT_EQ(edit.displayText(), QStringLiteral("___-___-___"));
    // taj() is nine characters long even when empty; places not filled are spaces.
    EXPECT_EQ(edit.taj(), QStringLiteral("         "));
    EXPECT_TRUE(edit.isBlank());
    Type(&edit, QStringLiteral("1234x5"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("123-45_-___"));
    EXPECT_EQ(edit.taj(), QStringLiteral("12345    "));
    edit.setTaj(QStringLiteral("166384020"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("166-384-020"));
    edit.setTaj(QString());
    EXPECT_TRUE(edit.isBlank());
}

TEST(TajEdit, TellsCompleteAndValidNumbers) {
    // Complete means nine digits, valid also a right check digit. For 123456788 the first eight
    // digits, weighted 3 and 7 in turn, add up to 188, so the ninth must be 8. Nine zeros would
    // satisfy the sum but still count as invalid.
    struct Case {
        const char* taj;
        bool complete, valid;
    } cases[] = {
        {"", false, false},         {"12345", false, false},    {"123456788", true, true},
        {"123456789", true, false}, {"000000000", true, false}, {"12 456788", false, false},
    };
    TajEdit edit;
    for (const Case& c : cases) {
        edit.setTaj(QString::fromLatin1(c.taj));
        EXPECT_EQ(edit.isComplete(), c.complete) << c.taj;
        EXPECT_EQ(edit.isValid(), c.valid) << c.taj;
    }
}

TEST(TajEdit, PadsWithZerosOnlyWhatIsStarted) {
    // A blank number stays blank, so an untouched field does not turn into nine zeros. A started
    // one moves to the right: 12344 becomes 000012344.
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "         "},
        {"7", "000000007"},
        {"12344", "000012344"},
        {"123456788", "123456788"},
    };
    TajEdit edit;
    for (const Case& c : cases) {
        edit.setTaj(QString::fromLatin1(c.before));
        edit.padWithZeros();
        EXPECT_EQ(edit.taj(), QString::fromLatin1(c.after)) << c.before;
    }
}

TEST(DateEdit, ReadsEmptyIncompleteInvalidAndValidDates) {
    using State = DateRead::State;
    // A missing digit makes a date incomplete, and a full one that is not in the calendar is
    // invalid: 29 February exists in 2024 but not in 2023. The date is null in every state but
    // Valid.
    struct Case {
        const char* text;
        State state;
        QDate date;
    } cases[] = {
        {"    .  .  ", State::Empty, {}},
        {"", State::Empty, {}},
        {"2024.1 .  ", State::Incomplete, {}},
        {"2024.02.2 ", State::Incomplete, {}},
        {"2024.13.45", State::Invalid, {}},
        {"2023.02.29", State::Invalid, {}},
        {"2024.02.29", State::Valid, QDate(2024, 2, 29)},
        {"1900.06.30", State::Valid, QDate(1900, 6, 30)},
    };
    for (const Case& c : cases) {
        const DateRead read = ReadDateField(QString::fromLatin1(c.text));
        EXPECT_EQ(read.state, c.state) << c.text;
        EXPECT_EQ(read.date, c.date) << c.text;
    }
}

TEST(DateEdit, TypedDigitsFillTheMask) {
    DateEdit edit;
    EXPECT_EQ(edit.dateText(), DateEdit::EmptyText);
    // Seven digits leave the last place open: the display shows it as an underscore, dateText() as
    // a space.
    Type(&edit, QStringLiteral("2024021"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("2024.02.1_"));
    EXPECT_EQ(edit.dateText(), QStringLiteral("2024.02.1 "));
    EXPECT_EQ(edit.read().state, DateRead::State::Incomplete);
    Type(&edit, QStringLiteral("5"));
    EXPECT_EQ(edit.read().date, QDate(2024, 2, 15));

    edit.setDate(QDate(2023, 1, 5));
    EXPECT_EQ(edit.dateText(), QStringLiteral("2023.01.05"));
    edit.setDate(QDate());
    EXPECT_EQ(edit.dateText(), DateEdit::EmptyText);
}

TEST(DailyBaseEdit, Normalises) {
    // The result is nine characters: up to six digits padded on the left, a comma and two
    // decimals. A missing whole part or decimal is filled with zeros, so ",5" gives 0,50. Seven
    // digits before the comma, three after it or a decimal point are refused, not cut or rounded.
    struct Case {
        const char* typed;
        const char* normalised; // nullptr: refused
    } cases[] = {
        {"1425", "  1425,00"},  {" 1425,5 ", "  1425,50"},  {"", "     0,00"},
        {"   ", "     0,00"},   {"123456", "123456,00"},    {"1234567", nullptr},
        {"1234567,8", nullptr}, {"999999,99", "999999,99"}, {",5", "     0,50"},
        {"5,", "     5,00"},    {"12.5", nullptr},          {"1,234", nullptr},
        {"12a", nullptr},       {"0", "     0,00"},
    };
    for (const Case& c : cases) {
        const auto result = DailyBaseEdit::normalised(QString::fromLatin1(c.typed));
        if (c.normalised)
            EXPECT_EQ(result, QString::fromLatin1(c.normalised)) << c.typed;
        else
            EXPECT_EQ(result, std::nullopt) << c.typed;
    }
}

TEST(DailyBaseEdit, NormaliseLeavesARefusedTextAsItIs) {
    DailyBaseEdit edit;
    EXPECT_EQ(edit.text(), DailyBaseEdit::Zero);
    edit.setText(QStringLiteral("1234567"));
    EXPECT_FALSE(edit.normalise());
    EXPECT_EQ(edit.text(), QStringLiteral("1234567"));
    EXPECT_EQ(edit.value(), std::nullopt);
    edit.setText(QStringLiteral("1425"));
    EXPECT_TRUE(edit.normalise());
    // The value is in hundredths: 1425,00 gives 142500.
    EXPECT_EQ(edit.value(), 142500);
    EXPECT_EQ(edit.storedText(), QStringLiteral("  1425.00"));
    edit.setStoredText(QStringLiteral("  3069.50"));
    EXPECT_EQ(edit.text(), QStringLiteral("  3069,50"));
}

TEST(DailyBaseEdit, KeyFilter) {
    // Not a caret position but a mark for selecting the whole text, so that the first key replaces
    // it.
    const int SelectAll = -1;
    struct Case {
        const char* before;
        int caret;
        const char* keys; // '\b' is backspace
        const char* after;
    } cases[] = {
        {"     0,00", SelectAll, "1425", "1425"},
        {"1425", 4, ",5", "1425,5"},
        {"1425,5", 6, "0", "1425,50"},
        {"1425,50", 7, "1", "1425,50"},  // a third decimal
        {"1425,50", 7, "\b", "1425,50"}, // nor backspace after the comma
        {"1425,50", 5, "9", "1425,50"},  // right after the comma
        {"1425,50", 4, "\b", "142,50"},  // before the comma
        {"1425,50", 2, "7", "14725,50"},
        {"1425", 4, "a.-", "1425"},
        {"14,2", 4, ",", "14,2"},           // a second comma
        {"123", 3, "4567890", "123456789"}, // nine characters
    };
    for (const Case& c : cases) {
        DailyBaseEdit edit;
        edit.setText(QString::fromLatin1(c.before));
        if (c.caret == SelectAll)
            edit.selectAll();
        else
            edit.setCursorPosition(c.caret);
        // Keys go in one at a time, because the filter judges each against the text and caret of
        // that moment. From "123" the keys 4 to 9 are taken, and the 0 after them would be a tenth
        // character.
        for (const char* k = c.keys; *k; ++k) {
            if (*k == '\b')
                QTest::keyClick(&edit, Qt::Key_Backspace);
            else
                QTest::keyClick(&edit, *k);
        }
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.after)) << c.before << " + " << c.keys;
    }
}

TEST(DigitsEdit, TakesOnlyDigitsUpToItsLength) {
    DigitsEdit edit;
    edit.setMaxLength(5);
    // The letter, the space, the hyphen and the comma are dropped without using up the length, so
    // 1 to 5 fit and 6 and 7 do not.
    Type(&edit, QStringLiteral("12a3 -,4567"));
    EXPECT_EQ(edit.text(), QStringLiteral("12345"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("1234"));

    // Pasting does not go through key presses, so the rule for digits has to hold there as well.
    QApplication::clipboard()->setText(QStringLiteral("x"));
    edit.paste();
    EXPECT_EQ(edit.text(), QStringLiteral("1234"));
}

TEST(DigitsEdit, RangeLimitsTheDigits) {
    DigitsEdit edit;
    edit.setMaxLength(1);
    edit.setDigitRange('1', '4');
    // All three digits lie outside 1 to 4. They leave the field empty, so its single place is
    // still free for the 3.
    Type(&edit, QStringLiteral("095"));
    EXPECT_EQ(edit.text(), QString());
    Type(&edit, QStringLiteral("3"));
    EXPECT_EQ(edit.text(), QStringLiteral("3"));
}

// Squeezed as far as its layout lets it, a form still shows each masked or bounded field whole;
// a field squeezed below its content, as the childcare form's right-hand column was, is found.
TEST(FittedEdit, KeepsRoomForItsContentWhenSqueezed) {
    QWidget window;
    window.setObjectName(QStringLiteral("form"));
    auto* row = new QHBoxLayout(&window);
    auto* plain = new QLineEdit(&window);
    plain->setObjectName(QStringLiteral("plain"));
    plain->setMaxLength(9);
    // The control case: a plain field fixed at 28 pixels cannot show nine characters, so the
    // search must report it, and it alone.
    plain->setFixedWidth(28);
    auto* amount = new DigitsEdit(&window);
    amount->setMaxLength(9);
    amount->setText(QStringLiteral("123456789"));
    auto* base = new DailyBaseEdit(&window);
    base->setText(QStringLiteral("  4900,00"));
    auto* date = new DateEdit(&window);
    date->setText(QStringLiteral("2023.10.18"));
    const QList<QLineEdit*> fields{plain, amount, base, date, new TajEdit(&window)};
    for (QLineEdit* field : fields)
        row->addWidget(field);
    // Asks for less than the layout allows, so the fields end up at their minimum widths.
    window.resize(1, 1);
    window.show();
    // The expected text is built from measured widths, because they depend on the font.
    EXPECT_EQ(NarrowFields(window), QStringList{QStringLiteral("form/plain (): %1 < %2 px")
                                                    .arg(plain->width())
                                                    .arg(NeededWidth(*plain))});
}

} // namespace
