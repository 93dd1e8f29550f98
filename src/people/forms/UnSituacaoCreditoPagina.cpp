#include "people/forms/UnSituacaoCreditoPagina.h"
#include "shared/UnDatas.h"

#include "people/UnSituacaoCreditoPessoa.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresNatureza.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace people::forms {

namespace {

const QString kGrupoCredito = QStringLiteral("(2C) Situação de Crédito");

struct PaginaCredito {
    TfrmCadastroPessoas* tela;
    QLabel* validade;
    QLabel* utilizado;
    QLabel* disponivel;
    QPushButton* validar;
    QTableWidget* saldos;
    QLabel* total;
    QLabel* negativo;

    void atualiza() const
    {
        platform::db::DataSet* ds = tela->dsPadrao ? tela->dsPadrao->dataSet() : nullptr;
        const int id = ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QStringLiteral("ID_PESSOA")).toInt() : 0;
        const QString legenda = LegendaValidarProximosDias(RetornaDiasValidadeCredito());
        if (!legenda.isEmpty())
            validar->setText(legenda);
        mostraValidade();
        saldos->setRowCount(0);
        if (id <= 0) {
            for (QLabel* l : {utilizado, disponivel, total})
                l->clear();
            negativo->setVisible(false);
            return;
        }
        const CreditoUtilizado c =
            MostraCreditoUtilizado(id, ds->fieldByName(QStringLiteral("VL_LIMITE_CREDITO")).asDecimal());
        utilizado->setText(c.textoUtilizado);
        disponivel->setText(c.textoDisponivel);
        disponivel->setStyleSheet(c.disponivelVermelho ? QStringLiteral("color: red") : QStringLiteral("color: black"));
        auto& conexao = shared::mainConnection().IBDezeridi;
        for (const SaldoClienteEmpresa& s : SaldoProgramaFidelidadePessoa(id, conexao)) {
            const int linha = saldos->rowCount();
            saldos->insertRow(linha);
            saldos->setItem(linha, 0, new QTableWidgetItem(s.nmPesquisa));
            auto* valor = new QTableWidgetItem(platform::formatFloat(s.saldoCliente, QStringLiteral("###,###,##0.00")));
            valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            saldos->setItem(linha, 1, valor);
        }
        const SaldoTotalCliente t = SaldoTotalFidelidadePessoa(id, conexao);
        total->setText(t.texto);
        negativo->setVisible(t.negativo);
    }

    // The state of the validity date, as the row holds it now.
    void mostraValidade() const
    {
        platform::db::DataSet* ds = tela->dsPadrao ? tela->dsPadrao->dataSet() : nullptr;
        const QDateTime data = ds && ds->active() && !ds->isEmpty()
                                   ? ds->fieldValue(QStringLiteral("DT_VALIDADE_CREDITO")).toDateTime()
                                   : QDateTime();
        const ValidadeCredito v = MostraValidadeCredito(data, shared::hoje());
        validade->setText(v.texto);
        if (v.cor == ValidadeCredito::Cor::Verde)
            validade->setStyleSheet(QStringLiteral("color: green"));
        else if (v.cor == ValidadeCredito::Cor::Vermelha)
            validade->setStyleSheet(QStringLiteral("color: red"));
    }
};

}  // namespace

void MontaSituacaoCredito(TfrmCadastroPessoas& tela)
{
    TfrmCadastroPessoas::Grupo* g = tela.grupo(kGrupoCredito);
    if (!g)
        return;
    auto* form = static_cast<QFormLayout*>(g->conteudo->layout());
    auto* p = new PaginaCredito{&tela, new QLabel(g->conteudo), new QLabel(g->conteudo), new QLabel(g->conteudo),
                                new QPushButton(QStringLiteral("Validar para os próximos dias"), g->conteudo),
                                new QTableWidget(0, 2, g->conteudo), new QLabel(g->conteudo),
                                new QLabel(QStringLiteral("SALDO NEGATIVO"), g->conteudo)};
    p->validade->setObjectName(QStringLiteral("lblValidade"));
    p->utilizado->setObjectName(QStringLiteral("lblCreditoUtilizado"));
    p->disponivel->setObjectName(QStringLiteral("lblCreditoDisponivel"));
    p->validar->setObjectName(QStringLiteral("btnValidarProximosDias"));
    p->saldos->setObjectName(QStringLiteral("grdSaldoCliente"));
    p->saldos->setHorizontalHeaderLabels({QStringLiteral("Nossa Zodurad"), QStringLiteral("Saldo")});
    p->saldos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p->saldos->horizontalHeader()->setStretchLastSection(true);
    p->total->setObjectName(QStringLiteral("lblSaldoTotalFidelidadePessoa"));
    p->negativo->setObjectName(QStringLiteral("lblSaldoNegativo"));
    p->negativo->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    p->negativo->setVisible(false);

    int antesDoAlterar = form->rowCount() - 1;
    form->insertRow(antesDoAlterar, p->validade);
    ++antesDoAlterar;
    form->insertRow(antesDoAlterar, p->validar);
    form->insertRow(antesDoAlterar + 1, p->utilizado);
    form->insertRow(antesDoAlterar + 2, p->disponivel);
    auto* caixa = new QGroupBox(
        QStringLiteral("Saldo do Cliente (Devolução de vendas, Programa de Fidelidade e Outros Créditos)"), g->conteudo);
    auto* lc = new QVBoxLayout(caixa);
    lc->addWidget(p->saldos);
    auto* linhaTotal = new QFormLayout;
    linhaTotal->addRow(QStringLiteral("Saldo Total do Cliente:"), p->total);
    lc->addLayout(linhaTotal);
    lc->addWidget(p->negativo);
    form->insertRow(antesDoAlterar + 3, caixa);

    // Owned by the page: goes with it.
    QObject::connect(g->conteudo, &QObject::destroyed, [p] { delete p; });
    QWidget* pagina = g->pagina;
    auto atualizaSeVisivel = [p, pagina] {
        if (pagina->isVisible())
            shell::runGuarded([p] { p->atualiza(); });
    };
    if (g->botao)
        QObject::connect(g->botao, &QToolButton::clicked, pagina, [p] { shell::runGuarded([p] { p->atualiza(); }); });
    QObject::connect(tela.dsPadrao, &platform::db::DataSource::dataChanged, pagina, [atualizaSeVisivel](int coluna) {
        if (coluna < 0)
            atualizaSeVisivel();
    });
    if (auto* limite = g->conteudo->findChild<QLineEdit*>(kGrupoCredito + QStringLiteral("|VL_LIMITE_CREDITO")))
        QObject::connect(limite, &QLineEdit::editingFinished, pagina, atualizaSeVisivel);
    // Leaving the date shows its state at once (the binder has written it).
    if (auto* data = g->conteudo->findChild<QLineEdit*>(kGrupoCredito + QStringLiteral("|DT_VALIDADE_CREDITO")))
        QObject::connect(data, &QLineEdit::editingFinished, pagina,
                         [p] { shell::runGuarded([p] { p->mostraValidade(); }); });

    // The validation is saved at once, whatever the group's lock.
    QObject::connect(p->validar, &QPushButton::clicked, pagina, [p] {
        shell::runGuarded([p] {
            platform::db::DataSet* ds = p->tela->dsPadrao->dataSet();
            if (!ds || !ds->active() || ds->isEmpty())
                return;
            ValidaCreditoProximosDias(*ds, shared::hoje());
            if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
                mw->bttSalvar->click();
            p->atualiza();
        });
    });
}

}  // namespace people::forms
