#include "commercial/forms/UnOrdemCarregamento.h"

#include "commercial/UnAgendaEntregas.h"
#include "commercial/UnRegrasFasesCarregamento.h"
#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/ReportPreview.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using platform::Decimal;
using platform::db::DataSet;
using namespace platform::report;

namespace {

QString mascaraQtdeOrdem() { return commercial::MascaraQuantidadeEntrega(shared::displayMasks().sMascaraQuantidade); }

const QString& mascaraPeso()
{
    static const QString m = QStringLiteral("###,###,##0");
    return m;
}

QTableWidget* listaOrdem(const char* nome, const QStringList& titulos)
{
    auto* t = new QTableWidget(0, int(titulos.size()));
    t->setObjectName(QLatin1String(nome));
    t->setHorizontalHeaderLabels(titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->setTabKeyNavigation(false);
    return t;
}

QTableWidgetItem* celula(const QString& texto, bool numero = false)
{
    auto* i = new QTableWidgetItem(texto);
    if (numero)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

QLineEdit* somenteLeitura(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

}  // namespace

TfrmOrdemCarregamento::TfrmOrdemCarregamento(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmOrdemCarregamento"));
    setWindowTitle(QStringLiteral("Ordens de Carregamento"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* raiz = new QVBoxLayout(ficha);

    auto* cabecalho = new QGridLayout;
    DBEdit1 = somenteLeitura("DBEdit1");
    DBEdit1->hide();
    edNumero = somenteLeitura("edNumero");
    edEmissao = somenteLeitura("edEmissao");
    edHora = somenteLeitura("edHora");
    edOperador = somenteLeitura("edOperador");
    binder_->bind(DBEdit1, QStringLiteral("ID_ORDEM_CARREGAMENTO"));
    binder_->bind(edNumero, QStringLiteral("NR_ORDEM_CARREGAMENTO"));
    binder_->bind(edEmissao, QStringLiteral("DT_EMISSAO"));
    binder_->bind(edHora, QStringLiteral("HR_EMISSAO"));
    binder_->bind(edOperador, QStringLiteral("lkOperador"));
    cabecalho->addWidget(new QLabel(QStringLiteral("Nº Ordem de Carregamento")), 0, 0);
    cabecalho->addWidget(edNumero, 0, 1);
    cabecalho->addWidget(new QLabel(QStringLiteral("Emissão")), 0, 2);
    cabecalho->addWidget(edEmissao, 0, 3);
    cabecalho->addWidget(edHora, 0, 4);
    cabecalho->addWidget(new QLabel(QStringLiteral("Expedição")), 0, 5);
    cabecalho->addWidget(edOperador, 0, 6);

    lkVeiculo = new QComboBox;
    lkVeiculo->setObjectName(QStringLiteral("lkVeiculo"));
    lkVeiculo->setMinimumContentsLength(12);
    binder_->bind(lkVeiculo, QStringLiteral("ID_VEICULO"));
    btnIncluirVeiculo = new QPushButton(QStringLiteral("Incluir novo Veículo"));
    btnIncluirVeiculo->setObjectName(QStringLiteral("btnIncluirVeiculo"));
    btnConsultarVeiculo = new QPushButton(QStringLiteral("Consultar Veículo"));
    btnConsultarVeiculo->setObjectName(QStringLiteral("btnConsultarVeiculo"));
    auto* rotuloVeiculo = new QLabel(QStringLiteral("&Veículo"));
    rotuloVeiculo->setBuddy(lkVeiculo);
    cabecalho->addWidget(rotuloVeiculo, 1, 0);
    cabecalho->addWidget(lkVeiculo, 1, 1);
    cabecalho->addWidget(btnIncluirVeiculo, 1, 2, 1, 2);
    cabecalho->addWidget(btnConsultarVeiculo, 1, 4, 1, 2);

    lkMotorista = new QComboBox;
    lkMotorista->setObjectName(QStringLiteral("lkMotorista"));
    lkMotorista->setMinimumContentsLength(30);
    binder_->bind(lkMotorista, QStringLiteral("ID_CONDUTOR"));
    BitBtn4 = new QPushButton(QStringLiteral("Incluir novo Motorista"));
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn5 = new QPushButton(QStringLiteral("Consultar Motorista"));
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    auto* rotuloMotorista = new QLabel(QStringLiteral("&Motorista"));
    rotuloMotorista->setBuddy(lkMotorista);
    cabecalho->addWidget(rotuloMotorista, 2, 0);
    cabecalho->addWidget(lkMotorista, 2, 1);
    cabecalho->addWidget(BitBtn4, 2, 2, 1, 2);
    cabecalho->addWidget(BitBtn5, 2, 4, 1, 2);

    edResponsavel = new QLineEdit;
    edResponsavel->setObjectName(QStringLiteral("edResponsavel"));
    edResponsavel->setMaxLength(50);
    binder_->bind(edResponsavel, QStringLiteral("NM_RESPONSAVEL"));
    auto* rotuloResponsavel = new QLabel(QStringLiteral("C&arregamento"));
    rotuloResponsavel->setBuddy(edResponsavel);
    cabecalho->addWidget(rotuloResponsavel, 3, 0);
    cabecalho->addWidget(edResponsavel, 3, 1);
    lblCancelamento = new QLabel;
    lblCancelamento->setObjectName(QStringLiteral("lblCancelamento"));
    lblCancelada = new QLabel(QStringLiteral("CANCELADA"));
    lblCancelada->setObjectName(QStringLiteral("lblCancelada"));
    lblCancelada->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    cabecalho->addWidget(lblCancelamento, 3, 2, 1, 4);
    cabecalho->addWidget(lblCancelada, 3, 6);

    meObservacoes = new QPlainTextEdit;
    meObservacoes->setObjectName(QStringLiteral("meObservacoes"));
    meObservacoes->setTabChangesFocus(true);
    meObservacoes->setMaximumHeight(60);
    binder_->bind(meObservacoes, QStringLiteral("DS_OBSERVACOES"));
    auto* rotuloObs = new QLabel(QStringLiteral("&Observações"));
    rotuloObs->setBuddy(meObservacoes);
    cabecalho->addWidget(rotuloObs, 4, 0);
    cabecalho->addWidget(meObservacoes, 4, 1, 1, 6);
    cabecalho->setColumnStretch(6, 1);
    raiz->addLayout(cabecalho);

    auto* listas = new QHBoxLayout;
    auto* caixaProdutos = new QGroupBox(QStringLiteral("Produtos da Ordem de Carregamento"));
    auto* lp = new QVBoxLayout(caixaProdutos);
    grdProdutos = listaOrdem("grdProdutos", {QStringLiteral("Documento"), QStringLiteral("Motivo"), QStringLiteral("Qtde"),
                                             QStringLiteral("Nome do Produto"), QStringLiteral("Peso (kg)")});
    grdProdutos->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    lp->addWidget(grdProdutos);
    auto* totais = new QHBoxLayout;
    lblTotalVolumes = new QLabel;
    lblTotalVolumes->setObjectName(QStringLiteral("lblTotalVolumes"));
    lblPesoTotal = new QLabel;
    lblPesoTotal->setObjectName(QStringLiteral("lblPesoTotal"));
    totais->addWidget(new QLabel(QStringLiteral("Total de Volumes:")));
    totais->addWidget(lblTotalVolumes);
    totais->addSpacing(20);
    totais->addWidget(new QLabel(QStringLiteral("Peso Total:")));
    totais->addWidget(lblPesoTotal);
    totais->addStretch();
    btnConsultarDocumento = new QPushButton(QStringLiteral("Consultar &Documento"));
    btnConsultarDocumento->setObjectName(QStringLiteral("btnConsultarDocumento"));
    totais->addWidget(btnConsultarDocumento);
    lp->addLayout(totais);
    listas->addWidget(caixaProdutos, 3);
    auto* caixaResumo = new QGroupBox(QStringLiteral("Resumo por Produto"));
    auto* lr = new QVBoxLayout(caixaResumo);
    grdResumo = listaOrdem("grdResumo", {QStringLiteral("Qtde"), QStringLiteral("Nome do Produto")});
    grdResumo->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    lr->addWidget(grdResumo);
    listas->addWidget(caixaResumo, 2);
    raiz->addLayout(listas, 1);

    auto* botoes = new QHBoxLayout;
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir Ordem de Carregamento"));
    btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
    btnCancelar = new QPushButton(QStringLiteral("Cancela&r Ordem de Carregamento"));
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnFechar = new QPushButton(QStringLiteral("&Fechar"));
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    botoes->addWidget(btnImprimir);
    botoes->addWidget(btnCancelar);
    botoes->addStretch();
    botoes->addWidget(btnFechar);
    raiz->addLayout(botoes);
    pc->addTab(ficha, QStringLiteral("Ficha"));

    DBGrid1 = montaTabela();
    connect(pc, &QTabWidget::currentChanged, this, [this] { OcultaBotoes(); });

    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int) {
        if (ordemAtual() != ordemMostrada_)
            shell::runGuarded([this] {
                CarregaProdutosOrdem();
                MostraCancelamento();
            });
    });
    connect(btnIncluirVeiculo, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            if (auto* mw = frmMenuPrincipal())
                mw->AbreTelaRegistrada(QStringLiteral("TfrmCadastroVeiculo"), "INC");
        });
    });
    connect(btnConsultarVeiculo, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConsultarVeiculoClick(); }); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            if (auto* mw = frmMenuPrincipal())
                mw->AbreTelaRegistrada(QStringLiteral("TfrmCadastroPessoas"), "INC");
        });
    });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn5Click(); }); });
    connect(btnConsultarDocumento, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConsultarDocumentoClick(); }); });
    // The double click is the button's way in: nothing while the button is off.
    connect(grdProdutos, &QTableWidget::cellDoubleClicked, btnConsultarDocumento, &QAbstractButton::click);
    connect(btnImprimir, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnImprimirClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnCancelarClick(); }); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { janela()->close(); });
    resize(1000, 560);
}

int TfrmOrdemCarregamento::ordemAtual() const
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return 0;
    return platform::db::inteiro(*ds, "ID_ORDEM_CARREGAMENTO");
}

void TfrmOrdemCarregamento::carregaListas()
{
    data::forms::encheListaLookUp(lkVeiculo, QStringLiteral("IBQ_Veiculo"));
    data::forms::encheListaLookUp(lkMotorista, QStringLiteral("IBQ_Motorista"));
    // The users the operator and the cancelling user are shown from.
    if (dmLookUp && dmLookUp->possui(QStringLiteral("IBQ_Usuarios")))
        dmLookUp->Reabre(QStringLiteral("IBQ_Usuarios")).fetchAll();
}

void TfrmOrdemCarregamento::FormShow()
{
    NomeDataSet = dmProdutos ? &dmProdutos->IBQ_OrdemCarregamento : nullptr;
    if (NomeDataSet && !NomeDataSet->active())
        NomeDataSet->showFields({{QStringLiteral("NR_ORDEM_CARREGAMENTO"), QStringLiteral("Nº Ordem de Carregamento")},
                                 {QStringLiteral("DT_EMISSAO"), QStringLiteral("Emissão")},
                                 {QStringLiteral("HR_EMISSAO"), QStringLiteral("Hora")},
                                 {QStringLiteral("lkVeiculo"), QStringLiteral("Veículo")},
                                 {QStringLiteral("lkCondutor"), QStringLiteral("Motorista")},
                                 {QStringLiteral("DS_OBSERVACOES"), QStringLiteral("Observações")},
                                 {QStringLiteral("lkOperador"), QStringLiteral("Expedição")},
                                 {QStringLiteral("NM_RESPONSAVEL"), QStringLiteral("Carregamento")},
                                 {QStringLiteral("calcSituacaoCancelada"), QStringLiteral("Situação")}});
    carregaListas();
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso())
        binder_->refresh();
}

void TfrmOrdemCarregamento::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    if (!permissaoAcesso())
        return;
    // A vehicle or driver registered meanwhile is offered.
    carregaListas();
    binder_->refresh();
    ordemMostrada_ = -1;
    CarregaProdutosOrdem();
    MostraCancelamento();
    OcultaBotoes();
}

void TfrmOrdemCarregamento::OcultaBotoes()
{
    // Orders are made by the delivery agenda and never deleted.
    incluir = excluir = false;
    if (TfrmClassePrincipal* mw = principal(); mw && mw->dsAtual == dsPadrao) {
        mw->bttIncluir->setVisible(false);
        mw->bttExcluir->setVisible(false);
    }
}

void TfrmOrdemCarregamento::CarregaProdutosOrdem()
{
    const int ordem = ordemAtual();
    ordemMostrada_ = ordem;
    const commercial::ProdutosOrdemCarregamento p = commercial::CarregaProdutosOrdem(ordem);
    const QString mascara = mascaraQtdeOrdem();
    grdProdutos->setRowCount(int(p.itens.size()));
    for (int i = 0; i < p.itens.size(); ++i) {
        const commercial::ItemOrdemCarregamento& item = p.itens[i];
        bool numero = false;
        const qlonglong nr = item.documento.toLongLong(&numero);
        auto* doc = celula(numero ? platform::formatFloat(Decimal::fromInt64(nr), QStringLiteral("#,###,##0")) : item.documento, true);
        doc->setData(Qt::UserRole, item.idNfComercio);
        grdProdutos->setItem(i, 0, doc);
        grdProdutos->setItem(i, 1, celula(item.motivo));
        grdProdutos->setItem(i, 2, celula(platform::formatFloat(item.quantidade, mascara), true));
        grdProdutos->setItem(i, 3, celula(item.produto));
        grdProdutos->setItem(i, 4, celula(platform::formatFloat(item.peso, mascaraPeso()), true));
    }
    grdResumo->setRowCount(int(p.resumo.size()));
    for (int i = 0; i < p.resumo.size(); ++i) {
        grdResumo->setItem(i, 0, celula(platform::formatFloat(p.resumo[i].quantidade, mascara), true));
        grdResumo->setItem(i, 1, celula(p.resumo[i].produto));
    }
    lblTotalVolumes->setText(platform::formatFloat(p.volumes, mascara));
    lblPesoTotal->setText(platform::formatFloat(p.peso, mascaraPeso()) + QStringLiteral(" kg"));
}

void TfrmOrdemCarregamento::MostraCancelamento()
{
    const int ordem = ordemAtual();
    const QString texto = ordem == 0 ? QString() : commercial::TextoCancelamentoOrdem(ordem);
    lblCancelamento->setText(texto);
    lblCancelamento->setVisible(!texto.isEmpty());
    lblCancelada->setVisible(!texto.isEmpty());
}

void TfrmOrdemCarregamento::btnConsultarVeiculoClick()
{
    DataSet* ds = dsPadrao->dataSet();
    const int veiculo = ds && ds->active() && !ds->isEmpty() ? platform::db::inteiro(*ds, "ID_VEICULO") : 0;
    if (veiculo == 0)
        return;
    if (auto* mw = frmMenuPrincipal())
        mw->AbreRegistro(QStringLiteral("TfrmCadastroVeiculo"), QStringLiteral("ID_VEICULO"), veiculo, false);
}

void TfrmOrdemCarregamento::BitBtn5Click()
{
    DataSet* ds = dsPadrao->dataSet();
    const int motorista = ds && ds->active() && !ds->isEmpty() ? platform::db::inteiro(*ds, "ID_CONDUTOR") : 0;
    if (motorista == 0)
        return;
    if (auto* mw = frmMenuPrincipal())
        mw->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"), motorista, false);
}

void TfrmOrdemCarregamento::btnConsultarDocumentoClick()
{
    const int linha = grdProdutos->currentRow();
    if (linha < 0 || !grdProdutos->item(linha, 0))
        return;
    const int operacao = grdProdutos->item(linha, 0)->data(Qt::UserRole).toInt();
    if (operacao == 0)
        return;
    if (auto* mw = frmMenuPrincipal())
        mw->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"), operacao, false);
}

void TfrmOrdemCarregamento::salvaPendente()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !platform::db::editando(*ds))
        return;
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        return;
    mw->dsAtual = dsPadrao;
    mw->bttSalvarClick();
    // A save that was refused keeps the record in edit: nothing goes on.
    if (platform::db::editando(*ds))
        throw platform::SilentAbort{};
}

TfrmRelOrdemCarregamento* TfrmOrdemCarregamento::btnImprimirClick()
{
    const int ordem = ordemAtual();
    if (ordem == 0)
        return nullptr;
    salvaPendente();
    auto* layout = new TfrmRelOrdemCarregamento(this);
    layout->Abre(ordem, edNumero->text());
    layout->resumo->lblCancelamento->text = lblCancelamento->text();
    auto* preview = new platform::ui::ReportPreview(layout->GeraComposto(), this);
    preview->setWindowFlag(Qt::Window);
    preview->setWindowModality(Qt::ApplicationModal);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(QStringLiteral("Ordens de Carregamento"));
    connect(preview, &QObject::destroyed, layout, &QObject::deleteLater);
    preview->showMaximized();
    preview->fitPage();
    return layout;
}

void TfrmOrdemCarregamento::btnCancelarClick()
{
    const int ordem = ordemAtual();
    if (ordem == 0)
        return;
    salvaPendente();
    if (commercial::OrdemCarregamentoCancelada(ordem))
        platform::ui::refuse(QStringLiteral("Esta Ordem de Carregamento já foi cancelada."), platform::ui::Icon::Error);
    if (platform::ui::messageBox(QStringLiteral("Confirma o cancelamento desta Ordem de Carregamento?"), platform::ui::Icon::Warning,
                                 platform::ui::Yes | platform::ui::No)
        != platform::ui::Yes)
        return;
    commercial::DesvinculaOrdemCarregamento(ordem, shared::logUser());
    if (TfrmClassePrincipal* mw = principal()) {
        mw->dsAtual = dsPadrao;
        mw->bttAtualizaClick();
    }
    ordemMostrada_ = -1;
    CarregaProdutosOrdem();
    MostraCancelamento();
    binder_->refresh();
    platform::ui::showWarning(QStringLiteral("Ordem de Carregamento cancelada com sucesso!"));
}

// --- the print ---------------------------------------------------------------------------------

namespace {

const QStringList& colunasItensOrdem()
{
    static const QStringList c{QStringLiteral("DOCUMENTO"), QStringLiteral("MOTIVO"), QStringLiteral("QT_PRODUTO"),
                               QStringLiteral("NM_PRODUTO"), QStringLiteral("PESO")};
    return c;
}

}  // namespace

TfrmRelOrdemCarregamento::TfrmRelOrdemCarregamento(QWidget* parent) : TfrmRelatorioPadrao(parent), itens_(colunasItensOrdem())
{
    setObjectName(QStringLiteral("frmRelOrdemCarregamento"));
    qr.title = QStringLiteral("Ordens de Carregamento");
    qr.source = &itens_;
    qr.lastPageFooter = false;
    const int largura = qr.page.printableWidth();
    QRLabel1->text = QStringLiteral("ORDEM DE CARREGAMENTO");
    PageHeaderBand1->height = 330;
    const auto par = [&](int x, int y, int wr, int wv, const QString& rotulo, const char* nome) {
        PageHeaderBand1->addText(x, y, wr, 45, rotulo).bold();
        PageHeaderBand1->addText(x + wr, y, wv, 45, QString()).withName(QLatin1String(nome)).withSize(9);
    };
    par(420, 120, 180, 900, QStringLiteral("Motorista:"), "qrlMotorista");
    par(420, 175, 180, 300, QStringLiteral("Placa:"), "qrlPlaca");
    par(1000, 175, 180, largura - 1180, QStringLiteral("Emissão:"), "qrlEmissao");

    Band& colunas = qr.addBand(BandKind::ColumnHeader, 55);
    colunas.addText(0, 5, 250, 40, QStringLiteral("Documento")).bold().align(Qt::AlignRight | Qt::AlignVCenter);
    colunas.addText(280, 5, 350, 40, QStringLiteral("Motivo")).bold();
    colunas.addText(640, 5, 250, 40, QStringLiteral("Qtde")).bold().align(Qt::AlignRight | Qt::AlignVCenter);
    colunas.addText(920, 5, 750, 40, QStringLiteral("Nome do Produto")).bold();
    colunas.addText(1680, 5, largura - 1680, 40, QStringLiteral("Peso (kg)")).bold().align(Qt::AlignRight | Qt::AlignVCenter);
    colunas.addLine(0, 50, largura, 0);

    DetailBand1->height = 45;
    DetailBand1->addField(0, 0, 250, 40, QStringLiteral("DOCUMENTO")).withMask(QStringLiteral("#,###,##0")).align(Qt::AlignRight | Qt::AlignVCenter);
    DetailBand1->addField(280, 0, 350, 40, QStringLiteral("MOTIVO"));
    DetailBand1->addField(640, 0, 250, 40, QStringLiteral("QT_PRODUTO"))
        .withMask(mascaraQtdeOrdem())
        .align(Qt::AlignRight | Qt::AlignVCenter)
        .withName(QStringLiteral("qrdQuantidade"));
    DetailBand1->addField(920, 0, 750, 40, QStringLiteral("NM_PRODUTO"));
    DetailBand1->addField(1680, 0, largura - 1680, 40, QStringLiteral("PESO")).withMask(mascaraPeso()).align(Qt::AlignRight | Qt::AlignVCenter);

    Band& total = qr.addBand(BandKind::Summary, 70);
    total.addLine(0, 2, largura, 0);
    total.addText(280, 15, 300, 45, QStringLiteral("TOTAL:")).bold();
    total.addSum(590, 15, 300, 45, QStringLiteral("QT_PRODUTO")).withMask(mascaraQtdeOrdem()).bold().align(Qt::AlignRight | Qt::AlignVCenter);
    total.addText(900, 15, 200, 45, QStringLiteral("Volumes")).bold();
    total.addSum(1380, 15, largura - 1480, 45, QStringLiteral("PESO")).withMask(mascaraPeso()).bold().align(Qt::AlignRight | Qt::AlignVCenter);
    total.addText(largura - 90, 15, 90, 45, QStringLiteral("kg")).bold();

    resumo = new TfrmRelOrdemCarregamento2(this);
}

void TfrmRelOrdemCarregamento::Abre(int idOrdem, const QString& numero)
{
    const QList<commercial::LinhaImpressaoOrdem> linhas = commercial::LinhasImpressaoOrdem(idOrdem);
    itens_.clear();
    for (const commercial::LinhaImpressaoOrdem& l : linhas) {
        if (!l.temItem)
            continue;
        bool ok = false;
        const qlonglong nr = l.documento.toLongLong(&ok);
        itens_.append({ok ? QVariant(nr) : QVariant(l.documento), l.motivo, QVariant::fromValue(l.quantidade), l.produto,
                       QVariant::fromValue(l.peso)});
    }
    const commercial::LinhaImpressaoOrdem primeira = linhas.isEmpty() ? commercial::LinhaImpressaoOrdem{} : linhas.first();
    bool ok = false;
    const qlonglong nr = (linhas.isEmpty() ? numero : primeira.numero).toLongLong(&ok);
    QRLabel1->text = QStringLiteral("ORDEM DE CARREGAMENTO - Nº ")
                     + (ok ? platform::formatFloat(Decimal::fromInt64(nr), QStringLiteral("###,###,##0")) : numero);
    qr.element(QStringLiteral("qrlMotorista"))->text = primeira.motorista;
    qr.element(QStringLiteral("qrlPlaca"))->text = primeira.placa;
    qr.element(QStringLiteral("qrlEmissao"))->text =
        primeira.emissao.isValid()
            ? primeira.emissao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" ") + primeira.hora.toString(QStringLiteral("hh:mm"))
            : QString();
    resumo->Abre(idOrdem);
    // The signatures of layout 2 come from the same order row.
    resumo->qr.element(QStringLiteral("qrlExpedicao"))->text = primeira.expedicao;
    resumo->qr.element(QStringLiteral("qrlCarregamento"))->text = primeira.responsavel;
    resumo->qr.element(QStringLiteral("qrlAssinaMotorista"))->text = primeira.motorista;
    resumo->qr.element(QStringLiteral("qrlObservacoes"))->text = primeira.observacoes;
}

Document TfrmRelOrdemCarregamento::GeraComposto()
{
    for (TfrmRelatorioPadrao* f : {static_cast<TfrmRelatorioPadrao*>(this), static_cast<TfrmRelatorioPadrao*>(resumo)})
        if (!f->IBQ_Parametros.isOpen())
            f->IBQ_Parametros.open();
    Document d = renderComposite({&qr, &resumo->qr});
    d.title = qr.title;
    return d;
}

TfrmRelOrdemCarregamento2::TfrmRelOrdemCarregamento2(QWidget* parent)
    : TfrmRelatorioPadrao(parent), resumo_({QStringLiteral("QT_PRODUTO"), QStringLiteral("NM_PRODUTO")})
{
    setObjectName(QStringLiteral("frmRelOrdemCarregamento2"));
    qr.title = QStringLiteral("Ordens de Carregamento");
    qr.source = &resumo_;
    const int largura = qr.page.printableWidth();
    // It continues the page of layout 1.
    PageHeaderBand1->height = 0;
    PageHeaderBand1->beforePrint = [](Band&) { return false; };

    Band& titulo = qr.addBand(BandKind::Title, 120);
    titulo.addText(0, 20, largura, 45, QStringLiteral("Resumo por Produto")).bold().withSize(10);
    titulo.addText(0, 75, 300, 40, QStringLiteral("Qtde Total")).bold().align(Qt::AlignRight | Qt::AlignVCenter);
    titulo.addText(340, 75, largura - 340, 40, QStringLiteral("Nome do Produto")).bold();
    titulo.addLine(0, 117, largura, 0);
    DetailBand1->height = 45;
    DetailBand1->addField(0, 0, 300, 40, QStringLiteral("QT_PRODUTO")).withMask(mascaraQtdeOrdem()).align(Qt::AlignRight | Qt::AlignVCenter);
    DetailBand1->addField(340, 0, largura - 340, 40, QStringLiteral("NM_PRODUTO"));

    Band& fim = qr.addBand(BandKind::Summary, 420);
    fim.addText(0, 20, 300, 40, QStringLiteral("Observações:")).bold();
    fim.addText(0, 65, largura, 40, QString()).withName(QStringLiteral("qrlObservacoes")).wrap();
    const int caixa = (largura - 100) / 3;
    const char* assinaturas[3][2] = {{"Expedição", "qrlExpedicao"}, {"Carregamento", "qrlCarregamento"}, {"Motorista", "qrlAssinaMotorista"}};
    for (int i = 0; i < 3; ++i) {
        const int x = i * (caixa + 50);
        fim.addFrame(x, 140, caixa, 250);
        fim.addText(x + 10, 150, caixa - 20, 40, QString::fromUtf8(assinaturas[i][0])).bold();
        fim.addLine(x + 30, 310, caixa - 60, 0);
        fim.addText(x + 10, 320, caixa - 20, 40, QString()).withName(QLatin1String(assinaturas[i][1])).align(Qt::AlignCenter);
    }
    Band& cancelamento = qr.addBand(BandKind::Summary, 60);
    lblCancelamento = &cancelamento.addText(0, 10, largura, 45, QString()).withName(QStringLiteral("lblCancelamento")).bold().withSize(10);
    lblCancelamento->colour = Qt::red;
    cancelamento.beforePrint = [this](Band&) { return !lblCancelamento->text.isEmpty(); };
}

void TfrmRelOrdemCarregamento2::Abre(int idOrdem)
{
    resumo_.clear();
    for (const commercial::ResumoProdutoOrdem& r : commercial::CarregaProdutosOrdem(idOrdem).resumo)
        resumo_.append({QVariant::fromValue(r.quantidade), r.produto});
}

namespace commercial::forms {

void installOrdemCarregamento()
{
    shell::registerForm(QStringLiteral("TfrmOrdemCarregamento"), [](QWidget* parent) -> QWidget* { return new TfrmOrdemCarregamento(parent); });
}

}  // namespace commercial::forms
