#include "commercial/forms/UnNFComercioComponentes.h"

#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnDireitos.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace commercial::forms::componentes {

using platform::db::DataSet;
using platform::db::DataSetState;

QPushButton* botao(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QLineEdit* edit(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    return e;
}

QComboBox* lista(const char* nome)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nome));
    return c;
}

bool emEdicao(const DataSet& ds) { return ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert; }

bool temLinha(const DataSet& ds) { return ds.active() && (!ds.isEmpty() || ds.state() == DataSetState::Insert); }

int campoInteiro(const DataSet& ds, const char* campo)
{
    return temLinha(ds) ? ds.fieldByName(QLatin1String(campo)).asInteger() : 0;
}

void carregaLista(QComboBox* combo, const commercial::OpcoesLista& opcoes, const QString& vazio)
{
    const QVariant atual = combo->currentData();
    combo->blockSignals(true);
    combo->clear();
    combo->addItem(vazio, QVariant());
    for (const commercial::OpcaoLista& o : opcoes)
        combo->addItem(o.texto, o.chave.toInt());
    const int i = combo->findData(atual);
    combo->setCurrentIndex(i < 0 ? 0 : i);
    combo->blockSignals(false);
}

bool permitido(const QWidget* w) { return w && shell::TagComponente(w) == 1; }

void poeNaPagina(QWidget* pagina, QWidget* grupo, bool primeiro)
{
    auto* layout = qobject_cast<QBoxLayout*>(pagina->layout());
    if (!layout) {
        if (pagina->layout()) {
            pagina->layout()->addWidget(grupo);
            return;
        }
        layout = new QVBoxLayout(pagina);
        layout->addStretch();
    }
    if (primeiro)
        layout->insertWidget(0, grupo, 1);
    else
        layout->insertWidget(layout->count() > 0 ? layout->count() - 1 : 0, grupo);
}

}  // namespace commercial::forms::componentes
