#include "reports/forms/UnParRelCurvaABCClientes.h"
#include "shared/UnDatas.h"

#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/DataSet.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace abc = reports::abc;
using platform::db::Transaction;

namespace {

const QString kSemDadosABC = QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.");
const QString kProcessando = QStringLiteral("Processando os dados para geração das planilhas.");

QDateEdit* dataABC(QWidget* pai, const char* nome)
{
    auto* e = new QDateEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return e;
}

QComboBox* comboABC(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(300);
    return c;
}

std::optional<int> chaveLista(const QComboBox* c)
{
    const QVariant v = c->currentData();
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

QButtonGroup* grupoOpcoes(QWidget* pai, QGroupBox* caixa, const QStringList& itens, const char* nome)
{
    auto* g = new QButtonGroup(pai);
    g->setObjectName(QLatin1String(nome));
    auto* v = new QVBoxLayout(caixa);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], caixa);
        g->addButton(r, i);
        v->addWidget(r);
    }
    g->button(0)->setChecked(true);
    return g;
}

// The user the sales are read for: his operation types, and only his own
// operations when his access is so restricted.
reports::UsuarioOperacoes usuarioRelatorio(Transaction& tr)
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

void progressoVisivel(QLabel* aguarde, QLabel* mensagem, QProgressBar* gauge, bool visivel)
{
    aguarde->setVisible(visivel);
    mensagem->setVisible(visivel);
    gauge->setVisible(visivel);
    if (!visivel)
        gauge->setValue(0);
}

// Writes one workbook per row of the work table into `pasta`; the paths.
// A workbook that cannot be written is named and the others still go.
template <typename Monta>
// The workbooks written; `falhas` counts those that could not be.
QStringList gravaPlanilhas(const QString& pasta, QLabel* mensagem, QProgressBar* gauge, Monta monta, int& falhas)
{
    falhas = 0;
    Transaction& tr = shared::mainConnection().IBTransaction;
    mensagem->setText(QStringLiteral("Gerando as planilhas."));
    const QString dir = platform::joinPath(platform::programFolder(), pasta);
    if (!QDir().mkpath(dir))
        throw std::runtime_error((QStringLiteral("Não pode ser Criado o Diretório ") + dir).toStdString());
    const std::vector<abc::PlanilhaABC> planilhas = abc::LePlanilhasABC(tr);
    gauge->setValue(0);
    gauge->setMaximum(std::max<int>(1, int(planilhas.size())));
    QStringList gravadas;
    for (const abc::PlanilhaABC& p : planilhas) {
        gauge->setValue(gauge->value() + 1);
        QApplication::processEvents();
        const QString caminho = abc::CaminhoPlanilha(platform::programFolder(), pasta, p.arquivo);
        if (QFileInfo::exists(caminho) && !QFileInfo(caminho).isWritable()) {
            platform::ui::showWarning(QStringLiteral("Não foi possivel deletar o arquivo ") + p.arquivo
                                      + QStringLiteral("\nFeche este arquivo caso esteja em uso."));
            ++falhas;
            continue;
        }
        try {
            const platform::workbook::SheetPlan plano = monta(tr, p);
            platform::workbook::Writer w(caminho);
            plano.writeTo(w.addSheet());
            w.close();
            gravadas << caminho;
        } catch (const platform::workbook::WorkbookError& e) {
            platform::ui::showWarning(QStringLiteral("O sistema não conseguiu criar o Arquivo ") + p.arquivo
                                      + QStringLiteral(", verifique se a pasta permite gravação.\n") + QString::fromStdString(e.what()));
            ++falhas;
        }
    }
    return gravadas;
}

}  // namespace

// --- the customer ABC curve -----------------------------------------------------------------------

TfrmParRelCurvaABCClientes::TfrmParRelCurvaABCClientes(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelCurvaABCClientes"));
    setWindowTitle(QStringLiteral("Curva ABC de Clientes"));
    btnConfirmar->setText(QStringLiteral("&Gerar Planilha"));
    btnConfirmar->setMinimumWidth(btnConfirmar->sizeHint().width());
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    PageControl1 = new QTabWidget(area);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    auto* tab1 = new QWidget;
    tab1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(tab1, QStringLiteral("Parâmetros Gerais"));
    auto* v1 = new QVBoxLayout(tab1);
    auto* vendas = new QGroupBox(QStringLiteral("Filtro para Vendas"), tab1);
    auto* fv = new QFormLayout(vendas);
    lkNossaEmpresa = comboABC(vendas, "lkNossaEmpresa");
    fv->addRow(QStringLiteral("Nossa &Zodurad"), lkNossaEmpresa);
    dtInicial = dataABC(vendas, "dtInicial");
    dtFinal = dataABC(vendas, "dtFinal");
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), vendas));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"), vendas);
    rotuloPeriodo->setBuddy(dtInicial);
    fv->addRow(rotuloPeriodo, periodo);
    lkRepresentante = comboABC(vendas, "lkRepresentante");
    fv->addRow(QStringLiteral("&Representante"), lkRepresentante);
    v1->addWidget(vendas);

    auto* clientes = new QGroupBox(QStringLiteral("Filtros para Clientes"), tab1);
    auto* gc = new QGridLayout(clientes);
    rbTodasPessoas = new QRadioButton(QStringLiteral("Todas as Pessoas ( Qtde: 000.000 )"), clientes);
    rbTodasPessoas->setObjectName(QStringLiteral("rbTodasPessoas"));
    rbTodasPessoas->setChecked(true);
    rbApenasSelecionados = new QRadioButton(QStringLiteral("Apenas as Pessoas Selecionadas ( Qtde: 000.000 )"), clientes);
    rbApenasSelecionados->setObjectName(QStringLiteral("rbApenasSelecionados"));
    BitBtn1 = new QPushButton(QStringLiteral("Alterar Seleção de Pessoas"), clientes);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    gc->addWidget(rbTodasPessoas, 0, 0);
    gc->addWidget(rbApenasSelecionados, 1, 0);
    gc->addWidget(BitBtn1, 0, 1, 2, 1);
    v1->addWidget(clientes);

    auto* produtos = new QGroupBox(QStringLiteral("Filtros para Produtos"), tab1);
    auto* vp = new QVBoxLayout(produtos);
    DBGrid1 = new QTableWidget(0, 2, produtos);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Tipos de Produto"), QStringLiteral("Selecionar")});
    DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Arrows move between the types; Tab leaves the grid for the next control.
    DBGrid1->setTabKeyNavigation(false);
    DBGrid1->installEventFilter(this);
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna == 1)
            alternaTipo(linha);
    });
    vp->addWidget(DBGrid1);
    v1->addWidget(produtos, 1);

    auto* tab2 = new QWidget;
    tab2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(tab2, QStringLiteral("Opções de Apresentação"));
    auto* g2 = new QGridLayout(tab2);
    auto* emissao = new QGroupBox(QStringLiteral("Opções de Emissão"), tab2);
    rgOpcaoEmissao = grupoOpcoes(this, emissao,
                                 {QStringLiteral("Tabela geral"), QStringLiteral("Uma tabela para cada Representante"),
                                  QStringLiteral("Uma tabela para cada Estado"), QStringLiteral("Uma tabela para cada Região")},
                                 "rgOpcaoEmissao");
    auto* ordenacao = new QGroupBox(QStringLiteral("Opções de Ordenação"), tab2);
    rgOpcaoOrdenacao = grupoOpcoes(this, ordenacao, {QStringLiteral("Ranking de vendas"), QStringLiteral("Nome do cliente")},
                                   "rgOpcaoOrdenacao");
    auto* grupos = new QGroupBox(QStringLiteral("Grupos de Clientes"), tab2);
    auto* gg = new QGridLayout(grupos);
    const auto percentual = [&](int linha, const char* nome, const QString& rotulo, const QString& padrao) {
        auto* e = new QLineEdit(padrao, grupos);
        e->setObjectName(QLatin1String(nome));
        e->setMaxLength(2);
        e->setValidator(new QIntValidator(0, 99, e));
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 16);
        auto* l = new QLabel(rotulo, grupos);
        l->setBuddy(e);
        gg->addWidget(l, linha, 0);
        gg->addWidget(e, linha, 1);
        gg->addWidget(new QLabel(QStringLiteral("% do Faturamento"), grupos), linha, 2);
        return e;
    };
    mskGrupoA = percentual(0, "mskGrupoA", QStringLiteral("Grupo &A ="), QStringLiteral("30"));
    mskGrupoB = percentual(1, "mskGrupoB", QStringLiteral("Grupo &B ="), QStringLiteral("40"));
    mskGrupoC = percentual(2, "mskGrupoC", QStringLiteral("Grupo &C ="), QStringLiteral("30"));
    auto* opcionais = new QGroupBox(QStringLiteral("Informações Opcionais"), tab2);
    auto* go = new QGridLayout(opcionais);
    const std::pair<QCheckBox**, std::pair<const char*, const char*>> caixas[] = {
        {&ckbCodigoCliente, {"ckbCodigoCliente", "Código do Cliente"}},
        {&ckbFoneCliente, {"ckbFoneCliente", "Fone do Cliente"}},
        {&ckbCidadeCliente, {"ckbCidadeCliente", "Cidade do Cliente"}},
        {&ckbUFCliente, {"ckbUFCliente", "UF do Cliente"}},
        {&ckbDataUltimaCompra, {"ckbDataUltimaCompra", "Data da última compra"}},
        {&ckbQtdeMesesCompra, {"ckbQtdeMesesCompra", "Qtde meses sem compra"}},
        {&ckbValorUltimaCompra, {"ckbValorUltimaCompra", "Valor da última compra"}},
        {&ckbDataCadastroCliente, {"ckbDataCadastroCliente", "Data de cadastro do Cliente"}},
        {&ckbClienteNovo, {"ckbClienteNovo", "Classe do Cliente"}},
        {&ckbQtdeVenda, {"ckbQtdeVenda", "Qtde de Venda"}},
        {&ckbPrecoMedio, {"ckbPrecoMedio", "Preço médio"}},
        {&ckbCentroCusto, {"ckbCentroCusto", "Centro de Custo"}},
        {&ckbTipoProduto, {"ckbTipoProduto", "Tipo de Produto"}},
        {&ckbGrupoProduto, {"ckbGrupoProduto", "Grupo de Produto"}},
        {&ckbEmailCliente, {"ckbEmailCliente", "E-mail do Cliente"}},
    };
    int n = 0;
    for (const auto& [campo, textos] : caixas) {
        *campo = new QCheckBox(QString::fromUtf8(textos.second), opcionais);
        (*campo)->setObjectName(QLatin1String(textos.first));
        go->addWidget(*campo, n % 5, n / 5);
        ++n;
    }
    g2->addWidget(emissao, 0, 0);
    g2->addWidget(ordenacao, 0, 1);
    g2->addWidget(grupos, 0, 2);
    g2->addWidget(opcionais, 1, 0, 1, 3);
    g2->setRowStretch(2, 1);

    auto* progresso = new QHBoxLayout;
    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), area);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblMensagem = new QLabel(kProcessando, area);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    Gauge1 = new QProgressBar(area);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    progresso->addWidget(lblAguarde);
    progresso->addWidget(lblMensagem, 1);
    progresso->addWidget(Gauge1, 1);
    layout->addLayout(progresso);
    progressoVisivel(lblAguarde, lblMensagem, Gauge1, false);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkNossaEmpresa, dtInicial);
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkRepresentante);
    setTabOrder(lkRepresentante, rbTodasPessoas);
    setTabOrder(rbTodasPessoas, rbApenasSelecionados);
    setTabOrder(rbApenasSelecionados, BitBtn1);
    setTabOrder(BitBtn1, DBGrid1);
}

void TfrmParRelCurvaABCClientes::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    PageControl1->setCurrentIndex(0);
    data::forms::encheListaLookUp(lkNossaEmpresa, QStringLiteral("IBQ_Empresa"), QStringLiteral("<Todas>"));
    data::forms::encheListaLookUp(lkRepresentante, QStringLiteral("IBQ_Vendedor"), QStringLiteral("<Todos>"));
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    CarregaTiposProduto();
}

void TfrmParRelCurvaABCClientes::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    // The counts follow the marking done in the selection window.
    Transaction& tr = shared::mainConnection().IBTransaction;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const auto legenda = [&br](QRadioButton* r, int qtde) {
        const QString atual = r->text();
        const int dois = atual.indexOf(QLatin1Char(':'));
        r->setText(atual.left(dois + 2) + br.toString(qtde) + QStringLiteral(" )"));
    };
    legenda(rbTodasPessoas, abc::ContaPessoas(tr, false));
    legenda(rbApenasSelecionados, abc::ContaPessoas(tr, true));
}

void TfrmParRelCurvaABCClientes::CarregaTiposProduto()
{
    DBGrid1->setRowCount(0);
    platform::db::DataSet& ds = dmLookUp->Reabre(QStringLiteral("IBQ_TipoProduto"));
    for (ds.first(); !ds.eof(); ds.next()) {
        const int linha = DBGrid1->rowCount();
        DBGrid1->insertRow(linha);
        auto* nome = new QTableWidgetItem(ds.fieldByName(QStringLiteral("NM_TP_PRODUTO")).asString().trimmed());
        nome->setData(Qt::UserRole, ds.fieldByName(QStringLiteral("ID_TP_PRODUTO")).asInteger());
        DBGrid1->setItem(linha, 0, nome);
        auto* marca = new QTableWidgetItem;
        // The cell's click (and Space) toggles the tick: a box the view
        // toggled itself as well would flip back on the same click.
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(Qt::Checked);
        DBGrid1->setItem(linha, 1, marca);
    }
    if (DBGrid1->rowCount() > 0)
        DBGrid1->setCurrentCell(0, 0);
}

void TfrmParRelCurvaABCClientes::alternaTipo(int linha)
{
    if (QTableWidgetItem* marca = DBGrid1->item(linha, 1))
        marca->setCheckState(marca->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool TfrmParRelCurvaABCClientes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        if (DBGrid1->currentRow() >= 0)
            alternaTipo(DBGrid1->currentRow());
        return true;
    }
    return TfrmParametroRelatorio::eventFilter(watched, event);
}

void TfrmParRelCurvaABCClientes::BitBtn1Click()
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu)
        return;
    if (menu->VerificaFormAtivo(QStringLiteral("TfrmSelecionarPessoas"), QStringLiteral("frmSelecionarPessoas")))
        return;
    menu->AbreTelaRegistrada(QStringLiteral("TfrmSelecionarPessoas"));
}

QStringList TfrmParRelCurvaABCClientes::btnConfirmarClick()
{
    Transaction& tr = shared::mainConnection().IBTransaction;
    abc::FiltroCurvaABC f;
    f.empresa = chaveLista(lkNossaEmpresa);
    f.representante = chaveLista(lkRepresentante);
    f.inicial = dtInicial->date();
    f.final = dtFinal->date();
    f.apenasSelecionados = rbApenasSelecionados->isChecked();
    f.opcao = abc::OpcaoEmissao(rgOpcaoEmissao->checkedId());
    f.dimensoes = {ckbCidadeCliente->isChecked(), ckbUFCliente->isChecked(), ckbTipoProduto->isChecked(),
                   ckbGrupoProduto->isChecked(), ckbCentroCusto->isChecked()};
    for (int i = 0; i < DBGrid1->rowCount(); ++i)
        if (DBGrid1->item(i, 1)->checkState() == Qt::Checked)
            f.tiposProduto << DBGrid1->item(i, 0)->data(Qt::UserRole).toInt();
    // Everything is checked before the work tables are touched.
    const QString dimensao = abc::VerificaDimensoesABC(tr, f);
    if (!dimensao.isEmpty())
        platform::ui::refuse(dimensao);
    const abc::PercentuaisABC p = abc::LePercentuaisABC(mskGrupoA->text(), mskGrupoB->text(), mskGrupoC->text());
    if (!p.erro.isEmpty()) {
        PageControl1->setCurrentIndex(1);
        platform::ui::refuse(p.erro);
    }
    f.grupoA = p.a;
    f.grupoB = p.b;
    f.grupoC = p.c;
    if (f.tiposProduto.isEmpty())
        platform::ui::refuse(QStringLiteral("Selecione os tipos de produtos para a geração do relatório."));
    f.usuario = usuarioRelatorio(tr);

    lblMensagem->setText(kProcessando);
    progressoVisivel(lblAguarde, lblMensagem, Gauge1, true);
    Gauge1->setMaximum(10);
    const int planilhas = abc::ProcessaCurvaABC(tr, f, [this](int posicao) {
        Gauge1->setValue(posicao);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    if (planilhas == 0) {
        progressoVisivel(lblAguarde, lblMensagem, Gauge1, false);
        platform::ui::refuse(kSemDadosABC);
    }
    abc::LayoutABC l;
    l.colunas = {ckbCodigoCliente->isChecked(),     ckbFoneCliente->isChecked(),      ckbCidadeCliente->isChecked(),
                 ckbUFCliente->isChecked(),         ckbEmailCliente->isChecked(),     ckbDataUltimaCompra->isChecked(),
                 ckbQtdeMesesCompra->isChecked(),   ckbValorUltimaCompra->isChecked(), ckbDataCadastroCliente->isChecked(),
                 ckbClienteNovo->isChecked(),       ckbQtdeVenda->isChecked(),        ckbPrecoMedio->isChecked(),
                 ckbCentroCusto->isChecked(),       ckbTipoProduto->isChecked(),      ckbGrupoProduto->isChecked()};
    l.porNome = rgOpcaoOrdenacao->checkedId() == 1;
    l.mascaraValor = shared::displayMasks().sMascaraValor;
    l.mascaraQuantidade = shared::displayMasks().sMascaraQuantidade;
    l.inicial = f.inicial;
    l.final = f.final;
    l.opcao = f.opcao;
    l.restricao = abc::RestricaoClientesUsuario(tr, f.usuario);
    int falhas = 0;
    const QStringList gravadas = gravaPlanilhas(
        QStringLiteral("Curva ABC"), lblMensagem, Gauge1,
        [&l](Transaction& t, const abc::PlanilhaABC& pl) { return abc::MontaPlanilhaCurvaABC(t, pl, l); }, falhas);
    progressoVisivel(lblAguarde, lblMensagem, Gauge1, false);
    // When no workbook could be written, only their warnings were said.
    if (gravadas.isEmpty() && falhas > 0)
        return gravadas;
    platform::ui::showWarning(QStringLiteral("Processamento concluído. As planilhas do Excel foram geradas na pasta ")
                              + QDir::toNativeSeparators(platform::joinPath(platform::programFolder(), QStringLiteral("Curva ABC")))
                              + QDir::separator());
    return gravadas;
}

// --- customers who did not buy, new customers -------------------------------------------------------

TfrmParRelClientesLista::TfrmParRelClientesLista(abc::ListaClientes lista, QWidget* parent)
    : TfrmParametroRelatorio(parent), lista_(lista)
{
    const bool novos = lista == abc::ListaClientes::Novos;
    setObjectName(novos ? QStringLiteral("frmParRelClientesNovos") : QStringLiteral("frmParRelClientesquenaoCompraram"));
    setWindowTitle(novos ? QStringLiteral("Clientes Novos") : QStringLiteral("Clientes que Não Compraram"));
    btnConfirmar->setText(QStringLiteral("&Gerar Planilha"));
    btnConfirmar->setMinimumWidth(btnConfirmar->sizeHint().width());
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* vendas = new QGroupBox(novos ? QStringLiteral("Filtro para Vendas") : QStringLiteral("Filtros para Vendas:"), area);
    auto* fv = new QFormLayout(vendas);
    dtInicial = dataABC(vendas, "dtInicial");
    dtFinal = dataABC(vendas, "dtFinal");
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicial);
    periodo->addWidget(new QLabel(QStringLiteral("a"), vendas));
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPeriodo = new QLabel(QStringLiteral("&Período de"), vendas);
    rotuloPeriodo->setBuddy(dtInicial);
    fv->addRow(rotuloPeriodo, periodo);
    layout->addWidget(vendas);
    auto* clientes = new QGroupBox(QStringLiteral("Filtros para Clientes:"), area);
    auto* fc = new QFormLayout(clientes);
    lkRepresentante = comboABC(clientes, "lkRepresentante");
    fc->addRow(QStringLiteral("&Representante:"), lkRepresentante);
    lkRegiaoCliente = comboABC(clientes, "lkRegiaoCliente");
    fc->addRow(QStringLiteral("Região do &Cliente:"), lkRegiaoCliente);
    lkEstadoEntrega = comboABC(clientes, "lkEstadoEntrega");
    fc->addRow(QStringLiteral("&Estado da Entrega:"), lkEstadoEntrega);
    layout->addWidget(clientes);
    auto* emissao = new QGroupBox(QStringLiteral("Opções de Emissão:"), area);
    rgOpcoesEmissao = grupoOpcoes(this, emissao,
                                  {QStringLiteral("Tabela Geral"), QStringLiteral("Uma tabela para cada Representante"),
                                   QStringLiteral("Uma tabela para cada Estado"), QStringLiteral("Uma tabela para cada Região")},
                                  "rgOpcoesEmissao");
    layout->addWidget(emissao);
    auto* progresso = new QHBoxLayout;
    lblAguarde = new QLabel(QStringLiteral("Aguarde..."), area);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblMensagem = new QLabel(kProcessando, area);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    Gauge1 = new QProgressBar(area);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    progresso->addWidget(lblAguarde);
    progresso->addWidget(lblMensagem, 1);
    progresso->addWidget(Gauge1, 1);
    layout->addLayout(progresso);
    layout->addStretch(1);
    progressoVisivel(lblAguarde, lblMensagem, Gauge1, false);
    if (!novos) {
        btnAbrir = new QPushButton(QStringLiteral("&Abrir pasta"), area);
        btnAbrir->setObjectName(QStringLiteral("btnAbrir"));
        auto* linha = new QHBoxLayout;
        linha->addStretch(1);
        linha->addWidget(btnAbrir);
        layout->addLayout(linha);
        connect(btnAbrir, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnAbrirClick(); }); });
    }
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(dtInicial, dtFinal);
    setTabOrder(dtFinal, lkRepresentante);
    setTabOrder(lkRepresentante, lkRegiaoCliente);
    setTabOrder(lkRegiaoCliente, lkEstadoEntrega);
}

TfrmParRelClientesquenaoCompraram::TfrmParRelClientesquenaoCompraram(QWidget* parent)
    : TfrmParRelClientesLista(abc::ListaClientes::SemCompra, parent)
{
}

TfrmParRelClientesNovos::TfrmParRelClientesNovos(QWidget* parent) : TfrmParRelClientesLista(abc::ListaClientes::Novos, parent) {}

void TfrmParRelClientesLista::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    data::forms::encheListaLookUp(lkRepresentante, QStringLiteral("IBQ_Vendedor"), QStringLiteral("<Todos>"));
    data::forms::encheListaLookUp(lkRegiaoCliente, QStringLiteral("IBQ_Regiao_Venda"), QStringLiteral("<Todas>"));
    data::forms::encheListaLookUp(lkEstadoEntrega, QStringLiteral("IBQ_Estado"), QStringLiteral("<Todos>"), QStringLiteral("NM_ESTADO"));
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
}

void TfrmParRelClientesLista::btnAbrirClick()
{
    const QString pasta = platform::joinPath(platform::programFolder(), QStringLiteral("Clientes sem compra"));
    QDir().mkpath(pasta);
    shared::openWorkbook(pasta);
}

QStringList TfrmParRelClientesLista::btnConfirmarClick()
{
    Transaction& tr = shared::mainConnection().IBTransaction;
    const bool novos = lista_ == abc::ListaClientes::Novos;
    abc::FiltroClientes f;
    f.inicial = dtInicial->date();
    f.final = dtFinal->date();
    f.representante = chaveLista(lkRepresentante);
    f.regiao = chaveLista(lkRegiaoCliente);
    if (lkEstadoEntrega->currentData().isValid())
        f.estado = lkEstadoEntrega->currentData().toString().trimmed();
    f.opcao = abc::OpcaoEmissao(rgOpcoesEmissao->checkedId());
    f.usuario = usuarioRelatorio(tr);
    lblMensagem->setText(kProcessando);
    progressoVisivel(lblAguarde, lblMensagem, Gauge1, true);
    Gauge1->setMaximum(7);
    const std::optional<int> planilhas = abc::ProcessaClientes(tr, lista_, f, [this](int posicao) {
        Gauge1->setValue(posicao);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    if (!planilhas) {
        progressoVisivel(lblAguarde, lblMensagem, Gauge1, false);
        platform::ui::refuse(kSemDadosABC);
    }
    abc::LayoutClientes l;
    l.inicial = f.inicial;
    l.final = f.final;
    l.opcao = f.opcao;
    l.restricao = abc::RestricaoClientesUsuario(tr, f.usuario);
    for (const char* c : {"CLIENTE", "FORNECEDOR", "FABRICANTE", "TRANSPORTADORA", "NOSSA EMPRESA", "FUNCIONARIO", "VENDEDOR", "OUTROS",
                          "OUTROS 2", "OUTROS 3", "OUTROS 4", "OUTROS 5", "OUTROS 6", "OUTROS 7", "OUTROS 8", "OUTROS 9"})
        l.categorias << NomeCategoriaPessoa(QLatin1String(c));
    const QString pasta = novos ? QStringLiteral("Clientes Novos") : QStringLiteral("Clientes sem compra");
    int falhas = 0;
    const QStringList gravadas = gravaPlanilhas(
        pasta, lblMensagem, Gauge1, [&](Transaction& t, const abc::PlanilhaABC& p) { return abc::MontaPlanilhaClientes(t, lista_, p, l); },
        falhas);
    progressoVisivel(lblAguarde, lblMensagem, Gauge1, false);
    if (gravadas.isEmpty() && falhas > 0)
        return gravadas;
    const QString dir = platform::joinPath(platform::programFolder(), pasta);
    platform::ui::showWarning(QStringLiteral("Processamento concluído. As planilhas do Excel foram geradas na pasta ")
                              + QDir::toNativeSeparators(dir) + QDir::separator());
    if (novos)
        shared::openWorkbook(dir);
    return gravadas;
}

// --- registration --------------------------------------------------------------------------------

namespace reports::forms {

void installCurvaABCClientes()
{
    shell::registerForm(QStringLiteral("TfrmParRelCurvaABCClientes"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelCurvaABCClientes(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelClientesquenaoCompraram"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelClientesquenaoCompraram(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelClientesNovos"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelClientesNovos(parent); });
}

}  // namespace reports::forms
