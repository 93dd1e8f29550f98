#pragma once

#include <QString>
#include <stdexcept>

namespace platform::db {

// A failure reported by the database or by this layer. The text is the
// engine's own, verbatim: the error screen classifies errors by their words.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message, long gdsCode = 0, int sqlCode = 0)
        : std::runtime_error(message.toStdString()), message_(message), gdsCode_(gdsCode), sqlCode_(sqlCode) {}

    const QString& message() const { return message_; }
    long gdsCode() const { return gdsCode_; }
    int sqlCode() const { return sqlCode_; }

    bool isLockConflict() const;
    bool isForeignKeyViolation() const;
    bool isUniqueViolation() const;
    // The row is not as this workstation read it: another one holds it
    // (a lock conflict) or changed it meanwhile (RowChangedError).
    bool isUpdateConflict() const;

private:
    QString message_;
    long gdsCode_;
    int sqlCode_;
};

// What a save is told when the row it modifies is no longer as it was read:
// another workstation changed (or deleted) it meanwhile. Nothing was written.
inline const QString kRowChangedMessage =
    QStringLiteral("O registro foi alterado por outro usuário. Atualize o registro antes de salvar.");

class RowChangedError : public DatabaseError {
public:
    RowChangedError() : DatabaseError(kRowChangedMessage) {}
};

}  // namespace platform::db
