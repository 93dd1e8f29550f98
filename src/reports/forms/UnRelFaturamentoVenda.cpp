#include "reports/forms/UnRelFaturamentoVenda.h"
#include "reports/forms/RestricaoRelatorio.h"
#include "reports/UnSelecaoOperacoes.h"
#include "shared/UnDatas.h"

#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "platform/report/RowSource.h"
#include "reports/forms/UnParametrosComercio.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

using namespace platform::report;
using platform::Decimal;
using data::forms::PrimeiraEscolha;
namespace fat = reports::faturamento;
namespace cm = reports::forms::comercio;

namespace {

const QString kMascaraFaturamento = QStringLiteral("###,##0.00");
const QString kNenhumFaturamento = QStringLiteral("Nenhum registro encontrado.");

QHBoxLayout* periodoFaturamento(QWidget* a, QDateEdit* inicial, QDateEdit* final)
{
    auto* h = new QHBoxLayout;
    h->addWidget(inicial);
    h->addWidget(cm::rotulo(a, QStringLiteral("&a"), final));
    h->addWidget(final);
    h->addStretch(1);
    return h;
}

QString semMnemonico(QString texto)
{
    return texto.remove(QLatin1Char('&'));
}

}  // namespace

// --- billing ------------------------------------------------------------------------------------

TfrmRelatorioFaturamentoVenda::TfrmRelatorioFaturamentoVenda(const std::vector<fat::ParcelaFaturamento>& parcelas,
                                                             Decimal totalDevolvido, const Cabecalho& c, QWidget* parent)
    : TfrmRelatorioPadrao(parent), ItTotalDevolvido(totalDevolvido)
{
    setObjectName(QStringLiteral("frmRelatorioFaturamentoVenda"));
    setWindowTitle(c.titulo);
    qr.title = c.titulo;
    QRLabel1->text = c.titulo;
    qr.printIfEmpty = false;
    linhas_ = std::make_unique<MemoryRowSource>(QStringList{
        QStringLiteral("ID_NF_COMERCIO"), QStringLiteral("DT_EMISSAO"), QStringLiteral("DS_SERIE_NF"),
        QStringLiteral("NR_NOTA_FISCAL"), QStringLiteral("NM_PESQUISA"), QStringLiteral("ST_DEVOLVIDO"),
        QStringLiteral("VL_DOCUMENTO"), QStringLiteral("DT_VENCTO")});
    for (const fat::ParcelaFaturamento& p : parcelas) {
        linhas_->append({p.idNfComercio, p.emissao, p.serie, p.numero, p.cliente, p.devolvido ? QStringLiteral("S") : QStringLiteral("N"),
                         QVariant::fromValue(p.valor), p.vencimento});
        itTotalDocumento += p.valor;
    }
    qr.source = linhas_.get();
    // "Venda Líquida:" is the printed grand total less the printed returned
    // total, both at two places.
    itTotalDocumento = Arredonda(itTotalDocumento, 2);

    const int w = qr.page.printableWidth();
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    const int xSerie = 180, xDoc = 290, xCli = 480, xValor = 1180, wValor = 260, xVencto = 1470, xObs = 1680;

    Band& cab = qr.addBand(BandKind::Title, 250);
    cab.name = QStringLiteral("QRBand1");
    cab.addText(0, 0, 350, 40, c.rotuloEmpresa + QStringLiteral(":")).bold();
    cab.addText(360, 0, w - 360, 40, c.empresa).withName(QStringLiteral("qrlEmpresa"));
    cab.addText(0, 45, 350, 40, QStringLiteral("Período:")).bold();
    cab.addText(360, 45, w - 360, 40, c.periodo).withName(QStringLiteral("qrlPeriodo"));
    cab.addText(0, 90, 350, 40, QStringLiteral("Representante:")).bold();
    cab.addText(360, 90, w - 360, 40, c.representante).withName(QStringLiteral("qrlRepresentante"));
    cab.addText(0, 135, 350, 40, QStringLiteral("Tipo de Produto:")).bold();
    cab.addText(360, 135, w - 360, 40, c.tipoProduto).withName(QStringLiteral("qrlTipoProduto"));
    cab.addText(0, 195, xSerie - 10, 40, QStringLiteral("Emissão")).bold();
    cab.addText(xSerie, 195, xDoc - xSerie - 10, 40, QStringLiteral("Série")).bold();
    cab.addText(xDoc, 195, xCli - xDoc - 10, 40, QStringLiteral("Nº Doc")).bold();
    cab.addText(xCli, 195, xValor - xCli - 10, 40, QStringLiteral("Cliente")).bold();
    cab.addText(xValor, 195, wValor, 40, QStringLiteral("Valor Duplic")).bold().align(direita);
    cab.addText(xVencto, 195, xObs - xVencto - 10, 40, QStringLiteral("Vencto")).bold();
    cab.addText(xObs, 195, w - xObs, 40, QStringLiteral("Obs")).bold();
    cab.addLine(0, 242, w, 0);

    Group& grupo = qr.addGroup(QStringLiteral("ID_NF_COMERCIO"), 45, 0);
    grupo.keepWithFirstDetail = true;
    grupo.header->name = QStringLiteral("QRGroup1");
    grupo.header->addField(0, 2, xSerie - 10, 40, QStringLiteral("DT_EMISSAO")).withMask(QStringLiteral("dd/mm/yy"));
    grupo.header->addField(xSerie, 2, xDoc - xSerie - 10, 40, QStringLiteral("DS_SERIE_NF"));
    grupo.header->addField(xDoc, 2, xCli - xDoc - 10, 40, QStringLiteral("NR_NOTA_FISCAL"));
    grupo.header->addField(xCli, 2, xValor - xCli - 10, 40, QStringLiteral("NM_PESQUISA"));
    grupo.header->addExpression(xObs, 2, w - xObs, 40, [](const Context& ctx) -> QVariant {
        return ctx.row().value(QStringLiteral("ST_DEVOLVIDO")).toString() == QLatin1String("S") ? QStringLiteral("Devolvido")
                                                                                                  : QString();
    }).withName(QStringLiteral("qrlSit"));

    Band& det = *DetailBand1;
    det.height = 42;
    det.addField(xValor, 0, wValor, 40, QStringLiteral("VL_DOCUMENTO")).withMask(kMascaraFaturamento).align(direita);
    det.addField(xVencto, 0, xObs - xVencto - 10, 40, QStringLiteral("DT_VENCTO")).withMask(QStringLiteral("dd/mm/yy"));

    Band& resumo = qr.addBand(BandKind::Summary, 150);
    resumo.name = QStringLiteral("QRBand2");
    resumo.addLine(0, 5, w, 0);
    resumo.addText(xValor - 500, 15, 490, 40, QStringLiteral("Total Geral:")).bold().align(direita);
    resumo.addText(xValor, 15, wValor, 40, itTotalDocumento.toBrazilian(2, true)).withName(QStringLiteral("QRExpr1")).bold().align(direita);
    const bool devolvido = ItTotalDevolvido > Decimal();
    const Decimal devolvido2 = Arredonda(ItTotalDevolvido, 2);
    qrlTextDevolvido = &resumo.addText(xValor - 500, 60, 490, 40, devolvido ? QStringLiteral("Vendas Devolvidas:") : QString())
                            .withName(QStringLiteral("qrlTextDevolvido")).bold().align(direita);
    qrlValorDevoldida = &resumo.addText(xValor, 60, wValor, 40, devolvido ? devolvido2.toBrazilian(2, true) : QString())
                             .withName(QStringLiteral("qrlValorDevoldida")).align(direita);
    qrlTextValorLiquida = &resumo.addText(xValor - 500, 105, 490, 40, devolvido ? QStringLiteral("Venda Líquida:") : QString())
                               .withName(QStringLiteral("qrlTextValorLiquida")).bold().align(direita);
    qrlValorLiquida = &resumo.addText(xValor, 105, wValor, 40,
                                      devolvido ? (itTotalDocumento - devolvido2).toBrazilian(2, true) : QString())
                           .withName(QStringLiteral("qrlValorLiquida")).bold().align(direita);
}

TfrmRelatorioFaturamentoVenda::~TfrmRelatorioFaturamentoVenda() = default;

TfrmParRelFaturamentoVenda::TfrmParRelFaturamentoVenda(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelFaturamentoVenda"));
    setWindowTitle(QStringLiteral("Relatório de Faturamento das Vendas"));
    QWidget* a = areaParametros();
    auto* form = new QFormLayout(a);
    lkEmpresa = cm::combo(a, "lkEmpresa");
    lblEmpresa = cm::rotulo(a, QStringLiteral("&Nossa Zodurad"), lkEmpresa);
    form->addRow(lblEmpresa, lkEmpresa);
    dtInicial = cm::data(a, "dtInicial");
    dtFinal = cm::data(a, "dtFinal");
    form->addRow(cm::rotulo(a, QStringLiteral("&Período de"), dtInicial), periodoFaturamento(a, dtInicial, dtFinal));
    lkRepresentante = cm::combo(a, "lkRepresentante");
    lblRepresentante = cm::rotulo(a, QStringLiteral("&Representante"), lkRepresentante);
    form->addRow(lblRepresentante, lkRepresentante);
    lkCliente = cm::combo(a, "lkCliente");
    form->addRow(cm::rotulo(a, QStringLiteral("&Cliente"), lkCliente), lkCliente);
    lkContaCobranca = cm::combo(a, "lkContaCobranca");
    form->addRow(cm::rotulo(a, QStringLiteral("C&onta de Cobrança"), lkContaCobranca), lkContaCobranca);
    lkTipoProduto = cm::combo(a, "lkTipoProduto");
    form->addRow(cm::rotulo(a, QStringLiteral("&Tipo de Produto:"), lkTipoProduto), lkTipoProduto);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkEmpresa, dtInicial);
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkRepresentante);
    setTabOrder(lkRepresentante, lkCliente);
    setTabOrder(lkCliente, lkContaCobranca);
    setTabOrder(lkContaCobranca, lkTipoProduto);
    setTabOrder(lkTipoProduto, btnConfirmar);
}

void TfrmParRelFaturamentoVenda::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkEmpresa, QStringLiteral("IBQ_Empresa"), PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
    data::forms::encheListaLookUp(lkRepresentante, QStringLiteral("IBQ_Vendedor"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
    data::forms::encheListaLookUp(lkCliente, QStringLiteral("IBQ_Pessoas"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
    data::forms::encheListaLookUp(lkContaCobranca, QStringLiteral("IBQ_Conta"), PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
    data::forms::encheListaLookUp(lkTipoProduto, QStringLiteral("IBQ_TipoProduto"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
}

void TfrmParRelFaturamentoVenda::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    FormActivate();
    lblEmpresa->setText(QLatin1Char('&') + cm::categoria("NOSSA EMPRESA", "Nossa Zodurad"));
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    lkEmpresa->setFocus();
}

TfrmRelatorioFaturamentoVenda* TfrmParRelFaturamentoVenda::btnConfirmarClick()
{
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    fat::FiltroFaturamento f;
    f.inicial = dtInicial->date();
    f.final = dtFinal->date();
    f.empresa = cm::chave(lkEmpresa);
    f.representante = cm::chave(lkRepresentante);
    f.cliente = cm::chave(lkCliente);
    f.conta = cm::chave(lkContaCobranca);
    f.tipoProduto = cm::chave(lkTipoProduto);
    f.codusuario = shared::logUser();
    f.vendedorRestrito = cm::vendedorRestrito();
    const std::vector<fat::ParcelaFaturamento> parcelas = fat::LeFaturamentoVendas(tr, f);
    if (parcelas.empty()) {
        platform::ui::messageBox(kNenhumFaturamento, platform::ui::Icon::Warning);
        return nullptr;
    }
    const Decimal devolvido = fat::TotalVendasDevolvidas(tr, f);
    TfrmRelatorioFaturamentoVenda::Cabecalho c;
    c.titulo = windowTitle();
    c.rotuloEmpresa = semMnemonico(lblEmpresa->text());
    c.empresa = lkEmpresa->currentText();
    c.periodo = dtInicial->text() + QStringLiteral(" a ") + dtFinal->text();
    c.representante = lkRepresentante->currentText();
    c.tipoProduto = lkTipoProduto->currentText();
    auto* layout = new TfrmRelatorioFaturamentoVenda(parcelas, devolvido, c, this);
    reports::forms::AcrescentaRestricaoOperacoes(layout->qr, reports::TextoRestricaoOperacoes(tr, {f.codusuario, f.vendedorRestrito}));
    cm::mostra(layout);
    return layout;
}

// --- transport documents ------------------------------------------------------------------------

TfrmRelatorioConhecimentoTransporte::TfrmRelatorioConhecimentoTransporte(const std::vector<fat::LinhaTransporte>& linhas,
                                                                         const QString& titulo, const QString& rotuloEmpresa,
                                                                         const QString& empresa, const QString& periodo,
                                                                         QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelatorioConhecimentoTransporte"));
    setWindowTitle(titulo);
    cm::paisagem(this);
    qr.title = titulo;
    QRLabel1->text = titulo;
    qr.printIfEmpty = false;
    linhas_ = std::make_unique<MemoryRowSource>(QStringList{
        QStringLiteral("DT_EMISSAO"), QStringLiteral("NM_PESQUISA"), QStringLiteral("MOTORISTA"), QStringLiteral("NM_CIDADE"),
        QStringLiteral("SG_ESTADO"), QStringLiteral("VL_SERVICO"), QStringLiteral("NO_CT")});
    for (const fat::LinhaTransporte& l : linhas)
        linhas_->append({l.emissao, l.cliente, l.motorista, l.cidade, l.uf, QVariant::fromValue(l.valorServico),
                         l.temNumero ? QVariant(l.noCt) : QVariant()});
    qr.source = linhas_.get();

    const int w = qr.page.printableWidth();
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // Emissão, Cliente, Motorista, Cidade, UF, Valor, Obs, Nº CT.
    const int xCli = 180, xMot = 900, xCid = 1560, xUf = 2030, xValor = 2110, wValor = 260, xObs = 2400, xCt = 2550;

    Band& cab = qr.addBand(BandKind::Title, 160);
    cab.name = QStringLiteral("QRBand1");
    cab.addText(0, 0, 350, 40, rotuloEmpresa + QStringLiteral(":")).bold();
    cab.addText(360, 0, w - 360, 40, empresa).withName(QStringLiteral("qrlEmpresa"));
    cab.addText(0, 45, 350, 40, QStringLiteral("Período:")).bold();
    cab.addText(360, 45, w - 360, 40, periodo).withName(QStringLiteral("qrlPeriodo"));
    cab.addText(0, 105, xCli - 10, 40, QStringLiteral("Emissão")).bold();
    cab.addText(xCli, 105, xMot - xCli - 10, 40, QStringLiteral("Cliente")).bold();
    cab.addText(xMot, 105, xCid - xMot - 10, 40, QStringLiteral("Motorista")).bold();
    cab.addText(xCid, 105, xUf - xCid - 10, 40, QStringLiteral("Cidade")).bold();
    cab.addText(xUf, 105, xValor - xUf, 40, QStringLiteral("UF")).bold();
    cab.addText(xValor, 105, wValor, 40, QStringLiteral("Valor")).bold().align(direita);
    cab.addText(xObs, 105, xCt - xObs - 10, 40, QStringLiteral("Obs")).bold();
    cab.addText(xCt, 105, w - xCt, 40, QStringLiteral("Nº CT")).bold().align(direita);
    cab.addLine(0, 152, w, 0);

    Band& det = *DetailBand1;
    det.height = 42;
    det.name = QStringLiteral("QRBand2");
    det.addField(0, 0, xCli - 10, 40, QStringLiteral("DT_EMISSAO")).withMask(QStringLiteral("dd/mm/yy"));
    det.addField(xCli, 0, xMot - xCli - 10, 40, QStringLiteral("NM_PESQUISA"));
    det.addField(xMot, 0, xCid - xMot - 10, 40, QStringLiteral("MOTORISTA"));
    det.addField(xCid, 0, xUf - xCid - 10, 40, QStringLiteral("NM_CIDADE"));
    det.addField(xUf, 0, xValor - xUf, 40, QStringLiteral("SG_ESTADO"));
    det.addField(xValor, 0, wValor, 40, QStringLiteral("VL_SERVICO")).withMask(kMascaraFaturamento).align(direita);
    det.addField(xCt, 0, w - xCt, 40, QStringLiteral("NO_CT")).align(direita);

    Band& resumo = qr.addBand(BandKind::Summary, 60);
    resumo.addLine(0, 5, w, 0);
    resumo.addText(xValor - 500, 15, 490, 40, QStringLiteral("Total Geral:")).bold().align(direita);
    resumo.addSum(xValor - 100, 15, wValor + 100, 40, QStringLiteral("VL_SERVICO")).withMask(kMascaraFaturamento).bold().align(direita);
}

TfrmRelatorioConhecimentoTransporte::~TfrmRelatorioConhecimentoTransporte() = default;

TfrmParRelConhecimentoTransporte::TfrmParRelConhecimentoTransporte(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelConhecimentoTransporte"));
    setWindowTitle(QStringLiteral("Relatório dos Conhecimentos de Transporte"));
    QWidget* a = areaParametros();
    auto* form = new QFormLayout(a);
    lkEmpresa = cm::combo(a, "lkEmpresa");
    lblEmpresa = cm::rotulo(a, QStringLiteral("&Nossa Zodurad"), lkEmpresa);
    form->addRow(lblEmpresa, lkEmpresa);
    dtInicial = cm::data(a, "dtInicial");
    dtFinal = cm::data(a, "dtFinal");
    form->addRow(cm::rotulo(a, QStringLiteral("&Período de"), dtInicial), periodoFaturamento(a, dtInicial, dtFinal));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkEmpresa, dtInicial);
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, btnConfirmar);
}

void TfrmParRelConhecimentoTransporte::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkEmpresa, QStringLiteral("IBQ_Empresa"), PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
}

void TfrmParRelConhecimentoTransporte::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    FormActivate();
    lblEmpresa->setText(QLatin1Char('&') + cm::categoria("NOSSA EMPRESA", "Nossa Zodurad"));
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    lkEmpresa->setFocus();
}

TfrmRelatorioConhecimentoTransporte* TfrmParRelConhecimentoTransporte::btnConfirmarClick()
{
    fat::FiltroTransporte f;
    f.inicial = dtInicial->date();
    f.final = dtFinal->date();
    f.transportadora = cm::chave(lkEmpresa);
    const std::vector<fat::LinhaTransporte> linhas = fat::LeConhecimentosTransporte(shared::mainConnection().IBTransaction, f);
    if (linhas.empty()) {
        platform::ui::messageBox(kNenhumFaturamento, platform::ui::Icon::Warning);
        return nullptr;
    }
    auto* layout = new TfrmRelatorioConhecimentoTransporte(linhas, windowTitle(), semMnemonico(lblEmpresa->text()),
                                                           lkEmpresa->currentText(),
                                                           dtInicial->text() + QStringLiteral(" a ") + dtFinal->text(), this);
    cm::mostra(layout);
    return layout;
}

namespace reports::forms {

void installRelFaturamentoVenda()
{
    shell::registerForm(QStringLiteral("TfrmParRelFaturamentoVenda"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelFaturamentoVenda(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelConhecimentoTransporte"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelConhecimentoTransporte(parent); });
}

}  // namespace reports::forms
