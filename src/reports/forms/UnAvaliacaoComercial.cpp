#include "reports/forms/UnAvaliacaoComercial.h"
#include "reports/forms/RestricaoRelatorio.h"
#include "shared/UnDatas.h"

#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "platform/ui/ReportPreview.h"
#include "reports/forms/UnRastreamentoProdutos.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnTexto.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace platform::report;
using platform::Decimal;
using data::forms::PrimeiraEscolha;
using reports::forms::AcrescentaRestricaoOperacoes;

namespace {

const Qt::Alignment kDireitaAval = Qt::AlignRight | Qt::AlignVCenter;
const QString kSemRegistroAval = QStringLiteral("Nenhum Registro Encontrado.");
const QString kDataAval = QStringLiteral("dd/MM/yyyy");

QDateEdit* dataAval(QWidget* pai, const char* nome)
{
    auto* d = new QDateEdit(shared::hoje(), pai);
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(kDataAval);
    d->setCalendarPopup(true);
    d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);
    return d;
}

QComboBox* listaAval(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(30);
    return c;
}

std::optional<int> chaveAval(const QComboBox* c)
{
    const int k = c->currentData().toInt();
    return k != 0 ? std::optional<int>(k) : std::nullopt;
}

QLabel* rotuloAval(QWidget* pai, const QString& texto, QWidget* buddy)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(buddy);
    return l;
}

// The user the selections run for: his operation types and, when he may
// see only his own operations, his seller.
reports::UsuarioOperacoes usuarioAval(platform::db::Transaction& tr)
{
    reports::UsuarioOperacoes u;
    u.codusuario = shared::logUser();
    const reports::RestricaoVendedor r = reports::LeRestricaoVendedor(tr, u.codusuario);
    if (r.restrito) {
        if (r.pessoa == 0)
            platform::ui::refuse(QStringLiteral(
                "Não será possível gerar este relatório, pois o acesso está restrito apenas às operações comerciais do "
                "vendedor logado e o usuário logado não possui vendedor vinculado."));
        u.vendedor = r.pessoa;
    }
    return u;
}

QHBoxLayout* periodoAval(QWidget* pai, QDateEdit* de, const QString& a, QDateEdit* ate)
{
    auto* l = new QHBoxLayout;
    l->addWidget(de);
    l->addWidget(rotuloAval(pai, a, ate));
    l->addWidget(ate);
    l->addStretch(1);
    return l;
}

// Shows the reports as one document; the layout goes with the preview.
platform::ui::ReportPreview* previaAval(std::unique_ptr<TfrmRelatorioPadrao> layout, const std::vector<Report*>& relatorios)
{
    layout->IBQ_Parametros.close();
    layout->IBQ_Parametros.open();
    auto paginas = std::make_unique<Pagination>(relatorios);
    paginas->document().title = layout->qr.title;
    TfrmRelatorioPadrao* dono = layout.release();
    auto* preview = new platform::ui::ReportPreview(std::move(paginas), dono);
    preview->setWindowFlag(Qt::Window);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(dono->qr.title);
    QObject::connect(preview, &QObject::destroyed, dono, &QObject::deleteLater);
    preview->showMaximized();
    preview->fitPage();
    return preview;
}

QString porcentagemAval(Decimal parte, Decimal total)
{
    return reports::PorcentagemAvaliacao(parte, total).toBrazilian(2, false) + QLatin1Char('%');
}

QString dataOuNadaAval(const Context& c, const char* campo)
{
    const QDate d = c.row().value(QLatin1String(campo)).toDate();
    return d.isValid() ? d.toString(kDataAval) : QString();
}

}  // namespace

// --- "Avaliação dos Canais de Divulgação" ---------------------------------------------------

TfrmRelatorioAvaliacaoCanalDivulgacao::TfrmRelatorioAvaliacaoCanalDivulgacao(const reports::AvaliacaoCanais& dados, QWidget* parent)
    : TfrmRelatorioPadrao(parent),
      fonte_({QStringLiteral("DS_CANAL_DIVULGACAO"), QStringLiteral("QTDE_VENDAS"), QStringLiteral("VAL_VENDAS")})
{
    setObjectName(QStringLiteral("frmRelatorioAvaliacaoCanalDivulgacao"));
    iQtdeTotal = dados.qtdeTotal;
    cValorTotal = dados.valorTotal;
    for (const reports::LinhaAvaliacaoCanal& l : dados.linhas)
        fonte_.append({l.canal, l.qtde, QVariant::fromValue(l.valor)});
    qr.source = &fonte_;
    qr.title = QStringLiteral("Avaliação dos Canais de Divulgação");
    QRLabel1->text = qr.title;
    const int w = qr.page.printableWidth();
    const int xQt = 800, xPq = 1050, xVal = 1300, xPv = 1650, wNum = 240;

    Band& cab = qr.addBand(BandKind::ColumnHeader, 220);
    cab.addText(0, 5, 380, 45, QStringLiteral("Período:")).bold();
    qrlPeriodo = &cab.addText(390, 5, w - 390, 45, QString()).withName(QStringLiteral("qrlPeriodo"));
    cab.addText(0, 55, 380, 45, QStringLiteral("Zodurad:")).bold();
    qrlEmpresa = &cab.addText(390, 55, w - 390, 45, QString()).withName(QStringLiteral("qrlEmpresa"));
    cab.addText(0, 105, 380, 45, QStringLiteral("Natureza de Operação:")).bold();
    qrlNaturezaOperacao = &cab.addText(390, 105, w - 390, 45, QString()).withName(QStringLiteral("qrlNaturezaOperacao"));
    cab.addLine(0, 158, w, 0);
    cab.addText(0, 165, xQt - 10, 45, QStringLiteral("Canal de Divulgação")).bold();
    cab.addText(xQt, 165, wNum, 45, QStringLiteral("Qtde Vendas")).bold().align(kDireitaAval);
    cab.addText(xPq, 165, wNum, 45, QStringLiteral("% Qtde")).bold().align(kDireitaAval);
    cab.addText(xVal, 165, 340, 45, QStringLiteral("Val. Vendas")).bold().align(kDireitaAval);
    cab.addText(xPv, 165, w - xPv, 45, QStringLiteral("% Valor")).bold().align(kDireitaAval);
    cab.addLine(0, 215, w, 0);

    Band& d = *DetailBand1;
    d.name = QStringLiteral("QRBand2");
    d.height = 48;
    d.addExpression(0, 0, xQt - 10, 45, [](const Context& c) -> QVariant {
         return reports::NomeCanalAvaliacao(c.row().value(QStringLiteral("DS_CANAL_DIVULGACAO")).toString());
     }).withName(QStringLiteral("qrlCanalDivulgacao"));
    d.addField(xQt, 0, wNum, 45, QStringLiteral("QTDE_VENDAS")).withMask(QStringLiteral("###,##0")).align(kDireitaAval);
    d.addExpression(xPq, 0, wNum, 45, [this](const Context& c) -> QVariant {
         return porcentagemAval(Decimal::fromInt64(c.row().value(QStringLiteral("QTDE_VENDAS")).toInt()), Decimal::fromInt64(iQtdeTotal));
     }).withName(QStringLiteral("qrlPorcentagemCanal")).align(kDireitaAval);
    d.addField(xVal, 0, 340, 45, QStringLiteral("VAL_VENDAS")).withMask(QStringLiteral("###,##0.00")).align(kDireitaAval);
    d.addExpression(xPv, 0, w - xPv, 45, [this](const Context& c) -> QVariant {
         return porcentagemAval(c.row().value(QStringLiteral("VAL_VENDAS")).value<Decimal>(), cValorTotal);
     }).withName(QStringLiteral("qrlPorcentagemValor")).align(kDireitaAval);

    Band& s = qr.addBand(BandKind::Summary, 70);
    s.addLine(0, 5, w, 0);
    s.addText(0, 15, 400, 45, QStringLiteral("Total:")).bold();
    s.addSum(xQt, 15, wNum, 45, QStringLiteral("QTDE_VENDAS")).withMask(QStringLiteral("###,##0")).align(kDireitaAval).bold();
    s.addText(xPq, 15, wNum, 45, QStringLiteral("100,00%")).align(kDireitaAval).bold();
    s.addSum(xVal, 15, 340, 45, QStringLiteral("VAL_VENDAS")).withMask(QStringLiteral("###,##0.00")).align(kDireitaAval).bold();
    s.addText(xPv, 15, w - xPv, 45, QStringLiteral("100,00%")).align(kDireitaAval).bold();
}

TfrmParRelAvaliacaoCanalDivulgacao::TfrmParRelAvaliacaoCanalDivulgacao(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelAvaliacaoCanalDivulgacao"));
    setWindowTitle(QStringLiteral("Avaliação dos Canais de Divulgação"));
    QWidget* a = areaParametros();
    auto* form = new QFormLayout(a);
    dtInicial = dataAval(a, "dtInicial");
    dtFinal = dataAval(a, "dtFinal");
    form->addRow(rotuloAval(a, QStringLiteral("&Período de"), dtInicial), periodoAval(a, dtInicial, QStringLiteral("a"), dtFinal));
    lkNossaEmpresa = listaAval(a, "lkNossaEmpresa");
    form->addRow(rotuloAval(a, QStringLiteral("Nossa &Zodurad"), lkNossaEmpresa), lkNossaEmpresa);
    lkNaturezaOperacao = listaAval(a, "lkNaturezaOperacao");
    form->addRow(rotuloAval(a, QStringLiteral("&Natureza de Operação"), lkNaturezaOperacao), lkNaturezaOperacao);
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkNossaEmpresa);
    setTabOrder(lkNossaEmpresa, lkNaturezaOperacao);
    setTabOrder(lkNaturezaOperacao, btnConfirmar);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(520, 190);
}

void TfrmParRelAvaliacaoCanalDivulgacao::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkNossaEmpresa, QStringLiteral("IBQ_Empresa"), PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
    data::forms::encheListaLookUp(lkNaturezaOperacao, QStringLiteral("IBQ_Nat_Operacao"), PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
}

void TfrmParRelAvaliacaoCanalDivulgacao::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    if (!PermissaoAcesso)
        return;
    FormActivate();
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    dtInicial->setFocus();
}

platform::ui::ReportPreview* TfrmParRelAvaliacaoCanalDivulgacao::btnConfirmarClick()
{
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    reports::FiltroAvaliacaoCanais f;
    f.usuario = usuarioAval(tr);
    f.inicial = dtInicial->date();
    f.final = dtFinal->date();
    f.empresa = chaveAval(lkNossaEmpresa);
    f.natureza = chaveAval(lkNaturezaOperacao);
    const reports::AvaliacaoCanais dados = reports::LeAvaliacaoCanais(tr, f);
    if (dados.linhas.empty()) {
        platform::ui::showWarning(kSemRegistroAval);
        return nullptr;
    }
    auto layout = std::make_unique<TfrmRelatorioAvaliacaoCanalDivulgacao>(dados);
    layout->qrlEmpresa->text = lkNossaEmpresa->currentText();
    layout->qrlPeriodo->text = dtInicial->text() + QStringLiteral(" a ") + dtFinal->text();
    layout->qrlNaturezaOperacao->text = lkNaturezaOperacao->currentText();
    AcrescentaRestricaoOperacoes(layout->qr, reports::TextoRestricaoOperacoes(tr, f.usuario));
    Report* r = &layout->qr;
    return previaAval(std::move(layout), {r});
}

// --- "Relatórios de Avaliação de Operações Comerciais" --------------------------------------

namespace {

// Letter, in tenths of a millimetre.
void cartaAval(Page& p)
{
    p.width = 2159;
    p.length = 2794;
}

void rodapeAval(Report& r, int w)
{
    Band& f = r.addBand(BandKind::PageFooter, 110);
    f.addLine(0, 5, w, 0);
    f.addText(0, 20, 100, 40, QStringLiteral("Data:"));
    f.addSystem(100, 20, 200, 40, SystemData::Date);
    f.addSystem(300, 20, 200, 40, SystemData::Time);
    f.addText(w - 350, 20, 150, 40, QStringLiteral("Página")).align(kDireitaAval);
    f.addSystem(w - 190, 20, 190, 40, SystemData::PageNumber);
    f.addText(w / 2, 65, w / 2, 40, AssinaturaRelatorio()).align(kDireitaAval);
}

}  // namespace

TfrmRelAvaliacaoOperacoesComerciais::TfrmRelAvaliacaoOperacoesComerciais(const std::vector<reports::OperacaoAvaliacao>& operacoes,
                                                                         const std::vector<reports::FaseAvaliacao>& fases,
                                                                         const QString& periodo, QWidget* parent)
    : TfrmRelatorioPadrao(parent),
      fonte_({QStringLiteral("DT_EMISSAO"), QStringLiteral("NR_NOTA_FISCAL"), QStringLiteral("NM_PESQUISA"), QStringLiteral("VL_TOTAL_NF"),
              QStringLiteral("DS_SITUACAO_ORCAMENTO"), QStringLiteral("DT_SITUACAO_ORCAMENTO"), QStringLiteral("DS_MOTIVO_FINALIZACAO")}),
      fonteResumo_({QStringLiteral("DS_SITUACAO_ORCAMENTO"), QStringLiteral("QTDE"), QStringLiteral("TOTAL")})
{
    setObjectName(QStringLiteral("frmRelAvaliacaoOperacoesComerciais"));
    for (const reports::OperacaoAvaliacao& o : operacoes)
        fonte_.append({o.emissao, o.numero, o.pessoa, QVariant::fromValue(o.valor), o.fase, o.dataFase, o.observacoes});
    for (const reports::FaseAvaliacao& f : fases)
        fonteResumo_.append({f.fase, f.qtde, QVariant::fromValue(f.total)});
    cartaAval(qr.page);
    qr.source = &fonte_;
    qr.title = QStringLiteral("Avaliação de Operações Comerciais");
    QRLabel1->text = qr.title;
    const int w = qr.page.printableWidth();
    // Columns: issue, number, person, value, phase, phase date, remarks.
    const int xDoc = 210, xPes = 390, xVal = 900, xFase = 1150, xDtF = 1500, xObs = 1700;

    Band& cab = qr.addBand(BandKind::ColumnHeader, 110);
    cab.addText(0, 5, 200, 45, QStringLiteral("Período:")).bold();
    qrlPeriodo = &cab.addText(210, 5, 900, 45, periodo).withName(QStringLiteral("qrlPeriodo"));
    cab.addText(0, 58, 200, 45, QStringLiteral("Emissão")).bold();
    cab.addText(xDoc, 58, xPes - xDoc - 10, 45, QStringLiteral("Documento")).bold();
    cab.addText(xPes, 58, xVal - xPes - 10, 45, QStringLiteral("Remetente/ Destinatário")).bold();
    cab.addText(xVal, 58, xFase - xVal - 20, 45, QStringLiteral("Valor")).bold().align(kDireitaAval);
    cab.addText(xFase, 58, xDtF - xFase - 10, 45, QStringLiteral("Fase do Processo")).bold();
    cab.addText(xDtF, 58, xObs - xDtF - 10, 45, QStringLiteral("Data Fase")).bold();
    cab.addText(xObs, 58, w - xObs, 45, QStringLiteral("Observações")).bold();
    cab.addLine(0, 105, w, 0);

    Band& d = *DetailBand1;
    d.name = QStringLiteral("QRBand2");
    d.height = 46;
    d.addExpression(0, 0, 200, 45, [](const Context& c) -> QVariant { return dataOuNadaAval(c, "DT_EMISSAO"); });
    d.addField(xDoc, 0, xPes - xDoc - 10, 45, QStringLiteral("NR_NOTA_FISCAL"));
    d.addField(xPes, 0, xVal - xPes - 10, 45, QStringLiteral("NM_PESQUISA"));
    d.addField(xVal, 0, xFase - xVal - 20, 45, QStringLiteral("VL_TOTAL_NF")).withMask(QStringLiteral("###,##0.00")).align(kDireitaAval);
    d.addExpression(xFase, 0, xDtF - xFase - 10, 45, [](const Context& c) -> QVariant {
         return reports::NomeFaseAvaliacao(c.row().value(QStringLiteral("DS_SITUACAO_ORCAMENTO")).toString());
     }).withName(QStringLiteral("qrlFase"));
    d.addExpression(xDtF, 0, xObs - xDtF - 10, 45, [](const Context& c) -> QVariant { return dataOuNadaAval(c, "DT_SITUACAO_ORCAMENTO"); });
    d.addField(xObs, 0, w - xObs, 45, QStringLiteral("DS_MOTIVO_FINALIZACAO"));

    Band& s = qr.addBand(BandKind::Summary, 70);
    s.addLine(0, 5, w, 0);
    s.addText(0, 15, 300, 45, QStringLiteral("Total:")).bold();
    s.addSum(xVal - 200, 15, xFase - xVal + 180, 45, QStringLiteral("VL_TOTAL_NF")).withMask(QStringLiteral("###,##0.00")).align(kDireitaAval).bold();

    // "Resumo das Operações por Fase do Processo", after the list.
    resumo.page = qr.page;
    resumo.baseFont = qr.baseFont;
    resumo.title = QStringLiteral("Resumo das Operações por Fase do Processo");
    resumo.source = &fonteResumo_;
    const int xQt = 1000, xTot = 1300;
    Band& t = resumo.addBand(BandKind::Title, 170);
    t.addText(0, 20, w, 60, resumo.title).withSize(12).bold().align(Qt::AlignCenter);
    t.addText(0, 110, xQt - 10, 45, QStringLiteral("Fase do Processo")).bold();
    t.addText(xQt, 110, 250, 45, QStringLiteral("Quantidade")).bold().align(kDireitaAval);
    t.addText(xTot, 110, 400, 45, QStringLiteral("Valor")).bold().align(kDireitaAval);
    t.addLine(0, 160, w, 0);
    Band& dr = resumo.addBand(BandKind::Detail, 46);
    dr.name = QStringLiteral("QRBand2");
    dr.addExpression(0, 0, xQt - 10, 45, [](const Context& c) -> QVariant {
        return reports::NomeFaseAvaliacao(c.row().value(QStringLiteral("DS_SITUACAO_ORCAMENTO")).toString());
    });
    dr.addField(xQt, 0, 250, 45, QStringLiteral("QTDE")).withMask(QStringLiteral("###,##0")).align(kDireitaAval);
    dr.addField(xTot, 0, 400, 45, QStringLiteral("TOTAL")).withMask(QStringLiteral("###,###,##0.00")).align(kDireitaAval);
    Band& sr = resumo.addBand(BandKind::Summary, 70);
    sr.addLine(0, 5, w, 0);
    sr.addText(0, 15, 300, 45, QStringLiteral("Total:")).bold();
    sr.addSum(xQt, 15, 250, 45, QStringLiteral("QTDE")).withMask(QStringLiteral("###,##0")).align(kDireitaAval).bold();
    sr.addSum(xTot, 15, 400, 45, QStringLiteral("TOTAL")).withMask(QStringLiteral("###,###,##0.00")).align(kDireitaAval).bold();
    rodapeAval(resumo, w);
}

TfrmParAvaliacaoOperacoesComerciais::TfrmParAvaliacaoOperacoesComerciais(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParAvaliacaoOperacoesComerciais"));
    setWindowTitle(QStringLiteral("Relatório de Avaliação de Operações Comerciais"));
    QWidget* a = areaParametros();
    auto* form = new QFormLayout(a);
    DataInicial = dataAval(a, "DataInicial");
    DataFinal = dataAval(a, "DataFinal");
    form->addRow(rotuloAval(a, QStringLiteral("&Período de"), DataInicial), periodoAval(a, DataInicial, QStringLiteral("à"), DataFinal));
    lkNatureza = listaAval(a, "lkNatureza");
    form->addRow(rotuloAval(a, QStringLiteral("&Natureza da Operação"), lkNatureza), lkNatureza);
    lkClasse = listaAval(a, "lkClasse");
    form->addRow(rotuloAval(a, QStringLiteral("&Classe de Operação"), lkClasse), lkClasse);
    lkPessoa = listaAval(a, "lkPessoa");
    form->addRow(rotuloAval(a, QStringLiteral("Remetente/&Destinatário"), lkPessoa), lkPessoa);
    lkVendedor = listaAval(a, "lkVendedor");
    form->addRow(rotuloAval(a, QStringLiteral("&Representante"), lkVendedor), lkVendedor);
    lkFase = listaAval(a, "lkFase");
    form->addRow(rotuloAval(a, QStringLiteral("Fa&se do Processo"), lkFase), lkFase);
    QWidget* ordem[] = {DataInicial, DataFinal, lkNatureza, lkClasse, lkPessoa, lkVendedor, lkFase, btnConfirmar};
    for (size_t i = 0; i + 1 < std::size(ordem); ++i)
        setTabOrder(ordem[i], ordem[i + 1]);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(560, 300);
}

void TfrmParAvaliacaoOperacoesComerciais::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkNatureza, QStringLiteral("IBQ_Nat_Operacao"), PrimeiraEscolha{QStringLiteral("<TODAS>"), 0});
    data::forms::encheListaLookUp(lkClasse, QStringLiteral("IBQ_Classe_Operacao"), PrimeiraEscolha{QStringLiteral("<TODAS>"), 0});
    data::forms::encheListaLookUp(lkPessoa, QStringLiteral("IBQ_Pessoas"), PrimeiraEscolha{QStringLiteral("<TODOS>"), 0});
    data::forms::encheListaLookUp(lkVendedor, QStringLiteral("IBQ_Vendedor"), PrimeiraEscolha{QStringLiteral("<TODOS>"), 0});
    data::forms::encheListaLookUp(lkFase, QStringLiteral("IBQ_Situacao_Orcamento"), PrimeiraEscolha{QStringLiteral("<TODAS>"), 0});
}

void TfrmParAvaliacaoOperacoesComerciais::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    if (!PermissaoAcesso)
        return;
    FormActivate();
    DataInicial->setDate(shared::hoje());
    DataFinal->setDate(shared::hoje());
    DataInicial->setFocus();
}

platform::ui::ReportPreview* TfrmParAvaliacaoOperacoesComerciais::btnConfirmarClick()
{
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    reports::FiltroAvaliacaoOperacoes f;
    f.usuario = usuarioAval(tr);
    f.inicial = DataInicial->date();
    f.final = DataFinal->date();
    f.natureza = chaveAval(lkNatureza);
    f.classe = chaveAval(lkClasse);
    f.pessoa = chaveAval(lkPessoa);
    f.vendedor = chaveAval(lkVendedor);
    f.fase = chaveAval(lkFase);
    const std::vector<reports::OperacaoAvaliacao> operacoes = reports::LeAvaliacaoOperacoes(tr, f);
    if (operacoes.empty()) {
        platform::ui::showWarning(kSemRegistroAval);
        return nullptr;
    }
    const std::vector<reports::FaseAvaliacao> fases = reports::LeResumoFasesAvaliacao(tr, f);
    auto layout = std::make_unique<TfrmRelAvaliacaoOperacoesComerciais>(operacoes, fases,
                                                                        DataInicial->text() + QStringLiteral(" a ") + DataFinal->text());
    const QString restricao = reports::TextoRestricaoOperacoes(tr, f.usuario);
    AcrescentaRestricaoOperacoes(layout->qr, restricao);
    AcrescentaRestricaoOperacoes(layout->resumo, restricao);
    std::vector<Report*> relatorios{&layout->qr, &layout->resumo};
    return previaAval(std::move(layout), relatorios);
}

// --- "Recebimentos por Canal de Divulgação" -------------------------------------------------

TfrmRelatorioRecebimentoCanalDivulgacao::TfrmRelatorioRecebimentoCanalDivulgacao(const reports::SelecaoRecebimentosCanal& selecao,
                                                                                 const QString& rotuloEmpresa, QWidget* parent)
    : TfrmRelatorioPadrao(parent),
      fonte_({QStringLiteral("ID_FINANCEIRO"), QStringLiteral("DT_BAIXA"), QStringLiteral("NO_DOCUMENTO"), QStringLiteral("NM_PESQUISA"),
              QStringLiteral("VL_BAIXA")})
{
    setObjectName(QStringLiteral("frmRelatorioRecebimentoCanalDivulgacao"));
    for (platform::db::Rows q = platform::db::stream(shared::mainConnection().IBTransaction, selecao.sql, selecao.params); q; q.next())
        fonte_.append({q[0].asInteger(), q[1].asDate(), q[2].asString().trimmed(), q[3].asString().trimmed(),
                       QVariant::fromValue(q[4].asDecimal())});
    qr.source = &fonte_;
    const int w = qr.page.printableWidth();
    const int xDoc = 260, xCli = 560, xVal = 1500;

    Band& cab = qr.addBand(BandKind::ColumnHeader, 215);
    cab.addText(0, 5, 500, 45, rotuloEmpresa + QLatin1Char(':')).bold();
    qrlNossaEmpresa = &cab.addText(510, 5, w - 510, 45, QString()).withName(QStringLiteral("qrlNossaEmpresa"));
    cab.addText(0, 55, 500, 45, QStringLiteral("Recebido no Período de")).bold();
    qrlPeriodo = &cab.addText(510, 55, w - 510, 45, QString()).withName(QStringLiteral("qrlPeriodo"));
    cab.addText(0, 105, 500, 45, QStringLiteral("Canal de Divulgação:")).bold();
    qrlCanalDivulgacao = &cab.addText(510, 105, w - 510, 45, QString()).withName(QStringLiteral("qrlCanalDivulgacao"));
    cab.addLine(0, 155, w, 0);
    cab.addText(0, 162, xDoc - 10, 45, QStringLiteral("Data")).bold();
    cab.addText(xDoc, 162, xCli - xDoc - 10, 45, QStringLiteral("Documento")).bold();
    cab.addText(xCli, 162, xVal - xCli - 10, 45, QStringLiteral("Cliente")).bold();
    cab.addText(xVal, 162, w - xVal, 45, QStringLiteral("Valor")).bold().align(kDireitaAval);
    cab.addLine(0, 210, w, 0);

    Band& d = *DetailBand1;
    d.height = 46;
    d.addExpression(0, 0, xDoc - 10, 45, [](const Context& c) -> QVariant { return dataOuNadaAval(c, "DT_BAIXA"); });
    d.addField(xDoc, 0, xCli - xDoc - 10, 45, QStringLiteral("NO_DOCUMENTO"));
    d.addField(xCli, 0, xVal - xCli - 10, 45, QStringLiteral("NM_PESQUISA"));
    d.addField(xVal, 0, w - xVal, 45, QStringLiteral("VL_BAIXA")).withMask(QStringLiteral("###,###,##0.00")).align(kDireitaAval);

    Band& s = qr.addBand(BandKind::Summary, 70);
    s.addLine(xVal - 200, 5, w - xVal + 200, 0);
    s.addText(xVal - 500, 15, 290, 45, QStringLiteral("Valor Total:")).bold().align(kDireitaAval);
    s.addSum(xVal - 200, 15, w - xVal + 200, 45, QStringLiteral("VL_BAIXA")).withMask(QStringLiteral("###,###,##0.00")).align(kDireitaAval).bold();
}

TfrmParRelRecebimentosCanalDivulgacao::TfrmParRelRecebimentosCanalDivulgacao(QWidget* parent)
    : TfrmParRelFinanceiro(QStringLiteral("Recebimentos por Canal de Divulgação"), parent)
{
    setObjectName(QStringLiteral("frmParRelRecebimentosCanalDivulgacao"));
    setWindowTitle(QStringLiteral("Recebimentos por Canal de Divulgação"));
    QWidget* a = areaParametros();
    lkNossaEmpresa = lkEmpresa;
    lkNossaEmpresa->setObjectName(QStringLiteral("lkNossaEmpresa"));
    mskNomeRelatorio = MaskEdit1;
    mskNomeRelatorio->setObjectName(QStringLiteral("mskNomeRelatorio"));
    // Skipped by Tab; its label's Alt key still reaches it.
    mskNomeRelatorio->setFocusPolicy(Qt::ClickFocus);
    lkCanalDivulgacao = lookup("lkCanalDivulgacao", QStringLiteral("<Todos>"));
    QWidget* semUso[] = {lkCredor, lkMotivo, lkCentro, lkFormaPagto, lkContaCobranca, lkSituacaoCobranca, dtReferencia,
                         ckbConsiderarDataReferencia, BitBtn2};
    for (QWidget* w : semUso)
        w->hide();
    auto* coluna = new QVBoxLayout(a);
    pc = new QTabWidget(a);
    pc->setObjectName(QStringLiteral("pc"));
    coluna->addWidget(pc);
    auto* p1 = new QWidget;
    p1->setObjectName(QStringLiteral("TabSheet1"));
    auto* f1 = new QFormLayout(p1);
    dtInicial->setParent(p1);
    dtFinal->setParent(p1);
    lkCanalDivulgacao->setParent(p1);
    f1->addRow(rotuloAval(p1, QStringLiteral("&Recebido no Período de"), dtInicial), periodoAval(p1, dtInicial, QStringLiteral("a"), dtFinal));
    f1->addRow(rotuloAval(p1, QStringLiteral("&Canal de Divulgação"), lkCanalDivulgacao), lkCanalDivulgacao);
    pc->addTab(p1, QStringLiteral("1. Parâmetros Gerais"));
    auto* p2 = new QWidget;
    p2->setObjectName(QStringLiteral("TabSheet2"));
    auto* f2 = new QFormLayout(p2);
    Label6->setParent(p2);
    lkNossaEmpresa->setParent(p2);
    mskNomeRelatorio->setParent(p2);
    Label6->setBuddy(lkNossaEmpresa);
    f2->addRow(Label6, lkNossaEmpresa);
    f2->addRow(rotuloAval(p2, QStringLiteral("No&me do Relatório"), mskNomeRelatorio), mskNomeRelatorio);
    pc->addTab(p2, QStringLiteral("2. Outras Opções"));
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkCanalDivulgacao);
    setTabOrder(lkCanalDivulgacao, lkNossaEmpresa);
    setTabOrder(lkNossaEmpresa, btnConfirmar);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    resize(560, 230);
}

void TfrmParRelRecebimentosCanalDivulgacao::FormShow()
{
    TfrmParRelFinanceiro::FormShow();
    if (!PermissaoAcesso)
        return;
    Label6->setText(QStringLiteral("&") + NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")));
    // Every channel, active or not, as the table keeps them.
    // Read again at every activation.
    listaReabertaNaAtivacao(lkCanalDivulgacao, [this] {
        const int atual = lkCanalDivulgacao->currentData().toInt();
        while (lkCanalDivulgacao->count() > 1)
            lkCanalDivulgacao->removeItem(1);
        platform::db::DataSet& canais = dmLookUp->Reabre(QStringLiteral("IBQ_CanalDivulgacao"));
        for (canais.first(); !canais.eof(); canais.next())
            lkCanalDivulgacao->addItem(canais.fieldByName(QStringLiteral("DS_CANAL_DIVULGACAO")).asString().trimmed(),
                                       canais.fieldByName(QStringLiteral("ID_CANAL_DIVULGACAO")).asInteger());
        lkCanalDivulgacao->setKeyValue(atual);
    });
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    pc->setCurrentIndex(0);
    dtInicial->setFocus();
}

platform::ui::ReportPreview* TfrmParRelRecebimentosCanalDivulgacao::btnConfirmarClick()
{
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    reports::FiltroRecebimentosCanal f;
    f.usuario = usuarioAval(tr);
    f.inicial = dtInicial->date();
    f.final = dtFinal->date();
    f.empresa = lkNossaEmpresa->currentData().toInt();
    f.canal = lkCanalDivulgacao->currentData().toInt();
    f.restricaoFinanceira = reports::RestricaoRelatorioFinanceiro(shell::userDataRestrictions().restricaoFinanceira);
    const QString rotulo = NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA"));
    auto layout = std::make_unique<TfrmRelatorioRecebimentoCanalDivulgacao>(reports::MontaRecebimentosCanal(f), rotulo);
    if (layout->vazio()) {
        platform::ui::showWarning(kSemRegistroAval);
        return nullptr;
    }
    const QString nome = mskNomeRelatorio->text();
    layout->qr.title = nome;
    layout->QRLabel1->text = nome;
    layout->qrlNossaEmpresa->text = lkNossaEmpresa->currentText();
    layout->qrlPeriodo->text = dtInicial->text() + QStringLiteral(" a ") + dtFinal->text();
    layout->qrlCanalDivulgacao->text = lkCanalDivulgacao->currentText();
    AcrescentaRestricaoOperacoes(layout->qr, reports::TextoRestricaoOperacoes(tr, f.usuario));
    Report* r = &layout->qr;
    return previaAval(std::move(layout), {r});
}

namespace reports::forms {

void installAvaliacaoComercial()
{
    installRastreamentoProdutos();
    shell::registerForm(QStringLiteral("TfrmParRelAvaliacaoCanalDivulgacao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelAvaliacaoCanalDivulgacao(parent); });
    shell::registerForm(QStringLiteral("TfrmParAvaliacaoOperacoesComerciais"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParAvaliacaoOperacoesComerciais(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelRecebimentosCanalDivulgacao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelRecebimentosCanalDivulgacao(parent); });
}

}  // namespace reports::forms
