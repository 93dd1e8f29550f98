#include "finance/forms/UnSelecionarFormaPagto.h"
#include "shell/forms/Aberturas.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "shared/UnDatas.h"
#include "finance/forms/UnSaldoContasCorrentes.h"

#include "finance/UnAntecipacao.h"
#include "finance/forms/CamposTelaFinanceiro.h"
#include "finance/forms/ModeloGradeMarcacao.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnComandos.h"
#include "shared/UnNumeros.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnSugestaoData.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using finance::FiltrosGestaoFinanceira;
using platform::Decimal;
using platform::db::FieldType;
using platform::db::MemoryTable;
using namespace finance::forms::campos;


namespace {

platform::db::Transaction& gfTransacao() { return shared::mainConnection().IBT_Gen; }

// A figure of the balance and result boxes: unsigned with " (-)" and red
// when negative.
void gfSaldo(QLineEdit* e, const Decimal& v)
{
    e->setText(finance::FormataSaldo(v));
    QPalette p = e->palette();
    p.setColor(QPalette::Text, v.isNegative() ? Qt::red : Qt::black);
    e->setPalette(p);
}

const char* const kTitulosPeriodos[] = {"", "Emissão", "Vencimento", "Baixa", "Extrato", "Situação alterada", "Remessa"};

}  // namespace

TfrmSelecionarFormaPagto::TfrmSelecionarFormaPagto(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmSelecionarFormaPagto"));
    setWindowTitle(QStringLiteral("Gestão Financeira"));
    AbrirDataSet = QStringLiteral("N");
    resize(1220, 640);
    finance::PreparaResultadoGestao(mt);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(4, 4, 4, 4);
    pc = new QTabWidget;
    pc->setObjectName(QStringLiteral("pc"));
    // The selected tab stands out.
    const QString estiloAbas = QStringLiteral("QTabBar::tab:selected { background: #87CEEB; color: black; }");
    pc->setStyleSheet(estiloAbas);
    auto* pesquisa = new QWidget;
    pesquisa->setObjectName(QStringLiteral("TabSheet1"));
    auto* lp = new QVBoxLayout(pesquisa);
    lp->setContentsMargins(4, 4, 4, 4);
    pc2 = new QTabWidget;
    pc2->setObjectName(QStringLiteral("pc2"));
    pc2->setStyleSheet(estiloAbas);
    pc2->addTab(montaBasica(), QStringLiteral("1&A. Pesquisa Básica"));
    pc2->addTab(montaAvancada(), QStringLiteral("1&B. Pesquisa Avançada"));
    pc2->addTab(montaPesquisasProntas(), QStringLiteral("1&C. Pesquisas Prontas"));
    lp->addWidget(pc2, 1);
    auto* rodape = new QHBoxLayout;
    btnPesquisar = gfBotao("btnPesquisar", QStringLiteral("&PESQUISAR"));
    QFont negrito = btnPesquisar->font();
    negrito.setBold(true);
    btnPesquisar->setFont(negrito);
    cbOrdenacaoAba1A = gfCombo("cbOrdenacaoAba1A", 20);
    cbOrdenacaoAba1A->addItems(finance::TitulosOrdenacaoGestao());
    btnNovaPesquisa = gfBotao("btnNovaPesquisa", QStringLiteral("&Limpar"), QStringLiteral("Iniciar nova pesquisa (1)"));
    BitBtn19 = gfBotao("BitBtn19", QStringLiteral("INCLUIR"), QStringLiteral("INCLUIR (1)"));
    btnConciliacaoBancaria1 = gfBotao("btnConciliacaoBancaria1", QStringLiteral("Conciliação Bancária"),
                                      QStringLiteral("Conciliação Bancária (1)"));
    btnSaldoContas1 = gfBotao("btnSaldoContas1", QStringLiteral("Saldo Contas Correntes"),
                              QStringLiteral("Saldo Contas Correntes (1)"));
    auto* rotuloOrdem = new QLabel(QStringLiteral("&Ordenação"));
    rotuloOrdem->setBuddy(cbOrdenacaoAba1A);
    rodape->addWidget(btnPesquisar);
    rodape->addWidget(rotuloOrdem);
    rodape->addWidget(cbOrdenacaoAba1A);
    rodape->addWidget(btnNovaPesquisa);
    rodape->addStretch();
    rodape->addWidget(BitBtn19);
    btnFazerTransferencia2 = gfBotao("btnFazerTransferencia2", QStringLiteral("Fazer Transferência"),
                                     QStringLiteral("Fazer Transferência (2)"));
    rodape->addWidget(btnFazerTransferencia2);
    rodape->addWidget(btnConciliacaoBancaria1);
    rodape->addWidget(btnSaldoContas1);
    lp->addLayout(rodape);
    pc->addTab(pesquisa, QStringLiteral("&1. Pesquisa"));
    pc->addTab(montaResultado(), QStringLiteral("&2. Resultado (0)"));
    pc->addTab(montaAcoes(), QStringLiteral("&3. Ações"));
    pc->widget(1)->setObjectName(QStringLiteral("TabSheet2"));
    pc->widget(2)->setObjectName(QStringLiteral("TabSheet3"));
    coluna->addWidget(pc, 1);

    auto guarda = [this](QAbstractButton* b, auto acao) {
        connect(b, &QAbstractButton::clicked, this, [this, acao] { shell::runGuarded([this, acao] { (this->*acao)(); }); });
    };
    guarda(btnPesquisar, &TfrmSelecionarFormaPagto::btnPesquisarClick);
    guarda(btnAtualizarPesquisa, &TfrmSelecionarFormaPagto::btnAtualizarPesquisaClick);
    guarda(btnNovaPesquisa, &TfrmSelecionarFormaPagto::btnNovaPesquisaClick);
    guarda(BitBtn3, &TfrmSelecionarFormaPagto::btnNovaPesquisaClick);
    guarda(BitBtn18, &TfrmSelecionarFormaPagto::btnNovaPesquisaClick);
    guarda(BitBtn4, &TfrmSelecionarFormaPagto::BitBtn4Click);
    guarda(BitBtn5, &TfrmSelecionarFormaPagto::BitBtn5Click);
    guarda(BitBtn25, &TfrmSelecionarFormaPagto::BitBtn25Click);
    guarda(btnConsultarMovimentoFinanceiro, &TfrmSelecionarFormaPagto::btnConsultarMovimentoFinanceiroClick);
    guarda(btnConsultarCredorDevedor, &TfrmSelecionarFormaPagto::btnConsultarCredorDevedorClick);
    guarda(btnHistoricoFinanceiro, &TfrmSelecionarFormaPagto::btnHistoricoFinanceiroClick);
    guarda(btnInstrucoesPagto, &TfrmSelecionarFormaPagto::btnInstrucoesPagtoClick);
    guarda(btnConciliacaoBancaria1, &TfrmSelecionarFormaPagto::AbreConciliacaoOFX);
    guarda(btnConciliacaoBancaria2, &TfrmSelecionarFormaPagto::AbreConciliacaoOFX);
    guarda(btnSaldoContas1, &TfrmSelecionarFormaPagto::AbreSaldoContas);
    guarda(btnSaldoContas2, &TfrmSelecionarFormaPagto::AbreSaldoContas);
    guarda(BitBtn19, &TfrmSelecionarFormaPagto::IncluiMovimento);
    guarda(BitBtn8, &TfrmSelecionarFormaPagto::IncluiMovimento);
    guarda(btnBaixarDocumento, &TfrmSelecionarFormaPagto::btnBaixarDocumentoClick);
    guarda(btnFazerTransferencia, &TfrmSelecionarFormaPagto::btnFazerTransferenciaClick);
    guarda(btnFazerTransferencia2, &TfrmSelecionarFormaPagto::btnFazerTransferenciaClick);
    connect(cbOrdenacaoAba1A, &QComboBox::currentIndexChanged, this, [this] { cbOrdenacaoAba1AChange(); });
    connect(cbOrdenacaoAba2, &QComboBox::currentIndexChanged, this,
            [this] { shell::runGuarded([this] { cbOrdenacaoAba2Change(); }); });
    connect(pc, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 0) {
            // Back on the search: the basic page and the day's panel as it
            // stands now.
            pc2->setCurrentIndex(0);
            shell::runGuarded([this] { AtualizaResumoDia(); });
        } else if (i == 2)
            shell::runGuarded([this] {
                AtualizaOpcoesAplicacao();
                const auto lembrados = finance::MotivosAntecipacaoLembrados(gfTransacao());
                gfPoeChave(lkMotivoAntecipDoc, lembrados.first);
                gfPoeChave(lkMotivoRecebtoCriado, lembrados.second);
                ceValorLiquidoCreditado->setText(gfDinheiro(contadores.vlMarcados));
                MostraTarifaBancaria();
            });
    });
}

TfrmSelecionarFormaPagto::~TfrmSelecionarFormaPagto()
{
    delete modelo_;
    modelo_ = nullptr;
}

QWidget* TfrmSelecionarFormaPagto::montaPeriodo(int selector, const QString& titulo, QLineEdit*& inicial,
                                                const char* nomeInicial, QLineEdit*& final, const char* nomeFinal,
                                                const QString& dica)
{
    auto* linha = new QWidget;
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    inicial = gfData(nomeInicial);
    final = gfData(nomeFinal);
    inicial->installEventFilter(this);
    final->installEventFilter(this);
    auto* cria = gfBotaoPequeno(QStringLiteral("btnCriaPeriodo%1").arg(selector), QStringLiteral("..."), dica);
    auto* cancela = gfBotaoPequeno(QStringLiteral("btnCancelaPeriodo%1").arg(selector), QStringLiteral("X"),
                                   QStringLiteral("Cancelar o período"));
    connect(cria, &QToolButton::clicked, this, [this, selector] { shell::runGuarded([this, selector] { CriaPeriodo(selector); }); });
    connect(cancela, &QToolButton::clicked, this, [this, selector] { ApagaPeriodo(selector); });
    auto* rotulo = new QLabel(titulo);
    rotulo->setBuddy(inicial);
    // The four periods of the basic search stand in one column.
    if (selector <= 4)
        rotulo->setMinimumWidth(rotulo->fontMetrics().horizontalAdvance(QStringLiteral("Vencimento")) + 8);
    l->addWidget(rotulo);
    l->addWidget(inicial);
    l->addWidget(new QLabel(QStringLiteral("a")));
    l->addWidget(final);
    l->addWidget(cria);
    l->addWidget(cancela);
    l->addStretch();
    return linha;
}

QWidget* TfrmSelecionarFormaPagto::montaBasica()
{
    auto* pagina = new QWidget;
    auto* g = new QGridLayout(pagina);

    auto* info = new QGroupBox(QStringLiteral("Informações Básicas"));
    auto* fi = new QGridLayout(info);
    lblNossaEmpresa = new QLabel(QStringLiteral("Nossa Zodurad"));
    RxDBLookupCombo1 = gfCombo("RxDBLookupCombo1");
    RxDBLookupCombo2 = gfCombo("RxDBLookupCombo2");
    ckbPessoaMesmoGrupo = gfCaixa("ckbPessoaMesmoGrupo", QStringLiteral("*"));
    lkVendedorComprador = gfCombo("lkVendedorComprador");
    RxDBLookupCombo3 = gfCombo("RxDBLookupCombo3");
    lkGrupoMotivoFinanc = gfCombo("lkGrupoMotivoFinanc");
    RxDBLookupCombo5 = gfCombo("RxDBLookupCombo5");
    RxDBLookupCombo7 = gfCombo("RxDBLookupCombo7");
    lkFormaPagamentoNFe = gfCombo("lkFormaPagamentoNFe");
    RxDBLookupCombo4 = gfCombo("RxDBLookupCombo4");
    lkGrupoCustoFinanc = gfCombo("lkGrupoCustoFinanc");
    auto pessoa = [this](const QString& tipo, QComboBox* combo, const QString& dica) {
        auto* b = gfBotaoPequeno(QStringLiteral("btnPesquisa") + combo->objectName(), QStringLiteral("..."), dica);
        connect(b, &QToolButton::clicked, this, [this, tipo, combo] {
            shell::runGuarded([this, tipo, combo] {
                // A search given up leaves the empty choice: no filter.
                const int id = SelecionaPessoa(tipo);
                gfPoeChave(combo, id == 0 ? std::nullopt : std::optional<int>(id));
                AtualizaListasPesquisa();
            });
        });
        return b;
    };
    auto* buscaMotivo = gfBotaoPequeno(QStringLiteral("btnPesquisaMotivo"), QStringLiteral("..."),
                                       QStringLiteral("Pesquisar Motivo do Movimento (1)"));
    connect(buscaMotivo, &QToolButton::clicked, this, [this] {
        shell::runGuarded([this] {
            const int id = SelecionaMotivoFinanceiro();
            if (id != 0) {
                gfPoeChave(RxDBLookupCombo3, id);
                RxDBLookupCombo3->setFocus();
            }
        });
    });
    int l = 0;
    auto linha = [&](QWidget* rotulo, QWidget* campo, QWidget* extra = nullptr, QWidget* extra2 = nullptr) {
        if (auto* r = qobject_cast<QLabel*>(rotulo))
            r->setBuddy(campo);
        fi->addWidget(rotulo, l, 0);
        fi->addWidget(campo, l, 1);
        if (extra)
            fi->addWidget(extra, l, 2);
        if (extra2)
            fi->addWidget(extra2, l, 3);
        ++l;
    };
    linha(lblNossaEmpresa, RxDBLookupCombo1, pessoa(QStringLiteral("E"), RxDBLookupCombo1, QStringLiteral("Pesquisar Nossa Zodurad")));
    linha(new QLabel(QStringLiteral("Credor / Devedor")), RxDBLookupCombo2,
          pessoa(QStringLiteral("RDD"), RxDBLookupCombo2, QStringLiteral("Pesquisar Credor/Devedor (1)")), ckbPessoaMesmoGrupo);
    linha(new QLabel(QStringLiteral("Vendedor/Comprador")), lkVendedorComprador,
          pessoa(QStringLiteral("V"), lkVendedorComprador, QStringLiteral("Pesquisar Vendedor / Comprador")));
    linha(new QLabel(QStringLiteral("Motivo do Movimento")), RxDBLookupCombo3, buscaMotivo);
    linha(new QLabel(QStringLiteral("Grupo do Motivo")), lkGrupoMotivoFinanc);
    linha(new QLabel(QStringLiteral("Conta Corrente")), RxDBLookupCombo5);
    linha(new QLabel(QStringLiteral("Forma de Pagto")), RxDBLookupCombo7);
    linha(new QLabel(QStringLiteral("Tipo de Pagto")), lkFormaPagamentoNFe);
    linha(new QLabel(QStringLiteral("Centro de Custo")), RxDBLookupCombo4);
    linha(new QLabel(QStringLiteral("Grupo de Custo")), lkGrupoCustoFinanc);
    fi->setRowStretch(l, 1);
    g->addWidget(info, 0, 0, 3, 1);

    auto* filtro = new QGroupBox(QStringLiteral("Opções de Filtro"));
    auto* ff = new QGridLayout(filtro);
    edtNoDoc = gfEdit("edtNoDoc", 20);
    ckbNumDocInicial = gfCaixa("ckbNumDocInicial", QStringLiteral("*"));
    ckbNumDocInicial->setToolTip(QStringLiteral("Números que começam com o informado"));
    ckbValorInicial = gfCaixa("ckbValorInicial", QStringLiteral("Valor de"));
    ceValorInicial = gfValor("ceValorInicial");
    ckbValorFinal = gfCaixa("ckbValorFinal", QStringLiteral("até"));
    ceValorFinal = gfValor("ceValorFinal");
    edtHistorico = gfEdit("edtHistorico", 50);
    edtNoReferencia = gfEdit("edtNoReferencia", 9, true);
    edtNoReferenciaOriginal = gfEdit("edtNoReferenciaOriginal", 9, true);
    ceIDFinanceiro = gfEdit("ceIDFinanceiro", 9, true);
    edtNumComprovante = gfEdit("edtNumComprovante", 20);
    // Typing an amount checks its box; clearing it leaves the box.
    connect(ceValorInicial, &QLineEdit::textEdited, this, [this] {
        const auto v = Decimal::parseBrazilian(ceValorInicial->text().trimmed());
        if (v && !v->isZero())
            ckbValorInicial->setChecked(true);
    });
    connect(ceValorFinal, &QLineEdit::textEdited, this, [this] {
        const auto v = Decimal::parseBrazilian(ceValorFinal->text().trimmed());
        if (v && !v->isZero())
            ckbValorFinal->setChecked(true);
    });
    auto rotulo = [](const QString& t, QWidget* buddy) {
        auto* r = new QLabel(t);
        r->setBuddy(buddy);
        return r;
    };
    int lf = 0;
    ff->addWidget(rotulo(QStringLiteral("Nº Doc"), edtNoDoc), lf, 0);
    ff->addWidget(edtNoDoc, lf, 1);
    ff->addWidget(ckbNumDocInicial, lf++, 2);
    auto* valores = new QHBoxLayout;
    valores->addWidget(ckbValorInicial);
    valores->addWidget(ceValorInicial);
    valores->addWidget(ckbValorFinal);
    valores->addWidget(ceValorFinal);
    valores->addStretch();
    ff->addLayout(valores, lf++, 0, 1, 3);
    ff->addWidget(rotulo(QStringLiteral("Histórico"), edtHistorico), lf, 0);
    ff->addWidget(edtHistorico, lf++, 1, 1, 2);
    ff->addWidget(rotulo(QStringLiteral("Nº Referência"), edtNoReferencia), lf, 0);
    ff->addWidget(edtNoReferencia, lf++, 1);
    ff->addWidget(rotulo(QStringLiteral("Nº Ref. Original"), edtNoReferenciaOriginal), lf, 0);
    ff->addWidget(edtNoReferenciaOriginal, lf++, 1);
    ff->addWidget(rotulo(QStringLiteral("ID Financeiro / Nº do Recibo"), ceIDFinanceiro), lf, 0);
    ff->addWidget(ceIDFinanceiro, lf++, 1);
    ff->addWidget(rotulo(QStringLiteral("Nº Cheque / Comprovante"), edtNumComprovante), lf, 0);
    ff->addWidget(edtNumComprovante, lf++, 1);
    ff->setRowStretch(lf, 1);
    g->addWidget(filtro, 0, 1, 3, 1);

    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Movimento"));
    auto* ft = new QHBoxLayout(tipo);
    RadioButton1 = gfRadio("RadioButton1", QStringLiteral("Pagamentos"));
    RadioButton2 = gfRadio("RadioButton2", QStringLiteral("Recebimentos"));
    RadioButton3 = gfRadio("RadioButton3", QStringLiteral("Todos"));
    RadioButton1->setToolTip(finance::DicaTipoMovimentoFinanceiro(1));
    RadioButton2->setToolTip(finance::DicaTipoMovimentoFinanceiro(2));
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        ft->addWidget(r);
        // Choosing a type reads the motives again (the one chosen stays).
        connect(r, &QRadioButton::clicked, this, [this] {
            shell::runGuarded([this] {
                gfEnche(RxDBLookupCombo3, QStringLiteral("<TODOS>"), finance::ItensListaGestao(gfTransacao(), finance::ListaGestao::Motivos));
            });
        });
    }
    ft->addStretch();
    g->addWidget(tipo, 0, 2);

    auto* periodos = new QGroupBox(QStringLiteral("Opções de Período"));
    auto* fp = new QVBoxLayout(periodos);
    fp->addWidget(montaPeriodo(1, QStringLiteral("Emissão"), dtEmissaoInicial, "dtEmissaoInicial", dtEmissaoFinal,
                               "dtEmissaoFinal", QStringLiteral("Criar Período de Emissão")));
    fp->addWidget(montaPeriodo(2, QStringLiteral("Vencimento"), dtVencimentoInicial, "dtVencimentoInicial",
                               dtVencimentoFinal, "dtVencimentoFinal", QStringLiteral("Criar Período de Vencimento")));
    fp->addWidget(montaPeriodo(3, QStringLiteral("Baixa"), dtBaixaInicial, "dtBaixaInicial", dtBaixaFinal,
                               "dtBaixaFinal", QStringLiteral("Criar Período de Baixa")));
    fp->addWidget(montaPeriodo(4, QStringLiteral("Extrato"), dtExtratoInicial, "dtExtratoInicial", dtExtratoFinal,
                               "dtExtratoFinal", QStringLiteral("Criar Período de Extrato")));
    g->addWidget(periodos, 1, 2);

    auto* situacoes = new QWidget;
    auto* fs = new QHBoxLayout(situacoes);
    fs->setContentsMargins(0, 0, 0, 0);
    auto radios = [this](const QString& titulo, const QStringList& itens, QButtonGroup*& grupo, const char* nome) {
        auto* caixa = new QGroupBox(titulo);
        caixa->setObjectName(QLatin1String(nome));
        auto* v = new QVBoxLayout(caixa);
        grupo = new QButtonGroup(this);
        grupo->setObjectName(QLatin1String(nome));
        for (int i = 0; i < itens.size(); ++i) {
            auto* r = new QRadioButton(itens[i]);
            grupo->addButton(r, i);
            v->addWidget(r);
        }
        return caixa;
    };
    fs->addWidget(radios(QStringLiteral("Situação da Baixa"),
                         {QStringLiteral("Baixados"), QStringLiteral("Pendentes"), QStringLiteral("Todos")},
                         rgSituacaoBaixa, "rgSituacaoBaixa"));
    fs->addWidget(radios(QStringLiteral("Tipo de Vencimento"),
                         {QStringLiteral("Passado"), QStringLiteral("Presente e Futuro"), QStringLiteral("Todos")},
                         rgTipoPendencia, "rgTipoPendencia"));
    g->addWidget(situacoes, 2, 2, Qt::AlignTop);
    g->setRowStretch(2, 1);
    g->setColumnStretch(3, 1);
    return pagina;
}

QWidget* TfrmSelecionarFormaPagto::montaAvancada()
{
    auto* pagina = new QWidget;
    auto* g = new QGridLayout(pagina);
    g->setContentsMargins(4, 4, 4, 4);

    auto* tipo = new QGroupBox(QStringLiteral("Tipo de Movimento Financeiro"));
    auto* ft = new QVBoxLayout(tipo);
    lkTipoMovFinanc = gfCombo("lkTipoMovFinanc", 24);
    ckbMovimentosConfirmar = gfCaixa("ckbMovimentosConfirmar",
                                     QStringLiteral("Incluir recebimentos e pagamentos a confirmar (Ex: Pedidos)"));
    ckbSemMovimento = gfCaixa("ckbSemMovimento",
                              QStringLiteral("Incluir recebimentos e pagamentos sem movimento (Ex: Orçamentos)"));
    ckbMovimentoAntecipado = gfCaixa("ckbMovimentoAntecipado",
                                     QStringLiteral("Incluir recebimentos e pagamentos antecipados (Ex: Duplicatas descontadas)"));
    ft->addWidget(lkTipoMovFinanc);
    ft->addWidget(ckbMovimentosConfirmar);
    ft->addWidget(ckbSemMovimento);
    ft->addWidget(ckbMovimentoAntecipado);
    connect(lkTipoMovFinanc, &QComboBox::activated, this, [this] { lkTipoMovFinancChange(); });
    g->addWidget(tipo, 0, 0);

    auto* outras = new QGroupBox(QStringLiteral("Outras Opções"));
    auto* fo = new QVBoxLayout(outras);
    const std::pair<QCheckBox**, std::pair<const char*, const char*>> opcoes[] = {
        {&ckbExcluirTransferenciaFinanceira, {"ckbExcluirTransferenciaFinanceira", "Excluir as transferências financeiras"}},
        {&ckbExcluirTransferenciaFinanceiraMesmoTitular,
         {"ckbExcluirTransferenciaFinanceiraMesmoTitular", "Excluir as transferências de mesma titularidade"}},
        {&ckbMovimentosCategoriaLiberado,
         {"ckbMovimentosCategoriaLiberado", "Apenas com motivos de movimento da Categoria Liberado"}},
        {&ckbSemContaCorrente, {"ckbSemContaCorrente", "Apenas movimentos sem conta corrente"}},
        {&ckbSemMovAvulsos, {"ckbSemMovAvulsos", "Apenas movimentos sem vínculo com operação comercial"}},
        {&ckbSemDataExtrato, {"ckbSemDataExtrato", "Apenas movimentos sem Data do Extrato"}},
        {&ckbVinculadoOperacaoComercial,
         {"ckbVinculadoOperacaoComercial", "Apenas movimentos com vínculo com operação comercial"}},
        {&ckbMovimentosSaldoCliente, {"ckbMovimentosSaldoCliente", "Apenas movimentos de saldo dos clientes"}},
        {&ckbDocAgrupado, {"ckbDocAgrupado", "Apenas documentos que foram agrupados ou derivados"}},
        {&ckbDocGeradoAgrupado, {"ckbDocGeradoAgrupado", "Apenas documentos gerados em agrupamento ou derivação"}},
        {&ckbReciboImpresso, {"ckbReciboImpresso", "Apenas documentos com Recibo impresso"}},
        {&ckbReciboNaoImpresso, {"ckbReciboNaoImpresso", "Apenas documentos sem Recibo impresso"}},
        {&ckbApenasDocComissaoGerada, {"ckbApenasDocComissaoGerada", "Apenas documentos com comissão de venda gerada"}},
        {&ckbApenasDocContaCorrente, {"ckbApenasDocContaCorrente", "Apenas movimentos com conta corrente"}},
        {&ckbApenasDocDataExtrato, {"ckbApenasDocDataExtrato", "Apenas movimentos com Data do Extrato"}},
    };
    for (const auto& [caixa, textos] : opcoes) {
        *caixa = gfCaixa(textos.first, QString::fromUtf8(textos.second));
        fo->addWidget(*caixa);
    }
    fo->addStretch();
    g->addWidget(outras, 0, 1, 3, 1);

    auto* adicionais = new QGroupBox(QStringLiteral("Dados Adicionais"));
    auto* fa = new QFormLayout(adicionais);
    edNrViagem = gfEdit("edNrViagem", 9, true);
    edtCodigoBanco = gfEdit("edtCodigoBanco", 10);
    lkCobrador = gfCombo("lkCobrador", 24);
    fa->addRow(QStringLiteral("Nº Evento"), edNrViagem);
    fa->addRow(QStringLiteral("Cód. Banco"), edtCodigoBanco);
    fa->addRow(QStringLiteral("Cobrador"), lkCobrador);
    g->addWidget(adicionais, 1, 0);

    auto* especial = new QGroupBox(QStringLiteral("Cobrança Especial"));
    auto* fe = new QVBoxLayout(especial);
    RxDBLookupCombo9 = gfCombo("RxDBLookupCombo9", 24);
    auto* situacao = new QHBoxLayout;
    auto* rotuloSituacao = new QLabel(QStringLiteral("Situação da Cobrança"));
    rotuloSituacao->setBuddy(RxDBLookupCombo9);
    situacao->addWidget(rotuloSituacao);
    situacao->addWidget(RxDBLookupCombo9);
    situacao->addStretch();
    fe->addLayout(situacao);
    fe->addWidget(montaPeriodo(5, QStringLiteral("Situação alterada"), dtSituacaoAlteradaInicial,
                               "dtSituacaoAlteradaInicial", dtSituacaoAlteradaFinal, "dtSituacaoAlteradaFinal",
                               QStringLiteral("Criar Período de Situação da Cobrança")));
    g->addWidget(especial, 2, 0);

    auto* bancaria = new QGroupBox(QStringLiteral("Cobrança Bancária"));
    auto* fb = new QGridLayout(bancaria);
    ckbBoletosNaoImpressos = gfCaixa("ckbBoletosNaoImpressos", QStringLiteral("Boletos pendentes de impressão"));
    ckbRemessaPendente = gfCaixa("ckbRemessaPendente", QStringLiteral("Remessa de cobrança pendente"));
    ckbRetornoPendente = gfCaixa("ckbRetornoPendente", QStringLiteral("Retorno de cobrança pendente"));
    ckbRetornoErro = gfCaixa("ckbRetornoErro", QStringLiteral("Apenas retorno de cobrança com erro"));
    CheckBox6 = gfCaixa("CheckBox6", QStringLiteral("Não incluir cobranças já remetidas ao banco"));
    CheckBox7 = gfCaixa("CheckBox7", QStringLiteral("Não incluir boletos já impressos"));
    edtNumDocRemessa = gfEdit("edtNumDocRemessa", 9, true);
    edtNossoNumero = gfEdit("edtNossoNumero", 48);
    int lb = 0;
    for (QCheckBox* c : {ckbBoletosNaoImpressos, ckbRemessaPendente, ckbRetornoPendente, ckbRetornoErro, CheckBox6, CheckBox7})
        fb->addWidget(c, lb++, 0, 1, 2);
    auto* rotuloRemessa = new QLabel(QStringLiteral("Nº Remessa"));
    rotuloRemessa->setBuddy(edtNumDocRemessa);
    fb->addWidget(rotuloRemessa, lb, 0);
    fb->addWidget(edtNumDocRemessa, lb++, 1);
    auto* rotuloNosso = new QLabel(QStringLiteral("Nosso Número"));
    rotuloNosso->setBuddy(edtNossoNumero);
    fb->addWidget(rotuloNosso, lb, 0);
    fb->addWidget(edtNossoNumero, lb++, 1);
    fb->addWidget(montaPeriodo(6, QStringLiteral("Remessa"), dtInicialRemessa, "dtInicialRemessa", dtFinalRemessa,
                               "dtFinalRemessa", QStringLiteral("Criar Período de Remessa")),
                  lb++, 0, 1, 2);
    g->addWidget(bancaria, 0, 2, 2, 1);

    auto* limite = new QGroupBox(QStringLiteral("Limitar a Quantidade de Registros da Pesquisa"));
    auto* fl = new QHBoxLayout(limite);
    ckbUltimosRegistros = gfCaixa("ckbUltimosRegistros", QStringLiteral("Mostrar apenas os últimos"));
    ceNumRegistros = new QSpinBox;
    ceNumRegistros->setObjectName(QStringLiteral("ceNumRegistros"));
    ceNumRegistros->setRange(1, 999999);
    fl->addWidget(ckbUltimosRegistros);
    fl->addWidget(ceNumRegistros);
    fl->addStretch();
    g->addWidget(limite, 2, 2);
    g->setRowStretch(3, 1);
    // The inclusion options are long: their column takes them whole.
    for (QCheckBox* c : {ckbMovimentosConfirmar, ckbSemMovimento, ckbMovimentoAntecipado})
        c->setMinimumWidth(c->sizeHint().width());
    return pagina;
}

QWidget* TfrmSelecionarFormaPagto::montaResultado()
{
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);

    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    modelo_ = new finance::forms::ModeloGradeMarcacao(mt, finance::ColunasGradeGestao(), nullptr);
    DBGrid1->setModel(modelo_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < modelo_->columnCount(); ++c) {
        const QString t = modelo_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        const FieldType tipo = modelo_->tipo(c);
        QString amostra = tipo == FieldType::Date ? QStringLiteral("00/00/00000")
                          : tipo == FieldType::Numeric ? QStringLiteral("000.000,00")
                                                       : QString();
        if (c == 1 || c == 13)
            amostra = QString(22, QLatin1Char('M'));
        const int largura = std::max(DBGrid1->fontMetrics().horizontalAdvance(t), DBGrid1->fontMetrics().horizontalAdvance(amostra));
        DBGrid1->setColumnWidth(c, largura + 24);
    }
    DBGrid1->installEventFilter(this);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        if (atual.isValid() && atual.row() < mt.recordCount())
            mt.moveTo(atual.row());
    });
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] {
        if (!mt.eof())
            DBGrid1->setCurrentIndex(modelo_->index(mt.currentRow(), 0));
    });
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (modelo_->colunaMarca(i.column()))
            AlternaMarcaLinha(i.row());
        else
            CalculaObjetivosMarcacao();
    });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (!modelo_->colunaMarca(i.column()))
            btnConsultarMovimentoFinanceiro->click();  // nothing while the button is off
    });
    l->addWidget(DBGrid1, 1);

    auto* botoes = new QHBoxLayout;
    BitBtn4 = gfBotao("BitBtn4", QStringLiteral("Marcar todos"));
    BitBtn5 = gfBotao("BitBtn5", QStringLiteral("Desmarcar todos"));
    BitBtn25 = gfBotao("BitBtn25", QStringLiteral("Inverter marcação"));
    btnConsultarMovimentoFinanceiro = gfBotao("btnConsultarMovimentoFinanceiro", QStringLiteral("Consultar Documento"));
    btnConsultarCredorDevedor = gfBotao("btnConsultarCredorDevedor", QStringLiteral("Consultar Credor / Devedor"));
    btnHistoricoFinanceiro = gfBotao("btnHistoricoFinanceiro", QStringLiteral("Histórico Financeiro"));
    btnInstrucoesPagto = gfBotao("btnInstrucoesPagto", QStringLiteral("Instruções p/ Pagto"));
    btnConciliacaoBancaria2 = gfBotao("btnConciliacaoBancaria2", QStringLiteral("Conciliação Bancária"),
                                      QStringLiteral("Conciliação Bancária (2)"));
    btnSaldoContas2 = gfBotao("btnSaldoContas2", QStringLiteral("Saldo Contas"), QStringLiteral("Saldo Contas Correntes (2)"));
    BitBtn8 = gfBotao("BitBtn8", QStringLiteral("INCLUIR"), QStringLiteral("INCLUIR (2)"));
    btnBaixarDocumento = gfBotao("btnBaixarDocumento", QStringLiteral("BAIXAR DOCUMENTO"));
    btnFazerTransferencia = gfBotao("btnFazerTransferencia", QStringLiteral("Fazer Transferência"),
                                    QStringLiteral("Fazer Transferência (1)"));
    for (QPushButton* b : {BitBtn4, BitBtn5, BitBtn25})
        botoes->addWidget(b);
    botoes->addSpacing(12);
    for (QPushButton* b : {btnConsultarMovimentoFinanceiro, btnConsultarCredorDevedor, btnHistoricoFinanceiro,
                           btnInstrucoesPagto})
        botoes->addWidget(b);
    botoes->addStretch();
    l->addLayout(botoes);
    auto* botoes2 = new QHBoxLayout;
    for (QPushButton* b : {BitBtn8, btnBaixarDocumento, btnFazerTransferencia, btnConciliacaoBancaria2, btnSaldoContas2})
        botoes2->addWidget(b);
    botoes2->addSpacing(12);
    btnDocumentoAnexo = gfBotao("btnDocumentoAnexo", QStringLiteral("Documento Anexo"));
    btnComprovante = gfBotao("btnComprovante", QStringLiteral("Comprovante"));
    connect(btnDocumentoAnexo, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { AbreDocumentoFinanceiro(QStringLiteral("O"), 2); }); });
    connect(btnComprovante, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { AbreDocumentoFinanceiro(QStringLiteral("O"), 3); }); });
    botoes2->addWidget(btnDocumentoAnexo);
    botoes2->addWidget(btnComprovante);
    botoes2->addStretch();
    l->addLayout(botoes2);

    auto* resumos = new QHBoxLayout;
    // "Resumo da Marcação"
    auto* marcacao = new QGroupBox(QStringLiteral("Resumo da Marcação"));
    auto* gm = new QGridLayout(marcacao);
    CurrencyEdit1 = gfMostrador("CurrencyEdit1", "999.999");
    ceValorTotalDocumentosMarcados = gfMostrador("ceValorTotalDocumentosMarcados");
    CurrencyEdit3 = gfMostrador("CurrencyEdit3", "999.999");
    CurrencyEdit4 = gfMostrador("CurrencyEdit4");
    CurrencyEdit5 = gfMostrador("CurrencyEdit5", "999.999");
    CurrencyEdit6 = gfMostrador("CurrencyEdit6");
    gm->addWidget(new QLabel(QStringLiteral("Qtd.")), 0, 1);
    gm->addWidget(new QLabel(QStringLiteral("Valor")), 0, 2);
    gm->addWidget(new QLabel(QStringLiteral("Marcados")), 1, 0);
    gm->addWidget(CurrencyEdit1, 1, 1);
    gm->addWidget(ceValorTotalDocumentosMarcados, 1, 2);
    gm->addWidget(new QLabel(QStringLiteral("Desmarcados")), 2, 0);
    gm->addWidget(CurrencyEdit3, 2, 1);
    gm->addWidget(CurrencyEdit4, 2, 2);
    gm->addWidget(new QLabel(QStringLiteral("Total")), 3, 0);
    gm->addWidget(CurrencyEdit5, 3, 1);
    gm->addWidget(CurrencyEdit6, 3, 2);
    resumos->addWidget(marcacao);
    // "Objetivos de Marcação"
    auto* objetivo = new QGroupBox(QStringLiteral("Objetivos de Marcação"));
    auto* go = new QGridLayout(objetivo);
    ceQtdeObjetivo = gfEdit("ceQtdeObjetivo", 9, true);
    ceQtdeObjetivo->setAlignment(Qt::AlignRight);
    ceValorObjetivo = gfValor("ceValorObjetivo");
    ceQtdeFalta = gfMostrador("ceQtdeFalta", "999.999");
    ceValorFalta = gfMostrador("ceValorFalta");
    ceQtdeSobra = gfMostrador("ceQtdeSobra", "999.999");
    ceValorSobra = gfMostrador("ceValorSobra");
    ceQtdeObjetivo->setMaximumWidth(ceQtdeFalta->maximumWidth());
    ceQtdeObjetivo->installEventFilter(this);
    ceValorObjetivo->installEventFilter(this);
    go->addWidget(new QLabel(QStringLiteral("Qtd.")), 0, 1);
    go->addWidget(new QLabel(QStringLiteral("Valor")), 0, 2);
    auto* rotuloObjetivo = new QLabel(QStringLiteral("Objetivo"));
    rotuloObjetivo->setBuddy(ceQtdeObjetivo);
    go->addWidget(rotuloObjetivo, 1, 0);
    go->addWidget(ceQtdeObjetivo, 1, 1);
    go->addWidget(ceValorObjetivo, 1, 2);
    go->addWidget(new QLabel(QStringLiteral("Faltam")), 2, 0);
    go->addWidget(ceQtdeFalta, 2, 1);
    go->addWidget(ceValorFalta, 2, 2);
    go->addWidget(new QLabel(QStringLiteral("Sobram")), 3, 0);
    go->addWidget(ceQtdeSobra, 3, 1);
    go->addWidget(ceValorSobra, 3, 2);
    resumos->addWidget(objetivo);
    // "Resumo dos Movimentos"
    gbResumoMovimentos = new QGroupBox(QStringLiteral("Resumo dos Movimentos"));
    gbResumoMovimentos->setObjectName(QStringLiteral("gbResumoMovimentos"));
    auto* gr = new QGridLayout(gbResumoMovimentos);
    lblLegendaSaldo = new QLabel(QStringLiteral("(Caixa)"));
    lblLegendaSaldo->setObjectName(QStringLiteral("lblLegendaSaldo"));
    lblSaldoInicial = new QLabel;
    lblSaldoInicial->setObjectName(QStringLiteral("lblSaldoInicial"));
    lblSaldoFinal = new QLabel(QStringLiteral("Resultado"));
    lblSaldoFinal->setObjectName(QStringLiteral("lblSaldoFinal"));
    lblSaldoInicial->setMinimumWidth(lblSaldoInicial->fontMetrics().horizontalAdvance(QStringLiteral("Extrato Anterior")) + 6);
    ceResumoPagto = gfMostrador("ceResumoPagto");
    ceResumoPagto->setToolTip(QStringLiteral("Tipo = PAG"));
    ceResumoRecebto = gfMostrador("ceResumoRecebto");
    ceResumoRecebto->setToolTip(QStringLiteral("Tipo = REC"));
    ceSaldoInicial = gfMostrador("ceSaldoInicial");
    ceSaldoFinal = gfMostrador("ceSaldoFinal");
    gr->addWidget(lblLegendaSaldo, 0, 0, 1, 2);
    gr->addWidget(lblSaldoInicial, 1, 0);
    gr->addWidget(ceSaldoInicial, 1, 1);
    gr->addWidget(new QLabel(QStringLiteral("Recebimentos")), 2, 0);
    gr->addWidget(ceResumoRecebto, 2, 1);
    gr->addWidget(new QLabel(QStringLiteral("Pagamentos")), 3, 0);
    gr->addWidget(ceResumoPagto, 3, 1);
    gr->addWidget(lblSaldoFinal, 4, 0);
    gr->addWidget(ceSaldoFinal, 4, 1);
    resumos->addWidget(gbResumoMovimentos);
    // "Resumo por Tipo de Movimento"
    auto* porTipo = new QGroupBox(QStringLiteral("Resumo por Tipo de Movimento"));
    auto* gt = new QGridLayout(porTipo);
    const char* const siglas[] = {"", "PAG", "REC", "PAC", "RAC", "PSM", "RSM", "PAN", "RAN"};
    for (int coluna = 0; coluna < 4; ++coluna) {
        const int rec = 2 * coluna + 2, pag = 2 * coluna + 1;
        ceTipo[rec] = gfMostrador(QStringLiteral("ceTipo%1").arg(rec).toLatin1().constData());
        ceTipo[pag] = gfMostrador(QStringLiteral("ceTipo%1").arg(pag).toLatin1().constData());
        ceResultado[coluna] = gfMostrador(QStringLiteral("ceResultado%1").arg(coluna).toLatin1().constData());
        ceTipo[rec]->setToolTip(QStringLiteral("Tipo = ") + QLatin1String(siglas[rec]));
        ceTipo[pag]->setToolTip(QStringLiteral("Tipo = ") + QLatin1String(siglas[pag]));
        gt->addWidget(new QLabel(QLatin1String(siglas[rec]) + QStringLiteral(" / ") + QLatin1String(siglas[pag])), 0, coluna + 1);
        gt->addWidget(ceTipo[rec], 1, coluna + 1);
        gt->addWidget(ceTipo[pag], 2, coluna + 1);
        gt->addWidget(ceResultado[coluna], 3, coluna + 1);
    }
    gt->addWidget(new QLabel(QStringLiteral("Receb.")), 1, 0);
    gt->addWidget(new QLabel(QStringLiteral("Pagam.")), 2, 0);
    gt->addWidget(new QLabel(QStringLiteral("Resultado")), 3, 0);
    resumos->addWidget(porTipo);
    resumos->addStretch();
    l->addLayout(resumos);

    auto* rodape = new QHBoxLayout;
    cbOrdenacaoAba2 = gfCombo("cbOrdenacaoAba2", 20);
    cbOrdenacaoAba2->addItems(finance::TitulosOrdenacaoGestao());
    btnAtualizarPesquisa = gfBotao("btnAtualizarPesquisa", QStringLiteral("A&TUALIZAR PESQUISA"));
    BitBtn3 = gfBotao("BitBtn3", QStringLiteral("Limpar"), QStringLiteral("Iniciar nova pesquisa (2)"));
    auto* rotuloOrdem = new QLabel(QStringLiteral("Ordenação"));
    rotuloOrdem->setBuddy(cbOrdenacaoAba2);
    rodape->addWidget(rotuloOrdem);
    rodape->addWidget(cbOrdenacaoAba2);
    rodape->addWidget(btnAtualizarPesquisa);
    rodape->addWidget(BitBtn3);
    rodape->addStretch();
    l->addLayout(rodape);
    return pagina;
}

QWidget* TfrmSelecionarFormaPagto::montaAcoes()
{
    auto* pagina = new QWidget;
    auto* l = new QVBoxLayout(pagina);
    pcAcoes = new QTabWidget;
    pcAcoes->setObjectName(QStringLiteral("pcAcoes"));
    pcAcoes->addTab(montaProcessamentos(), QStringLiteral("3A. Processamentos"));
    pcAcoes->addTab(montaAlteracoes(), QStringLiteral("3B. Alterar Informações"));
    QWidget* agrupar = montaAgrupar();
    QWidget* cobranca = montaCobrancaBancaria();
    pcAcoes->addTab(agrupar, QStringLiteral("3C. Agrupar"));
    pcAcoes->addTab(cobranca, QStringLiteral("3D. Cobrança Bancária"));
    QWidget* relatorios = montaRelatorios();
    pcAcoes->addTab(relatorios, QStringLiteral("3E. Relatórios"));
    l->addWidget(pcAcoes, 1);
    // Entering "3C" fills its defaults; entering "3D" the early receipt's
    // figures of the scope; entering "3E" proposes the last ready-made
    // search's name for the workbook.
    connect(pcAcoes, &QTabWidget::currentChanged, this, [this, agrupar, cobranca, relatorios](int i) {
        if (pcAcoes->widget(i) == relatorios) {
            const QString nome = cbFiltroPreDefinido->currentIndex() >= 0 ? cbFiltroPreDefinido->currentText() : QString();
            mskNomePlanilha->setText(nome.isEmpty() ? QStringLiteral("Documentos Financeiros") : nome);
        } else if (pcAcoes->widget(i) == cobranca)
            shell::runGuarded([this] { AtualizaValoresAntecipacao(); });
        else if (pcAcoes->widget(i) == agrupar)
            shell::runGuarded([this] { CarregaPadroesAgrupamento(); });
    });
    auto* caixa = new QGroupBox(QStringLiteral("Opções para Aplicar as Ações"));
    caixa->setObjectName(QStringLiteral("rgOpcaoAplicada"));
    auto* v = new QVBoxLayout(caixa);
    rgOpcaoAplicada = new QButtonGroup(this);
    rgOpcaoAplicada->setObjectName(QStringLiteral("rgOpcaoAplicada"));
    const char* const textos[] = {"Apenas para o registro selecionado", "Para os registros marcados",
                                  "Para todos os registros da pesquisa"};
    for (int i = 0; i < 3; ++i) {
        rbOpcao[i] = new QRadioButton(QString::fromUtf8(textos[i]));
        rgOpcaoAplicada->addButton(rbOpcao[i], i);
        v->addWidget(rbOpcao[i]);
    }
    rbOpcao[0]->setChecked(true);
    // The third new-search button, beside the scope.
    BitBtn18 = gfBotao("BitBtn18", QStringLiteral("Limpar"), QStringLiteral("Iniciar nova pesquisa (3)"));
    auto* escopo = new QHBoxLayout;
    escopo->addWidget(caixa, 1);
    escopo->addWidget(BitBtn18, 0, Qt::AlignBottom);
    l->addLayout(escopo);
    // The early receipt's figures follow the scope while its page shows.
    connect(rgOpcaoAplicada, &QButtonGroup::idClicked, this, [this, cobranca](int) {
        if (pcAcoes->currentWidget() == cobranca)
            shell::runGuarded([this] { AtualizaValoresAntecipacao(); });
    });
    return pagina;
}

// --- life cycle ---------------------------------------------------------------------------------------

void TfrmSelecionarFormaPagto::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    lblNossaEmpresa->setText(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")));
    ckbPessoaMesmoGrupo->setToolTip(QStringLiteral("Incluir todas as pessoas do mesmo ") + NomeCategoriaPessoa(QStringLiteral("GRUPO")));
    pc->setCurrentIndex(0);
    HabilitaBotoesResultado();
    AtualizaListasPesquisa();
    LimpaFiltros();
    TfrmClassePrincipal* mw = principal();
    acesso_ = finance::AcessoUsuarioGestao(mw ? mw->contextoLogin().rest_financeiro : QString(),
                                           mw ? mw->contextoLogin().rest_faturamento : QString());
    acessoLido_ = true;
    shell::runGuarded([this] { AtualizaResumoDia(); });
    defineBorda(true);
    if (acesso_.restricao.bTemRestricao)
        platform::ui::showWarning(QStringLiteral("ATENCÃO: ") + acesso_.restricao.sTextoRestricao.trimmed());
}

void TfrmSelecionarFormaPagto::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    shell::runGuarded([this] { AtualizaListasPesquisa(); });
}

void TfrmSelecionarFormaPagto::AtualizaListasPesquisa()
{
    auto& tr = gfTransacao();
    const QString todas = QStringLiteral("<TODAS>"), todos = QStringLiteral("<TODOS>");
    const struct {
        QComboBox* combo;
        const QString& placeholder;
        finance::ListaGestao lista;
    } listas[] = {
        {RxDBLookupCombo1, todas, finance::ListaGestao::Empresas},
        {RxDBLookupCombo2, todos, finance::ListaGestao::Pessoas},
        {lkVendedorComprador, todos, finance::ListaGestao::Pessoas},
        {RxDBLookupCombo3, todos, finance::ListaGestao::Motivos},
        {lkGrupoMotivoFinanc, todos, finance::ListaGestao::GruposMotivo},
        {RxDBLookupCombo5, todas, finance::ListaGestao::Contas},
        {RxDBLookupCombo7, todas, finance::ListaGestao::FormasPagto},
        {lkFormaPagamentoNFe, todos, finance::ListaGestao::FormasPagtoNFe},
        {RxDBLookupCombo4, todos, finance::ListaGestao::CentrosCusto},
        {lkGrupoCustoFinanc, todos, finance::ListaGestao::GruposCusto},
        {lkTipoMovFinanc, todos, finance::ListaGestao::TiposMovimento},
        {lkCobrador, todos, finance::ListaGestao::Cobradores},
        {RxDBLookupCombo9, todas, finance::ListaGestao::SituacoesCobranca},
    };
    for (const auto& l : listas)
        gfEnche(l.combo, l.placeholder, finance::ItensListaGestao(tr, l.lista));
    // Each movement type with the hint of what it stands for.
    for (int i = 0; i < lkTipoMovFinanc->count(); ++i)
        if (const QVariant chave = lkTipoMovFinanc->itemData(i); chave.isValid())
            lkTipoMovFinanc->setItemData(i, finance::DicaTipoMovimentoFinanceiro(chave.toInt()), Qt::ToolTipRole);
    AtualizaListasAcoes();
}

void TfrmSelecionarFormaPagto::LimpaFiltros()
{
    mt.clearFilter();
    mt.emptyTable();
    aplicaFiltros(FiltrosGestaoFinanceira{});
    contadores = {};
    objetivos = {};
    totais = {};
    ceQtdeObjetivo->clear();
    ceValorObjetivo->clear();
    mostraContadores();
    mostraTotais();
    gbResumoMovimentos->setTitle(QStringLiteral("Resumo dos Movimentos"));
    lblLegendaSaldo->setText(QStringLiteral("(Caixa)"));
    mskNomePlanilha->setText(QStringLiteral("Documentos Financeiros"));
    pc->setCurrentIndex(0);
    if (acessoLido_)
        AtualizaResumoDia();
}

void TfrmSelecionarFormaPagto::btnNovaPesquisaClick()
{
    setWindowTitle(QStringLiteral("Gestão Financeira"));
    cbFiltroPreDefinido->setCurrentIndex(-1);
    LimpaFiltros();
    tituloResultado();
    HabilitaBotoesResultado();
    pc2->setCurrentIndex(0);
    edtNoDoc->setFocus();
}

bool TfrmSelecionarFormaPagto::FormKeyPress(QKeyEvent* e)
{
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier;
    if (enter && pc->currentIndex() == 0) {
        if (auto* botao = qobject_cast<QAbstractButton*>(QApplication::focusWidget()); botao && isAncestorOf(botao)) {
            botao->click();
            return true;
        }
        shell::runGuarded([this] { btnPesquisarClick(); });
        return true;
    }
    return TfrmFormPadrao::FormKeyPress(e);
}

bool TfrmSelecionarFormaPagto::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QModelIndex atual = DBGrid1->currentIndex();
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            shell::runGuarded([this] { btnConsultarMovimentoFinanceiroClick(); });
            return true;
        }
        if (k->key() == Qt::Key_Space && atual.isValid()) {
            AlternaMarcaLinha(atual.row());
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == ceQtdeObjetivo || watched == ceValorObjetivo)
            shell::runGuarded([this] { CalculaObjetivosMarcacao(); });
        for (int p = 1; p <= 6; ++p) {
            const auto [inicial, final] = periodo(p);
            if (watched == inicial)
                SaiuInicioPeriodo(p);
            else if (watched == final)
                SaiuFimPeriodo(p);
        }
    }
    return TfrmFormPadrao::eventFilter(watched, event);
}

// --- filters ------------------------------------------------------------------------------------------

std::pair<QLineEdit*, QLineEdit*> TfrmSelecionarFormaPagto::periodo(int selector) const
{
    switch (selector) {
    case 1: return {dtEmissaoInicial, dtEmissaoFinal};
    case 2: return {dtVencimentoInicial, dtVencimentoFinal};
    case 3: return {dtBaixaInicial, dtBaixaFinal};
    case 4: return {dtExtratoInicial, dtExtratoFinal};
    case 5: return {dtSituacaoAlteradaInicial, dtSituacaoAlteradaFinal};
    case 6: return {dtInicialRemessa, dtFinalRemessa};
    default: return {nullptr, nullptr};
    }
}

FiltrosGestaoFinanceira TfrmSelecionarFormaPagto::filtros() const
{
    FiltrosGestaoFinanceira f;
    f.situacaoBaixa = finance::SituacaoBaixa(qMax(0, rgSituacaoBaixa->checkedId()));
    f.tipoVencimento = finance::TipoVencimento(qMax(0, rgTipoPendencia->checkedId()));
    f.tipoMovimento = RadioButton1->isChecked()   ? finance::TipoMovimentoGestao::Pagamentos
                      : RadioButton2->isChecked() ? finance::TipoMovimentoGestao::Recebimentos
                                                  : finance::TipoMovimentoGestao::Todos;
    f.incluirAConfirmar = ckbMovimentosConfirmar->isChecked();
    f.incluirSemMovimento = ckbSemMovimento->isChecked();
    f.incluirAntecipados = ckbMovimentoAntecipado->isChecked();
    f.excluirTransferencia = ckbExcluirTransferenciaFinanceira->isChecked();
    f.excluirTransferenciaMesmoTitular = ckbExcluirTransferenciaFinanceiraMesmoTitular->isChecked();
    f.categoriaLiberado = ckbMovimentosCategoriaLiberado->isChecked();
    f.semContaCorrente = ckbSemContaCorrente->isChecked();
    f.semVinculoOperacao = ckbSemMovAvulsos->isChecked();
    f.semDataExtrato = ckbSemDataExtrato->isChecked();
    f.comVinculoOperacao = ckbVinculadoOperacaoComercial->isChecked();
    f.saldoCliente = ckbMovimentosSaldoCliente->isChecked();
    f.docAgrupado = ckbDocAgrupado->isChecked();
    f.docGeradoAgrupado = ckbDocGeradoAgrupado->isChecked();
    f.reciboImpresso = ckbReciboImpresso->isChecked();
    f.reciboNaoImpresso = ckbReciboNaoImpresso->isChecked();
    f.comissaoGerada = ckbApenasDocComissaoGerada->isChecked();
    f.comContaCorrente = ckbApenasDocContaCorrente->isChecked();
    f.comDataExtrato = ckbApenasDocDataExtrato->isChecked();
    for (int p = 1; p <= 6; ++p) {
        const auto [inicial, final] = periodo(p);
        const QString nome = QString::fromUtf8(kTitulosPeriodos[p]);
        f.periodo(finance::PeriodoFiltro(p)) = {gfLeData(inicial, nome), gfLeData(final, nome)};
    }
    f.naoRemetidas = CheckBox6->isChecked();
    f.naoImpressos = CheckBox7->isChecked();
    f.empresa = gfChave(RxDBLookupCombo1);
    f.credorDevedor = gfChave(RxDBLookupCombo2);
    f.pessoaMesmoGrupo = ckbPessoaMesmoGrupo->isChecked();
    f.vendedor = gfChave(lkVendedorComprador);
    f.motivo = gfChave(RxDBLookupCombo3);
    f.tipoPagtoNFe = gfChave(lkFormaPagamentoNFe);
    f.centroCusto = gfChave(RxDBLookupCombo4);
    f.conta = gfChave(RxDBLookupCombo5);
    f.formaPagto = gfChave(RxDBLookupCombo7);
    f.tipoMovFinanc = gfChave(lkTipoMovFinanc);
    f.situacaoCobranca = gfChave(RxDBLookupCombo9);
    f.grupoMotivo = gfChave(lkGrupoMotivoFinanc);
    f.grupoCusto = gfChave(lkGrupoCustoFinanc);
    f.cobrador = gfChave(lkCobrador);
    f.nrEvento = edNrViagem->text();
    f.noReferencia = edtNoReferencia->text();
    f.noReferenciaOriginal = edtNoReferenciaOriginal->text();
    f.idFinanceiro = ceIDFinanceiro->text().trimmed().toInt();
    f.numComprovante = edtNumComprovante->text();
    f.codigoBanco = edtCodigoBanco->text();
    f.numRemessa = edtNumDocRemessa->text();
    f.nossoNumero = edtNossoNumero->text();
    f.noDoc = edtNoDoc->text();
    f.noDocInicial = ckbNumDocInicial->isChecked();
    f.valorInicialAtivo = ckbValorInicial->isChecked();
    f.valorFinalAtivo = ckbValorFinal->isChecked();
    f.valorInicial = gfLeValor(ceValorInicial);
    f.valorFinal = gfLeValor(ceValorFinal);
    f.historico = edtHistorico->text();
    f.boletosNaoImpressos = ckbBoletosNaoImpressos->isChecked();
    f.remessaPendente = ckbRemessaPendente->isChecked();
    f.retornoPendente = ckbRetornoPendente->isChecked();
    f.retornoErro = ckbRetornoErro->isChecked();
    f.ultimosRegistros = ckbUltimosRegistros->isChecked();
    f.numRegistros = ceNumRegistros->value();
    f.ordenacao = cbOrdenacaoAba2->currentIndex();
    return f;
}

void TfrmSelecionarFormaPagto::aplicaFiltros(const FiltrosGestaoFinanceira& f)
{
    rgSituacaoBaixa->button(int(f.situacaoBaixa))->setChecked(true);
    rgTipoPendencia->button(int(f.tipoVencimento))->setChecked(true);
    (f.tipoMovimento == finance::TipoMovimentoGestao::Pagamentos     ? RadioButton1
     : f.tipoMovimento == finance::TipoMovimentoGestao::Recebimentos ? RadioButton2
                                                                      : RadioButton3)
        ->setChecked(true);
    ckbMovimentosConfirmar->setChecked(f.incluirAConfirmar);
    ckbSemMovimento->setChecked(f.incluirSemMovimento);
    ckbMovimentoAntecipado->setChecked(f.incluirAntecipados);
    ckbExcluirTransferenciaFinanceira->setChecked(f.excluirTransferencia);
    ckbExcluirTransferenciaFinanceiraMesmoTitular->setChecked(f.excluirTransferenciaMesmoTitular);
    ckbMovimentosCategoriaLiberado->setChecked(f.categoriaLiberado);
    ckbSemContaCorrente->setChecked(f.semContaCorrente);
    ckbSemMovAvulsos->setChecked(f.semVinculoOperacao);
    ckbSemDataExtrato->setChecked(f.semDataExtrato);
    ckbVinculadoOperacaoComercial->setChecked(f.comVinculoOperacao);
    ckbMovimentosSaldoCliente->setChecked(f.saldoCliente);
    ckbDocAgrupado->setChecked(f.docAgrupado);
    ckbDocGeradoAgrupado->setChecked(f.docGeradoAgrupado);
    ckbReciboImpresso->setChecked(f.reciboImpresso);
    ckbReciboNaoImpresso->setChecked(f.reciboNaoImpresso);
    ckbApenasDocComissaoGerada->setChecked(f.comissaoGerada);
    ckbApenasDocContaCorrente->setChecked(f.comContaCorrente);
    ckbApenasDocDataExtrato->setChecked(f.comDataExtrato);
    for (int p = 1; p <= 6; ++p) {
        const auto [inicial, final] = periodo(p);
        const finance::PeriodoGestao& pg = const_cast<FiltrosGestaoFinanceira&>(f).periodo(finance::PeriodoFiltro(p));
        gfEscreveData(inicial, pg.inicial);
        gfEscreveData(final, pg.final);
    }
    CheckBox6->setChecked(f.naoRemetidas);
    CheckBox7->setChecked(f.naoImpressos);
    gfPoeChave(RxDBLookupCombo1, f.empresa);
    gfPoeChave(RxDBLookupCombo2, f.credorDevedor);
    ckbPessoaMesmoGrupo->setChecked(f.pessoaMesmoGrupo);
    gfPoeChave(lkVendedorComprador, f.vendedor);
    gfPoeChave(RxDBLookupCombo3, f.motivo);
    gfPoeChave(lkFormaPagamentoNFe, f.tipoPagtoNFe);
    gfPoeChave(RxDBLookupCombo4, f.centroCusto);
    gfPoeChave(RxDBLookupCombo5, f.conta);
    gfPoeChave(RxDBLookupCombo7, f.formaPagto);
    gfPoeChave(lkTipoMovFinanc, f.tipoMovFinanc);
    gfPoeChave(RxDBLookupCombo9, f.situacaoCobranca);
    gfPoeChave(lkGrupoMotivoFinanc, f.grupoMotivo);
    gfPoeChave(lkGrupoCustoFinanc, f.grupoCusto);
    gfPoeChave(lkCobrador, f.cobrador);
    edNrViagem->setText(f.nrEvento);
    edtNoReferencia->setText(f.noReferencia);
    edtNoReferenciaOriginal->setText(f.noReferenciaOriginal);
    ceIDFinanceiro->setText(f.idFinanceiro != 0 ? QString::number(f.idFinanceiro) : QString());
    edtNumComprovante->setText(f.numComprovante);
    edtCodigoBanco->setText(f.codigoBanco);
    edtNumDocRemessa->setText(f.numRemessa);
    edtNossoNumero->setText(f.nossoNumero);
    edtNoDoc->setText(f.noDoc);
    ckbNumDocInicial->setChecked(f.noDocInicial);
    ckbValorInicial->setChecked(f.valorInicialAtivo);
    ckbValorFinal->setChecked(f.valorFinalAtivo);
    ceValorInicial->setText(gfDinheiro(f.valorInicial));
    ceValorFinal->setText(gfDinheiro(f.valorFinal));
    edtHistorico->setText(f.historico);
    ckbBoletosNaoImpressos->setChecked(f.boletosNaoImpressos);
    ckbRemessaPendente->setChecked(f.remessaPendente);
    ckbRetornoPendente->setChecked(f.retornoPendente);
    ckbRetornoErro->setChecked(f.retornoErro);
    ckbUltimosRegistros->setChecked(f.ultimosRegistros);
    ceNumRegistros->setValue(f.numRegistros);
    {
        QSignalBlocker a(cbOrdenacaoAba1A), b(cbOrdenacaoAba2);
        cbOrdenacaoAba1A->setCurrentIndex(f.ordenacao);
        cbOrdenacaoAba2->setCurrentIndex(f.ordenacao);
    }
}

// --- search -------------------------------------------------------------------------------------------

void TfrmSelecionarFormaPagto::btnPesquisarClick() { pc_PesquisarRegistros(); }

void TfrmSelecionarFormaPagto::pc_PesquisarRegistros()
{
    mt.clearFilter();
    FiltrosGestaoFinanceira f = filtros();
    if (finance::VerificaFiltrosCobranca(f)) {
        aplicaFiltros(f);
        platform::ui::showWarning(QString::fromUtf8(finance::kAvisoFiltrosCobranca));
    }
    auto& tr = gfTransacao();
    if (!finance::ExisteFiltroInformado(f)) {
        // A ready-made search without a filter ("Lançados Hoje") was reset as
        // it was applied; resetting again would drop its ordering.
        if (!pesquisaPronta_) {
            LimpaFiltros();
            setWindowTitle(QStringLiteral("Gestão Financeira"));
            f = filtros();
        }
        const qint64 qtde = finance::ContaDocumentosPesquisa(tr, f, acesso_);
        if (qtde > finance::kLimitePesquisaSemPergunta
            && platform::ui::messageBox(finance::PerguntaPesquisaCompleta(qtde), platform::ui::Icon::Warning,
                                        platform::ui::Yes | platform::ui::No, platform::ui::defaultTitle(), platform::ui::No)
                   != platform::ui::Yes)
            throw platform::SilentAbort();
    }
    if (finance::AjustaSituacaoBaixa(f))
        rgSituacaoBaixa->button(int(f.situacaoBaixa))->setChecked(true);
    totais = finance::PesquisaGestaoFinanceira(tr, f, acesso_, mt, shared::hoje());
    contadores = finance::ContadoresIniciais(totais, mt);
    mostraTotais();
    CalculaObjetivosMarcacao();
    tituloResultado();
    HabilitaBotoesResultado();
    if (mt.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Nada consta."));
        pc->setCurrentIndex(0);
        pc2->setCurrentIndex(0);
        return;
    }
    pc->setCurrentIndex(1);
    DBGrid1->setCurrentIndex(modelo_->index(0, 0));
    // The progress window took the activation while it was up.
    window()->activateWindow();
    DBGrid1->setFocus();
}

void TfrmSelecionarFormaPagto::PesquisaLinhaExtrato(bool debito, const QDate& data, int conta, const Decimal& valor)
{
    FiltrosGestaoFinanceira f = filtros();
    f.tipoMovimento = debito ? finance::TipoMovimentoGestao::Pagamentos : finance::TipoMovimentoGestao::Recebimentos;
    f.extrato = {data, data};
    f.conta = conta;
    f.incluirAntecipados = true;
    f.valorInicialAtivo = f.valorFinalAtivo = true;
    f.valorInicial = f.valorFinal = valor;
    aplicaFiltros(f);
    btnPesquisarClick();
}

void TfrmSelecionarFormaPagto::tituloResultado()
{
    pc->setTabText(1, QStringLiteral("&2. Resultado (")
                          + shared::formatMasked(Decimal::fromInt64(mt.recordCount()), QStringLiteral("###,##0"))
                          + QLatin1Char(')'));
}

void TfrmSelecionarFormaPagto::mostraTotais()
{
    switch (totais.modoSaldo) {
    case finance::ModoSaldo::Baixa:
    case finance::ModoSaldo::Extrato: {
        const bool baixa = totais.modoSaldo == finance::ModoSaldo::Baixa;
        const auto [inicial, final] = periodo(baixa ? 3 : 4);
        const QDate de = gfDataOuNada(inicial), ate = gfDataOuNada(final);
        gbResumoMovimentos->setTitle(baixa ? QStringLiteral("Resumo do Caixa") : QStringLiteral("Resumo do Extrato"));
        lblLegendaSaldo->setText(QStringLiteral("(De ") + de.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" a ")
                                 + (ate.isValid() ? ate : de).toString(QStringLiteral("dd/MM/yy")) + QLatin1Char(')'));
        lblSaldoInicial->setText(baixa ? QStringLiteral("Saldo Anterior") : QStringLiteral("Extrato Anterior"));
        lblSaldoFinal->setText(baixa ? QStringLiteral("Saldo Final") : QStringLiteral("Extrato Final"));
        break;
    }
    case finance::ModoSaldo::Vencimento:
        gbResumoMovimentos->setTitle(QStringLiteral("Resumo dos Movimentos"));
        lblLegendaSaldo->setText(QStringLiteral("(Extrato em ") + shared::hoje().toString(QStringLiteral("dd/MM/yy"))
                                 + QLatin1Char(')'));
        lblSaldoInicial->setText(QStringLiteral("Saldo Atual"));
        lblSaldoFinal->setText(QStringLiteral("Saldo Previsto"));
        break;
    case finance::ModoSaldo::Nenhum:
        gbResumoMovimentos->setTitle(QStringLiteral("Resumo dos Movimentos"));
        lblLegendaSaldo->setText(QString());
        lblSaldoInicial->setText(QString());
        lblSaldoFinal->setText(QStringLiteral("Resultado"));
        break;
    }
    ceResumoPagto->setText(gfDinheiro(totais.porTipo[1]));
    ceResumoRecebto->setText(gfDinheiro(totais.porTipo[2]));
    for (int t = 1; t <= 8; ++t)
        ceTipo[t]->setText(gfDinheiro(totais.porTipo[size_t(t)]));
    for (int c = 0; c < 4; ++c)
        gfSaldo(ceResultado[c], totais.resultado(c));
    gfSaldo(ceSaldoInicial, totais.saldoInicial);
    gfSaldo(ceSaldoFinal, totais.saldoFinal);
}

void TfrmSelecionarFormaPagto::mostraContadores()
{
    CurrencyEdit1->setText(gfQtde(contadores.qtdMarcados));
    ceValorTotalDocumentosMarcados->setText(gfDinheiro(contadores.vlMarcados));
    CurrencyEdit3->setText(gfQtde(contadores.qtdDesmarcados));
    CurrencyEdit4->setText(gfDinheiro(contadores.vlDesmarcados));
    CurrencyEdit5->setText(gfQtde(contadores.qtdTotal));
    CurrencyEdit6->setText(gfDinheiro(contadores.vlTotal));
    ceQtdeFalta->setText(gfQtde(objetivos.qtdFalta));
    ceQtdeSobra->setText(gfQtde(objetivos.qtdSobra));
    ceValorFalta->setText(gfDinheiro(objetivos.vlFalta));
    ceValorSobra->setText(gfDinheiro(objetivos.vlSobra));
}

void TfrmSelecionarFormaPagto::cbOrdenacaoAba1AChange()
{
    QSignalBlocker b(cbOrdenacaoAba2);
    cbOrdenacaoAba2->setCurrentIndex(cbOrdenacaoAba1A->currentIndex());
}

void TfrmSelecionarFormaPagto::cbOrdenacaoAba2Change()
{
    {
        QSignalBlocker b(cbOrdenacaoAba1A);
        cbOrdenacaoAba1A->setCurrentIndex(cbOrdenacaoAba2->currentIndex());
    }
    btnPesquisarClick();
    if (btnAtualizarPesquisa->isEnabled() && btnAtualizarPesquisa->isVisible())
        btnAtualizarPesquisa->setFocus();
}

// --- marks --------------------------------------------------------------------------------------------

void TfrmSelecionarFormaPagto::AlternaMarcaLinha(int linha)
{
    if (mt.isEmpty())
        return;
    finance::AlternaMarca(mt, linha, contadores);
    CalculaObjetivosMarcacao();
}

void TfrmSelecionarFormaPagto::BitBtn4Click()
{
    finance::MarcaTodos(mt, contadores);
    CalculaObjetivosMarcacao();
}

void TfrmSelecionarFormaPagto::BitBtn5Click()
{
    finance::DesmarcaTodos(mt, contadores);
    CalculaObjetivosMarcacao();
}

void TfrmSelecionarFormaPagto::BitBtn25Click()
{
    finance::InverteMarcacao(mt, contadores);
    CalculaObjetivosMarcacao();
}

void TfrmSelecionarFormaPagto::CalculaObjetivosMarcacao()
{
    objetivos.qtdObjetivo = ceQtdeObjetivo->text().trimmed().toLongLong();
    objetivos.vlObjetivo = gfLeValor(ceValorObjetivo);
    finance::CalculaObjetivosMarcacao(contadores, objetivos);
    mostraContadores();
}

finance::EscopoAcao TfrmSelecionarFormaPagto::escopo() const
{
    return finance::EscopoAcao(qMax(0, rgOpcaoAplicada->checkedId()));
}

void TfrmSelecionarFormaPagto::AtualizaOpcoesAplicacao()
{
    const Decimal atual = mt.eof() ? Decimal() : mt.value(QStringLiteral("vlbaixa")).value<Decimal>();
    rbOpcao[0]->setText(QStringLiteral("Apenas para o registro selecionado (R$ %1)").arg(gfDinheiro(atual)));
    rbOpcao[1]->setText(QStringLiteral("Para os %1 registros marcados (R$ %2)")
                            .arg(gfQtde(contadores.qtdMarcados), gfDinheiro(contadores.vlMarcados)));
    rbOpcao[2]->setText(QStringLiteral("Para todos os %1 registros da pesquisa (R$ %2)")
                            .arg(gfQtde(contadores.qtdTotal), gfDinheiro(contadores.vlTotal)));
    rbOpcao[contadores.vlMarcados > Decimal() ? 1 : 0]->setChecked(true);
}

// --- periods ------------------------------------------------------------------------------------------

void TfrmSelecionarFormaPagto::SaiuInicioPeriodo(int selector)
{
    const auto [inicial, final] = periodo(selector);
    QDate de = gfDataOuNada(inicial), ate = gfDataOuNada(final);
    if (!gfDataVazia(inicial) && !de.isValid())
        return;  // an incomplete date is told when the search reads it
    finance::SaiInicioPeriodo(de, ate);
    gfEscreveData(final, ate);
}

void TfrmSelecionarFormaPagto::SaiuFimPeriodo(int selector)
{
    const auto [inicial, final] = periodo(selector);
    QDate de = gfDataOuNada(inicial), ate = gfDataOuNada(final);
    if (!gfDataVazia(final) && !ate.isValid())
        return;
    finance::SaiFimPeriodo(de, ate);
    gfEscreveData(inicial, de);
}

void TfrmSelecionarFormaPagto::CriaPeriodo(int selector)
{
    it_iSugestaoData = selector;
    AbreSugestaoPeriodo(1);
}

void TfrmSelecionarFormaPagto::AbreSugestaoPeriodo(int opcaoFoco)
{
    const int selector = it_iSugestaoData;
    const auto [inicial, final] = periodo(selector);
    // Whatever way the dialog ends, the hand-over is cleared.
    struct Fim {
        int& s;
        ~Fim() { s = 0; }
    } fim{it_iSugestaoData};
    if (!inicial)
        return;
    QDate de = gfDataOuNada(inicial), ate = gfDataOuNada(final);
    shell::forms::SugerePeriodo(de, ate, opcaoFoco);
    // A date the dialog gives replaces the edit's; an empty one leaves it.
    if (de.isValid())
        gfEscreveData(inicial, de);
    if (ate.isValid())
        gfEscreveData(final, ate);
}

void TfrmSelecionarFormaPagto::ApagaPeriodo(int selector)
{
    const auto [inicial, final] = periodo(selector);
    if (!inicial)
        return;
    inicial->clear();
    final->clear();
}

void TfrmSelecionarFormaPagto::lkTipoMovFinancChange()
{
    FiltrosGestaoFinanceira f;
    f.tipoMovimento = RadioButton1->isChecked()   ? finance::TipoMovimentoGestao::Pagamentos
                      : RadioButton2->isChecked() ? finance::TipoMovimentoGestao::Recebimentos
                                                  : finance::TipoMovimentoGestao::Todos;
    f.incluirAConfirmar = ckbMovimentosConfirmar->isChecked();
    f.incluirSemMovimento = ckbSemMovimento->isChecked();
    f.incluirAntecipados = ckbMovimentoAntecipado->isChecked();
    const auto tipo = gfChave(lkTipoMovFinanc);
    if (!tipo)
        return;
    finance::AjustaOpcoesTipoMovimento(f, *tipo);
    ckbMovimentosConfirmar->setChecked(f.incluirAConfirmar);
    ckbSemMovimento->setChecked(f.incluirSemMovimento);
    ckbMovimentoAntecipado->setChecked(f.incluirAntecipados);
    if (f.tipoMovimento == finance::TipoMovimentoGestao::Todos)
        RadioButton3->setChecked(true);
}

// --- navigation ---------------------------------------------------------------------------------------

int TfrmSelecionarFormaPagto::idFinanceiroAtual() const
{
    return mt.eof() ? 0 : mt.value(QStringLiteral("id_financeiro")).toInt();
}

int TfrmSelecionarFormaPagto::idPessoaAtual() const
{
    return mt.eof() ? 0 : mt.value(QStringLiteral("id_pessoa")).toInt();
}

void TfrmSelecionarFormaPagto::AbreMovimentoFinanceiro(int id)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu)
        return;
    // An open movement form is only brought forward.
    menu->AbreRegistro(QStringLiteral("TfrmMovimentoFinanceiro"), QStringLiteral("id_financeiro"), id, false);
}

void TfrmSelecionarFormaPagto::btnConsultarMovimentoFinanceiroClick()
{
    if (mt.isEmpty())
        return;
    AbreMovimentoFinanceiro(idFinanceiroAtual());
}

void TfrmSelecionarFormaPagto::btnConsultarCredorDevedorClick()
{
    const int pessoa = idPessoaAtual();
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (pessoa == 0 || !menu)
        return;
    menu->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"), pessoa, false);
}

namespace {

// A screen by its class when some area registered it; otherwise the user
// is told it is not available yet.
QWidget* gfAbreTela(TfrmClassePrincipal* mw, const QString& classe, const char* modo = nullptr)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(mw);
    if (!menu)
        return nullptr;
    if (!shell::formFactory(classe)) {
        shell::forms::AvisaRotinaIndisponivel();
        return nullptr;
    }
    if (menu->VerificaFormAtivo(classe, classe.mid(1)))
        return nullptr;
    return menu->AbreTelaRegistrada(classe, modo);
}

}  // namespace

void TfrmSelecionarFormaPagto::btnHistoricoFinanceiroClick()
{
    const int pessoa = idPessoaAtual();
    if (pessoa == 0)
        return;
    if (auto* historico = dynamic_cast<shell::AbertaNaPessoa*>(gfAbreTela(principal(), QStringLiteral("TfrmConsultarHistoricoFinanceiro"), "FICHA")))
        historico->abreNaPessoa(pessoa);
}

void TfrmSelecionarFormaPagto::btnInstrucoesPagtoClick()
{
    const int pessoa = idPessoaAtual();
    if (pessoa != 0)
        AbreInstrucoesPagtoPessoa(pessoa);
}

void TfrmSelecionarFormaPagto::AbreConciliacaoOFX()
{
    if (QWidget* tela = gfAbreTela(principal(), QStringLiteral("TfrmParIncluirMovimentosFinanceirosOFX")))
        tela->setProperty("it_bAtualizarPesquisaGestaoFinanceira", true);
}

void TfrmSelecionarFormaPagto::AbreSaldoContas()
{
    // The balances open with the payments of the search as their target.
    auto* tela = qobject_cast<TfrmPesquisaSaldoContaCorrente*>(gfAbreTela(principal(), QStringLiteral("TfrmPesquisaSaldoContaCorrente")));
    if (!tela)
        return;
    tela->setObjetivoSaldo(totais.porTipo[1].abs());
    tela->pc_CalculaObjetivoSaldo();
}

void TfrmSelecionarFormaPagto::IncluiMovimento()
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu || menu->VerificaFormAtivo(QStringLiteral("TfrmMovimentoFinanceiro"), QStringLiteral("frmMovimentoFinanceiro")))
        return;
    menu->it_sConfiguracaoAberturaTela = QStringLiteral("FICHA");
    auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(menu->AbreTelaRegistrada(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
    if (!tela)
        return;
    tela->defineAbreTelaPesquisaPessoa(true);
    menu->bttIncluirClick();
}

namespace finance::forms {

void installSelecionarFormaPagto()
{
    shell::registerForm(QStringLiteral("TfrmSelecionarFormaPagto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmSelecionarFormaPagto(parent); });
}

}  // namespace finance::forms
