#include "commercial/forms/UnNFComercioComponentes.h"

#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnDireitos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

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

void carregaLista(QComboBox* combo, const QString& sql, const QVariantMap& parametros, const QString& vazio)
{
    const QVariant atual = combo->currentData();
    combo->blockSignals(true);
    combo->clear();
    combo->addItem(vazio, QVariant());
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(sql);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    for (; !q.eof(); q.next())
        combo->addItem(q.field(1).asString(), q.field(0).asInteger());
    q.close();
    const int i = combo->findData(atual);
    combo->setCurrentIndex(i < 0 ? 0 : i);
    combo->blockSignals(false);
}

void carregaLista(QComboBox* combo, const QString& sql, int id)
{
    QVariantMap parametros;
    if (sql.contains(QLatin1String(":id")))
        parametros.insert(QStringLiteral("id"), id);
    carregaLista(combo, sql, parametros);
}

bool permitido(const QWidget* w) { return w && shell::TagComponente(w) == 1; }

}  // namespace commercial::forms::componentes
