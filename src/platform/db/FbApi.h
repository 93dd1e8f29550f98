#pragma once

// Private to the data-access layer: the client library's OO interfaces.
#include <firebird/Interface.h>

namespace platform::db::fb {

Firebird::IMaster* master();
Firebird::IUtil* util();

// A status object for one call sequence; check() turns a failure into
// DatabaseError carrying the engine's text.
class Status {
public:
    Status() : raw_(master()->getStatus()), wrapper_(raw_) {}
    ~Status() { raw_->dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    Firebird::CheckStatusWrapper* get() { return &wrapper_; }
    operator Firebird::CheckStatusWrapper*() { return &wrapper_; }
    bool failed() const { return wrapper_.getState() & Firebird::IStatus::STATE_ERRORS; }
    void check();

private:
    Firebird::IStatus* raw_;
    Firebird::CheckStatusWrapper wrapper_;
};

inline void check(Status& status) { status.check(); }

}  // namespace platform::db::fb
