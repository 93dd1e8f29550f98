/*
 * Builds the printed NFS-e of one operation and shows it in a preview dialog. RelatorioNFSe first
 * lays out named, still empty elements and a row buffer; Abre then reads the operation into
 * `dados` and writes the texts into those elements by name, and Gera renders the result. The
 * conditional bands and the bar code consult `dados` while printing, so Abre has to come before
 * Gera. The dialog runs that sequence at its first show, and both city variants are registered as
 * forms of one class.
 */
#include "printing/forms/UnImpressaoNFSe.h"

#include "platform/core/Format.h"
#include "platform/ui/ReportPreview.h"
#include "shared/UnWeb.h"
#include "shell/forms/FormRegistry.h"

#include <QBoxLayout>
#include <QRegularExpression>
#include <QShowEvent>

using namespace platform::report;
using platform::Decimal;

namespace printing::forms {

namespace {

const QColor kCinzaNFSe(225, 225, 225);
const Qt::Alignment kDireitaNFSe = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kCentroNFSe = Qt::AlignHCenter | Qt::AlignVCenter;

QString reais(const Decimal& v) { return QStringLiteral("R$ ") + platform::formatFloat(v, QStringLiteral("###,##0.00")); }

Element& rotuloNFSe(Band& b, int x, int y, int w, const QString& texto)
{
    return b.addText(x, y, w, 40, texto).bold();
}

// The element starts blank; its name is the only link to the text poeNFSe writes later, so
// renaming it here means renaming it in Abre too.
Element& valorNFSe(Band& b, const QString& nome, int x, int y, int w)
{
    return b.addText(x, y, w, 40, QString()).withName(nome);
}

Element& tituloNFSe(Band& b, int y, const QString& texto)
{
    return b.addText(0, y, 1900, 45, texto).bold().withSize(9).withBackground(kCinzaNFSe).align(kCentroNFSe);
}

// The person's block: heading and the fields of the provider (`p`) or the
// taker (`t`).
void blocoPessoaNFSe(Band& b, const QString& titulo, const char* prefixo, bool regime)
{
    tituloNFSe(b, 0, titulo);
    // The prefix keeps both blocks apart within one report: "Nome" becomes "pNome" or "tNome", the
    // same names Abre composes when it fills them.
    const auto nome = [&](const char* campo) { return QLatin1String(prefixo) + QLatin1String(campo); };
    rotuloNFSe(b, 0, 55, 250, QStringLiteral("Razão Social:"));
    valorNFSe(b, nome("Nome"), 250, 55, 1000);
    rotuloNFSe(b, 1270, 55, 170, QStringLiteral("CPF/CNPJ:"));
    valorNFSe(b, nome("Cnpj"), 1440, 55, 460);
    rotuloNFSe(b, 0, 100, 250, QStringLiteral("Nome Fantasia:"));
    valorNFSe(b, nome("Fantasia"), 250, 100, 1000);
    rotuloNFSe(b, 1270, 100, 170, QStringLiteral("Alvará:"));
    valorNFSe(b, nome("Inscricao"), 1440, 100, 460);
    rotuloNFSe(b, 0, 145, 250, QStringLiteral("Telefone:"));
    valorNFSe(b, nome("Fone"), 250, 145, 450);
    rotuloNFSe(b, 720, 145, 120, QStringLiteral("Email:"));
    valorNFSe(b, nome("Email"), 840, 145, 1060);
    // The address row moves with the optional row above it. With the regime it sits at 235 and
    // ends at 275 of the provider's 300-high band; without it, at 190, ending at 230 of the
    // taker's 260. Another row here needs taller bands in monta.
    int y = 190;
    if (regime) {
        rotuloNFSe(b, 0, y, 300, QStringLiteral("Regime Tributário:"));
        valorNFSe(b, nome("Regime"), 300, y, 1600);
        y += 45;
    }
    rotuloNFSe(b, 0, y, 250, QStringLiteral("Endereço:"));
    valorNFSe(b, nome("Endereco"), 250, y, 1650).wrap();
}

// One column of the services table. monta builds the heading and the detail field from the same
// entry, so they share position, width and alignment. An empty `campo` gives a heading without a
// field.
struct ColunaNFSe {
    const char* titulo;
    const char* campo;
    int x, w;
    bool direita;
};

// The order of the non-empty fields is also the order of the values in each row Abre appends,
// because those go by position. A column added, removed or moved here needs the same change there.
// The last column ends at 1720 + 180 = 1900, the width of the layout.
const ColunaNFSe kColunasNFSe[] = {
    {"Código CNAE", "CD_CNAE", 0, 150, false},          {"Código Serviço", "CD_SERVICO_NFE", 160, 170, false},
    {"Descrição Serviço", "", 340, 360, false},          {"Exigibilidade", "EXIGIBILIDADE", 700, 190, false},
    {"Retido?", "RETIDO", 890, 100, false},              {"Aliquota (%)", "ALIQUOTA", 990, 150, true},
    {"Valor Serviço", "VL_SERVICO", 1150, 180, true},    {"Deduções", "VL_DEDUCOES", 1340, 150, true},
    {"Base de Cálculo", "VL_BASE", 1500, 210, true},     {"Valor ISS", "VL_ISS", 1720, 180, true},
};

// A name the layout lacks is skipped without notice. Abre relies on this: it writes "tRegime",
// although the taker's block is built without that row.
void poeNFSe(Report& qr, const QString& nome, const QString& texto)
{
    if (Element* e = qr.element(nome))
        e->text = texto;
}

}  // namespace

RelatorioNFSe::RelatorioNFSe(CidadeImpressaoNFSe cidade) : cidade_(cidade)
{
    QStringList colunas;
    for (const auto& c : kColunasNFSe)
        if (*c.campo)
            colunas << QLatin1String(c.campo);
    // The description has no field in the column table, so it is added by hand. It has to stay
    // last, matching the tenth value of each row.
    colunas << QStringLiteral("DS_SERVICO_NF");
    // The buffer must exist before monta, which hands its raw pointer to `qr.source`. This object
    // keeps the ownership, and Abre refills the same buffer instead of replacing it, so the
    // pointer stays valid.
    linhas_ = std::make_unique<MemoryRowSource>(colunas);
    monta();
}

// Runs once, from the constructor, before the operation is known; a second call would add the
// bands again. The callbacks set here capture `this`, so the object has to stay at the same
// address until rendering is over.
void RelatorioNFSe::monta()
{
    const bool curitiba = cidade_ == CidadeImpressaoNFSe::Curitiba;
    qr.title = QStringLiteral("NFS-e");
    qr.printIfEmpty = true;
    // Liberation Sans stands for the layouts' Tahoma and MS Sans Serif.
    qr.baseFont = QFont(QStringLiteral("Liberation Sans"), 8);
    qr.source = linhas_.get();

    Band& cab = qr.addBand(BandKind::PageHeader, 300);
    cab.addText(0, 0, 1220, 55, curitiba ? QStringLiteral("PREFEITURA MUNICIPAL DE CURITIBA")
                                         : QStringLiteral("Prefeitura de Ponta Grossa - PR"))
        .bold()
        .withSize(11);
    if (curitiba) {
        cab.addText(0, 60, 1220, 45, QStringLiteral("SECRETARIA MUNICIPAL DE FINANÇAS")).withSize(9);
    } else {
        // The city hall's contact lines are the workstation's settings.
        cab.addText(0, 60, 1220, 40, shared::settingValue(QStringLiteral("NFSe/prefeituraPontaGrossaLinha1")));
        cab.addText(0, 100, 1220, 40, shared::settingValue(QStringLiteral("NFSe/prefeituraPontaGrossaLinha2")));
    }
    cab.addText(0, 190, 1220, 60, QStringLiteral("NOTA FISCAL DE SERVIÇO ELETRÔNICA - NFS-e")).bold().withSize(11);
    cab.addFrame(1250, 0, 650, 290);
    rotuloNFSe(cab, 1265, 10, 620, QStringLiteral("Número da Nota / Série:"));
    valorNFSe(cab, "lblNumero", 1265, 50, 620).bold().withSize(10);
    rotuloNFSe(cab, 1265, 100, 620, QStringLiteral("Data/Hora de Emissão:"));
    valorNFSe(cab, "lblAutorizacao", 1265, 140, 620);
    rotuloNFSe(cab, 1265, 190, 620, QStringLiteral("Código de Autencidade:"));
    valorNFSe(cab, "lblVerificacao", 1265, 230, 620).bold();

    Band& prestador = qr.addBand(BandKind::Title, 300);
    blocoPessoaNFSe(prestador, QStringLiteral("PRESTADOR DE SERVIÇOS"), "p", true);
    Band& tomador = qr.addChild(prestador, 260);
    blocoPessoaNFSe(tomador, QStringLiteral("TOMADOR DE SERVIÇOS"), "t", false);

    Band& colunas = qr.addBand(BandKind::ColumnHeader, 110);
    tituloNFSe(colunas, 5, QStringLiteral("DISCRIMINAÇÃO DOS SERVIÇOS"));
    Band& detalhe = qr.addBand(BandKind::Detail, 95);
    for (const auto& c : kColunasNFSe) {
        // The captions hold accented letters, hence the UTF-8 conversion; the field names are
        // plain ASCII and go through QLatin1String.
        rotuloNFSe(colunas, c.x, 60, c.w, QString::fromUtf8(c.titulo)).withSize(6.5).align(c.direita ? kDireitaNFSe : Qt::AlignLeft | Qt::AlignVCenter);
        if (*c.campo)
            detalhe.addField(c.x, 0, c.w, 40, QLatin1String(c.campo)).align(c.direita ? kDireitaNFSe : Qt::AlignLeft | Qt::AlignVCenter);
    }
    colunas.addLine(0, 105, 1900, 0).withPen(2);
    // The description gets a second line in the band, starting below its heading at 340 and using
    // the remaining width, 340 + 1560 = 1900.
    detalhe.addField(340, 45, 1560, 40, QStringLiteral("DS_SERVICO_NF")).wrap();

    Band& totais = qr.addBand(BandKind::Summary, 150);
    totais.addLine(0, 2, 1900, 0).withPen(2);
    tituloNFSe(totais, 10, QStringLiteral("TOTAIS DA NOTA FISCAL"));
    const char* rotulosTotais[] = {"Valor Serviços", "Deduções", "Base de Cálculo", "Valor ISS"};
    const char* nomesTotais[] = {"lblTotServico", "lblTotDeducoes", "lblTotBase", "lblTotIss"};
    // Captions and names are paired by index. Cells are 465 wide at a step of 475, which leaves a
    // gap of 10; the last runs from 1425 to 1890.
    for (int k = 0; k < 4; ++k) {
        rotuloNFSe(totais, k * 475, 60, 465, QString::fromUtf8(rotulosTotais[k])).align(kCentroNFSe);
        valorNFSe(totais, nomesTotais[k], k * 475, 100, 465).align(kCentroNFSe);
    }
    Band& federais = qr.addChild(totais, 150);
    tituloNFSe(federais, 5, QStringLiteral("IMPOSTOS FEDERAIS"));
    const char* rotulosFederais[] = {"IR", "INSS", "CSLL", "COFINS", "PIS"};
    const char* nomesFederais[] = {"lblIr", "lblInss", "lblCsll", "lblCofins", "lblPis"};
    for (int k = 0; k < 5; ++k) {
        rotuloNFSe(federais, k * 380, 55, 370, QString::fromUtf8(rotulosFederais[k])).align(kCentroNFSe);
        valorNFSe(federais, nomesFederais[k], k * 380, 95, 370).align(kCentroNFSe);
    }
    // The explicit `Band&` matters: with a deduced return type the lambda would give back a copy,
    // and elements added to it would miss the report. The order of the calls is the order in which
    // the closing lines are attached to the totals.
    const auto linha = [&](int altura, const char* nome) -> Band& {
        Band& b = qr.addChild(totais, altura);
        b.name = QLatin1String(nome);
        return b;
    };
    tituloNFSe(linha(55, "bndOutras"), 5, QStringLiteral("OUTRAS INFORMAÇÕES"));
    linha(45, "bndLei").addText(0, 0, 1900, 40, QStringLiteral("Esta NFS-e foi emitida com fundamento na Lei Nº 7500/04."));
    valorNFSe(linha(45, "bndRps"), "lblRps", 0, 0, 1900);
    Band& homologacao = linha(45, "bndHomologacao");
    homologacao.addText(0, 0, 1900, 40,
                        QStringLiteral("Esta nota foi emitida em ambiente de Homologação, portanto não possui valor fiscal."));
    // Asked at print time because the flag is still unknown during layout. The observation and
    // cancellation bands below work the same way.
    homologacao.beforePrint = [this](Band&) { return dados.homologacao; };
    Band& entrega = linha(45, "bndEntrega");
    rotuloNFSe(entrega, 0, 0, 280, QStringLiteral("Local de Entrega:"));
    valorNFSe(entrega, "lblEntrega", 280, 0, 1620).wrap();
    Band& observacao = linha(45, "bndObservacao");
    valorNFSe(observacao, "lblObservacao", 0, 0, 1900).wrap();
    observacao.beforePrint = [this](Band&) { return !dados.observacao.isEmpty(); };
    valorNFSe(linha(45, "bndTributos"), "lblTributos", 0, 0, 1900);
    Band& cancelada = linha(90, "bndCancelada");
    cancelada.addText(0, 10, 1900, 70, QStringLiteral("NFS-e CANCELADA")).bold().withSize(16).align(kCentroNFSe).withColour(Qt::red);
    cancelada.beforePrint = [this](Band&) { return dados.cancelada; };

    Band& rodape = qr.addBand(BandKind::PageFooter, 210);
    // Code 128 of the verification code, its text centred below (the bar
    // code the operation form kept for these layouts, ACBrBarCode1).
    rodape.addBarcode(500, 15, 900, 130, BarcodeType::Code128, QString(), QString()).withName(QStringLiteral("bcVerificacao"));
    valorNFSe(rodape, "lblCodigoBarras", 0, 160, 1900).align(kCentroNFSe);
    // The bar code takes its value here, while the text below it is written by Abre; both come
    // from `dados.verificacao`. With no verification code only the bar code is hidden, and
    // returning true keeps the footer.
    rodape.beforePrint = [this](Band& b) {
        Element* codigo = b.element(QStringLiteral("bcVerificacao"));
        codigo->text = dados.verificacao;
        codigo->visible = !dados.verificacao.isEmpty();
        return true;
    };
}

// May be called again for another operation: the rows are cleared and the labels overwritten, with
// blanks where the new operation has no value.
void RelatorioNFSe::Abre(int idNfComercio)
{
    dados = LeImpressaoNFSe(idNfComercio);
    linhas_->clear();
    // Values follow the column order given to the buffer. The first, CD_CNAE, stays blank.
    // Deductions are a fixed zero, so the base repeats the service value: a line of 500.00 shows
    // 500.00 in both columns. The totals further down follow the same rule.
    for (const auto& l : dados.linhas)
        linhas_->append({QString(), l.codigo, l.exigibilidade, l.retido, platform::formatFloat(l.aliquota, QStringLiteral("##0.00")),
                         reais(l.valor), QStringLiteral("R$ 0,00"), reais(l.valor),
                         platform::formatFloat(l.iss, QStringLiteral("###,##0.00")), l.descricao});
    poeNFSe(qr, "lblNumero", dados.numeroSerie);
    poeNFSe(qr, "lblAutorizacao",
            dados.autorizacao.isValid() ? dados.autorizacao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString());
    poeNFSe(qr, "lblVerificacao", dados.verificacao);
    for (const auto& [prefixo, p] : {std::pair{"p", &dados.prestador}, std::pair{"t", &dados.tomador}}) {
        const auto campo = [&](const char* nome) { return QLatin1String(prefixo) + QLatin1String(nome); };
        poeNFSe(qr, campo("Nome"), p->nome);
        poeNFSe(qr, campo("Fantasia"), p->fantasia);
        poeNFSe(qr, campo("Cnpj"), p->cnpjCpf);
        poeNFSe(qr, campo("Inscricao"), p->inscricao);
        poeNFSe(qr, campo("Fone"), p->fone);
        poeNFSe(qr, campo("Email"), p->email);
        poeNFSe(qr, campo("Regime"), p->regime);
        poeNFSe(qr, campo("Endereco"), p->endereco);
    }
    poeNFSe(qr, "lblTotServico", reais(dados.vlServico));
    poeNFSe(qr, "lblTotDeducoes", QStringLiteral("R$ 0,00"));
    poeNFSe(qr, "lblTotBase", reais(dados.vlServico));
    poeNFSe(qr, "lblTotIss", reais(dados.vlIss));
    poeNFSe(qr, "lblIr", reais(dados.vlIr));
    poeNFSe(qr, "lblInss", reais(dados.vlInss));
    poeNFSe(qr, "lblCsll", reais(dados.vlCsll));
    poeNFSe(qr, "lblCofins", reais(dados.vlCofins));
    poeNFSe(qr, "lblPis", reais(dados.vlPis));
    poeNFSe(qr, "lblRps", dados.rps);
    // The delivery text carries its own caption.
    QString entrega = dados.entrega;
    // The layout already prints this caption as a bold label, so it is cut from the start of the
    // text: "Local de Entrega: Rua A" leaves "Rua A". A text without it passes unchanged.
    entrega.remove(QRegularExpression(QStringLiteral("^Local de Entrega:\\s*")));
    poeNFSe(qr, "lblEntrega", entrega);
    poeNFSe(qr, "lblObservacao", dados.observacao);
    poeNFSe(qr, "lblTributos", dados.tributos);
    poeNFSe(qr, "lblCodigoBarras", dados.verificacao);
}

Document RelatorioNFSe::Gera() { return render(qr); }

// Nothing is read yet, because `it_iidNfComercio` is set only after construction. The city picks
// the object name and, later, the heading and zoom.
TfrmRelImpressaoNFSe::TfrmRelImpressaoNFSe(CidadeImpressaoNFSe cidade, QWidget* parent)
    : QDialog(parent), cidade_(cidade)
{
    setObjectName(cidade == CidadeImpressaoNFSe::Curitiba ? QStringLiteral("frmRelImpressaoNFSeEGoverne")
                                                          : QStringLiteral("frmRelImpressaoNFSeFintel"));
    setWindowTitle(QStringLiteral("NFS-e"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    resize(1280, 700);
}

// The report is freed with the members; the preview is a child widget, which Qt deletes afterwards
// in the base destructor.
TfrmRelImpressaoNFSe::~TfrmRelImpressaoNFSe() = default;

// Show events can come more than once, so an existing preview ends the method early. The operation
// is therefore read at the first show, and a later change of `it_iidNfComercio` has no effect on
// this window.
void TfrmRelImpressaoNFSe::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (preview_)
        return;
    relatorio_ = std::make_unique<RelatorioNFSe>(cidade_);
    relatorio_->Abre(it_iidNfComercio);
    preview_ = new platform::ui::ReportPreview(relatorio_->Gera(), this);
    preview_->setObjectName(QStringLiteral("previewNFSe"));
    // Shown inside this window, which keeps the preview modal.
    preview_->setWindowFlags(Qt::Widget);
    layout()->addWidget(preview_);
    // Changing window flags hides a widget, and a child added to a window already being shown does
    // not appear by itself, so it is shown explicitly.
    preview_->show();
    if (cidade_ == CidadeImpressaoNFSe::Curitiba)
        preview_->setZoom(1.0);
    else
        preview_->fitPage();
    preview_->setFocus();
}

void InstalaImpressaoNFSe()
{
    // The registered names are lookup keys, not C++ classes: both factories create
    // TfrmRelImpressaoNFSe and differ only in the city they pass.
    shell::registerForm(QStringLiteral("TfrmRelImpressaoNFSeEGoverne"),
                        [](QWidget* parent) -> QWidget* { return new TfrmRelImpressaoNFSe(CidadeImpressaoNFSe::Curitiba, parent); });
    shell::registerForm(QStringLiteral("TfrmRelImpressaoNFSeFintel"),
                        [](QWidget* parent) -> QWidget* { return new TfrmRelImpressaoNFSe(CidadeImpressaoNFSe::PontaGrossa, parent); });
}

}  // namespace printing::forms
