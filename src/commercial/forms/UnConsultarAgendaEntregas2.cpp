#include "commercial/forms/UnConsultarAgendaEntregas2.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "commercial/UnRegrasFasesCarregamento.h"
#include "commercial/forms/UnOrdemCarregamento.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "people/forms/UnRegistroOcorrencias.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgresso.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnFormularios.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using commercial::EntregaAgenda;

namespace {

QString mascaraQtdeAgenda() { return commercial::MascaraQuantidadeEntrega(shared::displayMasks().sMascaraQuantidade); }

QComboBox* filtroAgenda(const char* nome)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(22);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

}  // namespace

TfrmConsultarAgendaEntregas2::TfrmConsultarAgendaEntregas2(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmConsultarAgendaEntregas2"));
    setWindowTitle(QStringLiteral("Agenda de Entregas"));
    btnConfirmar->hide();
    btnConfirmar->setEnabled(false);

    auto* raiz = new QVBoxLayout(areaParametros());
    auto* filtros = new QGridLayout;
    lkNossaEmpresa = filtroAgenda("lkNossaEmpresa");
    lkRegiaoVenda = filtroAgenda("lkRegiaoVenda");
    lkCidade = filtroAgenda("lkCidade");
    lkProduto = filtroAgenda("lkProduto");
    lkMotivo = filtroAgenda("lkMotivo");
    const std::pair<const char*, QComboBox*> campos[] = {{"Nossa &Empresa", lkNossaEmpresa}, {"&Região de Venda", lkRegiaoVenda},
                                                         {"C&idade", lkCidade},               {"&Produto", lkProduto},
                                                         {"&Motivo", lkMotivo}};
    int n = 0;
    for (const auto& [rotulo, combo] : campos) {
        auto* l = new QLabel(QString::fromUtf8(rotulo));
        l->setBuddy(combo);
        filtros->addWidget(l, n / 3, (n % 3) * 2);
        filtros->addWidget(combo, n / 3, (n % 3) * 2 + 1);
        ++n;
    }
    ckbIncluirEntregaEfetuada = new QCheckBox(QStringLiteral("Incluir entregas de &hoje"));
    ckbIncluirEntregaEfetuada->setObjectName(QStringLiteral("ckbIncluirEntregaEfetuada"));
    filtros->addWidget(ckbIncluirEntregaEfetuada, 1, 4);
    btnAtualizar = new QPushButton(QStringLiteral("&Atualizar"));
    btnAtualizar->setObjectName(QStringLiteral("btnAtualizar"));
    btnAtualizar->setToolTip(QStringLiteral("Atualizar a agenda de entregas (Alt + A)"));
    filtros->addWidget(btnAtualizar, 1, 5);
    filtros->setColumnStretch(1, 1);
    filtros->setColumnStretch(3, 1);
    filtros->setColumnStretch(5, 1);
    raiz->addLayout(filtros);

    const QStringList titulos = commercial::TitulosAgendaEntregas();
    DBGrid1 = new QTableWidget(0, int(titulos.size()));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(titulos);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(22);
    const int larguras[] = {60, 80, 50, 170, 90, 100, 80, 200, 140, 70, 100};
    for (int c = 0; c < titulos.size(); ++c)
        DBGrid1->setColumnWidth(c, larguras[c]);
    DBGrid1->setTabKeyNavigation(false);
    DBGrid1->installEventFilter(this);
    raiz->addWidget(DBGrid1, 1);

    auto* rodape = new QHBoxLayout;
    btnMarcarTodos = new QPushButton(QStringLiteral("Mar&car Todos"));
    btnMarcarTodos->setObjectName(QStringLiteral("btnMarcarTodos"));
    btnDesmarcarTodos = new QPushButton(QStringLiteral("&Desmarcar Todos"));
    btnDesmarcarTodos->setObjectName(QStringLiteral("btnDesmarcarTodos"));
    btnAlteraQtde = new QPushButton(QStringLiteral("Edi&tar"));
    btnAlteraQtde->setObjectName(QStringLiteral("btnAlteraQtde"));
    btnAlteraQtde->setToolTip(QStringLiteral("Editar Documento"));
    btnConsultaDetalhes = new QPushButton(QStringLiteral("Co&nsultar"));
    btnConsultaDetalhes->setObjectName(QStringLiteral("btnConsultaDetalhes"));
    btnConsultaDetalhes->setToolTip(QStringLiteral("Consultar o documento selecionado (Alt + N)"));
    btnGerarOrdemCarregamento = new QPushButton(QStringLiteral("&Gerar / Consultar Ordem de Carregamento"));
    btnGerarOrdemCarregamento->setObjectName(QStringLiteral("btnGerarOrdemCarregamento"));
    btnGerarPlanilha = new QPushButton(QStringLiteral("Gerar P&lanilha"));
    btnGerarPlanilha->setObjectName(QStringLiteral("btnGerarPlanilha"));
    lblQtdeTotal = new QLabel;
    lblQtdeTotal->setObjectName(QStringLiteral("lblQtdeTotal"));
    for (QPushButton* b : {btnMarcarTodos, btnDesmarcarTodos, btnAlteraQtde, btnConsultaDetalhes, btnGerarOrdemCarregamento,
                           btnGerarPlanilha})
        rodape->addWidget(b);
    rodape->addStretch();
    rodape->addWidget(new QLabel(QStringLiteral("Qtde Total:")));
    rodape->addWidget(lblQtdeTotal);
    raiz->addLayout(rodape);

    const auto atualiza = [this] {
        if (!carregando_)
            shell::runGuarded([this] { AtualizaAgenda(); });
    };
    for (QComboBox* c : {lkNossaEmpresa, lkRegiaoVenda, lkCidade, lkProduto, lkMotivo})
        connect(c, &QComboBox::currentIndexChanged, this, atualiza);
    connect(ckbIncluirEntregaEfetuada, &QCheckBox::toggled, this, atualiza);
    connect(btnAtualizar, &QPushButton::clicked, this, atualiza);
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int linha, int coluna) { DBGrid1CellClick(linha, coluna); });
    connect(btnMarcarTodos, &QPushButton::clicked, this, [this] { MarcaTodasEntregas(true); });
    connect(btnDesmarcarTodos, &QPushButton::clicked, this, [this] { MarcaTodasEntregas(false); });
    connect(btnAlteraQtde, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnAlteraQtdeClick(); }); });
    connect(btnConsultaDetalhes, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConsultaDetalhesClick(); }); });
    connect(btnGerarOrdemCarregamento, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { GeraOrdemCarregamento(); }); });
    connect(btnGerarPlanilha, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { GeraPlanilhaAgenda(); }); });
    resize(1180, 560);
}

void TfrmConsultarAgendaEntregas2::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    if (!PermissaoAcesso)
        return;
    shell::runGuarded([this] {
        carregaFiltros();
        AtualizaAgenda();
    });
}

void TfrmConsultarAgendaEntregas2::carregaFiltros()
{
    carregando_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{carregando_};
    using data::forms::PrimeiraEscolha;
    data::forms::encheListaLookUp(lkNossaEmpresa, QStringLiteral("IBQ_Empresa"), PrimeiraEscolha{QStringLiteral("<TODAS>"), 0});
    data::forms::encheListaLookUp(lkRegiaoVenda, QStringLiteral("IBQ_Regiao_Venda"), PrimeiraEscolha{QStringLiteral("<TODAS>"), 0});
    data::forms::encheListaLookUp(lkCidade, QStringLiteral("IBQ_Cidades"), PrimeiraEscolha{QStringLiteral("<TODAS>"), 0}, QStringLiteral("CIDADE_ESTADO"));
    data::forms::encheListaLookUp(lkProduto, QStringLiteral("IBQ_Produto"), PrimeiraEscolha{QStringLiteral("<TODOS>"), 0});
    data::forms::encheListaLookUp(lkMotivo, QStringLiteral("IBQ_Classe_Operacao"), PrimeiraEscolha{QStringLiteral("<TODOS>"), 0});
}

void TfrmConsultarAgendaEntregas2::AtualizaAgenda()
{
    commercial::FiltroAgendaEntregas f;
    f.empresa = lkNossaEmpresa->currentData().toInt();
    f.regiao = lkRegiaoVenda->currentData().toInt();
    f.cidade = lkCidade->currentData().toInt();
    f.produto = lkProduto->currentData().toInt();
    f.classe = lkMotivo->currentData().toInt();
    f.incluirHoje = ckbIncluirEntregaEfetuada->isChecked();
    f.usuario = shared::logUser();
    linhas_ = commercial::LeAgendaEntregas(f, shared::hoje());
    mostraLinhas();
    lblQtdeTotal->setText(platform::formatFloat(commercial::TotalAgendaEntregas(linhas_, mascaraQtdeAgenda()), mascaraQtdeAgenda()));
}

void TfrmConsultarAgendaEntregas2::mostraLinhas()
{
    const QString mascara = mascaraQtdeAgenda();
    DBGrid1->setRowCount(int(linhas_.size()));
    for (int r = 0; r < linhas_.size(); ++r) {
        for (int c = 0; c < DBGrid1->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(c == 0 ? QString() : commercial::TextoAgendaEntregas(linhas_[r], c, mascara));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == 0)
                item->setCheckState(linhas_[r].marcado ? Qt::Checked : Qt::Unchecked);
            if (c == 6 || c == 9)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(r, c, item);
        }
    }
    if (!linhas_.isEmpty())
        DBGrid1->setCurrentCell(0, 0);
}

const EntregaAgenda* TfrmConsultarAgendaEntregas2::linhaAtual() const
{
    const int r = DBGrid1->currentRow();
    return r >= 0 && r < linhas_.size() ? &linhas_[r] : nullptr;
}

void TfrmConsultarAgendaEntregas2::marca(int linha, bool marcado)
{
    if (linha < 0 || linha >= linhas_.size())
        return;
    linhas_[linha].marcado = marcado;
    if (QTableWidgetItem* i = DBGrid1->item(linha, 0))
        i->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

void TfrmConsultarAgendaEntregas2::DBGrid1CellClick(int linha, int coluna)
{
    if (coluna == 0 && linha >= 0 && linha < linhas_.size())
        marca(linha, !linhas_[linha].marcado);
}

bool TfrmConsultarAgendaEntregas2::eventFilter(QObject* watched, QEvent* event)
{
    // Space toggles the mark of the current row, as a click on its box does.
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        DBGrid1CellClick(DBGrid1->currentRow(), 0);
        return true;
    }
    return TfrmParametroProcessamento::eventFilter(watched, event);
}

void TfrmConsultarAgendaEntregas2::MarcaTodasEntregas(bool marcar)
{
    for (int r = 0; r < linhas_.size(); ++r)
        marca(r, marcar);
    if (!linhas_.isEmpty())
        DBGrid1->setCurrentCell(0, DBGrid1->currentColumn() < 0 ? 0 : DBGrid1->currentColumn());
}

void TfrmConsultarAgendaEntregas2::PosicionaItem(int idNfComercioItem)
{
    for (int r = 0; r < linhas_.size(); ++r)
        if (linhas_[r].idNfComercioItem == idNfComercioItem) {
            DBGrid1->setCurrentCell(r, 0);
            return;
        }
}

bool TfrmConsultarAgendaEntregas2::VerificaAvisosAlerta(const EntregaAgenda& linha)
{
    const commercial::AvisosAlerta a = commercial::ContaAvisosAlerta(linha.idPessoa, linha.idProduto);
    if (a.total() < 1)
        return true;
    platform::ui::showWarning(commercial::MensagemAvisosAlerta(a.total()));
    // A register already open comes forward turned to these alerts.
    people::forms::MostraAvisosAlertaPessoaProduto(linha.idPessoa, a.produto > 0 ? linha.idProduto : 0);
    return true;
}

void TfrmConsultarAgendaEntregas2::btnAlteraQtdeClick()
{
    const EntregaAgenda* linha = linhaAtual();
    if (!linha)
        return;
    VerificaAvisosAlerta(*linha);
    commercial::VerificaDocumentoAlteravel(linha->idNfComercio);
    if (edicao_) {
        edicao_->raise();
        edicao_->activateWindow();
        return;
    }
    edicao_ = new TfrmAlteraQtdeAgendaEntrega(this);
    edicao_->show();
    edicao_->ceQtde->setFocus();
}

void TfrmConsultarAgendaEntregas2::btnConsultaDetalhesClick()
{
    const EntregaAgenda* linha = linhaAtual();
    if (!linha)
        return;
    const int operacao = linha->idNfComercio;
    VerificaAvisosAlerta(*linha);
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw)
        return;
    mw->ProcuraRegistro.clear();
    if (FormularioAberto(QStringLiteral("TfrmNFComercio"), QStringLiteral("frmNFComercio"), false))
        platform::ui::refuse(QStringLiteral("Feche a tela de Operações Comerciais antes de abrir uma nova"), platform::ui::Icon::Error);
    mw->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"), operacao, false);
}

void TfrmConsultarAgendaEntregas2::AbreOrdemCarregamento(int idOrdem)
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw)
        return;
    // An order screen already open is opened again on this order.
    QPointer<QWidget> aberta;
    for (QWidget* w : mw->listaFormularios())
        if (qstrcmp(w->metaObject()->className(), "TfrmOrdemCarregamento") == 0)
            aberta = w;
    AbreFormulario(QStringLiteral("TfrmOrdemCarregamento"), aberta, 2, QStringLiteral("ID_ORDEM_CARREGAMENTO"), idOrdem);
}

int TfrmConsultarAgendaEntregas2::GeraOrdemCarregamento()
{
    if (const EntregaAgenda* linha = linhaAtual(); linha && linha->idOrdemCarregamento != 0) {
        const int ordem = linha->idOrdemCarregamento;
        platform::ui::showWarning(QStringLiteral("Já existe uma Ordem de Carregamento para este produto que será mostrada a seguir."));
        AbreOrdemCarregamento(ordem);
        return ordem;
    }
    QList<int> itens;
    bool comOrdem = false;
    for (const EntregaAgenda& e : linhas_)
        if (e.marcado) {
            itens << e.idNfComercioItem;
            comOrdem = comOrdem || e.idOrdemCarregamento != 0;
        }
    if (itens.isEmpty())
        platform::ui::refuse(QStringLiteral("Marque os produtos desejados para gerar a Ordem de Carregamento"));
    if (comOrdem)
        platform::ui::refuse(commercial::MensagemItensComOrdem());
    const int ordem = commercial::GeraOrdemCarregamento(itens, shared::logUser());
    AbreOrdemCarregamento(ordem);
    AtualizaAgenda();
    return ordem;
}

QString TfrmConsultarAgendaEntregas2::GeraPlanilhaAgenda()
{
    const QString nome = QStringLiteral("Agenda de Entregas");
    const QString caminho = shared::workbookPath(platform::programFolder(), nome);
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta)) {
        platform::ui::showError(QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta));
        return {};
    }
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho)) {
        platform::ui::showWarning(QStringLiteral("Não foi possivel deletar o arquivo ") + nome
                                  + QStringLiteral("\rFeche este arquivo caso esteja em uso."));
        return {};
    }
    try {
        platform::workbook::Writer w(caminho);
        MostraProgresso();
        IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando a planilha ..."),
                        QStringLiteral("Aguarde o processamento..."), 0, int(linhas_.size()));
        struct Fecha {
            ~Fecha() { FechaProgresso(); }
        } fecha;
        commercial::PlanilhaAgendaEntregas(linhas_, mascaraQtdeAgenda(), [] { IncrementaProgresso(); }).writeTo(w.addSheet(nome));
        w.close();
    } catch (const platform::workbook::WorkbookError&) {
        platform::ui::showWarning(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\r"
                                                 "programa Excel instalado nesta máquina."));
        return {};
    }
    if (linhas_.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Nenhum Registro Encontrado"));
        return {};
    }
    shared::entregaPlanilha(caminho, QStringLiteral("Planilha gerada com sucesso. O Arquivo encontra-se em: ") + QDir::toNativeSeparators(caminho),
                            platform::ui::Icon::Warning);
    return caminho;
}

// --- "Editar Documento" ------------------------------------------------------------------------

TfrmAlteraQtdeAgendaEntrega::TfrmAlteraQtdeAgendaEntrega(TfrmConsultarAgendaEntregas2* agenda) : QDialog(agenda), agenda_(agenda)
{
    setObjectName(QStringLiteral("frmAlteraQtdeAgendaEntrega"));
    setWindowTitle(QStringLiteral("Editar Documento"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    ceQtde = new QLineEdit(this);
    ceQtde->setObjectName(QStringLiteral("ceQtde"));
    ceQtde->setAlignment(Qt::AlignRight);
    auto* rotuloQtde = new QLabel(QStringLiteral("&Quantidade"), this);
    rotuloQtde->setBuddy(ceQtde);
    meTxUsoInterno = new QPlainTextEdit(this);
    meTxUsoInterno->setObjectName(QStringLiteral("meTxUsoInterno"));
    meTxUsoInterno->setTabChangesFocus(true);
    auto* rotuloTexto = new QLabel(QStringLiteral("&Informações para  uso Interno"), this);
    rotuloTexto->setBuddy(meTxUsoInterno);
    raiz->addWidget(rotuloQtde);
    raiz->addWidget(ceQtde);
    raiz->addWidget(rotuloTexto);
    raiz->addWidget(meTxUsoInterno, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnSalvar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    botoes->addWidget(btnSalvar);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);

    const QString mascara = mascaraQtdeAgenda();
    casas_ = commercial::RetornaCasasDecimaisQtde(mascara);
    if (const EntregaAgenda* linha = agenda->linhaAtual()) {
        idNfComercio_ = linha->idNfComercio;
        idNfComercioItem_ = linha->idNfComercioItem;
        ceQtde->setText(platform::formatFloat(TruncaCasasDecimais(linha->quantidade, casas_), mascara));
        meTxUsoInterno->setPlainText(linha->usoInterno);
    }
    cValorAnteriorQtde = ceQtde->text();
    cValorAnteriorTxUsoInterno = meTxUsoInterno->toPlainText();
    connect(ceQtde, &QLineEdit::returnPressed, this, [this] { shell::runGuarded([this] { btnSalvarClick(); }); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSalvarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::close);
    resize(420, 260);
}

void TfrmAlteraQtdeAgendaEntrega::btnSalvarClick()
{
    // The quantity is compared as a number: "10" retyped over "10,000" is no change.
    const auto digitada = platform::Decimal::parseBrazilian(ceQtde->text());
    const auto anterior = platform::Decimal::parseBrazilian(cValorAnteriorQtde);
    const bool qtdeMudou = digitada && anterior ? TruncaCasasDecimais(*digitada, casas_) != *anterior
                                                : ceQtde->text().trimmed() != cValorAnteriorQtde.trimmed();
    const bool textoMudou = meTxUsoInterno->toPlainText() != cValorAnteriorTxUsoInterno;
    if (!qtdeMudou && !textoMudou) {
        close();
        return;
    }
    std::optional<platform::Decimal> quantidade;
    if (qtdeMudou) {
        quantidade = platform::Decimal::parseBrazilian(ceQtde->text());
        if (!quantidade || quantidade->isNegative()) {
            ceQtde->setFocus();
            platform::ui::refuse(QStringLiteral("Informe uma Quantidade válida."));
        }
        quantidade = TruncaCasasDecimais(*quantidade, casas_);
    }
    commercial::SalvaEdicaoAgenda(idNfComercio_, idNfComercioItem_, meTxUsoInterno->toPlainText(), quantidade);
    agenda_->AtualizaAgenda();
    agenda_->PosicionaItem(idNfComercioItem_);
    close();
}

namespace commercial::forms {

void installAgendaEntregas()
{
    shell::registerForm(QStringLiteral("TfrmConsultarAgendaEntregas2"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConsultarAgendaEntregas2(parent); });
    installOrdemCarregamento();
}

}  // namespace commercial::forms
