#pragma once

#include "domain/lists/ListFilter.h"

#include <QDialog>

#include <optional>

class QButtonGroup;

namespace dornave::ui {

// "Választó ablak": the order of a printed list ("RENDEZÉSI SZEMPONT").
class Tfrmseg : public QDialog {
    Q_OBJECT

public:
    explicit Tfrmseg(QWidget* parent = nullptr);

    // Shows the window modally with the first order chosen; nothing when it was closed without
    // "OK".
    std::optional<domain::lists::ListOrder> chooseOrder();

    void choose(domain::lists::ListOrder order);

private:
    QButtonGroup* orders_;
};

} // namespace dornave::ui
