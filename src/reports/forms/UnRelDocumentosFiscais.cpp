#include "reports/forms/UnRelDocumentosFiscais.h"
#include "shared/UnDatas.h"

#include "fiscal/UnSintegra.h"
#include "fiscal/UnSpedFiscal.h"
#include "platform/core/Messages.h"
#include "platform/report/Renderer.h"
#include "platform/ui/ReportPreview.h"
#include "reports/forms/ReportsForms.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::Decimal;
using platform::report::Band;
using platform::report::BandKind;
using platform::report::Context;
using platform::report::Element;
using platform::report::Report;

namespace {

const QString kValorDocFiscais = QStringLiteral("###,##0.00");
const QString kValorLongoDocFiscais = QStringLiteral("###,###,##0.00");
const Qt::Alignment kDireitaDocFiscais = Qt::AlignRight | Qt::AlignVCenter;

QVariant dec(const Decimal& d) { return QVariant::fromValue(d); }

// The header's caption and value pairs, under the report's name.
void rotulo(Band& b, int x, int y, const QString& texto, const QString& nome)
{
    b.addText(x, y, 230, 38, texto).bold();
    b.addText(x + 235, y, 500, 38, QString()).withName(nome);
}

void abreParametros(TfrmRelatorioPadrao& f)
{
    if (!f.IBQ_Parametros.isOpen())
        f.IBQ_Parametros.open();
}

// A summary by CFOP or state, grouped by entries and exits.
void montaResumoSintegra(TfrmRelatorioPadrao& f, platform::report::RowSource& fonte, bool porEstado)
{
    Report& qr = f.qr;
    qr.title = QStringLiteral("Relatório de Documentos para Sintegra");
    f.QRLabel1->text = qr.title;
    qr.source = &fonte;
    const int largura = qr.page.printableWidth();
    platform::report::Group& g = qr.addGroup(QStringLiteral("TIPO_MOVIMENTO"), 110, 50);
    g.header->addExpression(0, 10, largura, 45, [porEstado](const Context& c) -> QVariant {
                  const bool entradas = c.row().value(QStringLiteral("TIPO_MOVIMENTO")).toInt() == 1;
                  if (porEstado)
                      return entradas ? QStringLiteral("RESUMO DAS ENTRADAS POR ESTADO") : QStringLiteral("RESUMO DAS SAÍDAS POR ESTADO");
                  return entradas ? QStringLiteral("RESUMO DAS ENTRADAS POR CFOP") : QStringLiteral("RESUMO DAS SAÍDAS POR CFOP");
              })
        .bold()
        .withSize(10);
    const QStringList titulos{porEstado ? QStringLiteral("Estado") : QStringLiteral("CFOP"), QStringLiteral("Valor Contábil"),
                              QStringLiteral("Base ICMS"), QStringLiteral("Valor ICMS"), QStringLiteral("Base ICMS/ST"),
                              QStringLiteral("Valor ICMS/ST"), QStringLiteral("Base IPI"), QStringLiteral("Valor IPI")};
    static const char* campos[] = {"VALOR_CONTABIL", "VL_BASE_ICMS", "VL_ICMS", "VL_BASE_ICMS_SUBST", "VL_ICMS_SUBST", "VL_BASE_IPI", "VL_IPI"};
    g.header->addText(0, 65, 150, 40, titulos[0]).bold();
    f.DetailBand1->height = 40;
    f.DetailBand1->addField(0, 0, 150, 40, QStringLiteral("CHAVE"));
    g.footer->addLine(0, 2, largura, 0);
    g.footer->addText(0, 8, 150, 40, QStringLiteral("Total:")).bold();
    for (int i = 0; i < 7; ++i) {
        const int x = 160 + i * 245;
        g.header->addText(x, 65, 240, 40, titulos[i + 1]).bold().align(kDireitaDocFiscais);
        f.DetailBand1->addField(x, 0, 240, 40, QLatin1String(campos[i])).withMask(kValorLongoDocFiscais).align(kDireitaDocFiscais);
        g.footer->addSum(x, 8, 240, 40, QLatin1String(campos[i]), 0).withMask(kValorLongoDocFiscais).align(kDireitaDocFiscais).bold();
    }
}

void carregaResumoSintegra(platform::report::MemoryRowSource& fonte, const std::vector<reports::fiscais::ResumoSintegra>& linhas)
{
    fonte.clear();
    for (const auto& l : linhas) {
        std::vector<QVariant> v{l.tipoMovimento, l.chave};
        for (const Decimal& d : l.valores)
            v.push_back(dec(d));
        fonte.append(std::move(v));
    }
}

QStringList colunasResumoSintegra()
{
    return {QStringLiteral("TIPO_MOVIMENTO"), QStringLiteral("CHAVE"),         QStringLiteral("VALOR_CONTABIL"),
            QStringLiteral("VL_BASE_ICMS"),   QStringLiteral("VL_ICMS"),       QStringLiteral("VL_BASE_ICMS_SUBST"),
            QStringLiteral("VL_ICMS_SUBST"),  QStringLiteral("VL_BASE_IPI"),   QStringLiteral("VL_IPI")};
}

const QStringList kColunasImpostos{QStringLiteral("CD_CFOP"),       QStringLiteral("VL_TOTAL"),         QStringLiteral("VL_BASE_TOTAL_ICMS"),
                                   QStringLiteral("VL_ICMS"),       QStringLiteral("VL_BASE_ICMS_SUBST"), QStringLiteral("VL_ICMS_SUBST"),
                                   QStringLiteral("VL_BASE_IPI"),   QStringLiteral("VL_IPI")};

}  // namespace

// --- documents for Sintegra: the layouts -----------------------------------------------------------

TfrmRelatorioDocumentoSintegra::TfrmRelatorioDocumentoSintegra(QWidget* parent)
    : TfrmRelatorioPadrao(parent),
      notas_({QStringLiteral("ID_NF_COMERCIO"), QStringLiteral("DT_SINTEGRA"), QStringLiteral("DS_SERIE_NF"),
              QStringLiteral("NR_NOTA_FISCAL"), QStringLiteral("CD_CFOP"), QStringLiteral("VL_TOTAL_NF"), QStringLiteral("NO_CNPJ_CPF"),
              QStringLiteral("NO_IE_RG"), QStringLiteral("SG_ESTADO"), QStringLiteral("SITUACAO"), QStringLiteral("HR_IMPRESSAO"),
              QStringLiteral("NO_NSU")}),
      impostos_(kColunasImpostos),
      resumoCfop_(colunasResumoSintegra()),
      resumoEstado_(colunasResumoSintegra())
{
    setObjectName(QStringLiteral("frmRelatorioDocumentoSintegra"));
    qr.title = QStringLiteral("Relatório de Documentos para Sintegra");
    QRLabel1->text = qr.title;
    qr.source = &notas_;
    const int largura = qr.page.printableWidth();
    PageHeaderBand1->height = 320;
    rotulo(*PageHeaderBand1, 420, 110, QStringLiteral("Nossa Zodurad:"), QStringLiteral("qrlEmpresa"));
    PageHeaderBand1->element(QStringLiteral("qrlEmpresa"))->width = 700;
    rotulo(*PageHeaderBand1, 420, 150, QStringLiteral("Período de:"), QStringLiteral("qrlPeriodo"));
    rotulo(*PageHeaderBand1, 420, 190, QStringLiteral("CFOP:"), QStringLiteral("qrlCFOP"));
    rotulo(*PageHeaderBand1, 420, 230, QStringLiteral("Ordenação:"), QStringLiteral("qrlOrdenacao"));
    // The first of the captions takes the category's display name.
    for (const auto& e : PageHeaderBand1->elements())
        if (e->text == QLatin1String("Nossa Zodurad:"))
            e->name = QStringLiteral("QRLabel10");

    Band& colunas = qr.addBand(BandKind::ColumnHeader, 90);
    struct Coluna {
        int x, w;
        const char* titulo;
        const char* campo;
        bool valor;
    };
    static const Coluna cols[] = {
        {0, 175, "Emissão /\nRecebimento", "DT_SINTEGRA", false}, {180, 75, "Série", "DS_SERIE_NF", false},
        {260, 100, "Nº Doc", "NR_NOTA_FISCAL", false},           {365, 70, "CFOP", "CD_CFOP", false},
        {435, 165, "Valor Contábil", "VL_TOTAL_NF", true},        {610, 290, "CNPJ/CPF", "NO_CNPJ_CPF", false},
        {905, 230, "Insc. Est./RG", "NO_IE_RG", false},           {1140, 40, "UF", "SG_ESTADO", false},
        {1185, 230, "Situação", "SITUACAO", false},               {1420, 80, "Hora", "HR_IMPRESSAO", false},
        {1505, 300, "NSU", "NO_NSU", false},
    };
    DetailBand1->height = 40;
    for (const Coluna& c : cols) {
        Element& t = colunas.addText(c.x, 0, c.w, 80, QString::fromUtf8(c.titulo)).bold().wrap();
        Element& f = DetailBand1->addField(c.x, 0, c.w, 40, QLatin1String(c.campo));
        if (c.valor) {
            t.align(kDireitaDocFiscais);
            f.withMask(kValorDocFiscais).align(kDireitaDocFiscais);
        }
    }
    colunas.addLine(0, 85, largura, 0);

    // The taxes of each document, when asked for: their titles, then one
    // line per CFOP of the document's items.
    Band& titulosImpostos = qr.addChild(*DetailBand1, 45);
    titulosImpostos.name = QStringLiteral("ChildBand1");
    Band& linhasImpostos = qr.addBand(BandKind::SubDetail, 40);
    linhasImpostos.name = QStringLiteral("SubDetailBand1");
    linhasImpostos.source = &impostos_;
    linhasImpostos.masterChanged = [this](const platform::report::RowSource& mestre, platform::report::RowSource&) {
        impostos_.clear();
        const int id = mestre.value(QStringLiteral("ID_NF_COMERCIO")).toInt();
        for (const auto& d : documentos_)
            if (d.idNfComercio == id)
                for (const auto& i : d.impostos) {
                    std::vector<QVariant> v{i.cfop};
                    for (const Decimal& x : i.valores)
                        v.push_back(dec(x));
                    impostos_.append(std::move(v));
                }
    };
    const QStringList titulos{QStringLiteral("CFOP"),         QStringLiteral("Valor Produtos"), QStringLiteral("Base ICMS"),
                              QStringLiteral("Valor ICMS"),   QStringLiteral("Base ICMS/ST"),   QStringLiteral("Valor ICMS/ST"),
                              QStringLiteral("Base IPI"),     QStringLiteral("Valor IPI")};
    titulosImpostos.addText(125, 2, 100, 40, titulos[0]).bold().withSize(7);
    linhasImpostos.addField(125, 0, 100, 40, kColunasImpostos[0]).withSize(7);
    for (int i = 1; i < 8; ++i) {
        const int x = 240 + (i - 1) * 220;
        titulosImpostos.addText(x, 2, 215, 40, titulos[i]).bold().withSize(7).align(kDireitaDocFiscais);
        linhasImpostos.addField(x, 0, 215, 40, kColunasImpostos[i]).withSize(7).withMask(kValorDocFiscais).align(kDireitaDocFiscais);
    }

    Band& resumo = qr.addBand(BandKind::Summary, 100);
    resumo.name = QStringLiteral("QRBand3");
    resumo.addLine(0, 5, largura, 0);
    resumo.addText(0, 20, 200, 40, QStringLiteral("Quantidade:")).bold();
    resumo.addCount(210, 20, 200, 40).withMask(QStringLiteral("###,##0")).withName(QStringLiteral("qrCount"));
    resumo.addText(450, 20, 200, 40, QStringLiteral("Valor Total:")).bold();
    resumo.addExpression(660, 20, 300, 40, [this](const Context&) -> QVariant { return dec(cValorTotalContabil); })
        .withMask(kValorLongoDocFiscais)
        .withName(QStringLiteral("qrlValorTotal"));

    frmRelatorioDocumentoSintegra2 = new TfrmRelatorioPadrao(this);
    frmRelatorioDocumentoSintegra3 = new TfrmRelatorioPadrao(this);
    montaResumoSintegra(*frmRelatorioDocumentoSintegra2, resumoCfop_, false);
    montaResumoSintegra(*frmRelatorioDocumentoSintegra3, resumoEstado_, true);
}

TfrmRelatorioDocumentoSintegra::~TfrmRelatorioDocumentoSintegra() = default;

void TfrmRelatorioDocumentoSintegra::Carrega(std::vector<reports::fiscais::DocumentoSintegra> documentos,
                                             const std::vector<reports::fiscais::ResumoSintegra>& porCfop,
                                             const std::vector<reports::fiscais::ResumoSintegra>& porEstado, const Cabecalho& c)
{
    documentos_ = std::move(documentos);
    qr.element(QStringLiteral("qrlEmpresa"))->text = c.empresa;
    qr.element(QStringLiteral("qrlPeriodo"))->text = c.periodo;
    qr.element(QStringLiteral("qrlCFOP"))->text = c.cfop;
    qr.element(QStringLiteral("qrlOrdenacao"))->text = c.ordenacao;
    qr.element(QStringLiteral("QRLabel10"))->text = c.rotuloEmpresa;
    for (Band* b : {qr.band(BandKind::Child), qr.band(BandKind::SubDetail)})
        b->beforePrint = [on = c.imprimirImpostos](Band&) { return on; };
    notas_.clear();
    cValorTotalContabil = Decimal();
    for (const auto& d : documentos_) {
        notas_.append({d.idNfComercio, d.dtSintegra.isValid() ? d.dtSintegra.toString(QStringLiteral("dd/MM/yy")) : QString(), d.serie,
                       d.numero, d.cfop, dec(d.vlTotal), FormataCNPJCPF(d.cnpjCpf), d.ieRg, d.uf, d.situacao,
                       d.hora.isValid() ? d.hora.toString(QStringLiteral("hh:mm")) : QString(), d.nsu});
        if (d.somaNoTotal())
            cValorTotalContabil += d.vlTotal;
    }
    carregaResumoSintegra(resumoCfop_, porCfop);
    carregaResumoSintegra(resumoEstado_, porEstado);
}

platform::report::Document TfrmRelatorioDocumentoSintegra::GeraComposto()
{
    for (TfrmRelatorioPadrao* f : {static_cast<TfrmRelatorioPadrao*>(this), frmRelatorioDocumentoSintegra2, frmRelatorioDocumentoSintegra3})
        abreParametros(*f);
    platform::report::Document d = platform::report::renderComposite({&qr, &frmRelatorioDocumentoSintegra2->qr, &frmRelatorioDocumentoSintegra3->qr});
    d.title = qr.title;
    return d;
}

platform::ui::ReportPreview* TfrmRelatorioDocumentoSintegra::PreviewComposto()
{
    auto* preview = new platform::ui::ReportPreview(GeraComposto(), this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(qr.title);
    // The layouts go with their preview.
    connect(preview, &QObject::destroyed, this, &QObject::deleteLater);
    preview->showMaximized();
    preview->fitPage();
    return preview;
}

// --- documents for Sintegra: the parameters ---------------------------------------------------------

TfrmParRelDocumentoSintegra::TfrmParRelDocumentoSintegra(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelDocumentoSintegra"));
    setWindowTitle(QStringLiteral("Relatório de Documentos para Sintegra"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    dblNossaEmpresa = new QComboBox(area);
    dblNossaEmpresa->setObjectName(QStringLiteral("dblNossaEmpresa"));
    dblNossaEmpresa->setMinimumWidth(320);
    Label1 = new QLabel(QStringLiteral("Nossa Zodurad"), area);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBuddy(dblNossaEmpresa);
    form->addRow(Label1, dblNossaEmpresa);
    auto* periodo = new QHBoxLayout;
    dtInicial = new QDateEdit(area);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(area);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* e : {dtInicial, dtFinal}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* rotuloA = new QLabel(QStringLiteral("a"), area);
    rotuloA->setBuddy(dtFinal);
    periodo->addWidget(dtInicial);
    periodo->addWidget(rotuloA);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"), area);
    rotuloPeriodo->setBuddy(dtInicial);
    form->addRow(rotuloPeriodo, periodo);
    cbOrdenacao = new QComboBox(area);
    cbOrdenacao->setObjectName(QStringLiteral("cbOrdenacao"));
    cbOrdenacao->addItems({QStringLiteral("Data de Emissão / Recebimento"), QStringLiteral("Nº do Documento"), QStringLiteral("CFOP")});
    auto* rotuloOrdem = new QLabel(QStringLiteral("&Opções para Ordenação"), area);
    rotuloOrdem->setBuddy(cbOrdenacao);
    form->addRow(rotuloOrdem, cbOrdenacao);
    layout->addLayout(form);

    auto* grade = new QGridLayout;
    ckbImprimirImpostos = new QCheckBox(QStringLiteral("I&mprimir os impostos de cada documento"), area);
    ckbImprimirImpostos->setObjectName(QStringLiteral("ckbImprimirImpostos"));
    CheckBox1 = new QCheckBox(QStringLiteral("Apenas Documentos com o &CFOP"), area);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    mskCFOP = new QLineEdit(area);
    mskCFOP->setObjectName(QStringLiteral("mskCFOP"));
    mskCFOP->setMaxLength(4);
    mskCFOP->setFixedWidth(70);
    ckbCupomFiscal = new QCheckBox(QStringLiteral("Incluir &registros do Cupom Fiscal (PDV)"), area);
    ckbCupomFiscal->setObjectName(QStringLiteral("ckbCupomFiscal"));
    ckbApenasDocumentosVendas = new QCheckBox(QStringLiteral("Apenas documentos de &vendas"), area);
    ckbApenasDocumentosVendas->setObjectName(QStringLiteral("ckbApenasDocumentosVendas"));
    ckbEstado = new QCheckBox(QStringLiteral("Apenas documentos do &Estado"), area);
    ckbEstado->setObjectName(QStringLiteral("ckbEstado"));
    lkEstado = new QComboBox(area);
    lkEstado->setObjectName(QStringLiteral("lkEstado"));
    lkEstado->setMinimumWidth(200);
    grade->addWidget(ckbImprimirImpostos, 0, 0, 1, 2);
    grade->addWidget(CheckBox1, 1, 0);
    grade->addWidget(mskCFOP, 1, 1, Qt::AlignLeft);
    grade->addWidget(ckbCupomFiscal, 2, 0, 1, 2);
    grade->addWidget(ckbApenasDocumentosVendas, 3, 0, 1, 2);
    grade->addWidget(ckbEstado, 4, 0);
    grade->addWidget(lkEstado, 4, 1, Qt::AlignLeft);
    grade->setColumnStretch(2, 1);
    layout->addLayout(grade);
    layout->addStretch(1);

    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    CheckBox1Click();
    setTabOrder(dblNossaEmpresa, dtInicial);
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, cbOrdenacao);
    setTabOrder(cbOrdenacao, ckbImprimirImpostos);
    setTabOrder(ckbImprimirImpostos, CheckBox1);
    setTabOrder(CheckBox1, mskCFOP);
    setTabOrder(mskCFOP, ckbCupomFiscal);
    setTabOrder(ckbCupomFiscal, ckbApenasDocumentosVendas);
    setTabOrder(ckbApenasDocumentosVendas, ckbEstado);
    setTabOrder(ckbEstado, lkEstado);
    setTabOrder(lkEstado, btnConfirmar);
}

void TfrmParRelDocumentoSintegra::CheckBox1Click()
{
    if (!CheckBox1->isChecked())
        mskCFOP->clear();
    mskCFOP->setEnabled(CheckBox1->isChecked());
}

void TfrmParRelDocumentoSintegra::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    auto& tr = shared::mainConnection().IBTransaction;
    // The companies and states come again at every activation.
    listaReabertaNaAtivacao(dblNossaEmpresa, [this] {
        auto& t = shared::mainConnection().IBTransaction;
        reencheMantendoEscolha(dblNossaEmpresa, [&] {
            dblNossaEmpresa->clear();
            for (const auto& [id, nome] : fiscal::sintegra::EmpresasSintegra(t))
                dblNossaEmpresa->addItem(nome, id);
        });
        reencheMantendoEscolha(lkEstado, [&] {
            lkEstado->clear();
            lkEstado->addItem(QStringLiteral("<Todos>"), QString());
            for (const auto& [sigla, nome] : reports::fiscais::EstadosRelatorio(t))
                lkEstado->addItem(nome, sigla);
        });
    });
    cbOrdenacao->setCurrentIndex(0);
    const QDate base = shared::hoje().addDays(-30);
    dtInicial->setDate(QDate(base.year(), base.month(), 1));
    dtFinal->setDate(QDate(base.year(), base.month(), base.daysInMonth()));
    if (const int padrao = fiscal::sped::RetornaEmpresaParametro(tr); padrao != 0)
        dblNossaEmpresa->setCurrentIndex(dblNossaEmpresa->findData(padrao));
    Label1->setText(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")));
}

TfrmRelatorioDocumentoSintegra* TfrmParRelDocumentoSintegra::btnConfirmarClick()
{
    using platform::ui::Icon;
    auto aviso = [](const QString& texto, QWidget* foco) -> TfrmRelatorioDocumentoSintegra* {
        platform::ui::messageBox(texto, Icon::Warning);
        if (foco)
            foco->setFocus();
        return nullptr;
    };
    platform::ui::messageBox(QStringLiteral("Execute a rotina Gerar Arquivo Sintegra antes da impressão deste relatório"), Icon::Warning);
    if (!dtInicial->date().isValid())
        return aviso(QStringLiteral("Informe a data inicial"), dtInicial);
    if (!dtFinal->date().isValid())
        return aviso(QStringLiteral("Informe a data final"), dtFinal);
    if (dblNossaEmpresa->currentIndex() < 0 || dblNossaEmpresa->currentText().isEmpty())
        return aviso(QStringLiteral("Nossa Zodurad não informada !"), dblNossaEmpresa);
    auto& tr = shared::mainConnection().IBTransaction;
    reports::fiscais::OpcoesDocumentosSintegra op;
    if (CheckBox1->isChecked()) {
        op.cfop = mskCFOP->text().trimmed();
        if (op.cfop.isEmpty())
            return aviso(QStringLiteral("Informe o CFOP."), mskCFOP);
        // The CFOP is four digits, looked up as a parameter.
        if (!reports::fiscais::CfopValido(op.cfop) || !reports::fiscais::ExisteCfop(tr, op.cfop))
            return aviso(QStringLiteral("Não foi encontrado o CFOP informado"), mskCFOP);
    }
    op.idEmpresa = dblNossaEmpresa->currentData().toInt();
    op.inicio = dtInicial->date();
    op.fim = dtFinal->date();
    op.ordenacao = cbOrdenacao->currentIndex();
    op.cupomFiscal = ckbCupomFiscal->isChecked();
    op.apenasVendas = ckbApenasDocumentosVendas->isChecked();
    if (ckbEstado->isChecked())
        op.estado = lkEstado->currentData().toString();

    auto documentos = reports::fiscais::LeDocumentosSintegra(tr, op, ckbImprimirImpostos->isChecked());
    if (documentos.empty())
        return aviso(QStringLiteral("Não existem dados que atendam as condições para geração deste relatório"), nullptr);
    TfrmRelatorioDocumentoSintegra::Cabecalho c;
    c.rotuloEmpresa = Label1->text() + QStringLiteral(":");
    c.empresa = dblNossaEmpresa->currentText();
    c.periodo = dtInicial->text() + QStringLiteral(" a ") + dtFinal->text();
    if (!op.cfop.isEmpty())
        c.cfop = op.cfop;
    c.ordenacao = cbOrdenacao->currentText();
    c.imprimirImpostos = ckbImprimirImpostos->isChecked();
    auto* layout = new TfrmRelatorioDocumentoSintegra(this);
    layout->Carrega(std::move(documentos), reports::fiscais::LeResumoSintegra(tr, op, false),
                    reports::fiscais::LeResumoSintegra(tr, op, true), c);
    layout->PreviewComposto();
    return layout;
}

// --- freight bills for SPED: the layouts --------------------------------------------------------------

namespace {

QStringList colunasResumoCTe() { return {QStringLiteral("CD_CFOP"), QStringLiteral("VL_SERVICO"), QStringLiteral("VL_BC_ICMS"), QStringLiteral("VL_ICMS")}; }

void montaResumoCTe(TfrmRelatorioPadrao& f, platform::report::RowSource& fonte, bool entradas)
{
    Report& qr = f.qr;
    qr.title = QStringLiteral("Relatório de Conhecimentos de Transporte para SPED");
    f.QRLabel1->text = QStringLiteral("RELATÓRIO DE CONHECIMENTOS DE TRANSPORTE PARA SPED");
    qr.source = &fonte;
    qr.printIfEmpty = false;
    const int largura = qr.page.printableWidth();
    Band& titulo = qr.addBand(BandKind::Title, 110);
    titulo.addText(0, 10, largura, 45, entradas ? QStringLiteral("RESUMO DAS ENTRADAS POR CFOP") : QStringLiteral("RESUMO DAS SAÍDAS POR CFOP"))
        .bold()
        .withSize(10);
    const QStringList titulos{QStringLiteral("CFOP"), QStringLiteral("Valor Contábil"), QStringLiteral("Base ICMS"), QStringLiteral("Valor ICMS")};
    const QStringList campos = colunasResumoCTe();
    titulo.addText(0, 65, 200, 40, titulos[0]).bold();
    f.DetailBand1->height = 40;
    f.DetailBand1->addField(0, 0, 200, 40, campos[0]);
    Band& resumo = qr.addBand(BandKind::Summary, 60);
    resumo.addLine(0, 2, largura, 0);
    resumo.addText(0, 8, 200, 40, QStringLiteral("Valor Total:")).bold();
    for (int i = 1; i < 4; ++i) {
        const int x = 210 + (i - 1) * 250;
        titulo.addText(x, 65, 240, 40, titulos[i]).bold().align(kDireitaDocFiscais);
        f.DetailBand1->addField(x, 0, 240, 40, campos[i]).withMask(kValorDocFiscais).align(kDireitaDocFiscais);
        resumo.addSum(x, 8, 240, 40, campos[i]).withMask(kValorDocFiscais).align(kDireitaDocFiscais).bold();
    }
}

void carregaResumoCTe(platform::report::MemoryRowSource& fonte, const std::vector<reports::fiscais::ResumoConhecimentoSped>& linhas)
{
    fonte.clear();
    for (const auto& l : linhas)
        fonte.append({l.cfop, dec(l.vlServico), dec(l.vlBcIcms), dec(l.vlIcms)});
}

}  // namespace

TfrmRelConhecimentoTransporteSPED::TfrmRelConhecimentoTransporteSPED(QWidget* parent)
    : TfrmRelatorioPadrao(parent),
      conhecimentos_({QStringLiteral("DT_AQUISICAO_PRESTACAO"), QStringLiteral("DS_SERIE_CT"), QStringLiteral("NO_CT"),
                      QStringLiteral("CD_CFOP"), QStringLiteral("VL_SERVICO"), QStringLiteral("CNPJ_CPF"), QStringLiteral("IE_RG"),
                      QStringLiteral("UF")}),
      entradas_(colunasResumoCTe()),
      saidas_(colunasResumoCTe())
{
    setObjectName(QStringLiteral("frmRelConhecimentoTransporteSPED"));
    qr.title = QStringLiteral("Relatório de Conhecimentos de Transporte para SPED");
    QRLabel1->text = QStringLiteral("RELATÓRIO DE CONHECIMENTOS DE TRANSPORTE\nPARA SPED");
    qr.source = &conhecimentos_;
    const int largura = qr.page.printableWidth();
    PageHeaderBand1->height = 300;
    QRLabel1->height = 150;
    rotulo(*PageHeaderBand1, 420, 170, QStringLiteral("Nossa Zodurad:"), QStringLiteral("qrlEmpresa"));
    PageHeaderBand1->element(QStringLiteral("qrlEmpresa"))->width = 900;
    rotulo(*PageHeaderBand1, 420, 215, QStringLiteral("Período de:"), QStringLiteral("qrlPeriodo"));

    Band& colunas = qr.addBand(BandKind::ColumnHeader, 90);
    struct Coluna {
        int x, w;
        const char* titulo;
        const char* campo;
        bool valor;
    };
    static const Coluna cols[] = {
        {0, 200, "Aquisição /\nPrestação", "DT_AQUISICAO_PRESTACAO", false}, {205, 80, "Série", "DS_SERIE_CT", false},
        {290, 150, "Nº CT", "NO_CT", false},                                 {445, 90, "CFOP", "CD_CFOP", false},
        {540, 220, "Valor Contábil", "VL_SERVICO", true},                    {780, 300, "CNPJ/CPF", "CNPJ_CPF", false},
        {1085, 300, "Insc.Est./RG", "IE_RG", false},                         {1390, 60, "UF", "UF", false},
    };
    DetailBand1->height = 40;
    for (const Coluna& c : cols) {
        Element& t = colunas.addText(c.x, 0, c.w, 80, QString::fromUtf8(c.titulo)).bold().wrap();
        Element& f = DetailBand1->addField(c.x, 0, c.w, 40, QLatin1String(c.campo));
        if (c.valor) {
            t.align(kDireitaDocFiscais);
            f.withMask(kValorDocFiscais).align(kDireitaDocFiscais);
        }
    }
    colunas.addLine(0, 85, largura, 0);
    Band& resumo = qr.addBand(BandKind::Summary, 100);
    resumo.addLine(0, 5, largura, 0);
    resumo.addText(0, 20, 200, 40, QStringLiteral("Quantidade:")).bold();
    resumo.addCount(210, 20, 200, 40).withMask(QStringLiteral("###,##0"));
    resumo.addText(450, 20, 200, 40, QStringLiteral("Valor Total:")).bold();
    resumo.addSum(660, 20, 300, 40, QStringLiteral("VL_SERVICO")).withMask(kValorDocFiscais);

    frmRelConhecimentoTransporteSPED2 = new TfrmRelatorioPadrao(this);
    frmRelConhecimentoTransporteSPED3 = new TfrmRelatorioPadrao(this);
    montaResumoCTe(*frmRelConhecimentoTransporteSPED2, entradas_, true);
    montaResumoCTe(*frmRelConhecimentoTransporteSPED3, saidas_, false);
}

TfrmRelConhecimentoTransporteSPED::~TfrmRelConhecimentoTransporteSPED() = default;

void TfrmRelConhecimentoTransporteSPED::Carrega(std::vector<reports::fiscais::ConhecimentoSped> conhecimentos,
                                                const std::vector<reports::fiscais::ResumoConhecimentoSped>& entradas,
                                                const std::vector<reports::fiscais::ResumoConhecimentoSped>& saidas, const QString& empresa,
                                                const QString& periodo)
{
    qr.element(QStringLiteral("qrlEmpresa"))->text = empresa;
    qr.element(QStringLiteral("qrlPeriodo"))->text = periodo;
    conhecimentos_.clear();
    for (const auto& c : conhecimentos)
        conhecimentos_.append({c.dtAquisicaoPrestacao.isValid() ? c.dtAquisicaoPrestacao.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                               c.serie, c.numero, c.cfop, dec(c.vlServico), FormataCNPJCPF(c.cnpjCpf), c.ieRg, c.uf});
    carregaResumoCTe(entradas_, entradas);
    carregaResumoCTe(saidas_, saidas);
}

std::vector<Report*> TfrmRelConhecimentoTransporteSPED::composicao()
{
    std::vector<Report*> r{&qr};
    if (entradas_.rowCount() > 0)
        r.push_back(&frmRelConhecimentoTransporteSPED2->qr);
    if (saidas_.rowCount() > 0)
        r.push_back(&frmRelConhecimentoTransporteSPED3->qr);
    return r;
}

platform::report::Document TfrmRelConhecimentoTransporteSPED::GeraComposto()
{
    for (TfrmRelatorioPadrao* f :
         {static_cast<TfrmRelatorioPadrao*>(this), frmRelConhecimentoTransporteSPED2, frmRelConhecimentoTransporteSPED3})
        abreParametros(*f);
    platform::report::Document d = platform::report::renderComposite(composicao());
    d.title = qr.title;
    return d;
}

platform::ui::ReportPreview* TfrmRelConhecimentoTransporteSPED::PreviewComposto()
{
    auto* preview = new platform::ui::ReportPreview(GeraComposto(), this);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(qr.title);
    connect(preview, &QObject::destroyed, this, &QObject::deleteLater);
    preview->showMaximized();
    preview->fitPage();
    return preview;
}

// --- freight bills for SPED: the parameters -------------------------------------------------------------

TfrmParRelConhecimentoTransporteSPED::TfrmParRelConhecimentoTransporteSPED(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelConhecimentoTransporteSPED"));
    setWindowTitle(QStringLiteral("Relatório de Conhecimento de Transporte para SPED"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* form = new QFormLayout;
    lkEmpresa = new QComboBox(area);
    lkEmpresa->setObjectName(QStringLiteral("lkEmpresa"));
    lkEmpresa->setMinimumWidth(320);
    auto* rotuloEmpresa = new QLabel(QStringLiteral("Nossa &Zodurad"), area);
    rotuloEmpresa->setBuddy(lkEmpresa);
    form->addRow(rotuloEmpresa, lkEmpresa);
    auto* periodo = new QHBoxLayout;
    dtInicial = new QDateEdit(area);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(area);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* e : {dtInicial, dtFinal}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* rotuloA = new QLabel(QStringLiteral("a"), area);
    rotuloA->setBuddy(dtFinal);
    periodo->addWidget(dtInicial);
    periodo->addWidget(rotuloA);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"), area);
    rotuloPeriodo->setBuddy(dtInicial);
    form->addRow(rotuloPeriodo, periodo);
    layout->addLayout(form);
    layout->addStretch(1);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkEmpresa, dtInicial);
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, btnConfirmar);
}

void TfrmParRelConhecimentoTransporteSPED::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    auto& tr = shared::mainConnection().IBTransaction;
    // The companies come again at every activation.
    listaReabertaNaAtivacao(lkEmpresa, [this] {
        reencheMantendoEscolha(lkEmpresa, [this] {
            lkEmpresa->clear();
            lkEmpresa->addItem(QStringLiteral("<Todas>"), 0);
            for (const auto& [id, nome] : fiscal::sintegra::EmpresasSintegra(shared::mainConnection().IBTransaction))
                lkEmpresa->addItem(nome, id);
        });
    });
    if (const int padrao = fiscal::sped::RetornaEmpresaParametro(tr); padrao != 0)
        lkEmpresa->setCurrentIndex(std::max(0, lkEmpresa->findData(padrao)));
    const QDate base = shared::hoje().addDays(-30);
    dtInicial->setDate(QDate(base.year(), base.month(), 1));
    dtFinal->setDate(QDate(base.year(), base.month(), base.daysInMonth()));
}

TfrmRelConhecimentoTransporteSPED* TfrmParRelConhecimentoTransporteSPED::btnConfirmarClick()
{
    auto& tr = shared::mainConnection().IBTransaction;
    const int empresa = lkEmpresa->currentData().toInt();
    const QDate inicio = dtInicial->date(), fim = dtFinal->date();
    auto conhecimentos = reports::fiscais::LeConhecimentosSped(tr, empresa, inicio, fim);
    if (conhecimentos.empty()) {
        platform::ui::messageBox(QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."),
                                 platform::ui::Icon::Warning);
        return nullptr;
    }
    auto* layout = new TfrmRelConhecimentoTransporteSPED(this);
    layout->Carrega(std::move(conhecimentos), reports::fiscais::LeResumoConhecimentosSped(tr, empresa, inicio, fim, true),
                    reports::fiscais::LeResumoConhecimentosSped(tr, empresa, inicio, fim, false), lkEmpresa->currentText(),
                    inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") + fim.toString(QStringLiteral("dd/MM/yyyy")));
    layout->PreviewComposto();
    return layout;
}

namespace reports::forms {

void installRelDocumentosFiscais()
{
    shell::registerForm(QStringLiteral("TfrmParRelDocumentoSintegra"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelDocumentoSintegra(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelConhecimentoTransporteSPED"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelConhecimentoTransporteSPED(parent); });
}

}  // namespace reports::forms
