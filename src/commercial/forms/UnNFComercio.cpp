// "Operações Comerciais", the operation form: its main page, totals and
// tab 9 laid out, then, in this order, its lifecycle (FormShow,
// FormActivate, FormClose), its keys, the tabs and the quick search, the
// record toolbar and the situation buttons, and what the controller and the
// rules ask of it; last, the registration of the commercial screens. Each
// other UnNFComercio*.cpp holds one block of the form, named in
// UnNFComercio.h.
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnDialogosSatelites.h"
#include "commercial/forms/UnAcoesCustoDevolucao.h"
#include "commercial/forms/UnConfirmarExcluirDocArmazenagem.h"

#include "commercial/UnAvisoNaturezas.h"
#include "commercial/forms/UnNFComercioComponentes.h"

#include "commercial/forms/UnCanalDivulgacao.h"
#include "commercial/forms/UnClasseOperacao.h"
#include "commercial/forms/UnDuplicaDocumento.h"
#include "commercial/forms/UnNaturezaOperacao.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "commercial/UnListasNFComercio.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnDireitos.h"

#include <QComboBox>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using commercial::Aba;
using platform::db::DataSet;
using platform::db::DataSetState;

using namespace commercial::forms::componentes;

namespace {

// The captions of the tabs, in order; their numbers are the Alt keys.
constexpr const char* kAbas[][2] = {
    {"TabSheet3", "1.Dados Gerais"},      {"TabSheet4", "2.Produtos"},          {"TabSheet2", "3.Serviços"},
    {"TabSheet8", "4.Despesas"},          {"TabSheet5", "5.Pagamentos"},        {"TabSheet1", "6.Detalhes Técnicos"},
    {"TabSheet6", "7.Detalhes Comerciais"}, {"TabSheet7", "8.Dados Adicionais"}, {"TabSheet9", "9.Controle"},
};

// An empty field shows the list's empty first item rather than no item at
// all, so that the first Down from an empty lookup reaches the first real
// entry (from no item Qt would land on the empty one).
void vazioNoPrimeiroItem(QComboBox* combo)
{
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo](int indice) {
        if (indice < 0 && combo->count() > 0 && !combo->itemData(0).isValid())
            combo->setCurrentIndex(0);
    });
}





}  // namespace

TfrmNFComercio::TfrmNFComercio(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmNFComercio"));
    setWindowTitle(QStringLiteral("Operações Comerciais"));
    // Wide enough for the header, its totals and the quick search side by
    // side at 1366x768.
    it_iWidthTelaMorvane = 1180;
    it_iHeightTelaMorvane = 600;

    dsPadrao = new platform::db::DataSource(this);
    dsPadrao->setDataSet(&dmProdutos->IBQ_NF_Comercio);
    controle_ = std::make_unique<commercial::ControleNFComercio>(*dmProdutos, *this);
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    pc = new QTabWidget;
    pc->setObjectName(QStringLiteral("pc"));
    std::vector<QWidget*> abas;
    for (const auto& a : kAbas) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(a[0]));
        pc->addTab(w, QString::fromUtf8(a[1]));
        abas.push_back(w);
    }
    montaAbaPrincipal(abas[0]);
    // The detail tabs keep their own Incluir/Salvar/Excluir; their lines
    // are edited by the detail screens, which come later.
    const char* detalhes[] = {"(1)", "(2)", "(3)", "(4)", "(5)"};
    for (int i = 1; i <= 5; ++i) {
        if (i == 1 || i == 4 || i == 5)
            continue;  // items, installments and serial numbers have their own
        if (i == 2 || i == 3)
            continue;  // services and expenses have their own
        auto* l = new QHBoxLayout(abas[size_t(i)]);
        for (const char* acao : {"Incluir", "Salvar", "Excluir"}) {
            auto* b = new QPushButton(QString::fromLatin1(acao) + QLatin1Char(' ') + QLatin1String(detalhes[i - 1]));
            b->setObjectName(QStringLiteral("btn%1%2").arg(QLatin1String(acao)).arg(i));
            b->setEnabled(false);
            l->addWidget(b);
        }
        l->addStretch();
    }
    montaAbasItensSeries(abas[1], abas[5]);
    montaAbasServicosDespesas(abas[2], abas[3]);
    montaAbaParcelas(abas[4]);
    montaAbaControle(abas[8]);
    montaArmazenagem(abas[7]);
    montaDocumentosTransporte(abas[6], abas[7]);
    montaCalculo();
    montaParticipantes();
    ligaImpressao();
    // A type saved or deleted in its register shows here at once; the lists
    // keep the type chosen.
    connect(&commercial::avisoNaturezas(), &commercial::AvisoNaturezas::naturezasAlteradas, this,
            [this] { shell::runGuarded([this] { carregaNaturezas(); }); });
    ligaCancelamento();
    ligaAcoesControle();
    ligaCopia();
    montaTarefas(abas[6], abas[8]);
    montaDetalhesOperacao();
    ligaEstadoFormulario();
    ligaDevolucao();
    reparteAcoesItens();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pc);

    connect(pc, &QTabWidget::currentChanged, this, [this](int i) {
        if (!atalho_)
            shell::runGuarded([&] { pcChange(i); });
    });
    dsPadrao->OnStateChange = [this](platform::db::DataSource&) { dsPadraoStateChange(); };
    dsPadrao->OnDataChange = [this](platform::db::DataSource&, int) { DBEdit34Change(); };
    commercial::setTelaNFComercio(this);
    resize(1180, 600);
}

TfrmNFComercio::~TfrmNFComercio()
{
    commercial::setTelaNFComercio(nullptr);
    dsPadrao->OnStateChange = nullptr;
    dsPadrao->OnDataChange = nullptr;
}

DataSet& TfrmNFComercio::cabecalho() const { return dmProdutos->IBQ_NF_Comercio; }

void TfrmNFComercio::montaAbaPrincipal(QWidget* aba)
{
    RxDBLookupCombo9 = lista("RxDBLookupCombo2");
    cmbEmpresa = lista("RxDBLookupCombo1");
    cmbDestinatario = lista("RxDBLookupCombo3");
    edtSerie = edit("DBEdit4");
    edtSerie->setMaxLength(3);
    edtNumero = edit("DBEdit2");
    edtNumero->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edtNumero));
    edtEmissao = edit("DBDateEdit1");
    edtEntradaSaida = edit("DBDateEdit2");
    edtObservacoes = new QPlainTextEdit;
    edtObservacoes->setObjectName(QStringLiteral("DBMemo1"));
    edtObservacoes->setTabChangesFocus(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Natureza da Operação"), RxDBLookupCombo9);
    form->addRow(QStringLiteral("Nossa Zodurad"), cmbEmpresa);
    form->addRow(QStringLiteral("Remet./Dest."), cmbDestinatario);
    form->addRow(QStringLiteral("Série"), edtSerie);
    form->addRow(QStringLiteral("Nº Doc"), edtNumero);
    form->addRow(QStringLiteral("Emissão"), edtEmissao);
    form->addRow(QStringLiteral("Entrada/Saída"), edtEntradaSaida);
    form->addRow(QStringLiteral("Observações"), edtObservacoes);

    binder_->bind(RxDBLookupCombo9, QStringLiteral("ID_NAT_OPERACAO"));
    binder_->bind(cmbEmpresa, QStringLiteral("ID_EMPRESA"));
    binder_->bind(cmbDestinatario, QStringLiteral("ID_DESTINATARIO_REMETENTE"));
    for (QComboBox* c : {RxDBLookupCombo9, cmbEmpresa, cmbDestinatario})
        vazioNoPrimeiroItem(c);
    binder_->bind(edtSerie, QStringLiteral("DS_SERIE_NF"));
    binder_->bind(edtNumero, QStringLiteral("NR_NOTA_FISCAL"));
    binder_->bind(edtEmissao, QStringLiteral("DT_EMISSAO"));
    binder_->bind(edtEntradaSaida, QStringLiteral("DT_SAIDA_ENTRADA"));
    binder_->bind(edtObservacoes, QStringLiteral("TX_OBS_NF"));
    montaCabecalho(form);
    montaTotaisVolumes();

    pnlBuscaRapida = new QGroupBox(QStringLiteral("BUSCA RÁPIDA"));
    pnlBuscaRapida->setObjectName(QStringLiteral("pnlBuscaRapida"));
    edtBuscaNumero = edit("MaskEdit1");
    // The number is read as an integer: digits only.
    edtBuscaNumero->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edtBuscaNumero));
    edtBuscaSerie = edit("EdtSerieDoc");
    edtBuscaSerie->setMaxLength(3);
    edtBuscaEmissao = edit("DtEdit_Dt_Emissao");
    edtBuscaEmissao->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    cmbBuscaNatureza = lista("Lk_PesquisaOperacao");
    cmbBuscaSituacao = lista("lkSituacaoDocumento");
    cmbBuscaMovEstoque = lista("lkTipoMovimento");
    bttConsulta = botao("bttConsulta", QStringLiteral("Pesquisar"));
    auto* busca = new QFormLayout(pnlBuscaRapida);
    busca->addRow(QStringLiteral("Nº Doc"), edtBuscaNumero);
    busca->addRow(QStringLiteral("Série"), edtBuscaSerie);
    busca->addRow(QStringLiteral("Emissão"), edtBuscaEmissao);
    busca->addRow(QStringLiteral("Natureza"), cmbBuscaNatureza);
    busca->addRow(QStringLiteral("Situação"), cmbBuscaSituacao);
    busca->addRow(QStringLiteral("Mov. Estoque"), cmbBuscaMovEstoque);
    busca->addRow(bttConsulta);
    connect(bttConsulta, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { bttConsultaClick(); }); });
    // Enter in a text field of the panel searches.
    for (QLineEdit* e : {edtBuscaNumero, edtBuscaSerie, edtBuscaEmissao})
        connect(e, &QLineEdit::returnPressed, this, [this] { shell::runGuarded([this] { bttConsultaClick(); }); });

    auto* g = new QGridLayout(aba);
    g->addLayout(form, 0, 0, 2, 1);
    g->addWidget(grpTotais, 0, 1);
    g->addWidget(grpVolumes, 1, 1);
    g->addWidget(pnlBuscaRapida, 0, 2, 2, 1, Qt::AlignTop);
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 3);
    g->setColumnStretch(2, 2);
}

void TfrmNFComercio::montaTotaisVolumes()
{
    edtNossoPedido = edit("edtNossoPedido");
    edtPedidoCliente = edit("DBEdit6");
    binder_->bind(edtNossoPedido, QStringLiteral("DS_NOSSO_PEDIDO"));
    binder_->bind(edtPedidoCliente, QStringLiteral("DS_PEDIDO_CLIENTE"));
    cmbNaturezaCodigo = lista("RxDBLookupCombo9");
    binder_->bind(cmbNaturezaCodigo, QStringLiteral("ID_NAT_OPERACAO"));
    vazioNoPrimeiroItem(cmbNaturezaCodigo);
    // Chosen by its code, the type runs the same change as by its name.
    connect(cmbNaturezaCodigo, QOverload<int>::of(&QComboBox::activated), this,
            [this] { shell::runGuarded([this] { RxDBLookupCombo2Change(); }); });
    cmbMovEstoque = lista("DBEdit82");
    binder_->bind(cmbMovEstoque, QStringLiteral("ID_TP_MOV_ESTOQUE"));
    cmbMovEstoque->setEnabled(false);

    // Totals and taxes: written by Calcular, read only here.
    grpTotais = new QGroupBox(QStringLiteral("Totais"));
    grpTotais->setObjectName(QStringLiteral("grpTotais"));
    auto* totais = new QGridLayout(grpTotais);
    const std::pair<const char*, const char*> valores[] = {
        {"VL_PRODUTOS", "Produtos"},       {"VL_SERVICO", "Serviços"},           {"VL_FRETE", "Frete"},
        {"VL_SEGURO", "Seguro"},           {"VL_OUT_DESPESAS", "Outras Despesas"}, {"VL_IPI", "IPI"},
        {"VL_DESCONTO", "Desconto"},       {"VL_BASE_ICMS", "Base do ICMS"},     {"VL_ICMS", "ICMS"},
        {"VL_BASE_ICMS_SUBST", "Base do ICMS ST"}, {"VL_ICMS_SUBST", "ICMS ST"}, {"VL_TOTAL_NF", "Total do Documento"},
    };
    int i = 0;
    for (const auto& [campo, rotulo] : valores) {
        auto* e = edit(campo);
        if (qstrcmp(campo, "VL_DESCONTO") == 0)
            e->setObjectName(QStringLiteral("DBEdit5"));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 12);
        binder_->bind(e, QLatin1String(campo));
        totais->addWidget(new QLabel(QString::fromUtf8(rotulo)), i / 2, (i % 2) * 2);
        totais->addWidget(e, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    binder_->setReadOnly(grpTotais, true);
    btnDetalhesDesconto = botao("btnDetalhesDesconto", QStringLiteral("Detalhes do Desconto"));
    totais->addWidget(btnDetalhesDesconto, (i + 1) / 2, 0, 1, 2);
    connect(btnDetalhesDesconto, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnConsultaDescontoClick(); }); });

    // Volumes and weights.
    grpVolumes = new QGroupBox(QStringLiteral("Volumes"));
    grpVolumes->setObjectName(QStringLiteral("grpVolumes"));
    auto* volumes = new QGridLayout(grpVolumes);
    const std::pair<const char*, const char*> campos[] = {
        {"NO_VOLUMES", "Quantidade"}, {"DS_ESPECIE", "Espécie"},          {"DS_MARCA", "Marca"},
        {"DS_NUMERO", "Numeração"},   {"VL_TOTAL_PESO_BRUT", "Peso Bruto"}, {"VL_TOTAL_PESO_LIQ", "Peso Líquido"},
    };
    i = 0;
    for (const auto& [campo, rotulo] : campos) {
        auto* e = edit(campo);
        binder_->bind(e, QLatin1String(campo));
        volumes->addWidget(new QLabel(QString::fromUtf8(rotulo)), i / 2, (i % 2) * 2);
        volumes->addWidget(e, i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    chkManterPeso = new QCheckBox(QStringLiteral("Manter Peso Informado"));
    chkManterPeso->setObjectName(QStringLiteral("chkManterPeso"));
    binder_->bind(chkManterPeso, QStringLiteral("CT_CALCULAR_PESO"));
    volumes->addWidget(chkManterPeso, 3, 0, 1, 4);
    auto* referencias = new QFormLayout;
    referencias->addRow(QStringLiteral("Natureza (código)"), cmbNaturezaCodigo);
    referencias->addRow(QStringLiteral("Mov. Estoque"), cmbMovEstoque);
    referencias->addRow(QStringLiteral("Nosso Pedido"), edtNossoPedido);
    referencias->addRow(QStringLiteral("Pedido do Cliente"), edtPedidoCliente);
    volumes->addLayout(referencias, 4, 0, 1, 4);
    montaEtiquetaTransporte(volumes, 5);
}

void TfrmNFComercio::montaAbaControle(QWidget* aba)
{
    DBEdit34 = edit("DBEdit34");
    DBEdit34->setReadOnly(true);
    DBEdit34->setFocusPolicy(Qt::NoFocus);
    btnCalcular = botao("btnCalcular", QStringLiteral("Calcular Documento"));
    btnAbrir = botao("btnAbrir", QStringLiteral("Abrir"));
    btnImprimir = botao("btnImprimir", QStringLiteral("Imprimir"));
    btnCopiarDocumento = botao("btnCopiarDocumento", QStringLiteral("Copiar Documento"));
    btnCancelarDocumento = botao("btnCancelar", QStringLiteral("Cancelar Documento"));
    btnAtualizaEnderecos = botao("btnAtualizaEnderecos", QStringLiteral("Atualizar os endereços deste documento"));
    btnAtualizaContato = botao("btnAtualizaContato", QStringLiteral("Atualizar as informações para contato"));
    // Administrative moves of any document: rights of their own (their
    // names are the rights catalogue's components of the two moves,
    // commercial::componenteSituacaoAdministrativa), each use logged.
    btnAlterarSituacaoAberto = botao("btnAlterarSituacaoAberto", QStringLiteral("Alterar Situação para Aberto"));
    btnAlterarSituacaoImpresso = botao("btnAlterarSituacaoImpresso", QStringLiteral("Alterar Situação para Impresso"));
    btnAlterarSituacaoAberto->setEnabled(false);
    btnAlterarSituacaoImpresso->setEnabled(false);
    auto* g = new QGridLayout(aba);
    g->addWidget(new QLabel(QStringLiteral("Situação")), 0, 0);
    g->addWidget(DBEdit34, 0, 1);
    int linha = 1;
    for (QPushButton* b : {btnCalcular, btnAbrir, btnImprimir, btnCopiarDocumento, btnCancelarDocumento,
                           btnAtualizaEnderecos, btnAtualizaContato, btnAlterarSituacaoAberto, btnAlterarSituacaoImpresso})
        g->addWidget(b, linha++, 0, 1, 2);
    montaMarcasControle(g);
    g->setRowStretch(linha, 1);
}

// --- lifecycle ----------------------------------------------------------------------------------------

void TfrmNFComercio::FormShow()
{
    if (TfrmClassePrincipal* mw = principal())
        mw->sFichaTabela = QStringLiteral("F");
    MostrarTodos = QStringLiteral("1");
    bLogAlteracao = true;
    TfrmFormPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    // The top menus stay off while the operation is on screen.
    if (TfrmClassePrincipal* mw = principal())
        mw->HabilitaDesabilitaMenu(false);
    // The administrative moves follow the group's right of each.
    btnAlterarSituacaoAberto->setEnabled(permitido(btnAlterarSituacaoAberto));
    btnAlterarSituacaoImpresso->setEnabled(permitido(btnAlterarSituacaoImpresso));
    TfrmClassePrincipal* mw = principal();
    controle_->codusuario = mw ? mw->codusuario : 0;
    controle_->idVendedorRestrito = commercial::VendedorRestricaoOperacao(controle_->codusuario);
    carregaListas();
    controle_->AplicaFiltroInicial(mw ? mw->ProcuraRegistro : QString());
    if (mw)
        mw->ProcuraRegistro.clear();
    atalho_ = true;
    pc->setCurrentIndex(0);
    atalho_ = false;
    pcChange(0);
    binder_->refresh();
}

void TfrmNFComercio::carregaNaturezas()
{
    auto& tr = commercial::transacaoTelas();
    carregaLista(RxDBLookupCombo9, commercial::NaturezasDoUsuario(tr, controle_->codusuario, false));
    // The types by internal code: the header's own list and the quick search's.
    const commercial::OpcoesLista porCodigo = commercial::NaturezasDoUsuario(tr, controle_->codusuario, true);
    carregaLista(cmbNaturezaCodigo, porCodigo);
    carregaLista(cmbBuscaNatureza, porCodigo, QStringLiteral("<Todas>"));
}

void TfrmNFComercio::carregaListas()
{
    carregaNaturezas();
    auto& tr = commercial::transacaoTelas();
    const commercial::OpcoesLista movimentos = commercial::LeLista(tr, commercial::ListaOperacao::TiposMovimentoEstoque);
    carregaLista(cmbEmpresa, commercial::LeLista(tr, commercial::ListaOperacao::Empresas));
    carregaLista(cmbDestinatario, commercial::LeLista(tr, commercial::ListaOperacao::Destinatarios));
    carregaLista(cmbBuscaSituacao, commercial::LeLista(tr, commercial::ListaOperacao::SituacoesDocumento),
                 QStringLiteral("<Todas>"));
    carregaLista(cmbMovEstoque, movimentos);
    carregaLista(cmbBuscaMovEstoque, movimentos, QStringLiteral("<Todas>"));
    carregaListasCabecalho();
    carregaListasParticipantes();
    carregaListasDetalhes();
}

void TfrmNFComercio::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    if (!PermissaoAcesso)
        return;
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        return;
    const auto& c = shared::mainConnection();
    Q_UNUSED(c);
    AbrirDataSet.clear();
    NomeDataSet = &cabecalho();
    mw->dsAtual = dsPadrao;
    // "Todos" and "Pesquisar" keep the user's restriction, and no condition
    // another screen left.
    mw->mywhere = commercial::CondicaoFixaCabecalho(controle_->idVendedorRestrito);
    mw->myorderby.clear();
    mw->PageControl = pc;
    for (QToolButton* b : {mw->bttAnterior, mw->bttAtualiza, mw->bttCancelar, mw->bttExcluir, mw->bttFechar, mw->bttIncluir,
                           mw->bttMostrarTodos, mw->bttOrdena, mw->bttPesquisa, mw->bttPrimeiro, mw->bttSalvar,
                           mw->bttSeguinte, mw->bttUltimo})
        b->setVisible(pc->currentIndex() == 0);
    mw->bttFicha->hide();
    mw->bttSalvar->setText(QStringLiteral("Salvar (F3)"));
    mw->bttSalvar->setToolTip(QStringLiteral("Salva as Alterações do Registro Atual (F3)"));
    sST_Pedir_Confirmacao = commercial::ConfirmaSairParametro(commercial::transacaoTelas());
    // Back from a register its "Incluir" buttons opened, or from another
    // screen: a row saved meanwhile is in the lists; the choices stay.
    carregaListas();
    carregaListasPagamento();
    binder_->refresh();
    voltaAoUltimoDocumento();
    // Leaving for another screen, the document shown is the one to come
    // back to (the toolbar may have moved from the one the tabs last took).
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea() && !saidaLigada_) {
        saidaLigada_ = true;
        connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow* ativa) {
            if (!ativa || ativa == sub)
                return;
            const DataSet& nf = cabecalho();
            documentoAoSair_ = nf.active() && !nf.isEmpty() && !emEdicao(nf) ? campoInteiro(nf, "ID_NF_COMERCIO") : 0;
        });
    }
    AtualizaBarraRegistro();
    mw->TotalRegistros();
}

void TfrmNFComercio::voltaAoUltimoDocumento()
{
    // Another screen may have moved the shared header: it goes back to the
    // document last shown. A document that no longer exists leaves the
    // header where it is.
    DataSet& nf = cabecalho();
    const int ultimo = documentoAoSair_ > 0 ? documentoAoSair_ : controle_->iIdNfComercio;
    documentoAoSair_ = 0;
    if (ultimo <= 0 || !nf.active() || emEdicao(nf) || nf.isEmpty() || campoInteiro(nf, "ID_NF_COMERCIO") == ultimo)
        return;
    try {
        nf.locate(QStringLiteral("ID_NF_COMERCIO"), ultimo);
    } catch (const std::exception&) {
    }
}

bool TfrmNFComercio::FormClose()
{
    DataSet& nf = cabecalho();
    if (nf.active() && !nf.isEmpty()
        && !controle_->ConfirmaSaidaDocumentoPendente(nf.fieldByName(QStringLiteral("ID_ST_NF")).asInteger()))
        return false;
    // Whatever is being changed on any tab is saved, dropped, or keeps the
    // form open.
    if (AbrirDataSet != QLatin1String("N") && !controle_->ConfirmaEdicoesAoFechar(sST_Pedir_Confirmacao == QLatin1String("S")))
        return false;
    if (TfrmClassePrincipal* mw = principal()) {
        mw->bttSalvar->hide();
        mw->ProcuraRegistro.clear();
        mw->HabilitaDesabilitaMenu(true);
        if (mw->dsAtual == dsPadrao)
            mw->dsAtual = nullptr;
    }
    for (int a = int(commercial::Aba::Itens); a <= int(commercial::Aba::Controle); ++a)
        descartaLinha(commercial::Aba(a));
    if (emEdicao(nf))
        nf.cancel();
    nf.close();
    nf.setSql(commercial::SqlDocumentosComerciais());
    AbrirDataSet = QStringLiteral("N");
    return TfrmFormPadrao::FormClose();
}

// --- keys: FormKeyPress, which also takes the keys of FormKeyDown and FormKeyUp --------------------

bool TfrmNFComercio::FormKeyPress(QKeyEvent* e)
{
    if (teclaParcelas(e) || teclaDetalhe(e) || teclaCabecalho(e))
        return true;
    if (teclaServicosDespesas(e))
        return true;
    // Alt+1 ... Alt+9: the header is saved, the page changes, no tab step.
    if (e->modifiers() == Qt::AltModifier && e->key() >= Qt::Key_1 && e->key() <= Qt::Key_9) {
        const int indice = e->key() - Qt::Key_1;
        controle_->selecionaAbaAtalho(static_cast<Aba>(indice + 1));
        atalho_ = true;
        pc->setCurrentIndex(indice);
        atalho_ = false;
        mostraBarra(indice == 0);
        return true;
    }
    if (e->modifiers() == Qt::AltModifier) {
        QPushButton* alvo = nullptr;
        switch (e->key()) {
        case Qt::Key_D: alvo = btnCopiarDocumento; break;
        case Qt::Key_C: alvo = btnCalcular; break;
        case Qt::Key_A: alvo = btnAbrir; break;
        case Qt::Key_I: alvo = btnImprimir; break;
        default: break;
        }
        if (alvo) {
            if (alvo->isEnabled())
                alvo->click();
            return true;
        }
    }
    return TfrmFormPadrao::FormKeyPress(e);
}

// --- tabs and filter ---------------------------------------------------------------------------------

void TfrmNFComercio::pcChange(int indice)
{
    // The tabs take the document the header stands on.
    documentoAoSair_ = 0;
    controle_->pcChange(static_cast<Aba>(indice + 1));
    TelaNFComercio::iIdNfComercio = controle_->iIdNfComercio;
    if (indice == 0) {
        SqlOriginal.clear();
        if (TfrmClassePrincipal* mw = principal())
            mw->dsAtual = dsPadrao;
    }
    DBEdit34Change();
    if (indice + 1 == static_cast<int>(Aba::Itens))
        HabilitaEtiquetaEmbalagem();
}

void TfrmNFComercio::ExecutaFiltroSQL(const commercial::FiltroCabecalho& filtro)
{
    controle_->ExecutaFiltroSQL(filtro);
    if (TfrmClassePrincipal* mw = principal())
        mw->TotalRegistros();
}

void TfrmNFComercio::bttConsultaClick()
{
    commercial::BuscaRapida b;
    b.numero = edtBuscaNumero->text();
    b.serie = edtBuscaSerie->text();
    const QString data = edtBuscaEmissao->text().trimmed();
    if (!data.isEmpty()) {
        b.emissao = QDate::fromString(data, QStringLiteral("dd/MM/yyyy"));
        if (!b.emissao.isValid()) {
            platform::ui::showWarning(QStringLiteral("Informe a data de emissão como dd/mm/aaaa."));
            throw platform::SilentAbort();
        }
    }
    b.idNatOperacao = cmbBuscaNatureza->currentData().toInt();
    b.idStNf = cmbBuscaSituacao->currentData().toInt();
    b.idTpMovEstoque = cmbBuscaMovEstoque->currentData().toInt();
    controle_->bttConsulta(b, entradaBotoes());
    TelaNFComercio::iIdNfComercio = controle_->iIdNfComercio;
    if (TfrmClassePrincipal* mw = principal())
        mw->TotalRegistros();
    binder_->refresh();
    CaptionForm();
}

void TfrmNFComercio::CaptionForm()
{
    DataSet& nf = cabecalho();
    if (!nf.active() || nf.isEmpty())
        return;
    setWindowTitle(commercial::CaptionForm(nf.fieldByName(QStringLiteral("DS_SERIE_NF")).asString(),
                                           nf.fieldByName(QStringLiteral("NR_NOTA_FISCAL")).asString(),
                                           cmbDestinatario->currentText()));
}

// --- toolbar and situation ----------------------------------------------------------------------------

void TfrmNFComercio::AtualizaBarraRegistro()
{
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        return;
    DataSet& nf = cabecalho();
    commercial::EntradaBarra e;
    e.abrirDataSetN = AbrirDataSet == QLatin1String("N");
    switch (nf.state()) {
    case DataSetState::Inactive: e.estado = commercial::EstadoCabecalho::Inativo; break;
    case DataSetState::Browse: e.estado = commercial::EstadoCabecalho::Navegando; break;
    case DataSetState::Edit: e.estado = commercial::EstadoCabecalho::Editando; break;
    case DataSetState::Insert: e.estado = commercial::EstadoCabecalho::Inserindo; break;
    }
    if (mw->grupousuario != shell::kGrupoTodosDireitos) {
        const QString grupo = QString::number(mw->grupousuario);
        e.incluir = shell::GrupoTemDireito(mw->grupousuario, objectName(), QStringLiteral("cpfIncluir"));
        e.alterar = shell::GrupoTemDireito(mw->grupousuario, objectName(), QStringLiteral("cpfAlterar"));
        e.excluir = shell::GrupoTemDireito(mw->grupousuario, objectName(), QStringLiteral("cpfExcluir"));
        Q_UNUSED(grupo);
    }
    e.modoConsulta = ModoConsulta == QLatin1String("S");
    e.visaoTabela = mw->sFichaTabela == QLatin1String("T");
    e.temLinhas = nf.active() && !nf.isEmpty();
    const commercial::EstadoBarra b = commercial::AtualizaBarraRegistro(e);
    if (b.cancelaInsercao || b.cancelaEdicao) {
        nf.cancel();
        if (b.cancelaEdicao)
            platform::ui::showWarning(QStringLiteral("Usuário sem permissão para alterar !"));
    }
    auto aplica = [](const std::optional<bool>& v, std::initializer_list<QToolButton*> botoes) {
        if (v)
            for (QToolButton* x : botoes)
                x->setEnabled(*v);
    };
    aplica(b.incluir, {mw->bttIncluir});
    aplica(b.salvar, {mw->bttSalvar});
    aplica(b.excluir, {mw->bttExcluir});
    aplica(b.cancelar, {mw->bttCancelar});
    aplica(b.navegacao, {mw->bttPrimeiro, mw->bttAnterior, mw->bttSeguinte, mw->bttUltimo});
    aplica(b.ordena, {mw->bttOrdena});
}

void TfrmNFComercio::dsPadraoStateChange()
{
    AtualizaBarraRegistro();
    DataSet& nf = cabecalho();
    if (nf.state() != DataSetState::Insert)
        naturezaNovoDocumento_ = 0;
    const int situacao = nf.active() && (!nf.isEmpty() || nf.state() == DataSetState::Insert)
                             ? nf.fieldByName(QStringLiteral("ID_ST_NF")).asInteger()
                             : 0;
    if (situacao > 2 && situacao != 6) {
        if (TfrmClassePrincipal* mw = principal())
            mw->bttSalvar->setEnabled(false);
    } else {
        controle_->atualizaBotoes(entradaBotoes());
    }
}

void TfrmNFComercio::DBEdit34Change()
{
    DataSet& nf = cabecalho();
    const bool temLinha = nf.active() && (!nf.isEmpty() || nf.state() == DataSetState::Insert);
    const int id = temLinha ? nf.fieldByName(QStringLiteral("ID_ST_NF")).asInteger() : 0;
    QString nome;
    if (id > 0)
        nome = commercial::NomeSituacaoDocumento(commercial::transacaoTelas(), id);
    DBEdit34->setText(nome);
    const char* cores[] = {"", "color: #b8a000", "color: green", "color: black", "color: red"};
    const commercial::CorSituacao cor = commercial::corSituacao(commercial::situacaoDe(id));
    DBEdit34->setStyleSheet(QLatin1String(cores[static_cast<int>(cor)]));
    // The edit lock follows each document shown and each change of its
    // situation: only an open document or one reopened for correction is
    // edited here; the situation's buttons are theirs again afterwards.
    const std::pair<int, int> mostrado{temLinha ? nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger() : 0, id};
    if (id != 0 && mostrado != travaAplicada_) {
        travaAplicada_ = mostrado;
        bTestarCamposNota = true;
        HabilitaEdicaoDocumento(commercial::permiteEditarLinhas(commercial::situacaoDe(id)));
        controle_->atualizaBotoes(entradaBotoes());
        habilitaBotoesParcelas();
        HabilitaEtiquetaEmbalagem();
    }
    // The seller is chosen through his search, never in the list.
    dblVendedor->setEnabled(false);
    HabilitaBotoesDetalhe();
    mostraMarcasControle();
}

commercial::EntradaBotoesSituacao TfrmNFComercio::entradaBotoes() const
{
    commercial::EntradaBotoesSituacao e;
    e.permitido = [this](const QString& nome) {
        auto* b = findChild<QAbstractButton*>(nome);
        return b && shell::TagComponente(b) == 1;
    };
    TfrmClassePrincipal* mw = principal();
    e.direitoImprimir = !mw || mw->grupousuario == shell::kGrupoTodosDireitos
                        || shell::GrupoTemDireito(mw->grupousuario, objectName(), commercial::botao::Imprimir);
    DataSet& nf = cabecalho();
    const int nat = nf.active() && (!nf.isEmpty() || nf.state() == DataSetState::Insert)
                        ? nf.fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger()
                        : 0;
    if (nat > 0) {
        if (const auto impressao = commercial::LeImpressaoNatureza(commercial::transacaoTelas(), nat)) {
            e.imprimeNota = impressao->imprimeNota;
            e.temModeloAuxiliar = impressao->temModeloAuxiliar;
            e.alterarDocumento = impressao->alterarDocumento;
        }
    }
    return e;
}

void TfrmNFComercio::aplicaBotoesSituacao(const commercial::BotoesSituacao& b)
{
    btnCalcular->setText(commercial::captionCalcular(b.calcular));
    btnAbrir->setText(commercial::captionAbrir(b.abrir));
    btnImprimir->setText(commercial::captionImprimir(b.imprimir));
    const std::pair<QPushButton*, const commercial::EstadoBotao*> pares[] = {
        {btnCalcular, &b.btnCalcular},       {btnAbrir, &b.btnAbrir},
        {btnImprimir, &b.btnImprimir},       {btnCancelarDocumento, &b.btnCancelar},
        {btnCopiarDocumento, &b.btnCopiar},  {btnAtualizaEnderecos, &b.btnEnderecos},
        {btnAtualizaContato, &b.btnContato},
    };
    for (const auto& [widget, estado] : pares) {
        widget->setEnabled(estado->habilitado);
        if (!estado->hint.isEmpty())
            widget->setToolTip(estado->hint);
    }
}

void TfrmNFComercio::StatusBotoes(int) { controle_->atualizaBotoes(entradaBotoes()); }

// --- what the controller and the rules ask ------------------------------------------------------------

void TfrmNFComercio::salvaRegistro()
{
    binder_->commitAll();
    commercial::SalvaOperacao(*dmProdutos);
    controle_->iIdNfComercio = cabecalho().fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger();
    TelaNFComercio::iIdNfComercio = controle_->iIdNfComercio;
    binder_->refresh();
    CaptionForm();
}

void TfrmNFComercio::excluiRegistro()
{
    commercial::ExcluiOperacao(*dmProdutos);
    binder_->refresh();
    CaptionForm();
}

bool TfrmNFComercio::salvaBarra()
{
    TfrmClassePrincipal* mw = principal();
    if (!mw || !emEdicao(cabecalho()))
        return false;
    mw->bttSalvarClick();
    return true;
}

void TfrmNFComercio::mostraBarra(bool visivel)
{
    if (TfrmClassePrincipal* mw = principal())
        mw->MostraBarraRegistro(visivel);
}

void TfrmNFComercio::redesenha() { update(); }

void TfrmNFComercio::preparaNovaOperacao()
{
    atalho_ = true;
    pc->setCurrentIndex(0);
    atalho_ = false;
    controle_->paginaAtual = Aba::Principal;
    mostraBarra(true);
    DBEdit34Change();
}

void TfrmNFComercio::salvaCabecalho() { salvaBarra(); }

int TfrmNFComercio::naturezaEscolhida() { return RxDBLookupCombo9->currentData().toInt(); }

void TfrmNFComercio::focaNatureza() { RxDBLookupCombo9->setFocus(); }

bool TfrmNFComercio::mostraLocalizacaoItens()
{
    TfrmClassePrincipal* mw = principal();
    return mw && mw->ActiveMDIChild() == this && pc->currentIndex() + 1 == static_cast<int>(commercial::Aba::Itens);
}

int TfrmNFComercio::operacaoMostrada()
{
    DataSet& nf = cabecalho();
    return nf.active() && !nf.isEmpty() ? nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger() : 0;
}

namespace commercial::forms {

void instalaTelasOperacao();
void installDialogosValoresOperacao();
void installCalculoPrecoVenda();
void installOutrasAcoesOperacao();
void installParticipantesOperacao();
void installPesquisaOperacaoComercial();
void installEspecificacoesProdutoNF();
void installCadastrosIBSCBS();
void installDetalhesDeclaracaoImportacao();
void installDuplicarOperacaoComercial();
void installOrdemSeparacao();
void installNFRetorno();
void installOutrasAcoesEmLoteOperacao();
void installAlterarOperacaoComercial();

void installFerramentasEstoqueComercial();
void installRatearDespesasIndiretasImportacao();
void installRegistroPesagem();

void installCommercialForms()
{
    instalaTelasOperacao();
    installCalculoPrecoVenda();
    installOutrasAcoesOperacao();
    installAcoesCustoDevolucao();
    installConfirmarExcluirDocArmazenagem();
    installParticipantesOperacao();
    installPesquisaOperacaoComercial();
    installDuplicaDocumento();
    installDialogosValoresOperacao();
    installEspecificacoesProdutoNF();
    installCadastrosIBSCBS();
    installDetalhesDeclaracaoImportacao();
    installDialogosSatelites();
    installCanalDivulgacao();
    installDuplicarOperacaoComercial();
    installOrdemSeparacao();
    installNFRetorno();
    installOutrasAcoesEmLoteOperacao();
    installAlterarOperacaoComercial();
    installFerramentasEstoqueComercial();
    installRegistroPesagem();
    shell::registerForm(QStringLiteral("TfrmNFComercio"), [](QWidget* parent) -> QWidget* { return new TfrmNFComercio(parent); });
    shell::registerForm(QStringLiteral("TfrmNaturezaOperacao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmNaturezaOperacao(parent); });
    shell::registerForm(QStringLiteral("TfrmClasseOperacao"),
                        [](QWidget* parent) -> QWidget* { return new TfrmClasseOperacao(parent); });
    installRatearDespesasIndiretasImportacao();
}

}  // namespace commercial::forms
