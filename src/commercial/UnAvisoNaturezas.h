#pragma once

#include <QObject>

// Tells the open screens that the operation types changed: a save or a
// delete of the operation-type register. The screens that list the types
// (the operation screen's lists by name and by code) read them again on
// naturezasAlteradas, without a restart.

namespace commercial {

class AvisoNaturezas : public QObject {
    Q_OBJECT
public:
    // Called when a type was posted or deleted. Once control is back in the
    // event loop (the save's unit of work committed, or undone), the
    // logged-in user's reachable types are read again and
    // naturezasAlteradas is emitted; several changes in one go give one
    // signal.
    void avisa();

signals:
    void naturezasAlteradas();

private:
    bool pendente_ = false;
};

AvisoNaturezas& avisoNaturezas();

}  // namespace commercial
