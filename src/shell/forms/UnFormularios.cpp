#include "shell/forms/UnFormularios.h"
#include "shell/forms/BotoesTela.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using platform::db::DataSetState;

namespace {

TfrmMenuPrincipal* menuPrincipal() { return dynamic_cast<TfrmMenuPrincipal*>(frmClassePrincipal()); }

void trazParaFrente(TfrmClassePrincipal& mw, QWidget* form)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        if (sub->isMinimized())
            sub->showNormal();
        sub->show();
        sub->raise();
        mw.mdiArea->setActiveSubWindow(sub);
    }
    form->show();
    form->raise();
}

bool editando(const platform::db::DataSource* ds)
{
    const platform::db::DataSet* d = ds ? ds->dataSet() : nullptr;
    return d && (d->state() == DataSetState::Edit || d->state() == DataSetState::Insert);
}

}  // namespace

bool FormularioAberto(const QString& classe, const QString& nome, bool mostra)
{
    Q_UNUSED(classe);
    TfrmMenuPrincipal* mw = menuPrincipal();
    if (!mw)
        return false;
    QWidget* achado = nullptr;
    for (QWidget* w : mw->listaFormularios())
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            achado = w;  // the list runs front to back: the last match counts
    if (achado && mostra)
        trazParaFrente(*mw, achado);
    return achado != nullptr;
}

void AbreFormulario(const QString& classe, QPointer<QWidget>& referencia, int modo, const QString& campoChave,
                    int valorChave)
{
    TfrmMenuPrincipal* mw = menuPrincipal();
    if (!mw)
        return;
    // The request is for this opening only, also when a step fails.
    struct LimpaPedido {
        TfrmMenuPrincipal* mw;
        ~LimpaPedido() { mw->ProcuraRegistro.clear(); }
    } limpa{mw};

    if (QWidget* antigo = referencia.data()) {
        auto* cadastro = dynamic_cast<TfrmCadastroPadrao*>(antigo);
        if (cadastro && editando(cadastro->dsPadrao)) {
            trazParaFrente(*mw, antigo);
            mw->dsAtual = cadastro->dsPadrao;
            mw->bttSalvarClick();
            // A save that kept the record in edit has not applied it: the
            // screen stays with the user's change.
            if (editando(cadastro->dsPadrao))
                throw platform::SilentAbort{};
        }
        QWidget* janela = antigo->parentWidget();
        if (qobject_cast<QMdiSubWindow*>(janela))
            delete janela;
        else
            delete antigo;
        referencia = nullptr;
    }

    if (modo != 1 && !(modo == 2 && valorChave != 0))
        return;
    if (!shell::formFactory(classe)) {
        // A screen class no area has registered.
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    if (modo == 1) {
        referencia = mw->AbreTelaRegistrada(classe, "INC");
    } else {
        mw->ProcuraRegistro = campoChave + QLatin1Char(',') + QString::number(valorChave);
        referencia = mw->AbreTelaRegistrada(classe);
    }
}

