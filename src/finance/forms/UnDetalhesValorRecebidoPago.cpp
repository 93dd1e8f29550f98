/*
 * Lets the user adjust the deductions and additions of one payoff row and shows the totals and the
 * resulting amount. The constructor takes row linha of the caller's table into a one-row copy and
 * fills the edits from it; from then on Recalcula pushes the edits into the copy, has the finance
 * functions calculate over it and refreshes the displays. AtualizaObjetivo hands the target and
 * the copy's vlbaixa to the function that words the hint. The caller's table is written only in
 * accept, after a last Recalcula.
 */
#include "finance/forms/UnDetalhesValorRecebidoPago.h"

#include "finance/UnBaixaLote.h"
#include "finance/forms/CamposTelaFinanceiro.h"
#include "platform/core/Messages.h"
#include "shell/forms/Application.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace finance::forms::campos;
using platform::Decimal;

namespace {

// These three lists run in parallel: position i gives a table field, its caption and the edit's
// object name, and the same i indexes deducoes. Position 4, for example, ties vliss to "Retenção
// ISS" and DBEdit1. A new entry also needs the array size in the header, the loops up to 8 and the
// grid row of the total moved along.
const char* const kCamposDeducoes[8] = {"vlirrf", "vlpis", "vlcofins", "vlcsll", "vliss", "vldesconto", "vlAbatimento",
                                        "vlOutrasReducoes"};
const char* const kTitulosDeducoes[8] = {"Retenção IR", "Retenção PIS", "Retenção COFINS", "Retenção CSLL", "Retenção ISS",
                                         "Desconto", "Abatimento", "Outras Deduções"};
const char* const kNomesDeducoes[8] = {"DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5", "DBEdit1", "DBEdit6", "DBEdit7", "DBEdit8"};
const char* const kCamposAcrescimos[4] = {"vlMonetaria", "vlmulta", "vljuros", "vlOutrosAcrescimos"};
const char* const kTitulosAcrescimos[4] = {"Atualização Monetária", "Multa", "Juros Mora", "Outros Acréscimos"};
const char* const kNomesAcrescimos[4] = {"DBEdit12", "DBEdit13", "DBEdit14", "DBEdit15"};

// Reads a field of row 0, the copy's one row; a null or invalid value counts as zero.
Decimal valorCampo(const platform::db::MemoryTable& t, const char* campo)
{
    const QVariant v = t.valueAt(0, t.fieldIndex(QLatin1String(campo)));
    return v.isValid() && !v.isNull() ? v.value<Decimal>() : Decimal();
}

void escreveValor(QLineEdit* e, const Decimal& v) { e->setText(gfDinheiro(v)); }

}  // namespace

TfrmDetalhesValorRecebidoPago::TfrmDetalhesValorRecebidoPago(platform::db::MemoryTable& mt, int linha, QWidget* parent)
    : QDialog(parent), mt_(mt), linha_(linha)
{
    setObjectName(QStringLiteral("frmDetalhesValorRecebidoPago"));
    setWindowTitle(QStringLiteral("Detalhes do Valor Recebido / Pago"));
    // The copy the dialog edits: the row alone.
    copia_.setFields(mt.fields());
    // The values go over in field order, so column c means the same in copia_ and mt; accept
    // relies on that to copy them back by position.
    std::vector<QVariant> valores;
    for (int c = 0; c < int(mt.fields().size()); ++c)
        valores.push_back(mt.valueAt(linha, c));
    copia_.append(valores);

    auto* raiz = new QVBoxLayout(this);
    auto* colunas = new QHBoxLayout;
    auto* gDed = new QGroupBox(QStringLiteral("Valor das Deduções"));
    auto* lDed = new QGridLayout(gDed);
    for (int i = 0; i < 8; ++i) {
        deducoes[size_t(i)] = gfValor(kNomesDeducoes[i]);
        lDed->addWidget(new QLabel(QString::fromUtf8(kTitulosDeducoes[i])), i, 0);
        lDed->addWidget(deducoes[size_t(i)], i, 1);
        escreveValor(deducoes[size_t(i)], valorCampo(copia_, kCamposDeducoes[i]));
        // Recalculates when an edit is finished and not at each keystroke, so a half-typed amount
        // does not reach the copy.
        connect(deducoes[size_t(i)], &QLineEdit::editingFinished, this, [this] { shell::runGuarded([this] { Recalcula(); }); });
    }
    ceTotalDeducoes = gfMostrador("ceTotalDeducoes");
    lDed->addWidget(new QLabel(QStringLiteral("Total das Deduções")), 8, 0);
    lDed->addWidget(ceTotalDeducoes, 8, 1);
    colunas->addWidget(gDed);

    auto* direita = new QVBoxLayout;
    auto* gAcr = new QGroupBox(QStringLiteral("Valor dos Acréscimos"));
    auto* lAcr = new QGridLayout(gAcr);
    for (int i = 0; i < 4; ++i) {
        acrescimos[size_t(i)] = gfValor(kNomesAcrescimos[i]);
        lAcr->addWidget(new QLabel(QString::fromUtf8(kTitulosAcrescimos[i])), i, 0);
        lAcr->addWidget(acrescimos[size_t(i)], i, 1);
        escreveValor(acrescimos[size_t(i)], valorCampo(copia_, kCamposAcrescimos[i]));
        connect(acrescimos[size_t(i)], &QLineEdit::editingFinished, this, [this] { shell::runGuarded([this] { Recalcula(); }); });
    }
    ceTotalAcrescimos = gfMostrador("ceTotalAcrescimos");
    lAcr->addWidget(new QLabel(QStringLiteral("Total dos Acréscimos")), 4, 0);
    lAcr->addWidget(ceTotalAcrescimos, 4, 1);
    direita->addWidget(gAcr);

    auto* gRes = new QGridLayout;
    ceValorPrincipal = gfMostrador("ceValorPrincipal");
    ceValorOutros = gfMostrador("ceValorOutros");
    ceValorBaixa = gfMostrador("ceValorBaixa");
    ceValorObjetivo = gfValor("ceValorObjetivo");
    Label9 = new QLabel(QStringLiteral("Valor  Recebido"));
    Label9->setObjectName(QStringLiteral("Label9"));
    QFont negrito = Label9->font();
    negrito.setBold(true);
    Label9->setFont(negrito);
    gRes->addWidget(new QLabel(QStringLiteral("Valor Principal")), 0, 0);
    gRes->addWidget(ceValorPrincipal, 0, 1);
    gRes->addWidget(new QLabel(QStringLiteral("Valor Outros")), 1, 0);
    gRes->addWidget(ceValorOutros, 1, 1);
    gRes->addWidget(Label9, 2, 0);
    gRes->addWidget(ceValorBaixa, 2, 1);
    gRes->addWidget(new QLabel(QStringLiteral("Objetivo")), 3, 0);
    gRes->addWidget(ceValorObjetivo, 3, 1);
    direita->addLayout(gRes);
    lblObjetivo = new QLabel;
    lblObjetivo->setObjectName(QStringLiteral("lblObjetivo"));
    direita->addWidget(lblObjetivo);
    direita->addStretch(1);
    colunas->addLayout(direita);
    raiz->addLayout(colunas);
    connect(ceValorObjetivo, &QLineEdit::textChanged, this, [this] { AtualizaObjetivo(); });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BitBtn1 = gfBotao("BitBtn1", QStringLiteral("&Fechar"));
    btnCancelar = gfBotao("btnCancelar", QStringLiteral("&Cancelar"));
    // Without autoDefault, Enter in an edit ends that edit and does not press a button of the
    // dialog.
    BitBtn1->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    botoes->addWidget(BitBtn1);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { accept(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    // As shown: the principal and "Valor Outros", the totals, the amount,
    // and the target set to the amount.
    escreveValor(ceValorPrincipal, valorCampo(copia_, "valor"));
    escreveValor(ceValorOutros, valorCampo(copia_, "vlOutros"));
    Recalcula();
    // Comes after Recalcula, so the target starts from vlbaixa as that calculation left it. The
    // call below covers the case where the text does not change and textChanged stays silent.
    escreveValor(ceValorObjetivo, valorCampo(copia_, "vlbaixa"));
    AtualizaObjetivo();
}

void TfrmDetalhesValorRecebidoPago::Recalcula()
{
    // The copy has to hold all twelve edits before the totals below, because the finance functions
    // are given the table row and not the widgets.
    for (int i = 0; i < 8; ++i)
        copia_.setValueAt(0, copia_.fieldIndex(QLatin1String(kCamposDeducoes[i])),
                          QVariant::fromValue(gfLeValor(deducoes[size_t(i)])));
    for (int i = 0; i < 4; ++i)
        copia_.setValueAt(0, copia_.fieldIndex(QLatin1String(kCamposAcrescimos[i])),
                          QVariant::fromValue(gfLeValor(acrescimos[size_t(i)])));
    escreveValor(ceTotalDeducoes, finance::TotalDeducoesLinha(copia_, 0));
    escreveValor(ceTotalAcrescimos, finance::TotalAcrescimosLinha(copia_, 0));
    escreveValor(ceValorBaixa, finance::CalculaBaixaLinha(copia_, 0));
    AtualizaObjetivo();
}

void TfrmDetalhesValorRecebidoPago::AtualizaObjetivo()
{
    // Runs at each change of the target, so text that does not parse yet counts as a target of
    // zero instead of raising a message.
    const auto objetivo = Decimal::parseBrazilian(ceValorObjetivo->text().trimmed());
    lblObjetivo->setText(finance::TextoObjetivoBaixa(objetivo.value_or(Decimal()), valorCampo(copia_, "vlbaixa")));
}

void TfrmDetalhesValorRecebidoPago::accept()
{
    // What was typed last counts even when Enter left the edit unfinished.
    Recalcula();
    // Row 0 of the copy goes to row linha_ of mt_. The table must outlive the dialog and the row
    // must keep its position while it is open, since just a reference and an index are held.
    for (int c = 0; c < int(copia_.fields().size()); ++c)
        mt_.setValueAt(linha_, c, copia_.valueAt(0, c));
    QDialog::accept();
}
