/*
 * Shows and edits how the commission of one commercial document is split among up to five
 * commissioned persons, working directly on the current row of the shared data set
 * IBQ_NF_Comercio. The constructor binds the editors to that row, and the first show fills the
 * lists, sets the locks and runs the first calculation. Each choice, tick or search then goes
 * through the same path: the row is written, the split is recalculated from the row, and the
 * editors are refreshed. A row that already has a payment protocol is only displayed. Closing goes
 * through a check that can refuse, and for some documents it posts the row in one transaction.
 */
#include "finance/forms/UnDetalhesComissaoVendedores.h"

#include "data/UnDmProdutos.h"
#include "data/forms/ListaLookUpTela.h"
#include "finance/UnComissaoOperacao.h"
#include "finance/UnFuncoesComissao.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresPessoa.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

// Slots count from 0 in the code but the columns are numbered from 2, with the first one bare:
// slot 0 gives "", slot 1 gives "2", slot 4 gives "5". So campo("ID_VENDEDOR", 2) is ID_VENDEDOR3.
QString sufixo(int n) { return n == 0 ? QString() : QString::number(n + 1); }
QString campo(const char* base, int n) { return QLatin1String(base) + sufixo(n); }
// The value columns break the suffix rule at slot 0. campo("VL_COMISSAO", 0) would give
// VL_COMISSAO, which here holds the commission of the products, so the seller's value needs its
// own name; slot 1 is VL_COMISSAO2.
QString campoValor(int n) { return n == 0 ? QStringLiteral("VL_COMISSAOVENDEDOR") : QStringLiteral("VL_COMISSAO%1").arg(n + 1); }

QLineEdit* linha(const QString& nome, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(90);
    e->setMaximumWidth(120);
    return e;
}

QString formata(Decimal v) { return platform::formatFloat(v, QStringLiteral("###,###,##0.00")); }

}  // namespace

TfrmDetalhesComissaoVendedores::TfrmDetalhesComissaoVendedores(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDetalhesComissaoVendedores"));
    setWindowTitle(QStringLiteral("Detalhes da Comissão de Venda"));
    // What cannot be typed into shows silver.
    setStyleSheet(QStringLiteral("QLineEdit:read-only { background-color: #d8d8d8; }"));
    // The source points at the data set owned by the data module, not at a copy, so what is typed
    // here lands in the same row that other users of that data set see.
    fonte_ = new platform::db::DataSource(this);
    fonte_->setDataSet(&nf());
    binder_ = new platform::ui::FieldBinder(fonte_, this);

    auto* raiz = new QVBoxLayout(this);

    // The commissioned persons.
    auto* grupo = new QGroupBox(QStringLiteral("Comissionados"), this);
    auto* g = new QGridLayout(grupo);
    const char* titulos[] = {"Comissionado", "% Comissão", "Comissão Adicional", "Pagto Antecipado", "% Antecipação", "Valor"};
    for (int c = 0; c < 6; ++c)
        g->addWidget(new QLabel(QString::fromUtf8(titulos[c]), grupo), 0, c + 1);
    lblVendedor = new QLabel(QStringLiteral("Vendedor"), grupo);
    lblVendedor->setObjectName(QStringLiteral("lblVendedor"));
    lblSupervisor = new QLabel(QStringLiteral("Supervisor"), grupo);
    lblSupervisor->setObjectName(QStringLiteral("lblSupervisor"));
    const char* nomesPessoa[] = {"dblComissaoVendedor", "dblVendedor2Representante", "dblVendedor3", "dblVendedor4", "dblVendedor5"};
    const char* nomesPo[] = {"DBEdit6", "dbeComissao2", "dbeComissao3", "dbeComissao4", "dbeComissao5"};
    const char* nomesAntecipa[] = {"DBEdit15", "DBEdit17", "DBEdit18", "DBEdit19", "DBEdit20"};
    const char* nomesValor[] = {"DBEdit5", "DBEdit16", "DBEdit7", "DBEdit8", "DBEdit9"};
    // One grid row per slot. The index n ties together the arrays of widgets and, through campo,
    // the columns of the table, so their order must not change on one side only.
    for (int n = 0; n < 5; ++n) {
        QLabel* rotulo = n == 0 ? lblVendedor : n == 1 ? lblSupervisor : new QLabel(QStringLiteral("Outros Comissionados"), grupo);
        g->addWidget(rotulo, n + 1, 0);
        auto* combo = new QComboBox(grupo);
        combo->setObjectName(QLatin1String(nomesPessoa[n]));
        combo->setMinimumWidth(260);
        pessoas[n] = combo;
        rotulo->setBuddy(combo);
        auto* caixaPessoa = new QHBoxLayout;
        caixaPessoa->addWidget(combo, 1);
        // Only slots 2 to 4 have a search button, so the array is shifted by two: slot 2 uses
        // pesquisas[0] and the object name ending in 1.
        if (n >= 2) {
            auto* b = new QPushButton(QStringLiteral("..."), grupo);
            b->setObjectName(QStringLiteral("btnPesquisarOutrosComissionados%1").arg(n - 1));
            b->setToolTip(QStringLiteral("Pesquisar Comissionado"));
            b->setFixedWidth(32);
            pesquisas[n - 2] = b;
            caixaPessoa->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, n] { shell::runGuarded([this, n] { PesquisaClick(n); }); });
        }
        g->addLayout(caixaPessoa, n + 1, 1);
        percentuais[n] = linha(QLatin1String(nomesPo[n]), grupo);
        g->addWidget(percentuais[n], n + 1, 2);
        // The seller has no "Adicional" box. adicionais[0] stays without a widget, which is why
        // later loops over this array start at 1.
        if (n > 0) {
            adicionais[n] = new QCheckBox(QStringLiteral("Adicional"), grupo);
            adicionais[n]->setObjectName(QStringLiteral("cbAdicional%1").arg(n + 1));
            g->addWidget(adicionais[n], n + 1, 3);
        }
        antecipados[n] = new QCheckBox(QStringLiteral("Antecipado"), grupo);
        antecipados[n]->setObjectName(QStringLiteral("cbCredifto_Fat") + sufixo(n));
        g->addWidget(antecipados[n], n + 1, 4);
        percentuaisAntecipacao[n] = linha(QLatin1String(nomesAntecipa[n]), grupo);
        g->addWidget(percentuaisAntecipacao[n], n + 1, 5);
        valores[n] = linha(QLatin1String(nomesValor[n]), grupo);
        g->addWidget(valores[n], n + 1, 6);

        binder_->bind(combo, campo("ID_VENDEDOR", n));
        binder_->bind(percentuais[n], campo("PO_COMISSAO", n));
        if (adicionais[n])
            binder_->bind(adicionais[n], campo("ST_COMISSAO_AD", n));
        binder_->bind(antecipados[n], campo("ST_CREDITO_FAT", n));
        binder_->bind(percentuaisAntecipacao[n], campo("PO_CREDITO_FAT", n));
        // The values are results, shown but not typed, hence the lock right after the binding.
        binder_->bind(valores[n], campoValor(n));
        binder_->setReadOnly(valores[n], true);
    }
    auto* totalPo = linha(QStringLiteral("DBEdit14"), grupo);
    auto* total = linha(QStringLiteral("DBEdit4"), grupo);
    binder_->bind(totalPo, QStringLiteral("VL_PO_TOTAL"));
    binder_->bind(total, QStringLiteral("VL_COMISSAOTOTAL"));
    binder_->setReadOnly(totalPo, true);
    binder_->setReadOnly(total, true);
    g->addWidget(new QLabel(QStringLiteral("Comissão Total"), grupo), 6, 1, Qt::AlignRight);
    g->addWidget(totalPo, 6, 2);
    g->addWidget(total, 6, 6);
    raiz->addWidget(grupo);

    lblTipoComissao = new QLabel(
        QStringLiteral("ATENÇÃO: A base de cálculo dos outros comissionados é o Valor da Comissão dos Produtos."), this);
    lblTipoComissao->setObjectName(QStringLiteral("lblTipoComissao"));
    lblTipoComissao->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    raiz->addWidget(lblTipoComissao);

    auto* baixo = new QHBoxLayout;
    // What the payments of the commissions start from.
    auto* parametros = new QGroupBox(QStringLiteral("Parâmetros p/ Pagto das Comissões"), this);
    auto* p = new QGridLayout(parametros);
    int linhaP = 0;
    // Adds one labelled, locked line. With a column name the binder fills it; with a null one the
    // code sets the text itself, and the lock is set on the widget directly because the binder
    // does not know it. linhaP advances only in the second addWidget, after the label has used the
    // same row.
    const auto mostra = [&](const QString& rotulo, QLineEdit* e, const char* campoBanco) {
        p->addWidget(new QLabel(rotulo, parametros), linhaP, 0);
        p->addWidget(e, linhaP++, 1);
        if (campoBanco) {
            binder_->bind(e, QLatin1String(campoBanco));
            binder_->setReadOnly(e, true);
        } else {
            e->setReadOnly(true);
        }
    };
    DBEdit1 = linha(QStringLiteral("DBEdit1"), parametros);
    mostra(QStringLiteral("Valor da Comissão dos Produtos"), DBEdit1, "VL_COMISSAO");
    mostra(QStringLiteral("% Comissão dos Produtos"), linha(QStringLiteral("DBEdit2"), parametros), "VL_PO_PRODUTO_TOTAL");
    mostra(QStringLiteral("Base de Cálculo da Comissão"), linha(QStringLiteral("DBEdit3"), parametros), "VL_BASE_COMISSAO");
    ceValorProdutos = linha(QStringLiteral("ceValorProdutos"), parametros);
    mostra(QStringLiteral("Valor dos Produtos sem Frete"), ceValorProdutos, nullptr);
    mostra(QStringLiteral("Resultado da Venda"), linha(QStringLiteral("DBEdit10"), parametros), "VL_RESULTADO_VENDA");
    edtPoResultadoVenda = linha(QStringLiteral("edtPoResultadoVenda"), parametros);
    mostra(QStringLiteral("% Resultado da Venda"), edtPoResultadoVenda, nullptr);
    ceDeducaoComissao = linha(QStringLiteral("ceDeducaoComissao"), parametros);
    mostra(QStringLiteral("Deduções da Comissão"), ceDeducaoComissao, nullptr);
    baixo->addWidget(parametros);

    // Where the payment of the commissions stands.
    auto* controle = new QGroupBox(QStringLiteral("Controle de Pagto das Comissões"), this);
    auto* c = new QGridLayout(controle);
    auto* calc = new QCheckBox(QStringLiteral("Atualizar Comissão"), controle);
    calc->setObjectName(QStringLiteral("DBCheckBox1"));
    binder_->bind(calc, QStringLiteral("ST_CALC_COMISSAO"));
    binder_->setReadOnly(calc, true);
    c->addWidget(calc, 0, 0, 1, 2);
    const auto mostraControle = [&](int linhaC, const QString& rotulo, const char* nome, const char* campoBanco) {
        auto* e = linha(QLatin1String(nome), controle);
        c->addWidget(new QLabel(rotulo, controle), linhaC, 0);
        c->addWidget(e, linhaC, 1);
        binder_->bind(e, QLatin1String(campoBanco));
        binder_->setReadOnly(e, true);
    };
    mostraControle(1, QStringLiteral("Protocolo de Pagto"), "DBEdit11", "ID_COMISSAO_GERADA");
    auto* estorno = new QCheckBox(QStringLiteral("Sujeito a estorno da comissão antecipada"), controle);
    estorno->setObjectName(QStringLiteral("DBCheckBox2"));
    binder_->bind(estorno, QStringLiteral("ST_ESTORNAR_COMISSAO"));
    binder_->setReadOnly(estorno, true);
    c->addWidget(estorno, 2, 0, 1, 2);
    mostraControle(3, QStringLiteral("% do valor antecipado"), "DBEdit12", "PO_COMISSAO_ESTORNADA");
    mostraControle(4, QStringLiteral("Protocolo de Estorno"), "DBEdit13", "ID_COMISSAO_ESTORNADA");
    auto* calcEstorno = new QCheckBox(QStringLiteral("Calcular estorno de comissão"), controle);
    calcEstorno->setObjectName(QStringLiteral("DBCheckBox3"));
    binder_->bind(calcEstorno, QStringLiteral("ST_CALC_ESTORNO"));
    binder_->setReadOnly(calcEstorno, true);
    c->addWidget(calcEstorno, 5, 0, 1, 2);
    DBCheckBox4 = new QCheckBox(QStringLiteral("Fixar Pagto Antecipado"), controle);
    DBCheckBox4->setObjectName(QStringLiteral("DBCheckBox4"));
    // Unlike the other boxes of this group, this one is not locked here; it becomes read only when
    // a paid row is shown.
    binder_->bind(DBCheckBox4, QStringLiteral("ST_FIXAR_ANTECIPACAO"));
    c->addWidget(DBCheckBox4, 6, 0, 1, 2);
    c->setRowStretch(7, 1);
    baixo->addWidget(controle);
    raiz->addLayout(baixo);

    auto* botoes = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("&Borderô de Comissões"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    bttFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    bttFechar->setObjectName(QStringLiteral("bttFechar"));
    botoes->addWidget(BitBtn1);
    botoes->addStretch();
    botoes->addWidget(bttFechar);
    raiz->addLayout(botoes);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    connect(bttFechar, &QPushButton::clicked, this, &QDialog::reject);

    // The binder writes a choice first (it connected before these).
    for (int n = 0; n < 5; ++n) {
        // activated is raised by the user's choice and not by setCurrentIndex, so atualiza can
        // move a list without starting PessoaChange again. clicked on the boxes likewise ignores
        // changes made by code.
        connect(pessoas[n], QOverload<int>::of(&QComboBox::activated), this,
                [this, n] { shell::runGuarded([this, n] { PessoaChange(n); }); });
        connect(antecipados[n], &QCheckBox::clicked, this, [this, n] { shell::runGuarded([this, n] { AntecipadoClick(n); }); });
        if (n > 0) {
            // Leaving a percentage or ticking "Adicional" changes the share of the others, so the
            // whole split is recalculated, not just that row of the grid.
            connect(percentuais[n], &QLineEdit::editingFinished, this,
                    [this] { shell::runGuarded([this] { CalculaPercentualComissao(); }); });
            connect(adicionais[n], &QCheckBox::clicked, this, [this] { shell::runGuarded([this] { CalculaPercentualComissao(); }); });
        }
    }
}

TfrmDetalhesComissaoVendedores::~TfrmDetalhesComissaoVendedores() = default;

// The row is fetched through the data module at each use, so it is whatever row that data set
// stands on at that moment. Nothing may move the cursor while the dialog is open.
DataSet& TfrmDetalhesComissaoVendedores::nf() const { return dmProdutos->IBQ_NF_Comercio; }

// A nonzero payment protocol means the commission is already paid. This is the switch that keeps
// the methods below from recalculating or saving the row.
bool TfrmDetalhesComissaoVendedores::paga() const { return nf().fieldByName(QStringLiteral("ID_COMISSAO_GERADA")).asInteger() != 0; }

// Carries the row to the screen, the opposite direction of commitAll. Values typed but not yet
// committed should be written first, as CalculaPercentualComissao does.
void TfrmDetalhesComissaoVendedores::atualiza()
{
    binder_->refresh();
    // No person: the lists show "<NENHUM>".
    for (QComboBox* combo : pessoas)
        if (combo->currentIndex() < 0 && combo->count() > 0)
            combo->setCurrentIndex(0);
}

// Asks the row and not the list, so the choice must already be written when this is called. An id
// of 0 counts as nobody.
bool TfrmDetalhesComissaoVendedores::escolhido(int n) const
{
    return nf().fieldByName(campo("ID_VENDEDOR", n)).asInteger() != 0;
}

// Starts an edit only when none is open, so a row being inserted stays an insert and pending
// changes are kept.
void TfrmDetalhesComissaoVendedores::emEdicao()
{
    if (nf().state() != DataSetState::Edit && nf().state() != DataSetState::Insert)
        nf().edit();
}

// Writes one column, opening the edit if needed. The screen does not follow by itself here;
// callers end with atualiza or with a calculation that calls it.
void TfrmDetalhesComissaoVendedores::poe(const char* nome, const QVariant& valor)
{
    emEdicao();
    nf().setFieldValue(QLatin1String(nome), valor);
}

// Recalculates the split from the row and refreshes the screen. It also sets modo_, which
// PessoaChange reads, so it has to run once before the persons are handled. On a paid row it stops
// after showing the products' value, leaving modo_ and the row untouched.
void TfrmDetalhesComissaoVendedores::CalculaPercentualComissao()
{
    // Text still sitting in an editor is written to the row first; otherwise the calculation would
    // use the old percentages and the refresh at the end would wipe what was typed.
    binder_->commitAll();
    DataSet& d = nf();
    // The products' value without the freight included in it: products of 1000.00 with 50.00 of
    // freight give 950.00. It is also passed to the division below.
    const Decimal valorProdutos = d.fieldByName(QStringLiteral("VL_PRODUTOS")).asDecimal()
                                  - d.fieldByName(QStringLiteral("VL_FRETE_INCLUSO")).asDecimal();
    ceValorProdutos->setText(formata(valorProdutos));
    if (paga())
        return;
    auto& con = shared::mainConnection();
    modo_ = finance::RetornaSugestaoComissaoNatureza(con.IBT_Gen, d.fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger());
    emEdicao();
    // In modes 0 to 4 the seller's percentage is a result of the division and overwrites what the
    // row had. Mode 5 takes it as typed. With another mode the row is only put in edit and shown
    // again.
    if (modo_ >= 0 && modo_ <= 4) {
        const int id = d.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
        const Decimal base = CalculaBaseComissao(id);
        d.setFieldValue(QStringLiteral("VL_BASE_COMISSAO"), QVariant::fromValue(base));
        std::array<Decimal, 4> outros;
        std::array<bool, 4> somados{};
        // The arrays hold only the other four persons, shifted by one: slot 1 goes to index 0 and
        // slot 4 to index 3. Index and slot must stay paired between percentages and flags.
        for (int n = 1; n < 5; ++n) {
            outros[std::size_t(n - 1)] = d.fieldByName(campo("PO_COMISSAO", n)).asDecimal();
            somados[std::size_t(n - 1)] = d.fieldByName(campo("ST_COMISSAO_AD", n)).asString() == QLatin1String("S");
        }
        const finance::DivisaoComissao divisao =
            finance::DivideComissao(d.fieldByName(QStringLiteral("VL_COMISSAO")).asDecimal(), base, valorProdutos, escolhido(0),
                                    outros, somados);
        d.setFieldValue(QStringLiteral("VL_PO_PRODUTO_TOTAL"), QVariant::fromValue(divisao.poProdutos));
        d.setFieldValue(QStringLiteral("PO_COMISSAO"), QVariant::fromValue(divisao.poVendedor));
    } else if (modo_ == 5) {
        for (int n = 1; n < 5; ++n)
            binder_->setReadOnly(adicionais[n], true);
        // The seller's editor is locked by FormShow and opened again here. PO_COMISSAO is not
        // written in this mode, so the typed percentage survives each recalculation.
        binder_->setReadOnly(percentuais[0], false);
        percentuais[0]->setFocusPolicy(Qt::StrongFocus);
        d.setFieldValue(QStringLiteral("VL_PO_PRODUTO_TOTAL"), QVariant::fromValue(Decimal()));
    }
    atualiza();
}

// Opens the advance percentage of each person whose advance is marked "S" in the row and locks it
// otherwise. Slots without a person are skipped and keep the lock they had, so whoever clears a
// slot has to lock it, as PessoaChange does for slots 1 to 4.
void TfrmDetalhesComissaoVendedores::HabilitaPercentualAntecipacao()
{
    if (paga())
        return;
    for (int n = 0; n < 5; ++n) {
        if (!escolhido(n))
            continue;
        const bool marcado = nf().fieldByName(campo("ST_CREDITO_FAT", n)).asString() == QLatin1String("S");
        binder_->setReadOnly(percentuaisAntecipacao[n], !marcado);
        percentuaisAntecipacao[n]->setFocusPolicy(marcado ? Qt::StrongFocus : Qt::NoFocus);
    }
}

// Brings a slot in line with its person after a choice, a search or the first show. The person
// must already be in the row. A paid row is only redrawn.
void TfrmDetalhesComissaoVendedores::PessoaChange(int n)
{
    HabilitaPercentualAntecipacao();
    const bool tem = escolhido(n);
    if (paga()) {
        atualiza();
        return;
    }
    if (n == 0) {
        binder_->setReadOnly(antecipados[0], !tem);
        if (tem) {
            CalculaPercentualComissao();
            // The person's own advance settings are proposed only when no advance is marked, so an
            // advance already agreed in the document is not replaced. This also runs when the
            // dialog opens.
            if (nf().fieldByName(QStringLiteral("ST_CREDITO_FAT")).asString() != QLatin1String("S")) {
                poe("ST_CREDITO_FAT", RetornaCreditoFaturamentoPessoa(nf().fieldByName(QStringLiteral("ID_VENDEDOR")).asInteger()));
                poe("PO_CREDITO_FAT", QVariant::fromValue(RetornaPercentualCreditoFaturamento()));
            }
        } else {
            poe("ST_CREDITO_FAT", QStringLiteral("N"));
            // Zeroed before the recalculation: in mode 5 the calculation leaves this column alone,
            // and the percentage of the removed seller would remain.
            poe("PO_COMISSAO", QVariant::fromValue(Decimal()));
            CalculaPercentualComissao();
        }
        HabilitaPercentualAntecipacao();
        atualiza();
        return;
    }
    binder_->setReadOnly(percentuais[n], !tem);
    // In mode 5 the "Adicional" boxes stay locked even with a person chosen, matching the lock set
    // by the calculation. modo_ here is the one left by the last calculation.
    binder_->setReadOnly(adicionais[n], !tem || modo_ == 5);
    binder_->setReadOnly(antecipados[n], !tem);
    for (QWidget* w : {static_cast<QWidget*>(percentuais[n]), static_cast<QWidget*>(adicionais[n]),
                       static_cast<QWidget*>(antecipados[n])})
        w->setFocusPolicy(tem ? Qt::StrongFocus : Qt::NoFocus);
    // Clearing an emptied slot has to come before the recalculation, since the division reads
    // percentages and flags of all four others without asking whether a person is there.
    if (!tem) {
        // The temporary byte array lives until the end of the statement, so the pointer is valid
        // during the call; it must not be stored in a variable for later use.
        poe(campo("PO_COMISSAO", n).toLatin1().constData(), QVariant::fromValue(Decimal()));
        poe(campo("ST_COMISSAO_AD", n).toLatin1().constData(), QStringLiteral("N"));
        poe(campo("ST_CREDITO_FAT", n).toLatin1().constData(), QStringLiteral("N"));
        binder_->setReadOnly(percentuaisAntecipacao[n], true);
    }
    CalculaPercentualComissao();
    HabilitaPercentualAntecipacao();
}

void TfrmDetalhesComissaoVendedores::AntecipadoClick(int n)
{
    // Works over all the slots from the row, so the clicked index is not needed. The binder has
    // written the tick before this runs, which the "S" test relies on.
    HabilitaPercentualAntecipacao();
    CalculaPercentualComissao();
}

// Takes a person from the search into slot n, which is 2 to 4 as the buttons are created. An id of
// zero or less means nothing was chosen and leaves the slot as it is.
void TfrmDetalhesComissaoVendedores::PesquisaClick(int n)
{
    it_iidPessoaPesquisa = SelecionaPessoa(QStringLiteral("V"));
    if (it_iidPessoaPesquisa <= 0)
        return;
    QComboBox* combo = pessoas[std::size_t(n)];
    int i = combo->findData(it_iidPessoaPesquisa);
    if (i < 0) {
        // Anyone may be a commissioned person 3 to 5: the list may not hold
        // them yet.
        combo->addItem(RetornaNomePesquisaPessoa(it_iidPessoaPesquisa), it_iidPessoaPesquisa);
        i = combo->count() - 1;
    }
    // The item is added to the list before this write and refresh, so the binder can find the
    // person to show. PessoaChange is then called by hand, because changing the list from code
    // does not raise activated.
    poe(campo("ID_VENDEDOR", n).toLatin1().constData(), it_iidPessoaPesquisa);
    atualiza();
    PessoaChange(n);
}

void TfrmDetalhesComissaoVendedores::BitBtn1Click()
{
    // The slip is registered by the reports; it reads this dialog's row.
    const shell::FormFactory bordero = shell::formFactory(QStringLiteral("Tfrmrel_detalhesComissao"));
    if (!bordero) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    // The dialog passes itself as parent.
    bordero(this);
}

// First filling of the dialog. The order counts: lists before the refresh, locks before they are
// selectively opened, the calculation before PessoaChange, and the lock of a paid row last. On an
// unpaid row the calculation already puts the data set in edit, even if the user changes nothing.
void TfrmDetalhesComissaoVendedores::FormShow()
{
    lblVendedor->setText(NomeCategoriaPessoa(QStringLiteral("VENDEDOR")));
    const QString supervisor = NomeCategoriaPessoa(QStringLiteral("SUPERVISOR"));
    // An empty category name keeps the label "Supervisor" given by the constructor.
    if (!supervisor.isEmpty())
        lblSupervisor->setText(supervisor);
    // The lists: sellers for the first two, anyone for the others.
    const auto carrega = [](QComboBox* combo, const QString& lista, const QVariant& atual) {
        data::forms::encheListaLookUp(combo, lista, QStringLiteral("<NENHUM>"));
        // A person the list no longer holds still shows by name.
        if (atual.isValid() && !atual.isNull() && combo->findData(atual.toInt()) < 0)
            combo->addItem(RetornaNomePesquisaPessoa(atual.toInt()), atual.toInt());
    };
    for (int n = 0; n < 5; ++n)
        carrega(pessoas[std::size_t(n)], n < 2 ? QStringLiteral("IBQ_Vendedor") : QStringLiteral("IBQ_OutrosComissionados"),
                nf().fieldByName(campo("ID_VENDEDOR", n)).value());
    atualiza();

    auto& con = shared::mainConnection();
    const int id = nf().fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    const Decimal reducao = finance::RetornaReducaoComissaoDocumento(con.IBT_Gen, id);
    // The reduction is stored as an amount and shown as a deduction, with a leading minus; zero is
    // shown without the sign.
    ceDeducaoComissao->setText(reducao.isZero() ? QStringLiteral("0,00") : QStringLiteral("- ") + formata(reducao));
    ceValorProdutos->setText(formata(nf().fieldByName(QStringLiteral("VL_PRODUTOS")).asDecimal()
                                     - nf().fieldByName(QStringLiteral("VL_FRETE_INCLUSO")).asDecimal()));
    // The editors of the persons are locked until a person is chosen;
    // the seller's percentage is typed only in mode 5.
    binder_->setReadOnly(percentuais[0], true);
    percentuais[0]->setFocusPolicy(Qt::NoFocus);
    // All advance percentages start locked, so that the next call, which skips empty slots, leaves
    // those closed.
    for (int n = 0; n < 5; ++n)
        binder_->setReadOnly(percentuaisAntecipacao[n], true);
    HabilitaPercentualAntecipacao();
    // The warning that the others are paid on the commission of the products shows only when the
    // row says "C".
    lblTipoComissao->setVisible(nf().fieldByName(QStringLiteral("TP_BASE_COMISSAO_OUTROS")).asString() == QLatin1String("C"));
    // Must precede the loop below, which needs modo_ to decide whether the "Adicional" boxes open.
    CalculaPercentualComissao();
    for (int n = 0; n < 5; ++n)
        PessoaChange(n);
    // Comes last because the steps above open editors and would undo the lock. The search buttons
    // are not bound to a column, so they are disabled separately.
    if (paga()) {
        // Paid: everything shown, nothing editable.
        binder_->setReadOnly(this, true);
        for (QPushButton* b : pesquisas)
            b->setEnabled(false);
    }
}

// Shows the result of the sale as a percentage of the document's total: 250.00 on 2000.00 gives
// 12.50. A total of zero or less keeps 0, which avoids the division by zero.
void TfrmDetalhesComissaoVendedores::FormActivate()
{
    const Decimal total = nf().fieldByName(QStringLiteral("VL_TOTAL_NF")).asDecimal();
    Decimal po;
    if (total > Decimal())
        po = Arredonda(nf().fieldByName(QStringLiteral("VL_RESULTADO_VENDA")).asDecimal() / total * Decimal::fromInt64(100), 2);
    edtPoResultadoVenda->setText(formata(po));
}

void TfrmDetalhesComissaoVendedores::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Qt sends a show event each time the dialog appears; only the first one loads it, so showing
    // it again does not reset lists, locks or values.
    if (mostrado_)
        return;
    mostrado_ = true;
    // Whoever opens the dialog can hand over Status as a dynamic property set before the first
    // show. Without it the member keeps its value.
    if (const QVariant s = property("Status"); s.isValid())
        Status = s.toInt();
    shell::runGuarded([this] {
        FormShow();
        FormActivate();
    });
}

// Decides whether the dialog may close; false keeps it open. Pending text is committed first, so a
// percentage just typed counts in the check.
bool TfrmDetalhesComissaoVendedores::FormClose()
{
    binder_->commitAll();
    DataSet& d = nf();
    for (int n = 0; n < 5; ++n) {
        if (!escolhido(n))
            continue;
        // An advance marked "S" needs a percentage other than zero. The check comes before the
        // paid test, so it applies to paid rows too.
        if (d.fieldByName(campo("ST_CREDITO_FAT", n)).asString() == QLatin1String("S")
            && d.fieldByName(campo("PO_CREDITO_FAT", n)).asDecimal().isZero()) {
            platform::ui::showInfo(
                QStringLiteral("Informe a % de Antecipação da Comissão ou desmarque a opção de Pagto Antecipado"));
            return false;
        }
    }
    if (paga())
        return true;
    const int situacao = d.fieldByName(QStringLiteral("ID_ST_NF")).asInteger();
    auto& con = shared::mainConnection();
    // Only documents in situation 3 or 5 whose operation nature pays commission are posted here.
    // For the others the changes stay in the data set's row, not posted by this dialog.
    if ((situacao == 3 || situacao == 5)
        && finance::RetornaComissaoPagarNatureza(con.IBTransaction, d.fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger())
               == QLatin1String("S")) {
        // The split is saved at once, with its installments marked for the
        // next posting run: one unit of work.
        platform::db::UnitOfWork unidade(con.IBTransaction, {&d});
        finance::MarcaComissaoParcelasDocumento(con.IBTransaction, d.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger());
        // Written before the post, so the flag goes to the database together with the split and
        // the marks on the installments, all ahead of the single commit.
        poe("ST_CALC_COMISSAO", QStringLiteral("S"));
        platform::db::postAndApply(d, con.IBTransaction);
        unidade.commit();
    }
    return true;
}

// QDialog brings accept, reject and the window's close button through here, so this one override
// guards each way out. fecha starts false: unless FormClose runs to its end and agrees, the dialog
// stays open.
void TfrmDetalhesComissaoVendedores::done(int r)
{
    bool fecha = false;
    shell::runGuarded([&] { fecha = FormClose(); });
    if (fecha)
        QDialog::done(r);
}

namespace finance::forms {

// Makes the dialog available by its class name; it has to be called before anyone asks the
// registry for that name. The parent given to the factory takes ownership by the usual Qt rule.
void installDetalhesComissao()
{
    shell::registerForm(QStringLiteral("TfrmDetalhesComissaoVendedores"),
                        [](QWidget* parent) -> QWidget* { return new TfrmDetalhesComissaoVendedores(parent); });
}

}  // namespace finance::forms
