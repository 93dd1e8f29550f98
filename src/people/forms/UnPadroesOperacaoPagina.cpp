#include "people/forms/UnPadroesOperacaoPagina.h"

#include "people/UnPadroesOperacaoPessoa.h"
#include "people/UnTabelasPessoa.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/db/DataSet.h"
#include "platform/db/Connection.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace people::forms {

namespace {

using platform::db::DataSet;

const QString k2E = QStringLiteral("(2E) Operações Comerciais");
const QString k3D = QStringLiteral("(3D) Transportador");
const QString k4A = QStringLiteral("(4A) Financeiro");
const QString k4B = QStringLiteral("(4B) Pagamentos");
const QString k4C = QStringLiteral("(4C) Serviços");

DataSet* pessoa(TfrmCadastroPessoas& tela)
{
    DataSet* ds = tela.dsPadrao ? tela.dsPadrao->dataSet() : nullptr;
    return ds && ds->active() && !ds->isEmpty() ? ds : nullptr;
}

template <typename T>
T* editor(TfrmCadastroPessoas::Grupo* g, const QString& campo)
{
    return g ? g->conteudo->findChild<T*>(g->nome + QLatin1Char('|') + campo) : nullptr;
}

// The item of a combo whose key is `chave` (-1: none), whatever the
// integer type either side holds.
int itemDaChave(const QComboBox* combo, const QVariant& chave)
{
    if (!chave.isValid() || chave.isNull())
        return -1;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).isValid() && combo->itemData(i).toString() == chave.toString())
            return i;
    return -1;
}

// Fills a combo from a fixed list of the database, read on a transaction of
// its own: an empty first item for "none".
void carregaLista(QComboBox* combo, const std::function<people::ItensLista(platform::db::Transaction&)>& le)
{
    const QVariant atual = combo->currentData();
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    combo->addItem(QString(), QVariant());
    auto& c = shared::mainConnection();
    platform::db::Transaction tr(&c.IBDezeridi);
    const people::ItensLista itens = le(tr);
    for (const people::ItemLista& i : itens)
        combo->addItem(i.texto, i.chave);
    tr.commit();
    combo->setCurrentIndex(qMax(0, itemDaChave(combo, atual)));
}

// A search button beside a lookup: the chosen id (0: none) becomes the
// lookup's key, as if the user had picked it there.
QToolButton* botaoPesquisa(QWidget* pai, const QString& nome, const QString& dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    return b;
}

void escolhe(QComboBox* combo, int id)
{
    if (id == 0 || !combo)
        return;
    const int i = itemDaChave(combo, id);
    if (i < 0)
        return;
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

// Puts a search button at the right of the editor's row.
void poeAoLado(TfrmCadastroPessoas::Grupo* g, QWidget* editor, QToolButton* botao)
{
    auto* form = static_cast<QFormLayout*>(g->conteudo->layout());
    int linha = -1;
    QFormLayout::ItemRole papel;
    form->getWidgetPosition(editor, &linha, &papel);
    if (linha < 0)
        return;
    const QFormLayout::TakeRowResult antiga = form->takeRow(linha);
    QString texto;
    if (antiga.labelItem) {
        if (auto* rotulo = qobject_cast<QLabel*>(antiga.labelItem->widget()))
            texto = rotulo->text();
        delete antiga.labelItem->widget();
        delete antiga.labelItem;
    }
    delete antiga.fieldItem;
    auto* h = new QHBoxLayout;
    h->addWidget(editor, 1);
    h->addWidget(botao);
    form->insertRow(linha, texto, h);
}

// A field shown on two groups (the payment form and account of "(2E)" and
// "(4A)", the CT-e operation type by code and by name, the plate of "(2E)"
// and "(3C)"...): what the user sets in one editor shows in the other at
// once, as both are one value of the row.
void LigaCamposRepetidos(TfrmCadastroPessoas& tela)
{
    QHash<QString, QList<QWidget*>> porCampo;
    for (QWidget* w : tela.findChildren<QWidget*>()) {
        const QString nome = w->objectName();
        const int barra = nome.lastIndexOf(QLatin1Char('|'));
        if (barra > 0 && (qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w)))
            porCampo[nome.mid(barra + 1)] << w;
    }
    for (const QList<QWidget*>& editores : std::as_const(porCampo)) {
        if (editores.size() < 2)
            continue;
        for (QWidget* w : editores) {
            if (auto* combo = qobject_cast<QComboBox*>(w)) {
                QObject::connect(combo, &QComboBox::activated, combo, [combo, editores] {
                    for (QWidget* outro : editores)
                        if (auto* c = qobject_cast<QComboBox*>(outro); c && c != combo) {
                            const QSignalBlocker bloqueio(c);
                            c->setCurrentIndex(qMax(0, itemDaChave(c, combo->currentData())));
                        }
                });
            } else if (auto* ed = qobject_cast<QLineEdit*>(w)) {
                QObject::connect(ed, &QLineEdit::editingFinished, ed, [ed, editores] {
                    for (QWidget* outro : editores)
                        if (auto* e = qobject_cast<QLineEdit*>(outro); e && e != ed) {
                            const QSignalBlocker bloqueio(e);
                            e->setText(ed->text());
                        }
                });
            }
        }
    }
}

struct PaginaPagamentos {
    TfrmCadastroPessoas* tela;
    QComboBox* tipo;
    QComboBox* forma;
    QWidget* receita;
    QWidget* referencia;
    QWidget* doc;
    QWidget* ted;
    QString filtro;  // the condition the entry-form list was read with
    bool listaLida = false;

    int idTipo() const { return tipo->currentData().toInt(); }

    void recarregaFormas()
    {
        const QString f = FiltroFormaPagtoEDI(idTipo());
        if (listaLida && f == filtro)
            return;
        filtro = f;
        listaLida = true;
        const int tipoAtual = idTipo();
        carregaLista(forma, [tipoAtual](platform::db::Transaction& tr) { return people::ListaFormasPagtoEDI(tr, tipoAtual); });
    }

    // The enabled editors for the row's type and entry form, type first.
    void aplicaEstado()
    {
        EstadoPagamentoEDI estado;
        TipoPagtoEDIMudou(estado, idTipo());
        FormaPagtoEDIMudou(estado, idTipo(), forma->currentData().toInt());
        receita->setEnabled(estado.receitaReferencia);
        referencia->setEnabled(estado.receitaReferencia);
        doc->setEnabled(estado.finalidadeDoc);
        ted->setEnabled(estado.finalidadeTed);
    }

    // The list follows the row's type and shows the row's entry form.
    void mostra()
    {
        recarregaFormas();
        if (DataSet* ds = pessoa(*tela)) {
            const QSignalBlocker bloqueio(forma);
            forma->setCurrentIndex(qMax(0, itemDaChave(forma, ds->fieldValue(QStringLiteral("ID_EDI_FORMA_PAGTO")))));
        }
        aplicaEstado();
    }

    void tipoMudou()
    {
        DataSet* ds = pessoa(*tela);
        if (idTipo() <= 0 && ds)
            LimpaFormaPagtoEDI(*ds);
        mostra();
    }
};

}  // namespace

void MontaPadroesOperacao(TfrmCadastroPessoas& tela)
{
    // The register's own binder, so these editors show and write the row as its others do.
    auto* binder = tela.findChild<platform::ui::FieldBinder*>(QString(), Qt::FindDirectChildrenOnly);
    TfrmCadastroPessoas* t = &tela;
    LigaCamposRepetidos(tela);

    // "(2E)": the operation-type search.
    if (auto* g = tela.grupo(k2E)) {
        if (auto* lk = editor<QComboBox>(g, QStringLiteral("ID_NAT_OPERACAO"))) {
            QToolButton* b = botaoPesquisa(g->conteudo, QStringLiteral("btnPesquisarNaturezaOperacao"),
                                           QStringLiteral("Pesquisar Natureza de Operacao"));
            poeAoLado(g, lk, b);
            QObject::connect(b, &QToolButton::clicked, lk, [lk] {
                shell::runGuarded([lk] { escolhe(lk, SelecionaNaturezaOperacao()); });
            });
        }
        // The price option, under the sales-target box, locked with the
        // page. The combo is no field of the row: choosing another option
        // puts the person in edit, and the post rule stores it.
        if (QComboBox* opcao = tela.cbOpcaoPreco) {
            auto* form = static_cast<QFormLayout*>(g->conteudo->layout());
            int linha = -1;
            QFormLayout::ItemRole papel;
            if (auto* meta = editor<QCheckBox>(g, QStringLiteral("CT_AVALIACAO_META_VENDA")))
                form->getWidgetPosition(meta, &linha, &papel);
            opcao->setParent(g->conteudo);
            form->insertRow(linha < 0 ? form->rowCount() : linha + 1, QStringLiteral("Opção de Preço:"), opcao);
            g->campos << opcao;
            QObject::connect(opcao, &QComboBox::activated, opcao, [t] {
                shell::runGuarded([t] {
                    DataSet* ds = pessoa(*t);
                    if (ds && ds->state() == platform::db::DataSetState::Browse)
                        ds->edit();
                });
            });
        }
    }

    // "(3D)": the CT-e operation type by code and by name (one field, so
    // each follows the other), and the search on the one by code.
    if (auto* g = tela.grupo(k3D)) {
        const auto lista = g->conteudo->findChildren<QComboBox*>(k3D + QStringLiteral("|ID_NAT_OPERACAO_CT"));
        if (!lista.isEmpty()) {
            QComboBox* porCodigo = lista.first();
            porCodigo->setObjectName(QStringLiteral("RxDBLookupCombo1"));
            if (lista.size() > 1)
                lista.at(1)->setObjectName(QStringLiteral("RxDBLookupCombo2"));
            QToolButton* b = botaoPesquisa(g->conteudo, QStringLiteral("btnPesquisarNaturezaOperacaoTransp"),
                                           QStringLiteral("Pesquisar Natureza de Operacao do CT-e"));
            poeAoLado(g, porCodigo, b);
            QObject::connect(b, &QToolButton::clicked, porCodigo, [porCodigo] {
                shell::runGuarded([porCodigo] { escolhe(porCodigo, SelecionaNaturezaOperacao()); });
            });
        }
    }

    // "(4A)": a chosen motive fills what the person has not typed.
    if (auto* g = tela.grupo(k4A)) {
        if (auto* lk = editor<QComboBox>(g, QStringLiteral("ID_MOTIVO_FINANC"))) {
            lk->setObjectName(QStringLiteral("lkMotivoMovimento"));
            QObject::connect(lk, &QComboBox::activated, lk, [t, binder, lk] {
                shell::runGuarded([t, binder, lk] {
                    DataSet* ds = pessoa(*t);
                    const int id = lk->currentData().toInt();
                    if (!ds || id <= 0)
                        return;
                    if (binder)
                        binder->commitAll();
                    SugereDadosMotivoFinanceiro(*ds, id, shared::mainConnection().IBDezeridi);
                });
            });
        }
    }

    // "(4C)": a chosen service fills what the person has not typed.
    if (auto* g = tela.grupo(k4C)) {
        if (auto* lk = editor<QComboBox>(g, QStringLiteral("ID_SERVICO"))) {
            lk->setObjectName(QStringLiteral("RxDBLkpServicos"));
            QObject::connect(lk, &QComboBox::activated, lk, [t, binder, lk] {
                shell::runGuarded([t, binder, lk] {
                    DataSet* ds = pessoa(*t);
                    const int id = lk->currentData().toInt();
                    if (!ds || id <= 0)
                        return;
                    if (binder)
                        binder->commitAll();
                    SugereDadosServico(*ds, id, shared::mainConnection().IBDezeridi);
                });
            });
            QToolButton* b = botaoPesquisa(g->conteudo, QStringLiteral("btnPesquisaServico"),
                                           QStringLiteral("Pesquisar Serviço"));
            poeAoLado(g, lk, b);
            QObject::connect(b, &QToolButton::clicked, lk, [lk] {
                shell::runGuarded([lk] { escolhe(lk, SelecionaServico()); });
            });
        }
    }

    // "(4B)": the payment type and entry form lists are the screen's own.
    auto* g = tela.grupo(k4B);
    if (!g || !binder)
        return;
    auto* form = static_cast<QFormLayout*>(g->conteudo->layout());
    auto* tipo = new QComboBox(g->conteudo);
    tipo->setObjectName(QStringLiteral("lkEDI_TP_PAGTO"));
    tipo->setMinimumContentsLength(30);
    auto* forma = new QComboBox(g->conteudo);
    forma->setObjectName(QStringLiteral("lkEDIFormaPagto"));
    forma->setMinimumContentsLength(30);
    form->insertRow(0, QStringLiteral("Tipo de Pagamento:"), tipo);
    form->insertRow(1, QStringLiteral("Forma de Pagto EDI:"), forma);
    g->campos << tipo << forma;
    carregaLista(tipo, people::ListaTiposPagtoEDI);
    auto* p = new PaginaPagamentos{&tela, tipo, forma,
                                   editor<QLineEdit>(g, QStringLiteral("CD_EDI_RECEITA")),
                                   editor<QLineEdit>(g, QStringLiteral("NO_EDI_REFERENCIA")),
                                   editor<QComboBox>(g, QStringLiteral("ID_EDI_FINALIDADE_DOC")),
                                   editor<QComboBox>(g, QStringLiteral("ID_EDI_FINALIDADE_TED")), {}, false};
    if (!p->receita || !p->referencia || !p->doc || !p->ted) {
        delete p;
        return;
    }
    p->recarregaFormas();
    binder->bind(tipo, QStringLiteral("ID_EDI_TP_PAGTO"));
    binder->bind(forma, QStringLiteral("ID_EDI_FORMA_PAGTO"));
    QObject::connect(g->conteudo, &QObject::destroyed, [p] { delete p; });

    // The binder's activation runs first: the row already holds the choice.
    QObject::connect(tipo, &QComboBox::activated, g->conteudo, [p] { shell::runGuarded([p] { p->tipoMudou(); }); });
    QObject::connect(forma, &QComboBox::activated, g->conteudo, [p] { shell::runGuarded([p] { p->aplicaEstado(); }); });
    // The binder shows each row enabled as a whole; the type's rule comes
    // on top, and the list follows the row's type.
    QObject::connect(tela.dsPadrao, &platform::db::DataSource::dataChanged, g->conteudo,
                     [p](int) { shell::runGuarded([p] { p->mostra(); }); });
    if (g->botao)
        QObject::connect(g->botao, &QToolButton::clicked, g->conteudo, [p] { shell::runGuarded([p] { p->mostra(); }); });
    p->mostra();
}

}  // namespace people::forms
