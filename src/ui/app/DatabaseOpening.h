#pragma once

class QWidget;

namespace dornave::store {
class Database;
struct StoreSettings;
} // namespace dornave::store

namespace dornave::ui {

// Opens the main database named by the settings. A missing file is created empty once the user
// agrees; any other failure is shown in the store's words. False: the program ends.
bool OpenMainDatabase(store::Database& db, const store::StoreSettings& settings,
                      QWidget* parent = nullptr);

} // namespace dornave::ui
