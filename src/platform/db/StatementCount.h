#pragma once

// The statements every query of the process has sent to the engine so far
// (each open and each exec once); a bench takes the difference around a
// unit of work.

#include <QString>
#include <QStringList>
#include <vector>

namespace platform::db {

long long statementsSent();

// While a recorder lives, every statement a query sends is kept once, with
// the plan the engine made for it and how many times it was sent: what a
// unit of work will read, asked of the engine itself. One recorder at a
// time.
class PlanRecorder {
public:
    struct Statement {
        QString sql;
        QString plan;
        int times = 1;  // sent with this very text while the recorder lived
    };
    PlanRecorder();
    ~PlanRecorder();
    PlanRecorder(const PlanRecorder&) = delete;
    PlanRecorder& operator=(const PlanRecorder&) = delete;

    const std::vector<Statement>& statements() const { return statements_; }
    // The statements whose plan reads in full a table whose name starts
    // with one of `prefixes` ("MOV_"), each with the tables so read.
    std::vector<std::pair<Statement, QStringList>> fullScans(const QStringList& prefixes) const;

    void record(const QString& sql, const QString& plan);

private:
    std::vector<Statement> statements_;
};

// The recorder alive, or null.
PlanRecorder* activePlanRecorder();

}  // namespace platform::db
