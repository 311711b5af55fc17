/*
 * Asks for the sort order of a printed list with one radio button per order. Each button's id in
 * the group is the number of its ListOrder value, which is how choose() finds a button and how
 * chooseOrder() turns the checked one back into an order.
 */
#include "ui/lists/Tfrmseg.h"

#include "ui/common/Naming.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dornave::ui {

using domain::lists::ListOrder;

Tfrmseg::Tfrmseg(QWidget* parent) : QDialog(parent), orders_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("Tfrmseg"));
    setWindowTitle(QStringLiteral("Választó ablak"));
    auto* group = new QGroupBox(QStringLiteral("RENDEZÉSI SZEMPONT"), this);
    group->setObjectName(QStringLiteral("RadioGroup1"));
    auto* radios = new QVBoxLayout(group);
    // An order missing from this table has no button, so choose() must not be called with it;
    // ListOrder::None is such a value.
    const std::pair<ListOrder, const char*> choices[] = {
        {ListOrder::YearQuarterSerial, "ÉV, NEGYEDÉV, SORSZAM"},
        {ListOrder::NameTaj, "NÉV, TAJ"},
        {ListOrder::Taj, "TAJ"},
    };
    for (const auto& [order, text] : choices) {
        auto* radio = new QRadioButton(QString::fromUtf8(text), group);
        Name(radio, QStringLiteral("rend%1").arg(int(order)), radio->text());
        orders_->addButton(radio, int(order));
        radios->addWidget(radio);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    Name(ok, QStringLiteral("Button1"), ok->text());
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(ok);
}

void Tfrmseg::choose(ListOrder order) {
    orders_->button(int(order))->setChecked(true);
}

std::optional<ListOrder> Tfrmseg::chooseOrder() {
    // Resets the choice of an earlier run, and gives the next line a checked button to focus.
    choose(ListOrder::YearQuarterSerial);
    orders_->checkedButton()->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // checkedId() is -1 when no button is checked, which must not be cast to an order.
    return orders_->checkedId() < 0 ? ListOrder::None : ListOrder(orders_->checkedId());
}

} // namespace dornave::ui
