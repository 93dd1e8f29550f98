#include "reports/forms/UnRelComissoes.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "data/UnDmProdutos.h"
#include "data/forms/ListaLookUpTela.h"
#include "finance/forms/UnDetalhesComissaoVendedores.h"
#include "fiscal/UnSpedFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/ui/ReportPreview.h"
#include "platform/workbook/Workbook.h"
#include "reports/forms/ReportsForms.h"
#include "shared/MainConnection.h"
#include "shared/UnEmailSaida.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgressoGeral.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnAguarde.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::Decimal;
using platform::report::Band;
using platform::report::BandKind;
using platform::report::Context;
using platform::report::Element;
using platform::report::MemoryRowSource;
using platform::report::Report;
using platform::report::SystemData;
using data::forms::PrimeiraEscolha;
namespace comRel = reports::comissoes;

namespace {

const Qt::Alignment kDireitaCom = Qt::AlignRight | Qt::AlignVCenter;
const QString kMascaraValorLongoCom = QStringLiteral("###,###,###,##0.00");
const QString kMascaraValorComissaoCom = QStringLiteral("###,###,##0.00");
const QString kMascaraPercentualCom = QStringLiteral("##0.00 %");

QVariant decCom(const Decimal& d) { return QVariant::fromValue(d); }
QString dataComissao(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// A caption and its value, the value named so a layout can fill it.
Element& parCom(Band& b, int x, int y, int wRotulo, int wValor, const QString& rotuloCom, const QString& nome)
{
    b.addText(x, y, wRotulo, 40, rotuloCom).bold();
    return b.addText(x + wRotulo + 10, y, wValor, 40, QString()).withName(nome);
}

QDateEdit* editorDataCom(QWidget* pai, const char* nome)
{
    auto* e = new QDateEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return e;
}

QComboBox* comboCom(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(320);
    return c;
}

QLabel* rotuloCom(QWidget* pai, const QString& texto, QWidget* parceiro)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(parceiro);
    return l;
}

QHBoxLayout* periodoCom(QWidget* pai, QDateEdit* de, QDateEdit* ate, const QString& a)
{
    auto* h = new QHBoxLayout;
    h->addWidget(de);
    h->addWidget(rotuloCom(pai, a, ate));
    h->addWidget(ate);
    h->addStretch(1);
    return h;
}

// The default company of the parameters, when one is set.
void empresaPadraoCom(QComboBox* c)
{
    const int padrao = fiscal::sped::RetornaEmpresaParametro(shared::mainConnection().IBTransaction);
    if (padrao != 0 && c->findData(padrao) >= 0)
        c->setCurrentIndex(c->findData(padrao));
}

}  // namespace

// --- the slip ------------------------------------------------------------------------------------

BorderoComissao LeBorderoComissao(const platform::db::DataSet& nf, platform::db::Transaction& tr, Decimal valorProdutos,
                                  const QString& comissaoVenda)
{
    const auto campo = [&nf](const QString& nome) { return nf.fieldByName(nome); };
    BorderoComissao b;
    b.numero = campo(QStringLiteral("NR_NOTA_FISCAL")).asString().trimmed();
    b.serie = campo(QStringLiteral("DS_SERIE_NF")).asString().trimmed();
    b.emissao = campo(QStringLiteral("DT_EMISSAO")).asDate();
    b.cliente = comRel::NomePessoa(tr, campo(QStringLiteral("ID_DESTINATARIO_REMETENTE")).asInteger());
    b.empresa = comRel::NomePessoa(tr, campo(QStringLiteral("ID_EMPRESA")).asInteger());
    b.desconto = campo(QStringLiteral("VL_DESCONTO")).asDecimal();
    b.baseComissao = campo(QStringLiteral("VL_BASE_COMISSAO")).asDecimal();
    b.comissaoTotal = campo(QStringLiteral("VL_COMISSAOTOTAL")).asDecimal();
    b.poTotal = campo(QStringLiteral("VL_PO_TOTAL")).asDecimal();
    b.protocolo = campo(QStringLiteral("ID_COMISSAO_GERADA")).asInteger();
    b.valorProdutos = valorProdutos;
    b.comissaoVenda = comissaoVenda;
    b.itens = comRel::LeItensBorderoComissao(tr, campo(QStringLiteral("ID_NF_COMERCIO")).asInteger());
    for (int n = 0; n < 5; ++n) {
        const QString s = n == 0 ? QString() : QString::number(n + 1);
        BorderoComissao::Pessoa& p = b.pessoas[std::size_t(n)];
        p.id = campo(QStringLiteral("ID_VENDEDOR") + s).asInteger();
        p.nome = comRel::NomePessoa(tr, p.id);
        p.adicional = n > 0 && campo(QStringLiteral("ST_COMISSAO_AD") + s).asString().trimmed() == QLatin1String("S");
        p.antecipado = campo(QStringLiteral("ST_CREDITO_FAT") + s).asString().trimmed() == QLatin1String("S");
        p.percentual = campo(QStringLiteral("PO_COMISSAO") + s).asDecimal();
        p.valor = campo(n == 0 ? QStringLiteral("VL_COMISSAOVENDEDOR") : QStringLiteral("VL_COMISSAO") + s).asDecimal();
    }
    return b;
}

namespace {

const QStringList kColunasPessoasCom{QStringLiteral("NM_PESSOA"), QStringLiteral("ST_ADICIONAL"), QStringLiteral("PO_COMISSAO"),
                                  QStringLiteral("VL_COMISSAO")};

// The column heads of the persons' lines.
void titulosPessoasCom(Band& b, int y, int largura, const QString& titulo)
{
    b.addText(0, y, largura, 45, titulo).bold().withSize(9);
    b.addText(0, y + 50, 900, 40, QStringLiteral("Comissionado")).bold();
    b.addText(920, y + 50, 200, 40, QStringLiteral("Adicional")).bold();
    b.addText(1150, y + 50, 300, 40, QStringLiteral("Comissão")).bold().align(kDireitaCom);
    b.addText(1500, y + 50, largura - 1500, 40, QStringLiteral("Vl Comissão")).bold().align(kDireitaCom);
    b.addLine(0, y + 95, largura, 0);
}

// A persons' layout: one line per person, the totals in its summary.
void montaPessoasCom(TfrmRelatorioPadrao& f, MemoryRowSource& fonte, bool faturamento)
{
    Report& qr = f.qr;
    qr.title = faturamento ? QStringLiteral("Relatorio de Detalhe de Venda") : QStringLiteral("Borderô de Comissões");
    f.QRLabel1->text = QStringLiteral("Borderô de Comissões");
    qr.source = &fonte;
    qr.printIfEmpty = true;
    const int largura = qr.page.printableWidth();
    f.DetailBand1->height = 45;
    f.DetailBand1->addField(0, 0, 900, 40, QStringLiteral("NM_PESSOA"));
    f.DetailBand1->addField(920, 0, 200, 40, QStringLiteral("ST_ADICIONAL"));
    f.DetailBand1->addField(1150, 0, 300, 40, QStringLiteral("PO_COMISSAO")).withMask(kMascaraPercentualCom).align(kDireitaCom);
    f.DetailBand1->addField(1500, 0, largura - 1500, 40, QStringLiteral("VL_COMISSAO")).withMask(kMascaraValorLongoCom).align(kDireitaCom);
    Band& resumo = qr.addBand(BandKind::Summary, faturamento ? 270 : 300);
    resumo.addLine(0, 2, largura, 0);
    resumo.addText(0, 10, 900, 40,
                   faturamento ? QStringLiteral("Total da Comissão no Faturamento:") : QStringLiteral("Total da Comissão no Recebimento:"))
        .bold();
    resumo.addSum(1150, 10, 300, 40, QStringLiteral("PO_COMISSAO"))
        .withMask(kMascaraPercentualCom)
        .align(kDireitaCom)
        .bold()
        .withName(faturamento ? QStringLiteral("comissao_fat_totalPO") : QStringLiteral("comissao_rec_totalPO"));
    resumo.addSum(1500, 10, largura - 1500, 40, QStringLiteral("VL_COMISSAO"))
        .withMask(kMascaraValorComissaoCom)
        .align(kDireitaCom)
        .bold()
        .withName(faturamento ? QStringLiteral("comissao_fat_total") : QStringLiteral("comissao_rec_total"));
    if (faturamento) {
        titulosPessoasCom(resumo, 70, largura, QStringLiteral("CRÉDITOS NO RECEBIMENTO"));
        resumo.addText(0, 215, largura, 40, QString()).withName(QStringLiteral("qrlProtocolo"));
    } else {
        resumo.addText(0, 80, 900, 45, QStringLiteral("TOTAL DA COMISSÃO DO DOCUMENTO")).bold().withSize(9);
        resumo.addText(1150, 80, 300, 45, QString()).withName(QStringLiteral("qrlPoTotal")).bold().align(kDireitaCom);
        resumo.addText(1500, 80, largura - 1500, 45, QString()).withName(QStringLiteral("qrlComissaoTotal")).bold().align(kDireitaCom);
        resumo.addText(0, 160, largura, 40,
                       QStringLiteral("Para mais informações consulte o relatório de detalhes da comissão por parcelas."));
    }
}

}  // namespace

Tfrmrel_detalhesComissao::Tfrmrel_detalhesComissao(QWidget* parent)
    : TfrmRelatorioPadrao(parent),
      itens_({QStringLiteral("NM_PRODUTO"), QStringLiteral("QT_PRODUTO"), QStringLiteral("VL_UNITARIO"), QStringLiteral("PO_COMISSAO"),
              QStringLiteral("VL_COMISSAO")}),
      faturamento_(kColunasPessoasCom),
      recebimento_(kColunasPessoasCom)
{
    setObjectName(QStringLiteral("frmrel_detalhesComissao"));
    qr.title = QStringLiteral("Borderô de Comissões");
    QRLabel1->text = qr.title;
    qr.source = &itens_;
    const int largura = qr.page.printableWidth();
    PageHeaderBand1->height = 330;
    parCom(*PageHeaderBand1, 420, 120, 180, 300, QStringLiteral("Nr Doc:"), QStringLiteral("qrlNumero"));
    parCom(*PageHeaderBand1, 920, 120, 180, 250, QStringLiteral("Emissão:"), QStringLiteral("qrlEmissao"));
    parCom(*PageHeaderBand1, 1380, 120, 120, 200, QStringLiteral("Série:"), QStringLiteral("qrlSerie"));
    parCom(*PageHeaderBand1, 420, 170, 180, largura - 620, QStringLiteral("Cliente:"), QStringLiteral("qrlCliente"));
    parCom(*PageHeaderBand1, 420, 220, 180, largura - 620, QStringLiteral("Zodurad:"), QStringLiteral("qrlEmpresa"));

    Band& titulo = qr.addBand(BandKind::Title, 110);
    titulo.addText(0, 0, largura, 45, QStringLiteral("PRODUTOS DO DOCUMENTO")).bold().withSize(9);
    titulo.addText(0, 55, 800, 40, QStringLiteral("Produto")).bold();
    titulo.addText(810, 55, 250, 40, QStringLiteral("Quantidade")).bold().align(kDireitaCom);
    titulo.addText(1070, 55, 250, 40, QStringLiteral("Preço Unit")).bold().align(kDireitaCom);
    titulo.addText(1330, 55, 200, 40, QStringLiteral("Comissão")).bold().align(kDireitaCom);
    titulo.addText(1540, 55, largura - 1540, 40, QStringLiteral("Vl Comissão")).bold().align(kDireitaCom);
    titulo.addLine(0, 100, largura, 0);
    DetailBand1->height = 45;
    DetailBand1->addField(0, 0, 800, 40, QStringLiteral("NM_PRODUTO"));
    DetailBand1->addField(810, 0, 250, 40, QStringLiteral("QT_PRODUTO")).align(kDireitaCom).withName(QStringLiteral("qrdQuantidade"));
    DetailBand1->addField(1070, 0, 250, 40, QStringLiteral("VL_UNITARIO")).withMask(QStringLiteral("###,###,##0.00")).align(kDireitaCom);
    DetailBand1->addField(1330, 0, 200, 40, QStringLiteral("PO_COMISSAO")).withMask(kMascaraPercentualCom).align(kDireitaCom);
    DetailBand1->addField(1540, 0, largura - 1540, 40, QStringLiteral("VL_COMISSAO")).withMask(kMascaraValorLongoCom).align(kDireitaCom);

    Band& resumo = qr.addBand(BandKind::Summary, 330);
    resumo.addLine(0, 2, largura, 0);
    parCom(resumo, 0, 10, 330, 300, QStringLiteral("Comissão Bruta:"), QStringLiteral("qrlComissaoBruta")).align(kDireitaCom);
    resumo.element(QStringLiteral("qrlComissaoBruta"))->kind = platform::report::ElementKind::Aggregate;
    resumo.element(QStringLiteral("qrlComissaoBruta"))->field = QStringLiteral("VL_COMISSAO");
    resumo.element(QStringLiteral("qrlComissaoBruta"))->mask = kMascaraValorLongoCom;
    parCom(resumo, 0, 55, 330, 300, QStringLiteral("% Desconto:"), QStringLiteral("qrlPoDesconto")).align(kDireitaCom);
    parCom(resumo, 0, 100, 330, 300, QStringLiteral("Comissão Líquida:"), QStringLiteral("qrlComissaoLiquida")).align(kDireitaCom);
    parCom(resumo, 900, 10, 400, 300, QStringLiteral("Valor dos Produtos:"), QStringLiteral("qrlValorProdutos")).align(kDireitaCom);
    parCom(resumo, 900, 55, 400, 300, QStringLiteral("Valor do Desconto:"), QStringLiteral("qrlValorDesconto")).align(kDireitaCom);
    parCom(resumo, 900, 100, 400, 300, QStringLiteral("Valor Base de Comissão:"), QStringLiteral("qrlBaseComissao")).align(kDireitaCom);
    titulosPessoasCom(resumo, 180, largura, QStringLiteral("CRÉDITOS NO FATURAMENTO"));

    frmRel_detalhesComissao2 = new TfrmRelatorioPadrao(this);
    frmRel_detalhesComissao3 = new TfrmRelatorioPadrao(this);
    montaPessoasCom(*frmRel_detalhesComissao2, faturamento_, true);
    montaPessoasCom(*frmRel_detalhesComissao3, recebimento_, false);
    // Only the first layout carries the document's header; the others
    // continue its page.
    for (TfrmRelatorioPadrao* f : {frmRel_detalhesComissao2, frmRel_detalhesComissao3})
        f->PageHeaderBand1->height = 0, f->PageHeaderBand1->beforePrint = [](Band&) { return false; };
    // Only the last one closes the document with the footer.
    qr.lastPageFooter = false;
    frmRel_detalhesComissao2->qr.lastPageFooter = false;
}

Tfrmrel_detalhesComissao::~Tfrmrel_detalhesComissao() = default;

void Tfrmrel_detalhesComissao::Carrega(const BorderoComissao& b)
{
    qr.element(QStringLiteral("qrlNumero"))->text = b.numero;
    qr.element(QStringLiteral("qrlEmissao"))->text = dataComissao(b.emissao);
    qr.element(QStringLiteral("qrlSerie"))->text = b.serie;
    qr.element(QStringLiteral("qrlCliente"))->text = b.cliente;
    qr.element(QStringLiteral("qrlEmpresa"))->text = b.empresa;
    const QString mascaraQuantidade = shared::displayMasks().sMascaraQuantidade.trimmed();
    qr.element(QStringLiteral("qrdQuantidade"))->mask = mascaraQuantidade.isEmpty() ? QStringLiteral("###,##0.000") : mascaraQuantidade;
    itens_.clear();
    for (const comRel::ItemBorderoComissao& i : b.itens)
        itens_.append({i.produto, decCom(i.quantidade), decCom(i.precoUnitario), decCom(i.poComissao), decCom(i.valorComissao)});
    qr.element(QStringLiteral("qrlPoDesconto"))->text =
        platform::formatFloat(comRel::PercentualDescontoDocumento(b.desconto, b.valorProdutos), kMascaraPercentualCom);
    qr.element(QStringLiteral("qrlComissaoLiquida"))->text = b.comissaoVenda;
    qr.element(QStringLiteral("qrlValorProdutos"))->text = platform::formatFloat(b.valorProdutos, QStringLiteral("###,##0.00"));
    qr.element(QStringLiteral("qrlValorDesconto"))->text = platform::formatFloat(b.desconto, kMascaraValorComissaoCom);
    qr.element(QStringLiteral("qrlBaseComissao"))->text = platform::formatFloat(b.baseComissao, kMascaraValorComissaoCom);
    faturamento_.clear();
    recebimento_.clear();
    for (const BorderoComissao::Pessoa& p : b.pessoas) {
        if (p.id <= 0)
            continue;
        (p.antecipado ? faturamento_ : recebimento_)
            .append({p.nome, p.adicional ? QStringLiteral("S") : QString(), decCom(p.percentual), decCom(p.valor)});
    }
    frmRel_detalhesComissao2->qr.element(QStringLiteral("qrlProtocolo"))->text =
        b.protocolo > 0
            ? QStringLiteral("Foram geradas as contas a pagar das comissões pelo faturamento conforme controle Nº: %1").arg(b.protocolo)
            : QString();
    frmRel_detalhesComissao3->qr.element(QStringLiteral("qrlPoTotal"))->text = platform::formatFloat(b.poTotal, kMascaraPercentualCom);
    frmRel_detalhesComissao3->qr.element(QStringLiteral("qrlComissaoTotal"))->text =
        platform::formatFloat(b.comissaoTotal, kMascaraValorComissaoCom);
}

platform::report::Document Tfrmrel_detalhesComissao::GeraComposto()
{
    for (TfrmRelatorioPadrao* f : {static_cast<TfrmRelatorioPadrao*>(this), frmRel_detalhesComissao2, frmRel_detalhesComissao3})
        if (!f->IBQ_Parametros.isOpen())
            f->IBQ_Parametros.open();
    platform::report::Document d =
        platform::report::renderComposite({&qr, &frmRel_detalhesComissao2->qr, &frmRel_detalhesComissao3->qr});
    d.title = qr.title;
    return d;
}

platform::ui::ReportPreview* Tfrmrel_detalhesComissao::PreviewComposto()
{
    auto* preview = new platform::ui::ReportPreview(GeraComposto(), this);
    preview->setWindowFlag(Qt::Window);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(qr.title);
    connect(preview, &QObject::destroyed, this, &QObject::deleteLater);
    preview->showMaximized();
    preview->fitPage();
    return preview;
}

// --- the statement per seller ---------------------------------------------------------------------

namespace {

struct ColunaExtratoCom {
    int x, w;
    const char* titulo;
    const char* campo;
    bool numero;
    bool percentual;
};

// Billing and receipt columns; the adjustments' three.
const ColunaExtratoCom kColunasFaturamentoCom[] = {
    {0, 130, "Crédito", "DT_CREDITO", false, false},       {135, 80, "Série", "DS_SERIE", false, false},
    {220, 150, "Nº NF", "NO_DOCUMENTO", false, false},     {375, 560, "Cliente", "NM_CLIENTE", false, false},
    {940, 210, "Vlr Venda", "VL_OPERACAO", true, false},    {1155, 210, "Vlr Base", "VL_BASE_COMISSAO", true, false},
    {1370, 210, "Comissão", "VL_COMISSAO", true, false},    {1585, 120, "%", "PO_COMISSAO", true, true},
    {1720, 180, "Obs.", "OBS", false, false},
};
const ColunaExtratoCom kColunasRecebimentoCom[] = {
    {0, 130, "Crédito", "DT_CREDITO", false, false},       {135, 235, "Duplicata", "NO_DOCUMENTO", false, false},
    {375, 130, "Emissão", "DT_EMISSAO", false, false},      {510, 425, "Cliente", "NM_CLIENTE", false, false},
    {940, 210, "Vlr Recebido", "VL_OPERACAO", true, false}, {1155, 210, "Vlr Base", "VL_BASE_COMISSAO", true, false},
    {1370, 210, "Comissão", "VL_COMISSAO", true, false},    {1585, 120, "%", "PO_COMISSAO", true, true},
    {1720, 180, "Obs.", "OBS", false, false},
};

const QStringList kColunasLancamentoCom{QStringLiteral("DT_CREDITO"),  QStringLiteral("DS_SERIE"),         QStringLiteral("NO_DOCUMENTO"),
                                     QStringLiteral("DT_EMISSAO"),  QStringLiteral("NM_CLIENTE"),       QStringLiteral("VL_OPERACAO"),
                                     QStringLiteral("VL_BASE_COMISSAO"), QStringLiteral("VL_COMISSAO"), QStringLiteral("PO_COMISSAO"),
                                     QStringLiteral("OBS")};

const QString kMascaraExtratoCom = QStringLiteral("###,##0.00");
const QString kMascaraNFCom = QStringLiteral("###,###,#0.00");

}  // namespace

Report& RelatorioComissaoVenda::secao()
{
    auto r = std::make_unique<Report>();
    Report& qr = *r;
    qr.title = QStringLiteral("Relatório de Comissões de Venda");
    qr.baseFont = QFont(QStringLiteral("Arial"));
    qr.baseFont.setPointSizeF(8);
    qr.printIfEmpty = true;
    const int largura = qr.page.printableWidth();
    Band& topo = qr.addBand(BandKind::PageHeader, 300);
    Element& logo = topo.addImage(0, 0, 400, 200);
    logo.image = cabecalho_.logo;
    logo.fit = platform::report::ImageFit::KeepAspect;
    topo.addText(420, 0, largura - 420, 90, qr.title).withSize(14).bold().withBackground(QColor(192, 192, 192)).align(Qt::AlignCenter);
    parCom(topo, 420, 100, 200, largura - 640, QStringLiteral("Período:"), QStringLiteral("qrlPeriodo")).text = cabecalho_.periodo;
    parCom(topo, 420, 145, 200, largura - 640, QStringLiteral("Zodurad:"), QStringLiteral("qrlEmpresa")).text = cabecalho_.empresa;
    parCom(topo, 420, 190, 200, largura - 640, QStringLiteral("Comissionado:"), QStringLiteral("qrlVendedor")).text = cabecalho_.vendedor;
    topo.addText(0, 245, largura, 40,
                 QStringLiteral("Legenda de Observações:  1 = Duplicata não recebida.   2 = Canhoto não entregue."));
    topo.addLine(0, 292, largura, 0);
    Band& rodape = qr.addBand(BandKind::PageFooter, 110);
    rodape.addLine(0, 5, largura, 0);
    rodape.addText(0, 20, 100, 40, QStringLiteral("Data:"));
    rodape.addSystem(100, 20, 200, 40, SystemData::Date);
    rodape.addSystem(300, 20, 200, 40, SystemData::Time);
    rodape.addText(largura - 350, 20, 150, 40, QStringLiteral("Página")).align(kDireitaCom);
    rodape.addSystem(largura - 190, 20, 190, 40, SystemData::PageNumber);
    rodape.addText(0, 65, largura / 2, 40, cabecalho_.sistema);
    rodape.addText(largura / 2, 65, largura / 2, 40, AssinaturaRelatorio()).align(kDireitaCom);
    relatorios_.push_back(std::move(r));
    return qr;
}

RelatorioComissaoVenda::RelatorioComissaoVenda(const comRel::ExtratoComissao& e, const Cabecalho& cabecalho) : cabecalho_(cabecalho)
{
    const int largura = 1900;
    const auto fonteLancamentos = [this](const std::vector<comRel::LancamentoRelComissao>& linhas) {
        auto f = std::make_unique<MemoryRowSource>(kColunasLancamentoCom);
        for (const comRel::LancamentoRelComissao& l : linhas)
            f->append({l.credito.isValid() ? l.credito.toString(QStringLiteral("dd/MM/yy")) : QString(), l.serie, l.documento,
                       l.emissao.isValid() ? l.emissao.toString(QStringLiteral("dd/MM/yy")) : QString(), l.cliente, decCom(l.operacao),
                       decCom(l.base), decCom(l.comissao), decCom(l.percentual), l.observacao()});
        fontes_.push_back(std::move(f));
        return fontes_.back().get();
    };

    // Billing and receipts: the columns, the lines, "Total:" with three sums.
    const auto creditos = [&](const QString& titulo, const ColunaExtratoCom* colunas, std::size_t n,
                              const std::vector<comRel::LancamentoRelComissao>& linhas) {
        Report& qr = secao();
        qr.source = fonteLancamentos(linhas);
        Band& t = qr.addBand(BandKind::Title, 100);
        t.addText(0, 5, largura, 45, titulo).bold().withSize(9);
        Band& d = qr.addBand(BandKind::Detail, 42);
        Band& s = qr.addBand(BandKind::Summary, 60);
        s.addLine(0, 2, largura, 0);
        s.addText(colunas[4].x - 150, 10, 140, 40, QStringLiteral("Total:")).bold().align(kDireitaCom);
        for (std::size_t i = 0; i < n; ++i) {
            const ColunaExtratoCom& c = colunas[i];
            if (c.percentual && !cabecalho_.porcentagem)
                continue;
            Element& ti = t.addText(c.x, 55, c.w, 40, QString::fromUtf8(c.titulo)).bold();
            Element& f = d.addField(c.x, 0, c.w, 40, QLatin1String(c.campo));
            if (c.numero) {
                ti.align(kDireitaCom);
                f.align(kDireitaCom).withMask(c.percentual ? QStringLiteral("##0.00") : kMascaraExtratoCom);
                if (!c.percentual)
                    s.addSum(c.x, 10, c.w, 40, QLatin1String(c.campo)).withMask(kMascaraExtratoCom).align(kDireitaCom).bold();
            }
        }
        t.addLine(0, 97, largura, 0);
        return &qr;
    };
    creditos(QStringLiteral("Créditos pelo Faturamento"), kColunasFaturamentoCom, std::size(kColunasFaturamentoCom),
             e.secoes[comRel::Faturamento]);
    creditos(QStringLiteral("Créditos pelo Recebimento"), kColunasRecebimentoCom, std::size(kColunasRecebimentoCom),
             e.secoes[comRel::Recebimento]);

    // The adjustments: date, history, amount and "Total:".
    const auto acertos = [&](const QString& titulo, bool debito, const std::vector<comRel::LancamentoRelComissao>& linhas,
                             bool sempre) -> Report* {
        if (!sempre && linhas.empty())
            return nullptr;
        Report& qr = secao();
        qr.source = fonteLancamentos(linhas);
        Band& t = qr.addBand(BandKind::Title, 100);
        t.addText(0, 5, largura, 45, titulo).bold().withSize(9);
        t.addText(0, 55, 200, 40, debito ? QStringLiteral("Débito") : QStringLiteral("Crédito")).bold();
        t.addText(220, 55, 1100, 40, QStringLiteral("Histórico")).bold();
        t.addText(1370, 55, 210, 40, debito ? QStringLiteral("Vlr Desconto") : QStringLiteral("Vlr Acréscimo")).bold().align(kDireitaCom);
        t.addLine(0, 97, largura, 0);
        Band& d = qr.addBand(BandKind::Detail, 42);
        d.addField(0, 0, 200, 40, QStringLiteral("DT_CREDITO"));
        d.addField(220, 0, 1100, 40, QStringLiteral("NM_CLIENTE"));
        d.addField(1370, 0, 210, 40, QStringLiteral("VL_COMISSAO")).withMask(kMascaraExtratoCom).align(kDireitaCom);
        Band& s = qr.addBand(BandKind::Summary, 60);
        s.addLine(0, 2, largura, 0);
        s.addText(1220, 10, 140, 40, QStringLiteral("Total:")).bold().align(kDireitaCom);
        s.addSum(1370, 10, 210, 40, QStringLiteral("VL_COMISSAO")).withMask(kMascaraExtratoCom).align(kDireitaCom).bold();
        return &qr;
    };
    acertos(QStringLiteral("Acréscimos na Comissão (com desconto de IRRF)"), false, e.secoes[comRel::AcrescimoIRRF], true);
    Report* descontosIRRF = acertos(QStringLiteral("Descontos na Comissão (com desconto de IRRF)"), true, e.secoes[comRel::DescontoIRRF], true);

    // The service invoice's figures, under the deductions with retention.
    Band& nf = descontosIRRF->addChild(*descontosIRRF->band(BandKind::Summary), 300);
    nf.addText(0, 20, largura, 45, QStringLiteral("Informações para Emissão da NF de Serviços")).bold().withSize(9);
    const auto linhaNF = [&](int y, const QString& r, const QString& nome, const QString& valor) {
        parCom(nf, 0, y, 350, 300, r, nome).align(kDireitaCom).text = valor;
    };
    linhaNF(75, QStringLiteral("Valor Bruto da NF:"), QStringLiteral("qrlLiquido"), platform::formatFloat(e.valorBrutoNF, kMascaraNFCom));
    linhaNF(120, QStringLiteral("Aliquota IRRF:"), QStringLiteral("lblPorcIrrf"),
            platform::formatFloat(e.conta.poRetencao, kMascaraNFCom) + QStringLiteral(" %"));
    linhaNF(165, QStringLiteral("Valor IRRF:"), QStringLiteral("qrlValorIRRF"), platform::formatFloat(e.conta.irrf, kMascaraNFCom));
    linhaNF(210, QStringLiteral("Valor Líquido da NF:"), QStringLiteral("qrlValorLiquido"),
            platform::formatFloat(e.valorLiquidoNF, kMascaraNFCom));
    nf.addText(700, 210, 500, 40, e.restituir() ? QStringLiteral("( Valor a Restituir )") : QString())
        .withName(QStringLiteral("qrlRestituir"))
        .bold();

    acertos(QStringLiteral("Acréscimos na Comissão (sem desconto de IRRF)"), false, e.secoes[comRel::Acrescimo], false);
    acertos(QStringLiteral("Descontos na Comissão (sem desconto de IRRF)"), true, e.secoes[comRel::Desconto], false);

    // The net to receive.
    Report& liquido = secao();
    Band& l = liquido.addBand(BandKind::Summary, 90);
    l.addLine(0, 10, largura, 0);
    l.addText(0, 30, 500, 50, QStringLiteral("Valor Líquido a Receber:")).bold().withSize(10);
    l.addText(520, 30, 400, 50, platform::formatFloat(e.conta.liquido, QStringLiteral("###,###,##0.00")))
        .withName(QStringLiteral("qrlValorLiqReceber"))
        .bold()
        .withSize(10)
        .align(kDireitaCom);

    // The documents whose stub is still to be delivered.
    if (!e.canhotos.empty()) {
        Report& qr = secao();
        auto f = std::make_unique<MemoryRowSource>(
            QStringList{QStringLiteral("DS_SERIE_NF"), QStringLiteral("NR_NOTA_FISCAL"), QStringLiteral("NM_CLIENTE"), QStringLiteral("DT_EMISSAO")});
        for (const comRel::CanhotoPendente& c : e.canhotos)
            f->append({c.serie, c.numero, c.cliente, dataComissao(c.emissao)});
        qr.source = f.get();
        fontes_.push_back(std::move(f));
        Band& t = qr.addBand(BandKind::Title, 130);
        t.addText(0, 30, largura, 45, QStringLiteral("Canhotos Pendentes de Entrega")).bold().withSize(9);
        t.addText(0, 85, 120, 40, QStringLiteral("Série")).bold();
        t.addText(130, 85, 200, 40, QStringLiteral("Nº NF")).bold();
        t.addText(340, 85, 1000, 40, QStringLiteral("Cliente")).bold();
        t.addText(1350, 85, 250, 40, QStringLiteral("Emissão")).bold();
        Band& d = qr.addBand(BandKind::Detail, 42);
        d.addField(0, 0, 120, 40, QStringLiteral("DS_SERIE_NF"));
        d.addField(130, 0, 200, 40, QStringLiteral("NR_NOTA_FISCAL"));
        d.addField(340, 0, 1000, 40, QStringLiteral("NM_CLIENTE"));
        d.addField(1350, 0, 250, 40, QStringLiteral("DT_EMISSAO"));
    }
}

RelatorioComissaoVenda::~RelatorioComissaoVenda() = default;

platform::report::Document RelatorioComissaoVenda::Gera() { return paginacao()->take(); }

std::unique_ptr<platform::report::Pagination> RelatorioComissaoVenda::paginacao()
{
    std::vector<Report*> r;
    for (auto& p : relatorios_)
        r.push_back(p.get());
    auto paginas = std::make_unique<platform::report::Pagination>(r);
    paginas->document().title = QStringLiteral("Relatório de Comissões de Venda 2");
    return paginas;
}

void RelatorioComissaoVenda::SalvaPdf(const QString& arquivo) { paginacao()->writePdf(arquivo); }

namespace {

// A folder under the program folder, made when missing.
QString pastaProgramaCom(const QString& base, const QString& relativa)
{
    const QString caminho = QDir(base).filePath(relativa);
    if (!QDir().mkpath(caminho))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(caminho)).toStdString());
    return caminho;
}

}  // namespace

ResultadoRelComissao GeraRelatoriosComissao(platform::db::Transaction& tr, const ParametrosRelComissao& p)
{
    using platform::ui::Icon;
    if (p.filtro.idEmpresa <= 0)
        platform::ui::refuse(QStringLiteral("Informe a Nossa Zodurad."), Icon::Warning);
    const std::vector<comRel::VendedorRelComissao> vendedores = comRel::LeVendedoresRelComissao(tr, p.filtro);
    if (vendedores.empty())
        platform::ui::refuse(QStringLiteral("Nenhum registro encontrado."), Icon::Warning);
    const QString base = p.pasta.isEmpty() ? platform::programFolder() : p.pasta;
    const QString corpo = QDir(base).filePath(QStringLiteral("Email/Email Relatorio de Comissoes.txt"));
    QString remetente;
    ResultadoRelComissao res;
    try {
        QString saida;
        if (p.email) {
            pastaProgramaCom(base, QStringLiteral("Email"));
            saida = pastaProgramaCom(base, QStringLiteral("Email/Caixa de Saída"));
            // The company's address and the body are checked before any file
            // is written.
            remetente = comRel::EmailComissao(tr, p.filtro.idEmpresa);
            if (remetente.isEmpty())
                platform::ui::refuse(QStringLiteral("Informe o Email para Relatório de Comissão da Nossa Zodurad."), Icon::Warning);
            if (!QFileInfo(corpo).isFile())
                platform::ui::refuse(QStringLiteral("Não foi encontrado o arquivo. ") + QDir::toNativeSeparators(corpo)
                                         + QStringLiteral(" contendo o texto do corpo do Email."),
                                     Icon::Warning);
        }
        const QString pdfs = pastaProgramaCom(base, QStringLiteral("PDF/Comissões de Venda"));
        const QString codigoEmpresa = comRel::CodigoPessoa(tr, p.filtro.idEmpresa);
        const comRel::ParametrosImpressao parametros = comRel::LeParametrosImpressao(tr);
        RelatorioComissaoVenda::Cabecalho cab;
        cab.empresa = p.nomeEmpresa;
        cab.periodo = dataComissao(p.filtro.inicial) + QStringLiteral(" a ") + dataComissao(p.filtro.final);
        cab.sistema = parametros.sistema;
        cab.logo = QImage::fromData(parametros.logo);
        cab.porcentagem = p.porcentagem;
        for (const comRel::VendedorRelComissao& v : vendedores) {
            const comRel::ExtratoComissao extrato = comRel::LeExtratoComissao(tr, p.filtro, v);
            cab.vendedor = v.nome;
            const QString nome = comRel::NomeArquivoRelComissao(codigoEmpresa, v.nome, p.filtro.inicial, p.filtro.final);
            const QString pdf = QDir(pdfs).filePath(nome + QStringLiteral(".pdf"));
            RelatorioComissaoVenda(extrato, cab).SalvaPdf(pdf);
            res.pdfs << pdf;
            if (!p.email)
                continue;
            const QString para = comRel::EmailComissao(tr, v.id);
            if (para.isEmpty())
                continue;
            if (comRel::TemCaractereControle(para) || comRel::TemCaractereControle(remetente) || comRel::TemCaractereControle(nome)
                || !EnderecoEmailDesktopValido(para) || !EnderecoEmailDesktopValido(remetente))
                platform::ui::refuse(QStringLiteral("O Email do Comissionado ") + v.nome
                                         + QStringLiteral(" não pode ser gerado: o endereço ou o nome do arquivo contém caracteres inválidos."),
                                     Icon::Warning);
            const QString cfe = QDir(saida).filePath(nome + QStringLiteral(".cfe"));
            GravaEmailSaidaAnexo(cfe, remetente, para, remetente, nome, QDir::toNativeSeparators(corpo), QDir::toNativeSeparators(pdf));
            res.emails << cfe;
        }
    } catch (const platform::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        const char* classe = dynamic_cast<const platform::db::DatabaseError*>(&e)            ? "EDatabaseError"
                             : dynamic_cast<const platform::report::ReportError*>(&e)       ? "EReportError"
                                                                                            : "Exception";
        platform::ui::refuse(QStringLiteral("Ocorreram problemas na geração do relatório. \n") + QLatin1String(classe)
                                 + QStringLiteral(": ") + QString::fromStdString(e.what()),
                             Icon::Warning);
    }
    QString fim = QStringLiteral("Processamento concluído com sucesso.\nOs arquivos PDF foram gerados na pasta: ")
                  + QDir::toNativeSeparators(QDir(base).filePath(QStringLiteral("PDF/Comissões de Venda")));
    if (p.email)
        fim += QStringLiteral("\nOs arquivos de Email foram gerados na pasta: ")
               + QDir::toNativeSeparators(QDir(base).filePath(QStringLiteral("Email/Caixa de Saída")));
    platform::ui::messageBox(fim, Icon::Warning);
    return res;
}

TfrmParRelComissaoVendaMod2::TfrmParRelComissaoVendaMod2(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelComissaoVendaMod2"));
    setWindowTitle(QStringLiteral("Relatório de Comissões de Venda"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    lkNossaEmpresa = comboCom(area, "lkNossaEmpresa");
    form->addRow(rotuloCom(area, QStringLiteral("Nossa &Zodurad:"), lkNossaEmpresa), lkNossaEmpresa);
    dtInicial = editorDataCom(area, "dtInicial");
    dtFinal = editorDataCom(area, "dtFinal");
    form->addRow(rotuloCom(area, QStringLiteral("&Período de:"), dtInicial), periodoCom(area, dtInicial, dtFinal, QStringLiteral("a")));
    lkVendedor = comboCom(area, "lkVendedor");
    form->addRow(rotuloCom(area, QStringLiteral("&Comissionado:"), lkVendedor), lkVendedor);
    layout->addLayout(form);
    ckbPorcentagemComissao = new QCheckBox(QStringLiteral("Imprimir a % de comissão."), area);
    ckbPorcentagemComissao->setObjectName(QStringLiteral("ckbPorcentagemComissao"));
    ckbPorcentagemComissao->setChecked(true);
    ckbEmail = new QCheckBox(QStringLiteral("Gerar Email para enviar aos Comissionados"), area);
    ckbEmail->setObjectName(QStringLiteral("ckbEmail"));
    layout->addWidget(ckbPorcentagemComissao);
    layout->addWidget(ckbEmail);
    layout->addStretch(1);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkNossaEmpresa, dtInicial);
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkVendedor);
    setTabOrder(lkVendedor, ckbPorcentagemComissao);
    setTabOrder(ckbPorcentagemComissao, ckbEmail);
    setTabOrder(ckbEmail, btnConfirmar);
}

void TfrmParRelComissaoVendaMod2::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkNossaEmpresa, QStringLiteral("IBQ_Empresa"), PrimeiraEscolha{QString(), 0});
    data::forms::encheListaLookUp(lkVendedor, QStringLiteral("IBQ_Vendedor"), PrimeiraEscolha{QStringLiteral("<TODOS>"), 0});
}

void TfrmParRelComissaoVendaMod2::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    FormActivate();
    empresaPadraoCom(lkNossaEmpresa);
    const QDate base = shared::hoje().addDays(-30);
    dtInicial->setDate(QDate(base.year(), base.month(), 1));
    dtFinal->setDate(QDate(base.year(), base.month(), base.daysInMonth()));
}

void TfrmParRelComissaoVendaMod2::btnConfirmarClick()
{
    if (lkNossaEmpresa->currentData().toInt() <= 0) {
        lkNossaEmpresa->setFocus();
        platform::ui::refuse(QStringLiteral("Informe a Nossa Zodurad."), platform::ui::Icon::Warning);
    }
    ParametrosRelComissao p;
    p.filtro.idEmpresa = lkNossaEmpresa->currentData().toInt();
    p.filtro.idVendedor = lkVendedor->currentData().toInt();
    p.filtro.inicial = dtInicial->date();
    p.filtro.final = dtFinal->date();
    p.nomeEmpresa = lkNossaEmpresa->currentText();
    p.porcentagem = ckbPorcentagemComissao->isChecked();
    p.email = ckbEmail->isChecked();
    TfrmAguarde aguarde(this);
    aguarde.Mostra(QStringLiteral("Gerando os relatórios..."));
    GeraRelatoriosComissao(shared::mainConnection().IBTransaction, p);
}

// --- future commissions --------------------------------------------------------------------------

TfrmRelComissoesFuturas::TfrmRelComissoesFuturas(platform::db::Rows linhas, QWidget* parent)
    : TfrmRelatorioPadrao(parent), linhas_(std::move(linhas))
{
    setObjectName(QStringLiteral("frmRelComissoesFuturas"));
    qr.title = QStringLiteral("Relatório de Comissões Futuras");
    fonte_ = std::make_unique<platform::report::QueryRowSource>(linhas_.query());
    qr.source = fonte_.get();
    const int largura = qr.page.printableWidth();
    PageHeaderBand1->height = 330;
    PageHeaderBand1->addText(420, 110, largura - 420, 45, QStringLiteral("CRÉDITOS PELO RECEBIMENTO")).bold().withSize(10);
    lblComissionado = &parCom(*PageHeaderBand1, 420, 165, 230, largura - 650, QStringLiteral("Comissionado:"), QStringLiteral("lblComissionado"));
    QRLabel9 = &PageHeaderBand1->addText(420, 210, 230, 40, QStringLiteral("Emissão de:")).bold().withName(QStringLiteral("QRLabel9"));
    lblPeriodo = &PageHeaderBand1->addText(660, 210, largura - 660, 40, QString()).withName(QStringLiteral("lblPeriodo"));
    QRLabel10 = &PageHeaderBand1->addText(420, 255, 230, 40, QStringLiteral("Nossa Zodurad")).bold().withName(QStringLiteral("QRLabel10"));
    lblNossaEmpresa = &PageHeaderBand1->addText(660, 255, largura - 660, 40, QString()).withName(QStringLiteral("lblNossaEmpresa"));

    struct Coluna {
        int x, w;
        const char* titulo;
        const char* campo;
        bool valor;
    };
    static const Coluna cols[] = {
        {0, 170, "Crédito", "DT_CREDITO", false},          {175, 200, "Documento", "NO_DOCUMENTO", false},
        {380, 170, "Emissão", "DT_EMISSAO", false},        {555, 620, "Cliente", "NM_PESQUISA", false},
        {1180, 230, "Vlr Documento", "VL_OPERACAO", true}, {1415, 230, "Vlr Base", "VL_BASE_COMISSAO", true},
        {1650, 250, "Vlr Comissão", "VL_COMISSAO", true},
    };
    platform::report::Group& g = qr.addGroup(QStringLiteral("ID_VENDEDOR"), 110, 60);
    g.startOnNewPage = true;
    g.repeatHeader = true;
    g.header->addText(0, 5, 250, 45, QStringLiteral("Comissionado:")).bold().withSize(9);
    g.header->addField(260, 5, largura - 260, 45, QStringLiteral("NM_PESSOA_VEN")).bold().withSize(9);
    g.footer->addLine(0, 2, largura, 0);
    g.footer->addText(0, 10, 600, 40, QStringLiteral("Total do Comissionado:")).bold();
    Band& resumo = qr.addBand(BandKind::Summary, 70);
    resumo.addLine(0, 2, largura, 0);
    resumo.addText(0, 15, 600, 40, QStringLiteral("Total Geral:")).bold();
    DetailBand1->height = 42;
    for (const Coluna& c : cols) {
        Element& t = g.header->addText(c.x, 60, c.w, 40, QString::fromUtf8(c.titulo)).bold();
        Element& f = DetailBand1->addField(c.x, 0, c.w, 40, QLatin1String(c.campo));
        if (c.valor) {
            t.align(kDireitaCom);
            f.withMask(kMascaraValorLongoCom).align(kDireitaCom);
            g.footer->addSum(c.x, 10, c.w, 40, QLatin1String(c.campo), 0).withMask(kMascaraValorLongoCom).align(kDireitaCom).bold();
            resumo.addSum(c.x, 15, c.w, 40, QLatin1String(c.campo)).withMask(kMascaraValorLongoCom).align(kDireitaCom).bold();
        } else if (QLatin1String(c.campo).startsWith(QLatin1String("DT_"))) {
            f.withMask(QStringLiteral("dd/mm/yyyy"));
        }
    }
}

TfrmRelComissoesFuturas::~TfrmRelComissoesFuturas() = default;

TfrmParRelComissoesFuturas::TfrmParRelComissoesFuturas(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelComissoesFuturas"));
    setWindowTitle(QStringLiteral("Relatorio de Comissões Futuras"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    lkComissionado = comboCom(area, "lkComissionado");
    form->addRow(rotuloCom(area, QStringLiteral("&Comissionado:"), lkComissionado), lkComissionado);
    dtInicio = editorDataCom(area, "dtInicio");
    dtFinal = editorDataCom(area, "dtFinal");
    form->addRow(rotuloCom(area, QStringLiteral("&Período de"), dtInicio), periodoCom(area, dtInicio, dtFinal, QStringLiteral("à")));
    lkEmpresa = comboCom(area, "lkEmpresa");
    Label3 = rotuloCom(area, QStringLiteral("Nossa Zodurad"), lkEmpresa);
    form->addRow(Label3, lkEmpresa);
    layout->addLayout(form);
    auto* grupo = new QGroupBox(QStringLiteral("Opções de Impressão"), area);
    grupo->setObjectName(QStringLiteral("RadioGroup1"));
    auto* g = new QVBoxLayout(grupo);
    const char* opcoes[] = {"Comissão pela data de emissão", "Comissão pela data de crédito efetivado",
                            "Comissão pela data de crédito previsto", "Comissão pela data de crédito não efetivado"};
    auto* botoes = new QButtonGroup(grupo);
    for (int i = 0; i < 4; ++i) {
        RadioGroup1[std::size_t(i)] = new QRadioButton(QString::fromUtf8(opcoes[i]), grupo);
        botoes->addButton(RadioGroup1[std::size_t(i)], i);
        g->addWidget(RadioGroup1[std::size_t(i)]);
    }
    layout->addWidget(grupo);
    auto* nome = new QFormLayout;
    mskNomeArquivo = new QLineEdit(QStringLiteral("Relatório de Comissões Futuras"), area);
    mskNomeArquivo->setObjectName(QStringLiteral("mskNomeArquivo"));
    nome->addRow(rotuloCom(area, QStringLiteral("&Nome do Arquivo"), mskNomeArquivo), mskNomeArquivo);
    layout->addLayout(nome);
    layout->addStretch(1);
    btnGerarExcel = new QPushButton(QStringLiteral("&Gerar Arquivo do Excel"), Panel1);
    btnGerarExcel->setObjectName(QStringLiteral("btnGerarExcel"));
    btnGerarExcel->setFixedWidth(180);
    if (QLayoutItem* item = Panel1->layout()->itemAt(1); item && qobject_cast<QBoxLayout*>(item->layout())) {
        auto* barra = qobject_cast<QBoxLayout*>(item->layout());
        barra->insertWidget(barra->indexOf(btnFechar), btnGerarExcel);
    }
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnGerarExcel, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnGerarExcelClick(); }); });
    setTabOrder(lkComissionado, dtInicio);
    setTabOrder(dtInicio, dtFinal);
    setTabOrder(dtFinal, lkEmpresa);
    setTabOrder(lkEmpresa, RadioGroup1[0]);
    setTabOrder(RadioGroup1[0], mskNomeArquivo);
    setTabOrder(mskNomeArquivo, btnConfirmar);
    setTabOrder(btnConfirmar, btnGerarExcel);
}

void TfrmParRelComissoesFuturas::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkComissionado, QStringLiteral("IBQ_Vendedor"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
    data::forms::encheListaLookUp(lkEmpresa, QStringLiteral("IBQ_Empresa"), PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
}

void TfrmParRelComissoesFuturas::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    FormActivate();
    const QString categoria = NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA"));
    if (!categoria.isEmpty())
        Label3->setText(QString(categoria).remove(QLatin1Char(':')));
    dtInicio->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje().addDays(30));
    RadioGroup1[0]->setChecked(true);
}

int TfrmParRelComissoesFuturas::opcao() const
{
    for (int i = 0; i < 4; ++i)
        if (RadioGroup1[std::size_t(i)]->isChecked())
            return i;
    return 0;
}

comRel::FiltroComissoesFuturas TfrmParRelComissoesFuturas::filtro() const
{
    comRel::FiltroComissoesFuturas f;
    f.inicial = dtInicio->date();
    f.final = dtFinal->date();
    f.idVendedor = lkComissionado->currentData().toInt();
    f.idEmpresa = lkEmpresa->currentData().toInt();
    f.opcao = opcao();
    return f;
}

bool TfrmParRelComissoesFuturas::ValidaPeriodo()
{
    if (!dtInicio->date().isValid()) {
        platform::ui::messageBox(QStringLiteral("Informe a data Inicial!"), platform::ui::Icon::Information);
        return false;
    }
    if (!dtFinal->date().isValid()) {
        platform::ui::messageBox(QStringLiteral("Informe a data Final!"), platform::ui::Icon::Information);
        return false;
    }
    return true;
}

TfrmRelComissoesFuturas* TfrmParRelComissoesFuturas::btnConfirmarClick()
{
    if (!ValidaPeriodo())
        return nullptr;
    platform::db::Rows linhas = comRel::AbreComissoesFuturas(shared::mainConnection().IBTransaction, filtro(), 1);
    if (linhas.eof()) {
        platform::ui::messageBox(QStringLiteral("Nenhum registro encontrado!"), platform::ui::Icon::Warning);
        return nullptr;
    }
    auto* layout = new TfrmRelComissoesFuturas(std::move(linhas), this);
    layout->qr.title = mskNomeArquivo->text().trimmed().isEmpty() ? QStringLiteral("Relatório de Comissões Futuras")
                                                                   : mskNomeArquivo->text().trimmed();
    layout->QRLabel1->text = layout->qr.title;
    layout->lblComissionado->text = lkComissionado->currentText();
    layout->QRLabel10->text = Label3->text();
    layout->lblNossaEmpresa->text = lkEmpresa->currentText() + QStringLiteral(":");
    layout->QRLabel9->text = comRel::RotuloPeriodoComissoesFuturas(opcao());
    layout->lblPeriodo->text = dtInicio->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" à ")
                               + dtFinal->date().toString(QStringLiteral("dd/MM/yyyy"))
                               + (opcao() == 3 ? QStringLiteral(" ( Pendentes )") : QString());
    platform::ui::ReportPreview* preview = layout->Preview();
    preview->setWindowFlag(Qt::Window);
    connect(preview, &QObject::destroyed, layout, &QObject::deleteLater);
    return layout;
}

namespace {

// The path of a typed workbook name in "Excel", the folder made when
// missing; empty (the user told) when the name is refused.
QString caminhoPlanilhaCom(QLineEdit* nome)
{
    const QString texto = nome->text().trimmed();
    if (!comRel::NomePlanilhaAceito(texto)) {
        nome->setFocus();
        platform::ui::refuse(QStringLiteral("Informe um Nome do Arquivo sem \"/\", \"\\\" ou \"..\"."), platform::ui::Icon::Warning);
    }
    const QString caminho = shared::workbookPath(platform::programFolder(), texto);
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        platform::ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta), platform::ui::Icon::Error);
    return caminho;
}

void falhaPlanilhaCom()
{
    platform::ui::refuse(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\nprograma Excel instalado nesta máquina."),
                         platform::ui::Icon::Warning);
}

}  // namespace

QString TfrmParRelComissoesFuturas::btnGerarExcelClick()
{
    if (!ValidaPeriodo())
        return QString();
    const QString caminho = caminhoPlanilhaCom(mskNomeArquivo);
    platform::db::Rows linhas = comRel::AbreComissoesFuturas(shared::mainConnection().IBTransaction, filtro(), 2);
    if (linhas.eof())
        platform::ui::refuse(QStringLiteral("Nenhum Registro Encontrado"), platform::ui::Icon::Warning);
    try {
        TfrmAguarde aguarde(this);
        aguarde.Mostra(QStringLiteral("Aguarde ..."));
        comRel::GravaPlanilhaComissoesFuturas(caminho, linhas);
    } catch (const platform::workbook::WorkbookError&) {
        falhaPlanilhaCom();
    }
    shared::entregaPlanilha(caminho, QStringLiteral("Planilha gerada com sucesso."), platform::ui::Icon::Warning);
    return caminho;
}

// --- the per-product and detailed workbooks -------------------------------------------------------

TfrmPlanilhaComissaoVenda::TfrmPlanilhaComissaoVenda(bool detalhada, QWidget* parent)
    : TfrmParametroRelatorio(parent), detalhada_(detalhada)
{
    setObjectName(detalhada ? QStringLiteral("frmPlanilhaComissaoDetalhada") : QStringLiteral("frmPlanilhaComissaoVenda"));
    setWindowTitle(detalhada ? QStringLiteral("Planilha de Comissões Detalhada") : QStringLiteral("Planilha de Comissões por Produto"));
    btnConfirmar->setText(QStringLiteral("&Gerar Arquivo do Excel"));
    btnConfirmar->setFixedWidth(180);
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    lkNossaEmpresa = comboCom(area, "lkNossaEmpresa");
    form->addRow(rotuloCom(area, QStringLiteral("Nossa &Zodurad"), lkNossaEmpresa), lkNossaEmpresa);
    dtInicial = editorDataCom(area, "dtInicial");
    dtFinal = editorDataCom(area, "dtFinal");
    form->addRow(rotuloCom(area, detalhada ? QStringLiteral("&Emissão de") : QStringLiteral("&Período de"), dtInicial),
                 periodoCom(area, dtInicial, dtFinal, QStringLiteral("a")));
    lkComissionado = comboCom(area, "lkComissionado");
    form->addRow(rotuloCom(area, QStringLiteral("&Comissionado"), lkComissionado), lkComissionado);
    mskNomeArquivo = new QLineEdit(windowTitle(), area);
    mskNomeArquivo->setObjectName(QStringLiteral("mskNomeArquivo"));
    form->addRow(rotuloCom(area, QStringLiteral("&Nome do Arquivo"), mskNomeArquivo), mskNomeArquivo);
    layout->addLayout(form);
    lblAguarde = new QLabel(QStringLiteral("Aguarde ..."), area);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblAguarde->hide();
    layout->addWidget(lblAguarde);
    layout->addStretch(1);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkNossaEmpresa, dtInicial);
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkComissionado);
    setTabOrder(lkComissionado, mskNomeArquivo);
    setTabOrder(mskNomeArquivo, btnConfirmar);
}

void TfrmPlanilhaComissaoVenda::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkNossaEmpresa, QStringLiteral("IBQ_Empresa"), PrimeiraEscolha{QStringLiteral("<Todas>"), 0});
    data::forms::encheListaLookUp(lkComissionado, QStringLiteral("IBQ_Vendedor"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
}

void TfrmPlanilhaComissaoVenda::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    FormActivate();
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
}

QString TfrmPlanilhaComissaoVenda::btnConfirmarClick()
{
    const QString caminho = caminhoPlanilhaCom(mskNomeArquivo);
    comRel::FiltroPlanilhaComissao f;
    f.inicial = dtInicial->date();
    f.final = dtFinal->date();
    f.idEmpresa = lkNossaEmpresa->currentData().toInt();
    f.idComissionado = lkComissionado->currentData().toInt();
    f.detalhada = detalhada_;
    // The shared progress window shows the reading, then steps once per
    // line written; it is closed before any message, however the run ends.
    const QString aguarde = QStringLiteral("Aguarde ...");
    const QString titulo = QStringLiteral("Gerando Planilha...");
    const QString rodape = QStringLiteral("Aguarde o processamento...");
    struct FechaProgresso {
        ~FechaProgresso() { FechaProgressoGeral(); }
    };
    std::vector<comRel::LinhaPlanilhaComissao> linhas;
    {
        const FechaProgresso fecha;
        MostraProgressoGeral();
        IniciaProgressoGeral(aguarde, titulo, rodape, 0, 1);
        linhas = comRel::LeLinhasPlanilhaComissao(shared::mainConnection().IBTransaction, f);
    }
    if (linhas.empty())
        platform::ui::refuse(detalhada_ ? QStringLiteral("Nenhum registro encontrado!") : QStringLiteral("Nenhum Registro Encontrado"),
                             detalhada_ ? platform::ui::Icon::Error : platform::ui::Icon::Warning);
    bool falhou = false;
    {
        const FechaProgresso fecha;
        MostraProgressoGeral();
        IniciaProgressoGeral(aguarde, titulo, rodape, 1, int(linhas.size()));
        try {
            comRel::GravaPlanilhaComissao(caminho, detalhada_ ? comRel::NomeFolhaPlanilha(mskNomeArquivo->text()) : QString(), linhas,
                                       detalhada_, shared::displayMasks().sMascaraQuantidade, shared::displayMasks().sMascaraValor,
                                       [] { IncrementaProgressoGeral(); });
        } catch (const platform::workbook::WorkbookError&) {
            falhou = true;
        }
    }
    if (falhou)
        falhaPlanilhaCom();
    if (detalhada_)
        shared::entregaPlanilha(caminho, QStringLiteral("Planilha gerada com sucesso!"), platform::ui::Icon::Warning);
    else
        shared::entregaPlanilha(caminho);
    return caminho;
}

// --- registration --------------------------------------------------------------------------------

namespace reports::forms {

void installRelComissoes()
{
    shell::registerForm(QStringLiteral("TfrmParRelComissaoVendaMod2"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelComissaoVendaMod2(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelComissoesFuturas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelComissoesFuturas(parent); });
    shell::registerForm(QStringLiteral("TfrmPlanilhaComissaoVenda"),
                        [](QWidget* parent) -> QWidget* { return new TfrmPlanilhaComissaoVenda(false, parent); });
    shell::registerForm(QStringLiteral("TfrmPlanilhaComissaoDetalhada"),
                        [](QWidget* parent) -> QWidget* { return new TfrmPlanilhaComissaoVenda(true, parent); });
    // The split dialog's slip: the dialog is the parent; the preview is
    // what comes back, and the layouts go with it.
    shell::registerForm(QStringLiteral("Tfrmrel_detalhesComissao"), [](QWidget* parent) -> QWidget* {
        auto* dialogo = qobject_cast<TfrmDetalhesComissaoVendedores*>(parent);
        if (!dialogo)
            return nullptr;
        const Decimal valorProdutos = Decimal::parseBrazilian(dialogo->ceValorProdutos->text().trimmed()).value_or(Decimal());
        BorderoComissao b = LeBorderoComissao(dmProdutos->IBQ_NF_Comercio, shared::mainConnection().IBTransaction, valorProdutos,
                                              dialogo->DBEdit1->text());
        auto* layout = new Tfrmrel_detalhesComissao(dialogo);
        layout->Carrega(b);
        return layout->PreviewComposto();
    });
}

}  // namespace reports::forms
