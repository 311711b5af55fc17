#pragma once

#include <QString>

#include <stdexcept>

namespace dornave::store {

// A failure of the data store. `message()` is the Hungarian text for the user: what happened
// and, where the user can do something, what to do.
class StoreError : public std::runtime_error {
public:
    enum class Reason {
        Missing,       // the database file does not exist
        Exists,        // creating over an existing file
        NotADatabase,  // not an SQLite file, or not one of this system
        WrongPassword, // the password setting does not match the stored hash
        Refused,       // a rule of the store refused the change
        Busy,          // another program holds the database, or another run is on it
        Damaged,       // the file cannot be read: a damaged page, a read that stopped early
        Engine,        // the database engine or the file system failed
    };

    StoreError(Reason reason, const QString& message)
        : std::runtime_error(message.toStdString()), reason_(reason), message_(message) {}

    Reason reason() const { return reason_; }
    const QString& message() const { return message_; }

private:
    Reason reason_;
    QString message_;
};

} // namespace dornave::store
