/*
 * Checks the monthly statistics form in three ways: pages per stored category, the captions of
 * each year's layout, and rows read back from a database. Row builds the data for all of them,
 * with zeros everywhere except a few recognisable figures. The rendered PDF is then searched for
 * captions and for those figures, and the position of the category codes in the text shows the
 * page order.
 */
#include "print/MonthlyForm.h"
#include "PdfText.h"
#include "domain/monthly/Counters.h"
#include "store/Database.h"
#include "store/MonthlyRows.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dornave::print;
using namespace dornave::print::test;
using dornave::domain::monthly::CountersInOrder;
using dornave::domain::monthly::MonthlyRow;
using namespace Qt::StringLiterals;

namespace {

MonthlyRow Row(const std::string& targyho, const std::string& category) {
    MonthlyRow row{targyho, category, {}};
    // Zeros go in first and the chosen figures after them; the other way round, the loop would
    // wipe them out.
    for (const auto* cell : CountersInOrder())
        row.set(cell->name, "0");
    // These values are easy to spot in the page text: 4711 is counted once per page, 42 is looked
    // for in the 2009 layout and 8642 in the 2020 one.
    row.set("STAT_155", "4711");
    row.set("GYD_ATV", "42");
    row.set("OFD_KFT", "8642");
    return row;
}

// The reader folds runs of blanks, so the expected captions are folded too.
QStringList Folded(const QStringList& texts) {
    QStringList folded;
    // Taken by value because replace changes the string in place and the caller's list is const. A
    // single leading blank, as in the caption numbered 35, stays as it is.
    for (QString t : texts)
        folded << t.replace(QRegularExpression(u"\\s+"_s), u" "_s);
    return folded;
}

} // namespace

TEST(MonthlyForm, OnePagePerCategoryStored) {
    const auto pdf =
        Rendered(MonthlyForm(2020, u"202003"_s, {Row("202003", "1"), Row("202003", "3")}));
    EXPECT_EQ(pdf.pages, 2);
    EXPECT_TRUE(pdf.a4);
    // The title and the figure 4711 are each expected twice, since both rows carry the same values
    // and each has a page to itself.
    EXPECT_EQ(pdf.text.count(u"HAVI EGÉSZSÉGBIZTOSÍTÁSI STATISZTIKAI JELENTÉS"_s), 2);
    EXPECT_TRUE(pdf.text.contains(u"4. Jogviszony kódja: 1"_s)) << pdf.text.toStdString();
    EXPECT_TRUE(pdf.text.contains(u"4. Jogviszony kódja: 3"_s));
    // indexOf gives -1 for a missing text, which would pass as smaller; the two checks above make
    // sure both codes are there.
    EXPECT_LT(pdf.text.indexOf(u"kódja: 1"_s), pdf.text.indexOf(u"kódja: 3"_s));
    EXPECT_EQ(pdf.text.count(u"4711"_s), 2);

    // Without rows the form is still one page: it names the month but has no category line.
    const auto empty = Rendered(MonthlyForm(2020, u"202004"_s, {}));
    EXPECT_EQ(empty.pages, 1);
    ExpectTexts(empty, {u"202004 hónapról"_s});
    EXPECT_FALSE(empty.text.contains(u"Jogviszony"_s));
}

// One year of each layout, with the texts that tell the layouts apart.
TEST(MonthlyForm, TheLayoutOfTheYear) {
    // Years that share a layout can still differ in wording. 2009 and 2010 are both L1, yet the
    // contribution reads 15,5% in one and 17% in the other, and the footnotes the second requires
    // are forbidden in the first. 2020 and 2026 are both L5.
    const struct {
        int year;
        MonthlyFormLayout layout;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {2009,
         MonthlyFormLayout::L1,
         {u"EGÉSZSÉGBIZTOSÍTÁSI STATISZTIKAI JELENTÉS I. LAP"_s, u"200912 hónapról"_s,
          u"5. 15,5% (4%+2%+9,5%) természetbeni"_s, u"havi 4 500 Ft (napi 150 Ft)"_s,
          u"19. Ebből: - 60%-os kórházi táppénz (2009.08.01-től 50%)"_s,
          u"21. - 70%-os (2009.08.01-től 60%)"_s, u"átváltás GYES-ről"_s, u"42"_s,
          u" 35. Gyermekgondozási díj"_s},
         {u"Kiadás (FT)*"_s, u"Többes jogviszony"_s, u"** Csak"_s}},
        {2010,
         MonthlyFormLayout::L1,
         {u"5. 17% (4%+2%+1,5%+9,5%)"_s, u"havi 4 950 Ft (napi 165 Ft)"_s,
          u"20. - 50%-os (60%-os**)"_s, u"Kiadás (FT)*"_s,
          u"* Többes jogviszony esetén a kiadásnál együtt kell feltüntetni"_s,
          u"** Csak a 2009. augusztus 1-je előtt kezdődött, áthúzódó esetek."_s},
         {}},
        {2012,
         MonthlyFormLayout::L2,
         {u"6. Ebből: - pénzbeli egészségbiztosítási járulékot fizetők"_s,
          u"- csak baleseti táppénzre jogosultak"_s, u"24. Ebből: - GYÁP"_s,
          u"25. - baleseti táppénz"_s, u" IV. TGYS, GYED"_s, u"(1997. évi LXXX. tv. 31. §)"_s},
         {u"kórházi kezelés miatt"_s, u"átváltás GYES-ről"_s, u"hallgatói GYED"_s}},
        {2014,
         MonthlyFormLayout::L3,
         {u"EGÉSZSÉGBIZTOSÍTÁSI STATISZTIKAI JELENTÉS I. LAP"_s,
          u"11. Baleseti táppénz (F+ÜB = 11+12)"_s, u"22. - veszélyeztetett terhesség"_s,
          u" 31. Terhességi-gyermekágyi segély"_s, u"Kiadás (FT)*"_s},
         {u"várandósság"_s}},
        {2015,
         MonthlyFormLayout::L4,
         {u"HAVI EGÉSZSÉGBIZTOSÍTÁSI STATISZTIKAI JELENTÉS"_s,
          u"22. - veszélyeztetett várandósság"_s, u" IV. CSED (korábban TGYS), GYED"_s,
          u" 34. - keresőtevékenységet folytató"_s},
         {u"Kiadás (FT)*"_s, u"nevelőszülői GYED"_s, u"Örökbefogadói díj"_s, u"Többes"_s}},
        {2020,
         MonthlyFormLayout::L5,
         {u"6. Ebből: - társadalombiztosítási járulékot fizetők"_s,
          u"- csak baleseti táppénzre jogosultak"_s, u" IV. CSED, GYED, Örökbefogadói díj"_s,
          u" 34. - nevelőszülői GYED"_s, u"37. Ebből: - keresőtevékenységet folytató"_s, u"8642"_s},
         {}},
        {2026, MonthlyFormLayout::L5, {u" 36. Örökbefogadói díj"_s}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(MonthlyFormLayoutOf(c.year), c.layout);
        // December is used throughout, so 2009 gives the key 200912, which that case expects in
        // the heading.
        const QString key = QString::number(c.year) + u"12"_s;
        const auto pdf =
            Rendered(MonthlyForm(c.year, key, {Row(key.toStdString(), "1")}), Reading::Drawn);
        EXPECT_EQ(pdf.pages, 1);
        ExpectTexts(pdf, Folded(c.present));
        for (const QString& absent : Folded(c.absent))
            EXPECT_FALSE(pdf.text.contains(absent)) << absent.toStdString();
    }
}

// The rows stored for the month, a page each, in stored order.
TEST(MonthlyForm, TheStoredRowsOfTheMonth) {
    QTemporaryDir dir;
    dornave::store::Database db("monthly-form-test");
    db.create(dir.filePath(u"stat7.db"_s), u"pelmor"_s);
    // The first element names std::pair so that the type can be deduced; the others are converted
    // to it. The April row sits between the two March rows, so taking whatever was stored, or
    // stopping at the first other month, would give a wrong page count.
    for (const auto& [key, category] : {std::pair{"202003", "1"}, {"202004", "1"}, {"202003", "3"}})
        dornave::store::AppendMonthlyRow(db, Row(key, category), u"0"_s);
    // Year 2020 and month 03 select the rows keyed 202003, categories 1 and 3, hence two pages.
    const auto pdf = Rendered(StoredMonthlyForm(db, u"2020"_s, u"03"_s));
    EXPECT_EQ(pdf.pages, 2);
    EXPECT_LT(pdf.text.indexOf(u"kódja: 1"_s), pdf.text.indexOf(u"kódja: 3"_s));
    // No stored row belongs to month 0, so the result is the single page of an empty form.
    EXPECT_EQ(Rendered(StoredMonthlyForm(db, u"2020"_s, u"0"_s)).pages, 1);
}
