/*
 * Stores rows and reads the statistics window through its tree model: one parent row per month,
 * with a child row per stored category holding the averages.
 */
#include "ui/monthly/MonthlyUiTest.h"

#include "ui/monthly/Tfrmhavistat.h"

#include <QAbstractItemModel>
#include <QTreeView>

using namespace dornave;
using namespace dornave::ui::test;

using Tfrmhavistat = MonthlyUiTest;

TEST_F(Tfrmhavistat, OneGroupPerMonthWithALinePerCategory) {
    ui::Tfrmhavistat window(db);
    window.reload();
    // The model is fetched once, so it must stay the same object across the later reload.
    const QAbstractItemModel* model = window.grid()->model();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Táppénzesek napi átlagos száma");
    EXPECT_EQ(model->columnCount(), 25);

    storeRow("202003", "3", {{"OSSZ_NAP", "62"}, {"OSSZ_KE", "3"}, {"OSSZ_AE", "1"}});
    storeRow("202001", "1", {});
    storeRow("202003", "1", {{"OSSZ_NAP", "31"}});
    window.reload();
    // Months come out sorted: 202001 was stored second but stands first, which puts March at index
    // 1.
    ASSERT_EQ(model->rowCount(), 2);
    const QModelIndex march = model->index(1, 0);
    EXPECT_EQ(march.data().toString(), "IDŐSZAK: 202003");
    ASSERT_EQ(model->rowCount(march), 2);
    EXPECT_EQ(model->index(0, 1, march).data().toString(), "3");
    EXPECT_EQ(model->index(0, 2, march).data().toString(), "2");    // 62 days over 31
    // 62 days over 3 + 1 cases make 15.5, shown with a decimal comma.
    EXPECT_EQ(model->index(0, 3, march).data().toString(), "15,5"); // per case
    EXPECT_EQ(model->index(1, 1, march).data().toString(), "1");
    EXPECT_EQ(model->flags(model->index(0, 2, march)) & Qt::ItemIsEditable, 0);
}
