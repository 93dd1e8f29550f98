#include "platform/ui/BuscaNasListas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>

namespace platform::ui {

namespace {

class BuscaNasListas : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        auto* lista = qobject_cast<QComboBox*>(alvo);
        if (!lista || lista->isEditable())
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const Qt::KeyboardModifiers modificadores = tecla->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        const QString texto = tecla->text();
        if (modificadores != Qt::NoModifier || texto.isEmpty() || !texto.front().isPrint()) {
            ultima_.clear();
            return false;
        }
        const bool emBusca = ultima_ == lista && tempo_.isValid() && tempo_.elapsed() <= QApplication::keyboardInputInterval();
        if (tecla->key() != Qt::Key_Space || !emBusca) {
            // A letter: the toolkit's own search takes it.
            if (tecla->key() == Qt::Key_Space)
                ultima_.clear();
            else
                marca(lista);
            return false;
        }
        // The blank joins the text the list's view is searching, as a
        // letter typed there would.
        QAbstractItemView* vista = lista->view();
        const int antes = lista->currentIndex();
        vista->setCurrentIndex(lista->model()->index(antes, lista->modelColumn(), lista->rootModelIndex()));
        vista->keyboardSearch(texto);
        const int depois = vista->currentIndex().row();
        if (depois >= 0 && depois != antes) {
            lista->setCurrentIndex(depois);
            emit lista->activated(depois);
        }
        marca(lista);
        return true;
    }

private:
    void marca(QComboBox* lista)
    {
        ultima_ = lista;
        tempo_.start();
    }

    QPointer<QComboBox> ultima_;
    QElapsedTimer tempo_;
};

}  // namespace

void instalaBuscaNasListas()
{
    static QPointer<QObject> instalado;
    if (!qApp || instalado)
        return;
    instalado = new BuscaNasListas(qApp);
    qApp->installEventFilter(instalado);
}

}  // namespace platform::ui
