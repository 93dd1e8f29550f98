#include "commercial/forms/UnRegistroPesagem.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnConferenciaEntrada.h"
#include "commercial/forms/UnGerarOperacaoComercialRegistroPesagem.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/report/RowSource.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnSeleciona.h"
#include "shared/UnValoresProduto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTime>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;
using namespace commercial::forms::componentes;

namespace {

QString horaSaidaPesagem() { return shared::agoraEmpresa().time().toString(QStringLiteral("hh:mm:ss")); }

QLineEdit* leituraPesagem(const char* nome)
{
    QLineEdit* e = edit(nome);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

void carregaPesagem(QComboBox* combo, commercial::ListaPesagem lista) { carregaLista(combo, commercial::LeListaPesagem(lista)); }

}  // namespace

void TfrmRegistroPesagem::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    shell::forms::escolheNaLista(lkClienteFornecedor, escolha.pessoa);
}

TfrmRegistroPesagem::TfrmRegistroPesagem(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmRegistroPesagem"));
    setWindowTitle(QStringLiteral("Registros de Pesagem"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);
    ficha_ = new QWidget;
    ficha_->setObjectName(QStringLiteral("TabSheet1"));
    auto* g = new QGridLayout(ficha_);

    lkEmpresa = lista("lkEmpresa");
    dbNrTicket = leituraPesagem("dbNrTicket");
    lkVeiculo = lista("lkVeiculo");
    dbMotorista = edit("dbMotorista");
    lkTransportadora = lista("lkTransportadora");
    lkClienteFornecedor = lista("lkClienteFornecedor");
    lkProduto = lista("lkProduto");
    dbDataEntrada = edit("dbDataEntrada");
    dbHoraEntrada = edit("dbHoraEntrada");
    dbDataSaida = edit("dbDataSaida");
    dbHoraSaida = edit("dbHoraSaida");
    dbPesoInicial = edit("dbPesoInicial");
    dbDesconto = edit("dbDesconto");
    dbPesoFinal = edit("dbPesoFinal");
    dbLiquido = leituraPesagem("dbLiquido");
    dbObservacao = new QPlainTextEdit;
    dbObservacao->setObjectName(QStringLiteral("dbObservacao"));
    dbObservacao->setTabChangesFocus(true);
    dbObservacao->setMaximumHeight(70);
    lkOperador = lista("lkOperador");
    lkOperador->setFocusPolicy(Qt::NoFocus);
    dbIdNfComercio = leituraPesagem("dbIdNfComercio");
    for (QComboBox* c : {lkEmpresa, lkVeiculo, lkTransportadora, lkClienteFornecedor, lkProduto})
        c->setMinimumContentsLength(34);
    for (QLineEdit* e : {dbHoraEntrada, dbHoraSaida})
        e->setInputMask(QStringLiteral("00:00;_"));

    btnCapturarPesoInicial = botao("btnCapturarPesoInicial", QStringLiteral("Capturar Peso Inicial"));
    btnCapturarPesoFinal = botao("btnCapturarPesoFinal", QStringLiteral("Capturar Peso Final"));
    btnAtualizarSaida = botao("btnAtualizarSaida", QStringLiteral("Atualizar a data e hora da saída"));
    btnCancelar = botao("btnCancelar", QStringLiteral("Cancelar"));
    btnEditar = botao("btnEditar", QStringLiteral("Editar"));
    btnImprimir = botao("btnImprimir", QStringLiteral("Imprimir"));
    btnMostrarPendencias = botao("btnMostrarPendencias", QStringLiteral("Mostrar Pendências"));
    btnGerarOperacao = botao("btnGerarOperacao", QStringLiteral("Gerar Operação Comercial"));
    btnConsultarOperacao = botao("btnConsultarOperacao", QStringLiteral("Consultar Operação Comercial"));
    btnConsultarEmitente = botao("btnConsultarEmitente", QStringLiteral("Consultar Emitente"));
    btnConsultarTransportadora = botao("btnConsultarTransportadora", QStringLiteral("Consultar Transportadora"));
    btnConsultarClienteFornecedor = botao("btnConsultarClienteFornecedor", QStringLiteral("Consultar Cliente / Fornecedor"));
    btnConsultarProduto = botao("btnConsultarProduto", QStringLiteral("Consultar Produto"));
    btnConsultarVeiculo = botao("btnConsultarVeiculo", QStringLiteral("Consultar Veículo"));
    btnIncluirClienteFornecedor = botao("btnIncluirClienteFornecedor", QStringLiteral("Incluir novo Cliente / Fornecedor"));
    btnIncluirTransportadora = botao("btnIncluirTransportadora", QStringLiteral("Incluir uma nova Transportadora"));
    btnIncluirProduto = botao("btnIncluirProduto", QStringLiteral("Incluir novo Produto"));
    btnIncluirVeiculo = botao("btnIncluirVeiculo", QStringLiteral("Incluir um novo Veículo"));
    btnPesquisarClienteFornecedor = botao("btnPesquisarClienteFornecedor", QStringLiteral("Pesquisar Cliente / Fornecedor"));
    btnPesquisarTransportadora = botao("btnPesquisarTransportadora", QStringLiteral("Pesquisar a Transportadora"));
    btnPesquisarProduto = botao("btnPesquisarProduto", QStringLiteral("Pesquisar Produto"));
    // The small buttons beside a list carry their caption as a hint.
    for (QPushButton* b : {btnConsultarEmitente, btnConsultarTransportadora, btnConsultarClienteFornecedor, btnConsultarProduto,
                           btnConsultarVeiculo, btnIncluirClienteFornecedor, btnIncluirTransportadora, btnIncluirProduto,
                           btnIncluirVeiculo, btnPesquisarClienteFornecedor, btnPesquisarTransportadora, btnPesquisarProduto}) {
        b->setToolTip(b->text());
        b->setAccessibleName(b->text());
        const QString t = b->text();
        b->setText(t.startsWith(QLatin1String("Pesquisar")) ? QStringLiteral("...")
                   : t.startsWith(QLatin1String("Incluir")) ? QStringLiteral("+")
                                                            : QStringLiteral("?"));
        b->setFixedWidth(32);
    }

    int linha = 0;
    auto rotulo = [&](const QString& texto, int coluna) { g->addWidget(new QLabel(texto), linha, coluna); };
    auto comBotoes = [&](QWidget* campo, std::initializer_list<QPushButton*> botoes) {
        auto* h = new QHBoxLayout;
        h->addWidget(campo, 1);
        for (QPushButton* b : botoes)
            h->addWidget(b);
        return h;
    };
    rotulo(QStringLiteral("Emitente"), 0);
    g->addLayout(comBotoes(lkEmpresa, {btnConsultarEmitente}), linha, 1);
    rotulo(QStringLiteral("Nr do Ticket"), 2);
    g->addWidget(dbNrTicket, linha++, 3);
    rotulo(QStringLiteral("Veículo"), 0);
    g->addLayout(comBotoes(lkVeiculo, {btnIncluirVeiculo, btnConsultarVeiculo}), linha, 1);
    rotulo(QStringLiteral("Motorista"), 2);
    g->addWidget(dbMotorista, linha++, 3);
    rotulo(QStringLiteral("Transportadora"), 0);
    g->addLayout(comBotoes(lkTransportadora, {btnPesquisarTransportadora, btnIncluirTransportadora, btnConsultarTransportadora}),
                 linha++, 1);
    rotulo(QStringLiteral("Cliente / Fornecedor"), 0);
    g->addLayout(
        comBotoes(lkClienteFornecedor, {btnPesquisarClienteFornecedor, btnIncluirClienteFornecedor, btnConsultarClienteFornecedor}),
        linha++, 1);
    rotulo(QStringLiteral("Produto"), 0);
    g->addLayout(comBotoes(lkProduto, {btnPesquisarProduto, btnIncluirProduto, btnConsultarProduto}), linha++, 1);
    rotulo(QStringLiteral("Entrada"), 0);
    g->addWidget(dbDataEntrada, linha, 1);
    rotulo(QStringLiteral("Hora"), 2);
    g->addWidget(dbHoraEntrada, linha++, 3);
    rotulo(QStringLiteral("Saída"), 0);
    g->addLayout(comBotoes(dbDataSaida, {btnAtualizarSaida}), linha, 1);
    rotulo(QStringLiteral("Hora"), 2);
    g->addWidget(dbHoraSaida, linha++, 3);
    rotulo(QStringLiteral("Peso Inicial"), 0);
    g->addLayout(comBotoes(dbPesoInicial, {btnCapturarPesoInicial}), linha, 1);
    rotulo(QStringLiteral("Desconto"), 2);
    g->addWidget(dbDesconto, linha++, 3);
    rotulo(QStringLiteral("Peso Final"), 0);
    g->addLayout(comBotoes(dbPesoFinal, {btnCapturarPesoFinal}), linha, 1);
    rotulo(QStringLiteral("Líquido Corrigido"), 2);
    g->addWidget(dbLiquido, linha++, 3);
    rotulo(QStringLiteral("Observações"), 0);
    g->addWidget(dbObservacao, linha++, 1, 1, 3);
    rotulo(QStringLiteral("Operador"), 0);
    g->addWidget(lkOperador, linha, 1);
    rotulo(QStringLiteral("ID Operação Comercial"), 2);
    g->addWidget(dbIdNfComercio, linha++, 3);
    auto* acoes = new QHBoxLayout;
    for (QPushButton* b :
         {btnImprimir, btnCancelar, btnEditar, btnMostrarPendencias, btnGerarOperacao, btnConsultarOperacao})
        acoes->addWidget(b);
    acoes->addStretch(1);
    g->addLayout(acoes, linha++, 0, 1, 4);
    auto* situacao = new QHBoxLayout;
    situacao->addWidget(new QLabel(QStringLiteral("Situação:")));
    lblSituacao = new QLabel;
    lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
    QFont negrito = lblSituacao->font();
    negrito.setBold(true);
    lblSituacao->setFont(negrito);
    situacao->addWidget(lblSituacao, 1);
    g->addLayout(situacao, linha++, 0, 1, 4);
    g->setColumnStretch(1, 1);

    binder_->bind(lkEmpresa, QStringLiteral("ID_EMPRESA"));
    binder_->bind(dbNrTicket, QStringLiteral("NR_TICKET"));
    binder_->bind(lkVeiculo, QStringLiteral("ID_VEICULO"));
    binder_->bind(dbMotorista, QStringLiteral("NM_CONDUTOR"));
    binder_->bind(lkTransportadora, QStringLiteral("ID_TRANSPORTADORA"));
    binder_->bind(lkClienteFornecedor, QStringLiteral("ID_CLIENTE_FORNECEDOR"));
    binder_->bind(lkProduto, QStringLiteral("ID_PRODUTO"));
    binder_->bind(dbDataEntrada, QStringLiteral("DT_ENTRADA"));
    binder_->bind(dbHoraEntrada, QStringLiteral("HR_ENTRADA"));
    binder_->bind(dbDataSaida, QStringLiteral("DT_SAIDA"));
    binder_->bind(dbHoraSaida, QStringLiteral("HR_SAIDA"));
    binder_->bind(dbPesoInicial, QStringLiteral("VL_PESO_INICIAL"));
    binder_->bind(dbDesconto, QStringLiteral("VL_PESO_DESCONTO"));
    binder_->bind(dbPesoFinal, QStringLiteral("VL_PESO_FINAL"));
    binder_->bind(dbLiquido, QStringLiteral("VL_PESO_LIQUIDO"));
    binder_->bind(dbObservacao, QStringLiteral("DS_OBSERVACAO"));
    binder_->bind(lkOperador, QStringLiteral("ID_OPERADOR"));
    binder_->bind(dbIdNfComercio, QStringLiteral("ID_NF_COMERCIO"));
    binder_->setReadOnly(lkOperador, true);

    pc->addTab(ficha_, QStringLiteral("Ficha"));
    DBGrid1 = montaTabela();

    auto guarda = [this](QPushButton* b, std::function<void()> acao) {
        connect(b, &QPushButton::clicked, this, [acao] { shell::runGuarded(acao); });
    };
    guarda(btnCapturarPesoInicial, [this] { CapturaPesoBalanca(1); });
    guarda(btnCapturarPesoFinal, [this] { CapturaPesoBalanca(2); });
    guarda(btnAtualizarSaida, [this] { AtualizaDataHoraSaida(); });
    guarda(btnCancelar, [this] { CancelaRegistro(); });
    guarda(btnEditar, [this] { EditaRegistro(); });
    guarda(btnImprimir, [this] { ImprimeTicket(); });
    guarda(btnMostrarPendencias, [this] { MostraPendencias(); });
    guarda(btnGerarOperacao, [this] { GeraOperacaoComercial(); });
    guarda(btnConsultarOperacao, [this] {
        DataSet* ds = ticket();
        MostraOperacaoComercial(ds && temLinha(*ds) ? campoInteiro(*ds, "ID_NF_COMERCIO") : 0);
    });
    auto consulta = [this](const char* classe, const char* campoTicket, const char* campoRegistro) {
        return [this, classe, campoTicket, campoRegistro] {
            DataSet* ds = ticket();
            const int id = ds && temLinha(*ds) ? campoInteiro(*ds, campoTicket) : 0;
            if (id != 0)
                abreRegistro(classe, campoRegistro, id);
        };
    };
    guarda(btnConsultarEmitente, consulta("TfrmCadastroPessoas", "ID_EMPRESA", "id_pessoa"));
    guarda(btnConsultarTransportadora, consulta("TfrmCadastroPessoas", "ID_TRANSPORTADORA", "id_pessoa"));
    guarda(btnConsultarClienteFornecedor, consulta("TfrmCadastroPessoas", "ID_CLIENTE_FORNECEDOR", "id_pessoa"));
    guarda(btnConsultarProduto, consulta("TfrmCadastroProdutos", "ID_PRODUTO", "id_produto"));
    guarda(btnConsultarVeiculo, consulta("TfrmCadastroVeiculo", "ID_VEICULO", "ID_VEICULO"));
    guarda(btnIncluirClienteFornecedor, [this] { abreRegistro("TfrmCadastroPessoas", nullptr, 0); });
    guarda(btnIncluirTransportadora, [this] { abreRegistro("TfrmCadastroPessoas", nullptr, 0); });
    guarda(btnIncluirProduto, [this] { abreRegistro("TfrmCadastroProdutos", nullptr, 0); });
    guarda(btnIncluirVeiculo, [this] { abreRegistro("TfrmCadastroVeiculo", nullptr, 0); });
    guarda(btnPesquisarClienteFornecedor, [this] {
        const int id = SelecionaPessoa(QStringLiteral("CF"));
        if (id != 0)
            poeNoTicket("ID_CLIENTE_FORNECEDOR", id);
    });
    guarda(btnPesquisarTransportadora, [this] {
        const int id = SelecionaPessoa(QStringLiteral("T"));
        if (id != 0)
            poeNoTicket("ID_TRANSPORTADORA", id);
    });
    guarda(btnPesquisarProduto, [this] {
        const int id = SelecionaProduto(false, false, 0);
        if (id != 0)
            poeNoTicket("ID_PRODUTO", id);
    });
    // Leaving a weight recomputes the ticket; choosing a vehicle brings its data.
    for (QLineEdit* peso : {dbPesoInicial, dbDesconto, dbPesoFinal})
        connect(peso, &QLineEdit::editingFinished, this, [this] {
            if (DataSet* ds = ticket(); ds && emEdicao(*ds))
                shell::runGuarded([this] { CalculaPesos(); });
        });
    connect(lkVeiculo, &QComboBox::activated, this, [this] { shell::runGuarded([this] { CarregaDadosVeiculo(); }); });
    connect(pc, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 0)
            shell::runGuarded([this] { MostraSituacao(); });
    });
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { shell::runGuarded([this] { MostraSituacao(); }); });
    dsPadrao->OnDataChange = [this](platform::db::DataSource&, int coluna) {
        if (coluna < 0)
            shell::runGuarded([this] { MostraSituacao(); });
    };
    resize(980, 560);
}

TfrmRegistroPesagem::~TfrmRegistroPesagem()
{
    // The base closes the shared dataset after this screen's members are gone.
    dsPadrao->OnDataChange = nullptr;
    disconnect(dsPadrao, nullptr, this, nullptr);
}

DataSet* TfrmRegistroPesagem::ticket() const { return dsPadrao->dataSet(); }

int TfrmRegistroPesagem::idTicket() const
{
    DataSet* ds = ticket();
    return ds && temLinha(*ds) ? campoInteiro(*ds, "ID_PESAGEM") : 0;
}

void TfrmRegistroPesagem::FormShow()
{
    NomeDataSet = dmProdutos ? &dmProdutos->IBQ_RegistroPesagem : nullptr;
    carregaListas();
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso()) {
        binder_->refresh();
        MostraSituacao();
    }
}

void TfrmRegistroPesagem::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    // Companies, vehicles, people and products registered meanwhile are offered.
    carregaListas();
    binder_->refresh();
}

void TfrmRegistroPesagem::carregaListas()
{
    carregaPesagem(lkEmpresa, commercial::ListaPesagem::Empresas);
    carregaPesagem(lkVeiculo, commercial::ListaPesagem::Veiculos);
    carregaPesagem(lkTransportadora, commercial::ListaPesagem::Transportadoras);
    carregaPesagem(lkClienteFornecedor, commercial::ListaPesagem::ClientesFornecedores);
    carregaPesagem(lkProduto, commercial::ListaPesagem::Produtos);
    carregaPesagem(lkOperador, commercial::ListaPesagem::Operadores);
}

void TfrmRegistroPesagem::salvaSeEditando()
{
    DataSet* ds = ticket();
    if (ds && emEdicao(*ds)) {
        binder_->commitAll();
        if (TfrmClassePrincipal* mw = principal())
            mw->bttSalvarClick();
        else
            platform::db::saveAsUnit(*ds, commercial::transacaoTelas());
        if (ds->state() != DataSetState::Browse)
            throw platform::SilentAbort{};
    }
}

void TfrmRegistroPesagem::poeNoTicket(const char* campo, const QVariant& valor)
{
    DataSet* ds = ticket();
    if (!ds || !ds->active())
        return;
    binder_->commitAll();
    if (!emEdicao(*ds))
        ds->edit();
    ds->setFieldValue(QLatin1String(campo), valor);
    binder_->refresh();
}

void TfrmRegistroPesagem::abreRegistro(const char* classe, const char* campo, int id)
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    if (!mw)
        return;
    if (campo && id != 0)
        mw->AbreRegistro(QLatin1String(classe), QLatin1String(campo), id, false);
    else
        mw->AbreTelaRegistrada(QLatin1String(classe));
}

void TfrmRegistroPesagem::CalculaPesos()
{
    DataSet* ds = ticket();
    if (!ds || !ds->active())
        return;
    binder_->runOnRow([ds] { commercial::CalculaPesos(*ds); });
    MostraSituacao();
}

void TfrmRegistroPesagem::CapturaPesoBalanca(int qual)
{
    DataSet* ds = ticket();
    if (!ds || !ds->active())
        return;
    const commercial::ArquivoBalanca arquivo =
        commercial::VerificaArquivoBalanca(LeParametro(QStringLiteral("NM_PASTA_LEITURA_PESO_BALANCA")),
                                           LeParametro(QStringLiteral("NM_ARQUIVO_PESO_BALANCA")));
    if (!arquivo.recusa.isEmpty())
        platform::ui::refuse(arquivo.recusa, Icon::Error);
    const std::optional<int> leitura = commercial::LeituraBalanca(arquivo.caminho);
    if (!leitura)
        return;
    binder_->commitAll();
    const char* campo = qual == 1 ? "VL_PESO_INICIAL" : "VL_PESO_FINAL";
    const int atual = inteiro(*ds, campo);
    if (atual != 0 && atual != *leitura
        && !platform::ui::askYesNo((qual == 1 ? QStringLiteral("Confirma a alteração do Peso Inicial de ")
                                              : QStringLiteral("Confirma a alteração do Peso Final de "))
                                   + commercial::FormataPeso(atual) + QStringLiteral(" para ") + commercial::FormataPeso(*leitura)
                                   + QStringLiteral(" kg?")))
        return;
    poeNoTicket(campo, *leitura);
    CalculaPesos();
}

void TfrmRegistroPesagem::CarregaDadosVeiculo()
{
    DataSet* ds = ticket();
    const int veiculo = lkVeiculo->currentData().toInt();
    if (!ds || !ds->active() || veiculo == 0)
        return;
    const commercial::VeiculoPesagem v = commercial::LeDadosVeiculo(commercial::transacaoGeral(), veiculo);
    binder_->commitAll();
    const int inicial = inteiro(*ds, "VL_PESO_INICIAL");
    if (v.tara != 0 && inicial != 0 && inicial != v.tara
        && !platform::ui::askYesNo(QStringLiteral("Confirma a alteração do Peso Inicial de ") + commercial::FormataPeso(inicial)
                                   + QStringLiteral(" para ") + commercial::FormataPeso(v.tara) + QStringLiteral(" kg?")))
        return;
    poeNoTicket("NM_CONDUTOR", v.motorista);
    poeNoTicket("ID_TRANSPORTADORA", v.proprietario != 0 ? QVariant(v.proprietario) : QVariant());
    if (v.tara != 0) {
        poeNoTicket("VL_PESO_INICIAL", v.tara);
        CalculaPesos();
    }
}

void TfrmRegistroPesagem::AtualizaDataHoraSaida()
{
    salvaSeEditando();
    DataSet* ds = ticket();
    if (!ds || !temLinha(*ds))
        return;
    ds->edit();
    poe(*ds, "DT_SAIDA", shared::hoje());
    poe(*ds, "HR_SAIDA", horaSaidaPesagem());
    platform::db::saveAsUnit(*ds, commercial::transacaoTelas());
    binder_->refresh();
}

void TfrmRegistroPesagem::AlteraSituacao(int situacao)
{
    DataSet* ds = ticket();
    ds->edit();
    poe(*ds, "ID_SITUACAO", situacao);
    platform::db::saveAsUnit(*ds, commercial::transacaoTelas());
    binder_->refresh();
    MostraSituacao();
}

void TfrmRegistroPesagem::CancelaRegistro()
{
    salvaSeEditando();
    DataSet* ds = ticket();
    if (!ds || !temLinha(*ds))
        return;
    if (inteiro(*ds, "ID_SITUACAO") == commercial::PesagemCancelada)
        platform::ui::refuse(QStringLiteral("Este registro já está Cancelado"), Icon::Error);
    if (platform::ui::askYesNo(QStringLiteral("Confirma o cancelamento deste registro de pesagem?")))
        AlteraSituacao(commercial::PesagemCancelada);
}

void TfrmRegistroPesagem::EditaRegistro()
{
    salvaSeEditando();
    DataSet* ds = ticket();
    if (!ds || !temLinha(*ds))
        return;
    const int situacao = inteiro(*ds, "ID_SITUACAO");
    if (situacao != commercial::PesagemArquivada && situacao != commercial::PesagemCancelada)
        platform::ui::refuse(QStringLiteral("Este registro já está aberto para edição"), Icon::Error);
    if (platform::ui::askYesNo(QStringLiteral("Este documento está Arquivado ou Cancelado e por questões de segurança não deve ser "
                                              "editado. Deseja realmente editar este documento?")))
        AlteraSituacao(commercial::PesagemAberta);
}

void TfrmRegistroPesagem::ImprimeTicket()
{
    salvaSeEditando();
    DataSet* ds = ticket();
    if (!ds || !temLinha(*ds))
        return;
    const int situacao = inteiro(*ds, "ID_SITUACAO");
    if (situacao == commercial::PesagemCancelada)
        platform::ui::refuse(QStringLiteral("Registro Cancelado. Não permite impressão"), Icon::Error);
    // The number and the archiving are the ticket's own save: the counter
    // is raised in that unit, so a failure gives the number back.
    if (inteiro(*ds, "NR_TICKET") == 0 || situacao == commercial::PesagemFinal) {
        platform::db::Transaction& tr = commercial::transacaoTelas();
        platform::db::UnitOfWork unidade(tr, {ds});
        ds->edit();
        if (inteiro(*ds, "NR_TICKET") == 0)
            poe(*ds, "NR_TICKET", commercial::ProximoNumeroTicket(tr, inteiro(*ds, "ID_EMPRESA"), inteiro(*ds, "ID_PESAGEM")));
        if (situacao == commercial::PesagemFinal)
            poe(*ds, "ID_SITUACAO", commercial::PesagemArquivada);
        platform::db::postAndApply(*ds, tr);
        unidade.commit();
        binder_->refresh();
        MostraSituacao();
    }
    commercial::forms::VisualizaTicket(idTicket());
}

void TfrmRegistroPesagem::MostraPendencias()
{
    salvaSeEditando();
    DataSet* ds = ticket();
    if (!ds)
        return;
    ds->close();
    ds->setSql(commercial::SqlPendenciasPesagem());
    ds->open();
    if (TfrmClassePrincipal* mw = principal()) {
        mw->pc_AtualizaLegendaQtdeRegistros(dsPadrao);
        mw->bttFichaClick();
    }
    binder_->refresh();
    MostraSituacao();
}

void TfrmRegistroPesagem::GeraOperacaoComercial()
{
    salvaSeEditando();
    DataSet* ds = ticket();
    if (!ds || !temLinha(*ds))
        return;
    if (inteiro(*ds, "ID_SITUACAO") != commercial::PesagemArquivada)
        platform::ui::refuse(QStringLiteral("Imprima o registro antes de gerar a Operação Comercial"), Icon::Error);
    const int ligada = inteiro(*ds, "ID_NF_COMERCIO");
    if (ligada != 0) {
        platform::ui::showError(
            QStringLiteral("A Operação Comercial desta pesagem já foi gerada anteriormente e será mostrada a seguir."));
        MostraOperacaoComercial(ligada);
        throw platform::SilentAbort{};
    }
    auto* dialogo = new TfrmGerarOperacaoComercialRegistroPesagem;
    dialogo->Prepara(idTicket(), inteiro(*ds, "VL_PESO_LIQUIDO"), inteiro(*ds, "ID_CLIENTE_FORNECEDOR"), inteiro(*ds, "ID_PRODUTO"));
    dialogo->aoGerar = [this] {
        if (DataSet* t = ticket(); t && t->active())
            t->refreshRecord();
        binder_->refresh();
        MostraSituacao();
    };
    if (TfrmClassePrincipal* mw = principal())
        mw->AbreFilhoMDI(dialogo);
    else
        dialogo->show();
}

void TfrmRegistroPesagem::MostraOperacaoComercial(int idNfComercio)
{
    if (idNfComercio == 0)
        platform::ui::refuse(QStringLiteral("Não existe Operação Comercial vinculada a este documento"), Icon::Error);
    abreRegistro("TfrmNFComercio", "id_nf_comercio", idNfComercio);
}

void TfrmRegistroPesagem::MostraSituacao()
{
    DataSet* ds = ticket();
    if (!ds || !ds->active())
        return;
    const bool linha = temLinha(*ds);
    const int situacao = linha ? inteiro(*ds, "ID_SITUACAO") : 0;
    const QString nome = situacao > 0 ? commercial::NomeSituacaoPesagem(situacao) : QString();
    lblSituacao->setText(nome.trimmed());
    static const char* const kCores[] = {"green", "green", "#b8a000", "blue", "black", "red"};
    lblSituacao->setStyleSheet(QStringLiteral("color: ") + QLatin1String(kCores[situacao >= 0 && situacao <= 5 ? situacao : 0]));
    BloqueiaCampos(situacao != commercial::PesagemArquivada && situacao != commercial::PesagemCancelada);
    // A numbered ticket keeps its company.
    const bool empresaLivre = inteiro(*ds, "NR_TICKET") == 0 && situacao != commercial::PesagemArquivada
                              && situacao != commercial::PesagemCancelada;
    binder_->setReadOnly(lkEmpresa, !empresaLivre);
    lkEmpresa->setFocusPolicy(empresaLivre ? Qt::StrongFocus : Qt::NoFocus);
}

void TfrmRegistroPesagem::BloqueiaCampos(bool habilita)
{
    const QList<QWidget*> fora = {btnImprimir,
                                  btnCancelar,
                                  btnEditar,
                                  btnMostrarPendencias,
                                  btnConsultarOperacao,
                                  btnConsultarEmitente,
                                  btnConsultarTransportadora,
                                  btnConsultarClienteFornecedor,
                                  btnConsultarProduto,
                                  btnConsultarVeiculo,
                                  btnIncluirClienteFornecedor,
                                  btnIncluirTransportadora,
                                  btnIncluirProduto,
                                  btnIncluirVeiculo,
                                  btnGerarOperacao,
                                  dbNrTicket,
                                  dbLiquido,
                                  dbIdNfComercio,
                                  lkOperador};
    for (QWidget* w : ficha_->findChildren<QWidget*>()) {
        if (fora.contains(w))
            continue;
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            // A button comes back only where the group holds it (every
            // button for the group with every right).
            b->setEnabled(habilita && permitido(b));
            b->setFocusPolicy(habilita ? Qt::StrongFocus : Qt::NoFocus);
        } else if (qobject_cast<QComboBox*>(w)) {
            // The binder keeps a list's enabled state: it is locked there.
            binder_->setReadOnly(w, !habilita);
            w->setFocusPolicy(habilita ? Qt::StrongFocus : Qt::NoFocus);
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
            w->setEnabled(habilita);
            w->setFocusPolicy(habilita ? Qt::StrongFocus : Qt::NoFocus);
        }
    }
}

// --- the ticket's print ------------------------------------------------------------------------

using namespace platform::report;

TfrmRelRegistroPesagem::TfrmRelRegistroPesagem(QWidget* parent) : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelRegistroPesagem"));
    qr.title = QStringLiteral("Ticket de Pesagem");
    QRLabel1->text = qr.title;
    // The ticket carries its own header, twice on the page.
    PageHeaderBand1->beforePrint = [](Band&) { return false; };
    DetailBand1->beforePrint = [](Band&) { return false; };
    linha_ = std::make_unique<MemoryRowSource>(QStringList{QStringLiteral("ID")});
    linha_->append({1});
    qr.source = linha_.get();

    const int largura = qr.page.printableWidth();
    Band& b = qr.addBand(BandKind::Loop, 1180);
    b.name = QStringLiteral("bandTicket");
    b.printCount = 2;
    bandTicket = &b;
    b.addImage(0, 0, 330, 190).withName(QStringLiteral("imgLogo")).withFit(ImageFit::KeepAspect);
    b.addText(360, 0, largura - 360, 60, QString()).withName(QStringLiteral("lblEmpresa")).bold().withSize(12);
    b.addText(360, 62, largura - 360, 42, QString()).withName(QStringLiteral("lblEndereco"));
    b.addText(360, 104, largura - 360, 42, QString()).withName(QStringLiteral("lblCidade"));
    b.addText(360, 146, 700, 42, QString()).withName(QStringLiteral("lblFone"));
    b.addText(1080, 146, largura - 1080, 42, QString()).withName(QStringLiteral("lblCNPJ"));
    b.addText(0, 210, largura, 70, QString()).withName(QStringLiteral("lblTitulo")).bold().withSize(14).align(Qt::AlignCenter);
    b.addLine(0, 290, largura, 0);
    const int meio = largura / 2 + 20;
    const int rotulo = 360;
    int y = 310;
    auto par = [&](int x, int w, const char* texto, const char* nome) {
        b.addText(x, y, rotulo, 50, QString::fromUtf8(texto)).bold();
        b.addText(x + rotulo, y, w - rotulo, 50, QString()).withName(QLatin1String(nome));
    };
    const int metade = meio - 20;
    par(0, metade, "Número da Pesagem:", "lblNumero");
    par(meio, largura - meio, "Nota Fiscal:", "lblNotaFiscal");
    y += 60;
    par(0, largura, "Cliente / Fornecedor:", "lblClienteFornecedor");
    y += 60;
    par(0, largura, "Transportadora:", "lblTransportadora");
    y += 60;
    par(0, largura, "Produto:", "lblProduto");
    y += 60;
    par(0, metade, "Veículo:", "lblVeiculo");
    par(meio, largura - meio, "Motorista:", "lblMotorista");
    y += 60;
    par(0, metade, "Operador:", "lblOperador");
    y += 60;
    par(0, metade, "Entrada:", "lblEntrada");
    par(meio, largura - meio, "Hora - Entrada:", "lblHoraEntrada");
    y += 60;
    par(0, metade, "Saída:", "lblSaida");
    par(meio, largura - meio, "Hora - Saída:", "lblHoraSaida");
    y += 60;
    par(0, metade, "Peso Inicial:", "lblPesoInicial");
    par(meio, largura - meio, "Peso Final:", "lblPesoFinal");
    y += 60;
    par(0, metade, "Desconto:", "lblDesconto");
    par(meio, largura - meio, "Líquido Corrigido:", "lblLiquido");
    y += 60;
    b.addText(0, y, rotulo, 50, QStringLiteral("Observações:")).bold();
    b.addText(rotulo, y, largura - rotulo, 150, QString()).withName(QStringLiteral("lblObservacao")).wrap();
    b.addLine(0, 1150, largura, 0).withPenStyle(Qt::DashLine);
}

TfrmRelRegistroPesagem::~TfrmRelRegistroPesagem() = default;

void TfrmRelRegistroPesagem::poe(const char* nome, const QString& texto)
{
    if (Element* e = qr.element(QLatin1String(nome)))
        e->text = texto;
}

bool TfrmRelRegistroPesagem::Carrega(int idPesagem)
{
    const std::optional<commercial::TicketPesagem> t = commercial::LeTicketPesagem(commercial::transacaoGeral(), idPesagem);
    if (!t)
        return false;
    auto data = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    auto peso = [](int kg) { return commercial::FormataPeso(kg) + QStringLiteral(" kg"); };
    poe("lblEmpresa", t->empresa);
    poe("lblEndereco", t->endereco);
    poe("lblCidade", t->cidade);
    poe("lblFone", t->fone);
    poe("lblCNPJ", t->cnpj);
    poe("lblTitulo", t->titulo);
    poe("lblNumero", commercial::FormataPeso(t->numero));
    poe("lblNotaFiscal", t->notaFiscal);
    poe("lblClienteFornecedor", t->clienteFornecedor);
    poe("lblTransportadora", t->transportadora);
    poe("lblProduto", t->produto);
    poe("lblVeiculo", t->placa);
    poe("lblMotorista", t->motorista);
    poe("lblOperador", t->operador);
    poe("lblEntrada", data(t->entrada));
    poe("lblHoraEntrada", t->horaEntrada);
    poe("lblSaida", data(t->saida));
    poe("lblHoraSaida", t->horaSaida);
    poe("lblPesoInicial", peso(t->pesoInicial));
    poe("lblPesoFinal", peso(t->pesoFinal));
    poe("lblDesconto", peso(t->desconto));
    poe("lblLiquido", peso(t->liquido));
    poe("lblObservacao", t->observacao);
    // The company's own picture in the shared data folder, else the
    // parameters' logo.
    Element* logo = qr.element(QStringLiteral("imgLogo"));
    QImage imagem;
    const QString arquivo =
        commercial::LocalizaImagemPastaDados(shared::serverIniFolder(), QStringLiteral("Pessoas"), t->codigoEmpresa);
    if (!arquivo.isEmpty())
        imagem.load(arquivo);
    if (imagem.isNull()) {
        const QByteArray bytes = commercial::LogoParametrosPesagem();
        imagem = QImage::fromData(bytes);
    }
    logo->image = imagem;
    return true;
}

namespace commercial::forms {

void VisualizaTicket(int idPesagem)
{
    auto* rel = new TfrmRelRegistroPesagem;
    if (!rel->Carrega(idPesagem)) {
        delete rel;
        return;
    }
    platform::ui::ReportPreview* preview = rel->Preview();
    preview->setParent(nullptr, Qt::Window);
    preview->setObjectName(QStringLiteral("frmRelRegistroPesagem"));
    preview->setWindowModality(Qt::ApplicationModal);
    preview->showMaximized();
    QObject::connect(preview, &QObject::destroyed, rel, &QObject::deleteLater);
}

void installRegistroPesagem()
{
    shell::registerForm(QStringLiteral("TfrmRegistroPesagem"), [](QWidget* parent) -> QWidget* { return new TfrmRegistroPesagem(parent); });
}

}  // namespace commercial::forms
