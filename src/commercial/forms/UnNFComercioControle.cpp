// Tab 9 of the operation form: the returned and integrity marks of the
// document shown and the class of its operation type.
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNFComercioComponentes.h"

#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "shared/UnValoresNatureza.h"
#include "shell/forms/Application.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace commercial::forms::componentes;

namespace {

constexpr int kAbaControle = 8;  // "9.Controle"

QLabel* marca(const char* nome)
{
    auto* l = new QLabel;
    l->setObjectName(QLatin1String(nome));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // Room for the longer of each pair, so that the buttons beside it do not
    // move when the mark changes.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("NÃO VERIFICAR")) + 8);
    return l;
}

}  // namespace

void TfrmNFComercio::montaMarcasControle(QGridLayout* aba)
{
    lblSituacaoDevolucao = marca("lblSituacaoDevolucao");
    btnAlterarDevolucao = botao("btnAlterarDevolucao", QStringLiteral("Marcar como Devolvido"));
    btnCancelarDevolucao = botao("btnCancelarDevolucao", QStringLiteral("Desmarcar como Devolvido"));
    btnCancelarDevolucao->hide();
    auto* devolucao = new QGroupBox(QStringLiteral("Controle de Devolução"));
    devolucao->setObjectName(QStringLiteral("grpDevolucao"));
    auto* linhaDevolucao = new QHBoxLayout(devolucao);
    linhaDevolucao->addWidget(lblSituacaoDevolucao);
    linhaDevolucao->addWidget(btnAlterarDevolucao);
    linhaDevolucao->addWidget(btnCancelarDevolucao);
    linhaDevolucao->addStretch();

    lblVerificarIntegridade = marca("lblVerificarIntegridade");
    btnAlterarIntegridade = botao("btnAlterarIntegridade", QStringLiteral("Alterar Integridade"));
    btnAlterarIntegridade->setEnabled(false);
    auto* copia = new QGroupBox(QStringLiteral("Controle de Cópia do Documento"));
    copia->setObjectName(QStringLiteral("grpCopiaDocumento"));
    auto* linhaCopia = new QHBoxLayout(copia);
    linhaCopia->addWidget(new QLabel(QStringLiteral("Integridade:")));
    linhaCopia->addWidget(lblVerificarIntegridade);
    linhaCopia->addWidget(btnAlterarIntegridade);
    linhaCopia->addStretch();

    edtClasseOperacao = edit("edtClasseOperacao");
    edtClasseOperacao->setReadOnly(true);
    edtClasseOperacao->setFocusPolicy(Qt::NoFocus);
    auto* classe = new QGroupBox(QStringLiteral("Classe da Operação"));
    classe->setObjectName(QStringLiteral("grpClasseOperacao"));
    auto* linhaClasse = new QHBoxLayout(classe);
    linhaClasse->addWidget(edtClasseOperacao);

    auto* coluna = new QVBoxLayout;
    // The tab's column of boxes fills the page's height at 1366x768: kept
    // close so that every button keeps its caption's height.
    coluna->setSpacing(2);
    coluna->addWidget(devolucao);
    coluna->addWidget(copia);
    coluna->addWidget(classe);
    coluna->addWidget(montaAcoesControle());
    coluna->addStretch();
    aba->addLayout(coluna, 0, 2, aba->rowCount(), 1);
    aba->setColumnStretch(1, 1);
    aba->setColumnStretch(2, 1);

    // Shown again whenever the tab is shown, the class read afresh (it may
    // have been changed in its register meanwhile).
    connect(pc, &QTabWidget::currentChanged, this, [this](int indice) {
        if (indice != kAbaControle)
            return;
        shell::runGuarded([this] {
            idNatClasseMostrada_ = -1;
            mostraMarcasControle();
            mostraAcoesControle();
        });
    });
}

void TfrmNFComercio::mostraMarcasControle()
{
    if (!lblSituacaoDevolucao)
        return;
    const platform::db::DataSet& nf = cabecalho();
    const bool linha = temLinha(nf);
    auto texto = [&](const char* campo) {
        return linha ? nf.fieldByName(QLatin1String(campo)).asString().trimmed() : QString();
    };

    const bool devolvido = texto("ST_DEVOLVIDO") == QLatin1String("S");
    lblSituacaoDevolucao->setText(!linha ? QString() : devolvido ? QStringLiteral("DEVOLVIDO") : QStringLiteral("NORMAL"));
    lblSituacaoDevolucao->setStyleSheet(devolvido ? QStringLiteral("color: red") : QString());
    btnAlterarDevolucao->setVisible(!devolvido);
    btnCancelarDevolucao->setVisible(devolvido);
    const bool idSalvo = campoInteiro(nf, "ID_NF_COMERCIO") > 0;
    btnAlterarDevolucao->setEnabled(idSalvo && permitido(btnAlterarDevolucao));
    btnCancelarDevolucao->setEnabled(idSalvo && permitido(btnCancelarDevolucao));

    const bool verificar = texto("ST_VERIFICAR_INTEGRIDADE_DOC") == QLatin1String("S");
    lblVerificarIntegridade->setText(!linha       ? QString()
                                     : verificar ? QStringLiteral("VERIFICAR")
                                                 : QStringLiteral("NÃO VERIFICAR"));
    const auto situacao = commercial::situacaoDe(campoInteiro(nf, "ID_ST_NF"));
    btnAlterarIntegridade->setEnabled(situacao == commercial::SituacaoNF::Aberto && permitido(btnAlterarIntegridade));

    const int nat = campoInteiro(nf, "ID_NAT_OPERACAO");
    if (nat != idNatClasseMostrada_) {
        edtClasseOperacao->setText(nat > 0 ? RetornaClasseOperacaoNatOperacao(nat) : QString());
        edtClasseOperacao->setCursorPosition(0);
        idNatClasseMostrada_ = nat;
    }
}
