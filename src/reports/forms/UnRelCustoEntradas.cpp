#include "reports/forms/UnRelCustoEntradas.h"
#include "shared/UnDatas.h"

#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "platform/report/RowSource.h"
#include "reports/forms/UnParametrosComercio.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "stock/UnFuncoesEstoque.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace platform::report;
namespace ce = reports::custoentradas;
namespace cm = reports::forms::comercio;

namespace {

QString classeCustoEntradas(const Context& c)
{
    return ce::NomeClasseCustoEntrada(c.row().value(QStringLiteral("DS_CLASSE_OPERACAO")).toString());
}

}  // namespace

TfrmRelatorioCustoEntradas::TfrmRelatorioCustoEntradas(const std::vector<ce::LinhaCustoEntrada>& linhas, const QString& titulo,
                                                       const QString& rotuloEmpresa, const QString& empresa,
                                                       const QString& dataInicio, const QString& dataFinal,
                                                       const QString& mascaraQuantidade, const QString& mascaraValor,
                                                       QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelatorioCustoEntradas"));
    setWindowTitle(titulo);
    qr.title = titulo;
    QRLabel1->text = titulo;
    linhas_ = std::make_unique<MemoryRowSource>(QStringList{
        QStringLiteral("ID_CLASSE_OPERACAO"), QStringLiteral("DS_CLASSE_OPERACAO"), QStringLiteral("NM_PRODUTO"),
        QStringLiteral("CD_PRODUTO"), QStringLiteral("QTDE_ENTRADA"), QStringLiteral("CUSTO_REAL"), QStringLiteral("CUSTO_TOTAL")});
    for (const ce::LinhaCustoEntrada& l : linhas)
        linhas_->append({l.idClasse, l.classe, l.nmProduto, l.cdProduto, QVariant::fromValue(l.qtde),
                         QVariant::fromValue(l.custoReal), QVariant::fromValue(l.custoTotal)});
    qr.source = linhas_.get();
    qr.printIfEmpty = false;

    const int w = qr.page.printableWidth();
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    const QString mascQ = mascaraQuantidade.trimmed().isEmpty() ? QStringLiteral("###,##0.000") : mascaraQuantidade.trimmed();
    const QString mascV = mascaraValor.trimmed().isEmpty() ? QStringLiteral("###,##0.00") : mascaraValor.trimmed();
    const QString mascT = QStringLiteral("###,###,##0.00");

    Band& cab = qr.addBand(BandKind::Title, 150);
    cab.name = QStringLiteral("QRBand1");
    lblTitulo = &cab.addText(0, 0, w, 50, titulo).withName(QStringLiteral("lblTitulo")).withSize(11).bold().align(Qt::AlignCenter);
    cab.addText(0, 55, 350, 40, rotuloEmpresa + QStringLiteral(":")).bold();
    qrlEmpresa = &cab.addText(360, 55, w - 360, 40, empresa).withName(QStringLiteral("qrlEmpresa"));
    cab.addText(0, 100, 350, 40, QStringLiteral("Movimentos de:")).bold();
    qrlDataInicio = &cab.addText(360, 100, 220, 40, dataInicio).withName(QStringLiteral("qrlDataInicio"));
    cab.addText(580, 100, 60, 40, QStringLiteral("à")).align(Qt::AlignCenter);
    qrlDataFinal = &cab.addText(640, 100, 220, 40, dataFinal).withName(QStringLiteral("qrlDataFinal"));
    cab.addLine(0, 145, w, 0);

    const int xCod = 900, xQt = 1150, xReal = 1400, xTot = 1650, wNum = 240;
    Group& grupo = qr.addGroup(QStringLiteral("ID_CLASSE_OPERACAO"), 110, 60);
    grupo.header->name = QStringLiteral("QRGroup1");
    grupo.header->addText(0, 10, 380, 40, QStringLiteral("Classe de Operação:")).bold();
    grupo.header->addExpression(390, 10, w - 390, 40, [](const Context& c) { return classeCustoEntradas(c); }).bold();
    grupo.header->addText(0, 60, 890, 40, QStringLiteral("Produto")).bold();
    grupo.header->addText(xCod, 60, 240, 40, QStringLiteral("Código")).bold();
    grupo.header->addText(xQt, 60, wNum, 40, QStringLiteral("Qtde")).bold().align(direita);
    grupo.header->addText(xReal, 60, wNum, 40, QStringLiteral("Custo Real")).bold().align(direita);
    grupo.header->addText(xTot, 60, w - xTot, 40, QStringLiteral("Custo Total")).bold().align(direita);
    grupo.header->addLine(0, 105, w, 0);

    Band& det = *DetailBand1;
    det.height = 42;
    det.addField(0, 0, 890, 40, QStringLiteral("NM_PRODUTO"));
    det.addField(xCod, 0, 240, 40, QStringLiteral("CD_PRODUTO"));
    det.addField(xQt, 0, wNum, 40, QStringLiteral("QTDE_ENTRADA")).withMask(mascQ).align(direita);
    det.addField(xReal, 0, wNum, 40, QStringLiteral("CUSTO_REAL")).withMask(mascV).align(direita);
    det.addField(xTot, 0, w - xTot, 40, QStringLiteral("CUSTO_TOTAL")).withMask(mascT).align(direita);

    grupo.footer->name = QStringLiteral("QRBand4");
    grupo.footer->addLine(xQt, 2, w - xQt, 0);
    grupo.footer->addExpression(0, 10, xQt - 10, 40, [](const Context& c) {
        return QStringLiteral("Total de ") + classeCustoEntradas(c) + QStringLiteral(" :");
    }).bold();
    grupo.footer->addSum(xQt - 100, 10, wNum + 100, 40, QStringLiteral("QTDE_ENTRADA"), 0).withMask(mascQ).align(direita).bold();
    grupo.footer->addSum(xTot - 150, 10, w - xTot + 150, 40, QStringLiteral("CUSTO_TOTAL"), 0).withMask(mascT).align(direita).bold();

    Band& resumo = qr.addBand(BandKind::Summary, 70);
    resumo.addLine(0, 5, w, 0);
    resumo.addText(0, 20, 600, 40, QStringLiteral("Total Geral:")).bold();
    resumo.addSum(xQt - 100, 20, wNum + 100, 40, QStringLiteral("QTDE_ENTRADA")).withMask(mascQ).align(direita).bold();
    resumo.addSum(xTot - 150, 20, w - xTot + 150, 40, QStringLiteral("CUSTO_TOTAL")).withMask(mascT).align(direita).bold();
}

TfrmRelatorioCustoEntradas::~TfrmRelatorioCustoEntradas() = default;

TfrmParRelCustoEntradas::TfrmParRelCustoEntradas(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelCustoEntradas"));
    setWindowTitle(QStringLiteral("Relatório de Custo das Entradas no Estoque"));
    QWidget* a = areaParametros();
    auto* form = new QFormLayout(a);
    lkEmpresa = cm::combo(a, "lkEmpresa");
    Label1 = cm::rotulo(a, QStringLiteral("&Nossa Zodurad"), lkEmpresa);
    form->addRow(Label1, lkEmpresa);
    dtInicio = cm::data(a, "dtInicio");
    dtFinal = cm::data(a, "dtFinal");
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicio);
    periodo->addWidget(cm::rotulo(a, QStringLiteral("&à"), dtFinal));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    form->addRow(cm::rotulo(a, QStringLiteral("&Movimentos de"), dtInicio), periodo);
    EdtTitulo = new QLineEdit(QStringLiteral("Relatório de Custo das Entradas no Estoque"), a);
    EdtTitulo->setObjectName(QStringLiteral("EdtTitulo"));
    form->addRow(cm::rotulo(a, QStringLiteral("Nome do &Relatório"), EdtTitulo), EdtTitulo);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkEmpresa, dtInicio);
    setTabOrder(dtInicio, dtFinal);
    setTabOrder(dtFinal, EdtTitulo);
    setTabOrder(EdtTitulo, btnConfirmar);
}

void TfrmParRelCustoEntradas::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkEmpresa, QStringLiteral("IBQ_Empresa"), data::forms::PrimeiraEscolha{QStringLiteral("<TODAS>"), 0});
}

void TfrmParRelCustoEntradas::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    FormActivate();
    Label1->setText(QLatin1Char('&') + cm::categoria("NOSSA EMPRESA", "Nossa Zodurad"));
    dtInicio->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    lkEmpresa->setFocus();
}

TfrmRelatorioCustoEntradas* TfrmParRelCustoEntradas::btnConfirmarClick()
{
    if (!dtInicio->date().isValid())
        platform::ui::refuse(QStringLiteral("Informe a data Inicial"));
    if (!dtFinal->date().isValid())
        platform::ui::refuse(QStringLiteral("Informe a data Final"));
    // The stock figures are brought up to date first; they stay so even
    // when the report turns out empty.
    stock::RecalculaEstoqueCustoMedio(0, dtFinal->date(), shared::mainConnection().IBDezeridi);
    ce::FiltroCustoEntradas f;
    f.inicial = dtInicio->date();
    f.final = dtFinal->date();
    f.empresa = cm::chave(lkEmpresa);
    const std::vector<ce::LinhaCustoEntrada> linhas = ce::LeCustoEntradas(shared::mainConnection().IBTransaction, f);
    if (linhas.empty()) {
        platform::ui::messageBox(QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));
        return nullptr;
    }
    QString rotulo = Label1->text();
    rotulo.remove(QLatin1Char('&'));
    auto* layout = new TfrmRelatorioCustoEntradas(linhas, EdtTitulo->text(), rotulo, lkEmpresa->currentText(), dtInicio->text(),
                                                  dtFinal->text(), shared::displayMasks().sMascaraQuantidade,
                                                  shared::displayMasks().sMascaraValor, this);
    cm::mostra(layout);
    return layout;
}

namespace reports::forms {

void installRelCustoEntradas()
{
    shell::registerForm(QStringLiteral("TfrmParRelCustoEntradas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelCustoEntradas(parent); });
}

}  // namespace reports::forms
