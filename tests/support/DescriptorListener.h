#pragma once

#include <QTcpServer>
#include <deque>

namespace testsupport {

// A listener that hands out the accepted connection's descriptor itself, so
// one socket object (plain or TLS) owns it. Wrapping the descriptor of an
// accepted QTcpSocket in a second socket would close it twice, and the
// second close may hit a descriptor the client side has reused meanwhile.
class DescriptorListener : public QTcpServer {
public:
    // The next accepted descriptor, waiting up to `msecs`; -1 when none.
    qintptr next(int msecs)
    {
        if (pending_.empty() && !waitForNewConnection(msecs))
            return -1;
        if (pending_.empty())
            return -1;
        const qintptr descriptor = pending_.front();
        pending_.pop_front();
        return descriptor;
    }

protected:
    void incomingConnection(qintptr descriptor) override { pending_.push_back(descriptor); }

private:
    std::deque<qintptr> pending_;
};

}  // namespace testsupport
