/*
 * Prints two reports, the requests made by customers and the contacts of one seller, each with a
 * dialog that collects the period and filters and a layout that draws the result. Both dialogs
 * follow the same path: FormShow sets up lists, captions and dates, then BitBtn1Click fills a
 * filter, reads the rows, stops with a message when there are none, builds the layout, adds the
 * restriction text and shows it. The two layouts share the heading lines and the way a document
 * number is written. They copy the rows into a source of their own, so the vectors read are needed
 * only while a layout is being built.
 */
#include "reports/forms/UnRelSolicitacoesClientes.h"
#include "reports/forms/RestricaoRelatorio.h"
#include "reports/UnSelecaoOperacoes.h"
#include "shared/UnDatas.h"

#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "platform/report/RowSource.h"
#include "reports/forms/UnParametrosComercio.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace platform::report;
using data::forms::PrimeiraEscolha;
namespace sol = reports::solicitacoes;
namespace cm = reports::forms::comercio;

namespace {

const QString kSemDadosSolicitacoes = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");

// Joins series and number into one text: series "A" with number 120 gives "A - 120", an empty
// series gives just "120". The temNumero flag keeps a missing number from being printed as a
// figure.
QString documentoSolicitacao(const QString& serie, int numero, bool temNumero)
{
    const QString n = temNumero ? QString::number(numero) : QString();
    return serie.isEmpty() ? n : serie + QStringLiteral(" - ") + n;
}

// The period and seller lines under the base header's title; returns the
// next free y.
int cabecalhoSolicitacoes(TfrmRelatorioPadrao& l, const CabecalhoSolicitacoes& c, bool operacao)
{
    Band& h = *l.PageHeaderBand1;
    const int w = l.qr.page.printableWidth();
    h.addText(420, 110, 300, 40, QStringLiteral("Solicitações de")).bold();
    h.addText(730, 110, 200, 40, c.dataInicial).withName(QStringLiteral("qrlDataInicial"));
    h.addText(930, 110, 50, 40, QStringLiteral("a")).align(Qt::AlignCenter);
    h.addText(980, 110, 200, 40, c.dataFinal).withName(QStringLiteral("qrlDataFinal"));
    int y = 155;
    // The operation line is optional and pushes the seller line down by 45; only the customer
    // request report asks for it.
    if (operacao) {
        h.addText(420, y, 300, 40, QStringLiteral("Operação Comercial:")).bold();
        h.addText(730, y, w - 730, 40, c.operacao).withName(QStringLiteral("qrlOperacao"));
        y += 45;
    }
    // The label text follows the configured seller category, while the element name stays fixed so
    // that it can still be found.
    h.addText(420, y, 300, 40, c.rotuloVendedor + QStringLiteral(":")).withName(QStringLiteral("QRLabel11")).bold();
    h.addText(730, y, w - 730, 40, c.vendedor).withName(QStringLiteral("qrlVendedor"));
    // With the operation line y is 200 here and the result is 245; without it 155 + 45 gives 200,
    // which is raised to the minimum of 210.
    return std::max(y + 45, 210);
}

}  // namespace

// --- customer requests --------------------------------------------------------------------------

TfrmRelatorioSolicitacoesClientes::TfrmRelatorioSolicitacoesClientes(const std::vector<sol::Solicitacao>& linhas,
                                                                     const CabecalhoSolicitacoes& c, QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelatorioSolicitacoesClientes"));
    setWindowTitle(c.titulo);
    qr.title = c.titulo;
    QRLabel1->text = c.titulo;
    qr.printIfEmpty = false;
    // Names and appended values pair up by position, so a new column has to be added at the same
    // place in both lists.
    linhas_ = std::make_unique<MemoryRowSource>(QStringList{
        QStringLiteral("DT_SOLICITACAO"), QStringLiteral("DT_EMISSAO"), QStringLiteral("DOCUMENTO"), QStringLiteral("MODO"),
        QStringLiteral("NM_PESQUISA"), QStringLiteral("POTENCIAL")});
    for (const sol::Solicitacao& s : linhas)
        linhas_->append({s.solicitacao, s.emissao, documentoSolicitacao(s.serie, s.numero, s.temNumero), s.modo, s.cliente,
                         s.potencial});
    // A bare pointer: linhas_ owns the rows and must stay alive while the report can still read
    // them.
    qr.source = linhas_.get();

    const int w = qr.page.printableWidth();
    // Left edges of the columns; each one is as wide as the distance to the next edge less a gap
    // of 10. The send date, for example, gets 440 - 220 - 10 = 210. The last column takes what
    // remains, so the printable width must exceed 1600.
    const int xEnv = 220, xDoc = 440, xModo = 720, xCli = 1000, xPot = 1600;
    // Has to run before the column titles are placed, because they start at the y it returns.
    int y = cabecalhoSolicitacoes(*this, c, true);
    Band& h = *PageHeaderBand1;
    h.addText(0, y, xEnv - 10, 40, QStringLiteral("Solicitação")).bold();
    h.addText(xEnv, y, xDoc - xEnv - 10, 40, QStringLiteral("Envio")).bold();
    h.addText(xDoc, y, xModo - xDoc - 10, 40, QStringLiteral("Nº Documento")).bold();
    h.addText(xModo, y, xCli - xModo - 10, 40, QStringLiteral("Modo Solicitação")).bold();
    h.addText(xCli, y, xPot - xCli - 10, 40, QStringLiteral("Cliente")).bold();
    h.addText(xPot, y, w - xPot, 40, QStringLiteral("Potencial")).bold();
    h.addLine(0, y + 45, w, 0);
    // The header grows to hold what was just drawn: with y at 245 the rule lies at 290 and the
    // band ends at 295.
    h.height = y + 50;

    Band& det = *DetailBand1;
    det.height = 42;
    // In this mask the month is written in lower case, unlike the QDate format used for the period
    // in BitBtn1Click.
    det.addField(0, 0, xEnv - 10, 40, QStringLiteral("DT_SOLICITACAO")).withMask(QStringLiteral("dd/mm/yyyy"));
    det.addField(xEnv, 0, xDoc - xEnv - 10, 40, QStringLiteral("DT_EMISSAO")).withMask(QStringLiteral("dd/mm/yyyy"));
    det.addField(xDoc, 0, xModo - xDoc - 10, 40, QStringLiteral("DOCUMENTO"));
    det.addField(xModo, 0, xCli - xModo - 10, 40, QStringLiteral("MODO"));
    det.addField(xCli, 0, xPot - xCli - 10, 40, QStringLiteral("NM_PESQUISA"));
    det.addField(xPot, 0, w - xPot, 40, QStringLiteral("POTENCIAL"));

    Band& resumo = qr.addBand(BandKind::Summary, 60);
    resumo.addLine(0, 5, w, 0);
    resumo.addText(0, 15, 800, 40, QStringLiteral("Quantidade de Solicitações no período:")).bold();
    // Counting is left to the report, as each row is one request; the contacts report receives its
    // totals ready made instead.
    resumo.addCount(810, 15, 200, 40).withMask(QStringLiteral("#####0")).withName(QStringLiteral("qrlQuantidade")).bold();
}

TfrmRelatorioSolicitacoesClientes::~TfrmRelatorioSolicitacoesClientes() = default;

TfrmParRelSolicitacaoCliente::TfrmParRelSolicitacaoCliente(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelSolicitacaoCliente"));
    setWindowTitle(QStringLiteral("Relatório de Solicitações de Clientes"));
    QWidget* a = areaParametros();
    auto* form = new QFormLayout(a);
    dtInicial = cm::data(a, "dtInicial");
    dtFinal = cm::data(a, "dtFinal");
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(cm::rotulo(a, QStringLiteral("&a"), dtFinal));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    form->addRow(cm::rotulo(a, QStringLiteral("&Período de"), dtInicial), periodo);
    lkOperacaoComercial = cm::combo(a, "lkOperacaoComercial");
    form->addRow(cm::rotulo(a, QStringLiteral("&Tipo de Operação"), lkOperacaoComercial), lkOperacaoComercial);
    lkVendedor = cm::combo(a, "lkVendedor");
    // Kept in a member because FormShow replaces its text and BitBtn1Click reads it back for the
    // printed heading.
    Label4 = cm::rotulo(a, QStringLiteral("&Vendedor"), lkVendedor);
    form->addRow(Label4, lkVendedor);
    MaskEdit1 = new QLineEdit(QStringLiteral("Registro de Solicitações de Clientes"), a);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    form->addRow(cm::rotulo(a, QStringLiteral("Nome do &Relatório"), MaskEdit1), MaskEdit1);
    btnConfirmar->setText(QStringLiteral("&Imprimir"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    // Each call links one pair, so the calls have to follow the order of the chain from the first
    // date to the button.
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkOperacaoComercial);
    setTabOrder(lkOperacaoComercial, lkVendedor);
    setTabOrder(lkVendedor, MaskEdit1);
    setTabOrder(MaskEdit1, btnConfirmar);
}

void TfrmParRelSolicitacaoCliente::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    // Both lists open with an entry of key 0 that stands for no particular choice, and its caption
    // is what the heading prints when it stays selected.
    data::forms::encheListaLookUp(lkOperacaoComercial, QStringLiteral("IBQ_Nat_Operacao"), PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
    data::forms::encheListaLookUp(lkVendedor, QStringLiteral("IBQ_Vendedor"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0}, QStringLiteral("NM_PESSOA"));
    dtInicial->setFocus();
}

void TfrmParRelSolicitacaoCliente::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    // Called directly so that the lists are filled as part of showing. The dates are set here and
    // not in FormActivate, so a later activation leaves the period the user typed.
    FormActivate();
    // The ampersand makes the first letter the shortcut of the field, as in "&Vendedor";
    // BitBtn1Click strips it again before printing.
    Label4->setText(QLatin1Char('&') + cm::categoria("VENDEDOR", "Vendedor"));
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    // The right is checked at every showing, so the button reflects the state at that moment.
    btnConfirmar->setEnabled(cm::direitoConfirmar(this));
}

TfrmRelatorioSolicitacoesClientes* TfrmParRelSolicitacaoCliente::BitBtn1Click()
{
    sol::FiltroSolicitacoes f;
    f.inicial = dtInicial->date();
    f.final = dtFinal->date();
    f.natureza = cm::chave(lkOperacaoComercial);
    f.vendedor = cm::chave(lkVendedor);
    // The user and the seller restriction limit the read, and the same two values later produce
    // the restriction text, so the printed note matches the filter applied.
    f.codusuario = shared::logUser();
    f.vendedorRestrito = cm::vendedorRestrito();
    const std::vector<sol::Solicitacao> linhas = sol::LeSolicitacoesClientes(shared::mainConnection().IBTransaction, f);
    // Leaving here means no layout is created for an empty result; callers must expect null.
    if (linhas.empty()) {
        platform::ui::messageBox(kSemDadosSolicitacoes);
        return nullptr;
    }
    CabecalhoSolicitacoes c;
    c.titulo = MaskEdit1->text();
    // QDate takes capital MM for the month; lower-case mm belongs to minutes in Qt formats.
    c.dataInicial = dtInicial->date().toString(QStringLiteral("dd/MM/yyyy"));
    c.dataFinal = dtFinal->date().toString(QStringLiteral("dd/MM/yyyy"));
    c.rotuloVendedor = Label4->text().remove(QLatin1Char('&'));
    c.vendedor = lkVendedor->currentText();
    c.operacao = lkOperacaoComercial->currentText();
    // The layout is created as a child of this dialog, which bounds its lifetime.
    auto* layout = new TfrmRelatorioSolicitacoesClientes(linhas, c, this);
    // Must come before the layout is shown, since it still changes the report.
    reports::forms::AcrescentaRestricaoOperacoes(
        layout->qr, reports::TextoRestricaoOperacoes(shared::mainConnection().IBTransaction, {f.codusuario, f.vendedorRestrito}));
    cm::mostra(layout);
    return layout;
}

// --- seller contacts ----------------------------------------------------------------------------

TfrmRelatorioContatoVendedor::TfrmRelatorioContatoVendedor(const std::vector<sol::ContatoVendedor>& contatos,
                                                           const sol::ContagemContatos& contagem, const CabecalhoSolicitacoes& c,
                                                           QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelatorioContatoVendedor"));
    setWindowTitle(c.titulo);
    qr.title = c.titulo;
    QRLabel1->text = c.titulo;
    qr.printIfEmpty = false;
    // Every row repeats the data of its document next to that of one contact; the group header
    // prints the first part and the detail and child bands the second. Order matters here too, as
    // values are matched to these names by position.
    linhas_ = std::make_unique<MemoryRowSource>(QStringList{
        QStringLiteral("ID_NF_COMERCIO"), QStringLiteral("DOCUMENTO"), QStringLiteral("DT_EMISSAO"), QStringLiteral("DT_SOLICITACAO"),
        QStringLiteral("MODO"), QStringLiteral("NM_PESQUISA"), QStringLiteral("POTENCIAL"), QStringLiteral("SITUACAO"),
        QStringLiteral("DT_SITUACAO_ORCAMENTO"), QStringLiteral("DS_MOTIVO_FINALIZACAO"), QStringLiteral("CONTATO"),
        QStringLiteral("DS_TAREFA"), QStringLiteral("TX_DETALHE")});
    for (const sol::ContatoVendedor& l : contatos)
        linhas_->append({l.idNfComercio, documentoSolicitacao(l.serie, l.numero, l.temNumero), l.emissao, l.solicitacao, l.modo,
                         l.cliente, l.potencial, l.situacao, l.dataSituacao, l.motivo, sol::TextoConclusaoContato(l.conclusao),
                         l.assunto, l.detalhe});
    qr.source = linhas_.get();

    const int w = qr.page.printableWidth();
    // Without the operation line this gives 210, so the rule is drawn at 212 and the header is 220
    // high.
    const int y = cabecalhoSolicitacoes(*this, c, false);
    PageHeaderBand1->addLine(0, y + 2, w, 0);
    PageHeaderBand1->height = y + 10;

    // Grouping goes by the document's id and not by its printed number, so two documents that show
    // the same series and number stay apart.
    Group& grupo = qr.addGroup(QStringLiteral("ID_NF_COMERCIO"), 160, 0);
    Band& gh = *grupo.header;
    gh.name = QStringLiteral("QRGroup1");
    // The frame reaches from 10 to 155 and holds three lines at 15, 60 and 105, each 40 high.
    // Another line needs a taller frame and a taller group header.
    gh.addFrame(0, 10, w, 145);
    gh.addText(15, 15, 180, 40, QStringLiteral("Documento:")).bold();
    gh.addField(200, 15, 300, 40, QStringLiteral("DOCUMENTO"));
    gh.addText(520, 15, 140, 40, QStringLiteral("Emissão:")).bold();
    gh.addField(660, 15, 200, 40, QStringLiteral("DT_EMISSAO")).withMask(QStringLiteral("dd/mm/yyyy"));
    gh.addText(880, 15, 180, 40, QStringLiteral("Solicitação:")).bold();
    gh.addField(1060, 15, 200, 40, QStringLiteral("DT_SOLICITACAO")).withMask(QStringLiteral("dd/mm/yyyy"));
    gh.addText(1280, 15, 100, 40, QStringLiteral("Modo:")).bold();
    // Subtracting the field's left edge plus 10 makes it stop 10 units short of the right border;
    // the other fields that close a line do the same.
    gh.addField(1380, 15, w - 1390, 40, QStringLiteral("MODO"));
    gh.addText(15, 60, 180, 40, QStringLiteral("Cliente:")).bold();
    gh.addField(200, 60, 1060, 40, QStringLiteral("NM_PESQUISA"));
    gh.addText(1280, 60, 150, 40, QStringLiteral("Potencial:")).bold();
    gh.addField(1430, 60, w - 1440, 40, QStringLiteral("POTENCIAL"));
    gh.addText(15, 105, 180, 40, QStringLiteral("Situação:")).bold();
    gh.addField(200, 105, 500, 40, QStringLiteral("SITUACAO"));
    gh.addText(720, 105, 90, 40, QStringLiteral("Data:")).bold();
    gh.addField(810, 105, 200, 40, QStringLiteral("DT_SITUACAO_ORCAMENTO")).withMask(QStringLiteral("dd/mm/yyyy"));
    gh.addText(1030, 105, 130, 40, QStringLiteral("Motivo:")).bold();
    gh.addField(1160, 105, w - 1170, 40, QStringLiteral("DS_MOTIVO_FINALIZACAO"));

    Band& det = *DetailBand1;
    det.height = 50;
    det.addText(15, 5, 150, 40, QStringLiteral("Contato:")).bold();
    det.addField(170, 5, 330, 40, QStringLiteral("CONTATO")).withName(QStringLiteral("qrlContato"));
    det.addText(520, 5, 150, 40, QStringLiteral("Assunto:")).bold();
    det.addField(670, 5, w - 680, 40, QStringLiteral("DS_TAREFA"));
    // Attached to the detail band, so the text of a contact follows directly below its status and
    // subject.
    Band& filho = qr.addChild(det, 100);
    filho.name = QStringLiteral("ChildBand1");
    filho.addFrame(0, 0, w, 95);
    filho.addText(15, 5, 400, 40, QStringLiteral("Detalhes do Contato:")).bold();
    // Free text may be longer than one line, hence the wrapping.
    filho.addField(15, 48, w - 30, 40, QStringLiteral("TX_DETALHE")).wrap();

    Band& resumo = qr.addBand(BandKind::Summary, 110);
    resumo.addLine(0, 5, w, 0);
    resumo.addText(0, 15, 700, 40, QStringLiteral("Quantidade Total de Orçamentos :")).bold();
    // Totals come in as finished numbers because a plain row count would give contacts, not
    // documents: one document with three contacts fills three rows.
    resumo.addText(710, 15, 200, 40, QString::number(contagem.orcamentos)).withName(QStringLiteral("qrlQtdOrcamento"));
    resumo.addText(0, 60, 700, 40, QStringLiteral("Quantidade Total de Contatos :")).bold();
    resumo.addText(710, 60, 200, 40, QString::number(contagem.contatos)).withName(QStringLiteral("qrlQtdContatos"));
}

TfrmRelatorioContatoVendedor::~TfrmRelatorioContatoVendedor() = default;

TfrmParrelContatoVendedor::TfrmParrelContatoVendedor(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParrelContatoVendedor"));
    setWindowTitle(QStringLiteral("Relatório de Contatos do Vendedor"));
    QWidget* a = areaParametros();
    auto* form = new QFormLayout(a);
    dtInicial = cm::data(a, "dtInicial");
    dtFinal = cm::data(a, "dtFinal");
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(cm::rotulo(a, QStringLiteral("&a"), dtFinal));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    form->addRow(cm::rotulo(a, QStringLiteral("&Período de"), dtInicial), periodo);
    lkVendedor = cm::combo(a, "lkVendedor");
    Label4 = cm::rotulo(a, QStringLiteral("&Vendedor"), lkVendedor);
    form->addRow(Label4, lkVendedor);
    // Left empty here; FormShow writes the suggested name once the seller category is known.
    MaskEdit1 = new QLineEdit(a);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    form->addRow(cm::rotulo(a, QStringLiteral("Nome do &Relatório"), MaskEdit1), MaskEdit1);
    btnConfirmar->setText(QStringLiteral("&Imprimir"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkVendedor);
    setTabOrder(lkVendedor, MaskEdit1);
    setTabOrder(MaskEdit1, btnConfirmar);
}

void TfrmParrelContatoVendedor::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    // The first entry is blank, with no "all" choice as in the other dialog, because this report
    // is for a single seller.
    data::forms::encheListaLookUp(lkVendedor, QStringLiteral("IBQ_Vendedor"), PrimeiraEscolha{QString(), 0}, QStringLiteral("NM_PESSOA"));
    dtInicial->setFocus();
}

void TfrmParrelContatoVendedor::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    FormActivate();
    // One lookup feeds the label, the window title and the suggested report name, so the three
    // agree. Showing the dialog again overwrites a name typed earlier.
    const QString vendedor = cm::categoria("VENDEDOR", "Vendedor");
    Label4->setText(QLatin1Char('&') + vendedor);
    setWindowTitle(QStringLiteral("Relatório de Contatos do ") + vendedor);
    MaskEdit1->setText(QStringLiteral("Relatório de Contatos do ") + vendedor);
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    btnConfirmar->setEnabled(cm::direitoConfirmar(this));
}

TfrmRelatorioContatoVendedor* TfrmParrelContatoVendedor::BitBtn1Click()
{
    // Cleared first so that a refused run does not leave the counts of the previous one in the
    // member.
    contagem = {};
    const std::optional<int> vendedor = cm::chave(lkVendedor);
    if (!vendedor) {
        // Focus moves before the refusal, and no return follows it: the dereference of vendedor
        // below relies on refuse leaving this method.
        lkVendedor->setFocus();
        platform::ui::refuse(QStringLiteral("Informe o Vendedor!"));
    }
    sol::FiltroContatos f;
    f.inicial = dtInicial->date();
    f.final = dtFinal->date();
    f.vendedor = *vendedor;
    f.codusuario = shared::logUser();
    f.vendedorRestrito = cm::vendedorRestrito();
    const std::vector<sol::ContatoVendedor> contatos = sol::LeContatosVendedor(shared::mainConnection().IBTransaction, f);
    // Counted before the empty check, so the member describes the latest read even when no layout
    // comes out of it.
    contagem = sol::ContaContatos(contatos);
    if (contatos.empty()) {
        platform::ui::messageBox(kSemDadosSolicitacoes);
        return nullptr;
    }
    // The operacao field stays empty, since this layout asks for the heading without that line.
    CabecalhoSolicitacoes c;
    c.titulo = MaskEdit1->text();
    c.dataInicial = dtInicial->date().toString(QStringLiteral("dd/MM/yyyy"));
    c.dataFinal = dtFinal->date().toString(QStringLiteral("dd/MM/yyyy"));
    c.rotuloVendedor = Label4->text().remove(QLatin1Char('&'));
    c.vendedor = lkVendedor->currentText();
    // The counts are turned into text during construction, so a later run that resets the member
    // does not alter a layout already open.
    auto* layout = new TfrmRelatorioContatoVendedor(contatos, contagem, c, this);
    reports::forms::AcrescentaRestricaoOperacoes(
        layout->qr, reports::TextoRestricaoOperacoes(shared::mainConnection().IBTransaction, {f.codusuario, f.vendedorRestrito}));
    cm::mostra(layout);
    return layout;
}

namespace reports::forms {

// Has to run before either dialog is requested by name; each factory builds a new dialog per call
// under the parent it is given.
void installRelSolicitacoesClientes()
{
    shell::registerForm(QStringLiteral("TfrmParRelSolicitacaoCliente"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelSolicitacaoCliente(parent); });
    shell::registerForm(QStringLiteral("TfrmParrelContatoVendedor"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParrelContatoVendedor(parent); });
}

}  // namespace reports::forms
