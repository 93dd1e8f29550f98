#include "commercial/forms/UnOutrosImpostosNF.h"

#include "commercial/forms/UnConsultarDesconto.h"
#include "commercial/forms/UnImportarExportarProdutoOperacaoComercial.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Messages.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using platform::Decimal;

namespace {

struct CampoTotal {
    const char* coluna;
    const char* nome;
    const char* rotulo;
    const char* dica;
};

struct GrupoTotais {
    int aba;
    int coluna;  // groups of a column stack in the order listed
    const char* titulo;
    std::vector<CampoTotal> campos;
};

const std::vector<GrupoTotais>& gruposTotais()
{
    static const std::vector<GrupoTotais> g{
        {0, 0, "Fundo de Combate à Pobreza (FCP)",
         {{"VL_FCP", "mskFCP", "Valor do FCP", "Fundo de Combate à Pobreza"},
          {"VL_FCPST", "mskFCP_ST", "Valor do FCP / ST", "Fundo de Combate à Pobreza retido por substituição tributária"},
          {"VL_FCPUFDEST", "mskFCP_DEST", "Valor do FCP UF Destino", nullptr}}},
        {0, 0, "ICMS, ICMS/ST e DIFAL",
         {{"VL_BASE_ICMS", "mskBaseCalculoICMS", "Base de Cálculo do ICM", nullptr},
          {"VL_ICMS", "mskValorICMS", "Valor do ICM", nullptr},
          {"VL_BASE_ICMS_SUBST", "mskBaseCalculoICMSST", "Base de Cálculo do ICM / ST", nullptr},
          {"VL_ICMS_SUBST", "mskValorICMSST", "Valor do ICM / ST", nullptr},
          {"VL_ICMS_UF_DEST", "mskValorICMSUFDestino", "Valor ICMS UF Destino", nullptr}}},
        {0, 1, "Outros Impostos",
         {{"VL_IMPOSTO_IMPORTACAO", "mskValorImpostoImport", "Valor do II", nullptr},
          {"VL_IPI", "mskValorIPI", "Valor do IPI", nullptr},
          {"VL_PIS", "mskValorPIS", "Valor do PIS", nullptr},
          {"VL_COFINS", "mskValorCOFINS", "Valor do COFINS", nullptr},
          {"VL_IPIDEVOL", "mskIPIDevol", "Valor do IPI Devolvido", nullptr},
          {"VL_ISS", "mskValorISS", "Valor do ISS", nullptr}}},
        {0, 1, "Outros Valores",
         {{"VL_FRETE", "mskValorFrete", "Valor do Frete", nullptr},
          {"VL_SEGURO", "mskValorSeguro", "Valor do Seguro", nullptr},
          {"VL_SERVICO", "mskValorServicos", "Valor dos Serviços", nullptr},
          {"VL_PRODUTOS", "mskValorProdutos", "Valor dos Produtos", nullptr},
          {"VL_OUT_DESPESAS", "mskValorDespesas", "Valor de Outras Despesas", nullptr},
          {"VL_DESCONTO", "mskValorDesconto", "Valor do Desconto", nullptr}}},
        {0, 2, "Valores Totais do Documento",
         {{"VL_TOTAL_NF", "mskValorTotalNF", "Valor do Documento", nullptr},
          {"VL_FINANCEIRO", "mskValorFinanceiro", "Valor Financeiro", nullptr}}},
        {0, 2, "Despesas de Importação",
         {{"VL_AFRMM_IMP", "ceValorAFRMM", "Valor da AFRMM", nullptr},
          {"VL_DESPESAS_NACIONALIZACAO", "ceValorDespesaNac", "Despesas de Nacionalização", nullptr}}},
        {0, 2, "Impostos Retidos",
         {{"VL_RETENCAO_PIS", "ceValorRetencaoPIS", "Valor Retenção PIS", nullptr},
          {"VL_RETENCAO_COFINS", "ceValorRetencaoCOFINS", "Valor Retenção COFINS", nullptr},
          {"VL_RETENCAO_CSLL", "ceValorRetencaoCSLL", "Valor Retenção CSLL", nullptr},
          {"VL_BC_IRRF", "ceValorBaseRetencaoIR", "Base Retenção IR", nullptr},
          {"VL_RETENCAO_IR", "ceValorRetencaoIR", "Valor Retenção IR", nullptr}}},
        {1, 0, "IBS da UF",
         {{"VL_DIF_UF", "mskValorDiferimentoUF", "Valor Diferimento da UF", nullptr},
          {"VL_DEV_TRIB_UF", "mskValorDevolucaoUF", "Valor Devolução da UF", nullptr},
          {"VL_IBS_UF", "mskValorIBSUF", "Valor do IBS da UF", nullptr}}},
        {1, 1, "IBS do Município",
         {{"VL_DIF_MUN", "mskValorDiferimentoMun", "Valor Diferimento do Mun", nullptr},
          {"VL_DEV_TRIB_MUN", "mskValorDevolucaoMun", "Valor Devolução do Mun", nullptr},
          {"VL_IBS_MUN", "mskValorIBSMun", "Valor IBS do Mun", nullptr}}},
        {1, 0, "IBS Total",
         {{"VL_IBS", "mskValorIBSTotal", "Valor do IBS Total", nullptr},
          {"VL_CRED_PRES_IBS", "mskValorIBSCreditoPresumido", "Valor do Crédito Presumido", nullptr},
          {"VL_CRED_PRES_COND_SUS_IBS", "mskValorIBSCreditoPresumidoCondicaoSuspensiva",
           "Valor do Crédito Presumido Condição Suspensiva", nullptr}}},
        {2, 0, "CBS Total",
         {{"VL_DIF_CBS", "mskValorDiferimentoCBS", "Valor Diferimento", nullptr},
          {"VL_DEV_TRIB_CBS", "mskValorDevolucaoCBS", "Valor Devolução", nullptr},
          {"VL_CBS", "mskValorCBS", "Valor da CBS", nullptr},
          {"VL_CRED_PRES_CBS", "mskValorCreditoPresumidoCBS", "Valor do Crédito Presumido", nullptr},
          {"VL_CRED_PRES_COND_SUS_CBS", "mskValorCBSCreditoPresumidoCondicaoSuspensiva",
           "Valor do Crédito Presumido Condição Suspensiva", nullptr}}},
        {2, 1, "Total da NF", {{"VL_NF_TOT", "mskValorTotalIBSCBSIS", "Valor Total com IBS / CBS/ IS", nullptr}}},
    };
    return g;
}

void mostradorTotais(QLineEdit* e, bool digitavel)
{
    e->setReadOnly(!digitavel);
    e->setFocusPolicy(digitavel ? Qt::StrongFocus : Qt::NoFocus);
    e->setStyleSheet(digitavel ? QStringLiteral("background-color: white") : QStringLiteral("background-color: silver"));
}

QString textoTotal(Decimal v) { return v.toBrazilian(2); }

// A typed amount: empty is 0; none when the text is not a number.
std::optional<Decimal> lidoTotal(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return Decimal();
    return Decimal::parseBrazilian(t);
}

}  // namespace

TfrmOutrosImpostosNF::TfrmOutrosImpostosNF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOutrosImpostosNF"));
    setWindowTitle(QStringLiteral("Valores Totais"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    pc = new QTabWidget;
    pc->setObjectName(QStringLiteral("pc"));
    // Each page: three columns of groups, stacked from the top.
    std::array<std::array<QVBoxLayout*, 3>, 3> colunas{};
    const char* abas[] = {"&1. ICMS e Outros", "&2. IBS", "&3. CBS e Total"};
    for (int a = 0; a < 3; ++a) {
        auto* pagina = new QWidget;
        auto* h = new QHBoxLayout(pagina);
        for (int c = 0; c < 3; ++c) {
            colunas[size_t(a)][size_t(c)] = new QVBoxLayout;
            h->addLayout(colunas[size_t(a)][size_t(c)], 1);
        }
        pc->addTab(pagina, QString::fromUtf8(abas[a]));
    }
    for (const GrupoTotais& g : gruposTotais()) {
        auto* caixa = new QGroupBox(QString::fromUtf8(g.titulo));
        auto* f = new QFormLayout(caixa);
        for (const CampoTotal& c : g.campos) {
            auto* e = new QLineEdit;
            e->setObjectName(QString::fromLatin1(c.nome));
            e->setAlignment(Qt::AlignRight);
            e->setMinimumWidth(110);
            if (c.dica)
                e->setToolTip(QString::fromUtf8(c.dica));
            mostradorTotais(e, false);
            f->addRow(QString::fromUtf8(c.rotulo), e);
            campos.insert(QString::fromLatin1(c.coluna), e);
        }
        colunas[size_t(g.aba)][size_t(g.coluna)]->addWidget(caixa);
    }
    btnAjustarValoresTotais = new QPushButton(QStringLiteral("&Ajustar Valores Totais"));
    btnAjustarValoresTotais->setObjectName(QStringLiteral("btnAjustarValoresTotais"));
    btnAjustarValoresTotais->setAutoDefault(false);
    colunas[0][0]->addSpacing(12);
    colunas[0][0]->addWidget(btnAjustarValoresTotais, 0, Qt::AlignLeft);
    for (auto& pagina : colunas)
        for (QVBoxLayout* c : pagina)
            c->addStretch(1);
    BitBtn2 = new QPushButton(QStringLiteral("&Fechar"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn2);
    auto* v = new QVBoxLayout(this);
    v->addWidget(pc);
    v->addLayout(botoes);
    shell::forms::aoClicar(this, btnAjustarValoresTotais, [this] { pc_AbreAjusteValoresTotais(it_iidNfComercio); });
    shell::forms::aoClicar(this, BitBtn2, [this] { BitBtn2Click(); });
}

void TfrmOutrosImpostosNF::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!carregado_) {
        carregado_ = true;
        shell::runGuarded([this] { pc_CarregaDados(it_iidNfComercio); });
    }
}

void TfrmOutrosImpostosNF::pc_CarregaDados(int idNfComercio)
{
    const commercial::ValoresTotais v = commercial::LeValoresTotais(idNfComercio);
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        it.value()->setText(textoTotal(v.valor(it.key())));
    situacao_ = v.situacao;
    pc_HabilitaDesabilitaImpostosRetidos(commercial::ValoresTotaisEditaveis(situacao_));
}

void TfrmOutrosImpostosNF::pc_HabilitaDesabilitaImpostosRetidos(bool habilita)
{
    for (const QString& c : commercial::ColunasValoresDigitados())
        mostradorTotais(campos.value(c), habilita);
}

bool TfrmOutrosImpostosNF::pc_GravarValoresImpostosRetidos()
{
    platform::db::DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    std::vector<std::pair<QString, Decimal>> valores;
    for (const QString& c : commercial::ColunasValoresDigitados()) {
        QLineEdit* e = campos.value(c);
        const std::optional<Decimal> v = lidoTotal(e);
        if (!v) {
            platform::ui::showWarning(QStringLiteral("Informe um valor válido em \"%1\".")
                                          .arg(qobject_cast<QLabel*>(static_cast<QFormLayout*>(e->parentWidget()->layout())
                                                                         ->labelForField(e))
                                                   ->text()));
            pc->setCurrentIndex(0);
            e->setFocus();
            return false;
        }
        valores.emplace_back(c, v->rounded(2));
    }
    if (!nf.active() || nf.isEmpty() || platform::db::inteiro(nf, "ID_NF_COMERCIO") != it_iidNfComercio) {
        platform::ui::showWarning(QStringLiteral("O documento não está mais aberto na tela de operações: os valores não"
                                                 " foram gravados."));
        return false;
    }
    if (!platform::db::editando(nf))
        nf.edit();
    for (const auto& [coluna, valor] : valores)
        platform::db::poe(nf, coluna, platform::db::dec(valor));
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
        mw->bttSalvarClick();
    return !platform::db::editando(nf);
}

void TfrmOutrosImpostosNF::BitBtn2Click()
{
    if (commercial::ValoresTotaisEditaveis(situacao_) && !pc_GravarValoresImpostosRetidos())
        return;
    accept();
}

void TfrmOutrosImpostosNF::pc_AbreAjusteValoresTotais(int idNfComercio)
{
    if (commercial::SituacaoOperacao(idNfComercio) != 2) {
        platform::ui::showError(QStringLiteral("Este ajuste só pode ser feito em documentos com a situação Calculado."));
        return;
    }
    TfrmAjustarValoresTotaisNF ajuste(this);
    ajuste.it_iidNFComercio = idNfComercio;
    platform::ui::execDialog(ajuste);
}

// --- the adjustment ----------------------------------------------------------------------------------

TfrmAjustarValoresTotaisNF::TfrmAjustarValoresTotaisNF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAjustarValoresTotaisNF"));
    setWindowTitle(QStringLiteral("Ajustar Valores Totais"));
    auto* texto = new QLabel(QStringLiteral("Este processamento irá distribuir uma eventual diferença de valores totais do"
                                            " documento entre os produtos que participam deste valor, de maneira proporcional."));
    texto->setWordWrap(true);
    texto->setMinimumWidth(420);
    cbValorASerAjustado = new QComboBox;
    cbValorASerAjustado->setObjectName(QStringLiteral("cbValorASerAjustado"));
    cbValorASerAjustado->addItems({QStringLiteral("Base de Cálculo do ICMS"), QStringLiteral("Valor do ICMS")});
    auto valor = [](const char* nome, bool digitavel) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(nome));
        e->setAlignment(Qt::AlignRight);
        mostradorTotais(e, digitavel);
        return e;
    };
    ceValorAtual = valor("ceValorAtual", false);
    ceNovoValor = valor("ceNovoValor", true);
    ceValorDiferenca = valor("ceValorDiferenca", false);
    btnAjustarValoresTotais = new QPushButton(QStringLiteral("&Ajustar para o Novo Valor"));
    btnAjustarValoresTotais->setObjectName(QStringLiteral("btnAjustarValoresTotais"));
    btnAjustarValoresTotais->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("&Fechar"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("&Valor a ser ajustado"), cbValorASerAjustado);
    f->addRow(QStringLiteral("Valor Atual"), ceValorAtual);
    f->addRow(QStringLiteral("&Novo Valor"), ceNovoValor);
    f->addRow(QStringLiteral("Valor da Diferença"), ceValorDiferenca);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnAjustarValoresTotais);
    botoes->addStretch();
    botoes->addWidget(BitBtn2);
    auto* v = new QVBoxLayout(this);
    v->addWidget(texto);
    v->addLayout(f);
    v->addLayout(botoes);
    connect(cbValorASerAjustado, &QComboBox::currentIndexChanged, this,
            [this] { shell::runGuarded([this] { pc_CarregaValorAtual(it_iidNFComercio); }); });
    connect(ceNovoValor, &QLineEdit::editingFinished, this, [this] { ceNovoValorExit(); });
    shell::forms::aoClicar(this, btnAjustarValoresTotais, [this] { btnAjustarValoresTotaisClick(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmAjustarValoresTotaisNF::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!carregado_) {
        carregado_ = true;
        shell::runGuarded([this] { pc_CarregaValorAtual(it_iidNFComercio); });
        cbValorASerAjustado->setFocus();
    }
}

commercial::ValorAjustado TfrmAjustarValoresTotaisNF::tipo() const
{
    return cbValorASerAjustado->currentIndex() == 1 ? commercial::ValorAjustado::ValorICMS : commercial::ValorAjustado::BaseICMS;
}

void TfrmAjustarValoresTotaisNF::pc_CarregaValorAtual(int idNfComercio)
{
    atual_ = commercial::ValorAtualAjuste(idNfComercio, tipo());
    ceValorAtual->setText(textoTotal(atual_));
    ceNovoValor->setText(textoTotal(atual_));
    ceValorDiferenca->setText(textoTotal(Decimal()));
}

void TfrmAjustarValoresTotaisNF::ceNovoValorExit()
{
    const std::optional<Decimal> novo = lidoTotal(ceNovoValor);
    ceValorDiferenca->setText(novo ? textoTotal(novo->rounded(2) - atual_) : QString());
}

void TfrmAjustarValoresTotaisNF::btnAjustarValoresTotaisClick()
{
    const std::optional<Decimal> novo = lidoTotal(ceNovoValor);
    if (!novo)
        platform::ui::refuse(QStringLiteral("Informe o novo valor em números."));
    ceNovoValorExit();
    const commercial::ResultadoAjuste r = commercial::AjustaValoresTotais(it_iidNFComercio, tipo(), novo->rounded(2));
    platform::ui::showWarning(r.mensagem);
    if (auto* totais = qobject_cast<TfrmOutrosImpostosNF*>(parentWidget()))
        totais->pc_CarregaDados(it_iidNFComercio);
    pc_CarregaValorAtual(it_iidNFComercio);
}

namespace commercial::forms {

void installOutrosImpostosNF()
{
    shell::registerForm(QStringLiteral("TfrmOutrosImpostosNF"),
                        [](QWidget* parent) -> QWidget* { return new TfrmOutrosImpostosNF(parent); });
}

void installDialogosValoresOperacao()
{
    installConsultarDesconto();
    installImportarExportarProdutoOperacaoComercial();
    installOutrosImpostosNF();
}

}  // namespace commercial::forms
