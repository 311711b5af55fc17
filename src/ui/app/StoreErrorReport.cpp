/*
 * Turns a StoreError from the action into a message box and a false result; other exceptions pass
 * through to the caller.
 */
#include "ui/app/StoreErrorReport.h"

#include "store/StoreError.h"
#include "ui/common/MessageBox.h"

namespace dornave::ui {

bool ReportStoreErrors(QWidget* parent, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const store::StoreError& e) {
        MessageBox::inform(parent, MessageBox::Caption::Hiba, e.message());
        return false;
    }
}

} // namespace dornave::ui
