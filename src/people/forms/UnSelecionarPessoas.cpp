#include "people/forms/UnSelecionarPessoas.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ui = platform::ui;
using people::Auditoria;
using people::Categoria;
using people::FiltrosSelecao;

namespace {

platform::db::Transaction& selTransacao() { return shared::mainConnection().IBT_Gen; }

QComboBox* selCombo(const char* nome)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(24);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// Fills a choice list keeping the current choice; the empty entry first.
void selEnche(QComboBox* combo, const QString& vazio, const people::ItensLista& itens)
{
    QSignalBlocker bloqueio(combo);
    const QVariant atual = combo->currentData();
    combo->clear();
    combo->addItem(vazio, QVariant());
    for (const people::ItemLista& i : itens)
        combo->addItem(i.texto, i.chave);
    const int indice = atual.isValid() ? combo->findData(atual) : 0;
    combo->setCurrentIndex(indice < 0 ? 0 : indice);
}

int selChave(const QComboBox* combo) { return combo->currentData().toInt(); }

QButtonGroup* selEscolha(QWidget* dono, QGroupBox* caixa, const QStringList& opcoes, int padrao, const char* nome)
{
    auto* grupo = new QButtonGroup(dono);
    auto* l = new QHBoxLayout(caixa);
    caixa->setObjectName(QLatin1String(nome));
    for (int i = 0; i < opcoes.size(); ++i) {
        auto* rb = new QRadioButton(opcoes[i]);
        rb->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(i));
        grupo->addButton(rb, i);
        l->addWidget(rb);
    }
    grupo->button(padrao)->setChecked(true);
    return grupo;
}

QLineEdit* selData(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setInputMask(QStringLiteral("99/99/9999"));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return e;
}

QPushButton* selBotao(const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    return b;
}

}  // namespace

TfrmSelecionarPessoas::TfrmSelecionarPessoas(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmSelecionarPessoas"));
    setWindowTitle(QStringLiteral("Selecionar Pessoas"));
    AbrirDataSet = QStringLiteral("N");
    auto* coluna = new QVBoxLayout(this);

    pc = new QTabWidget;
    pc->setObjectName(QStringLiteral("pc"));
    // Alt and the page's number
    const char* paginas[] = {"&1.Filtros Gerais", "&2.Filtros para Comercial", "&3.Filtros para Financeiro",
                             "&4.Filtros para Auditoria", "&5.Pessoas Selecionadas"};
    QList<QWidget*> abas;
    for (const char* titulo : paginas) {
        auto* pagina = new QWidget;
        pc->addTab(pagina, QString::fromUtf8(titulo));
        abas << pagina;
    }
    montaFiltrosGerais(abas[0]);
    montaFiltrosComercial(abas[1]);
    montaFiltrosFinanceiro(abas[2]);
    montaFiltrosAuditoria(abas[3]);
    montaLista(abas[4]);
    coluna->addWidget(pc, 1);

    // counters and the three buttons
    auto* baixo = new QHBoxLayout;
    auto* qtdes = new QGridLayout;
    auto contador = [&](int linha, const char* texto, QLabel*& valor, const char* nome) {
        qtdes->addWidget(new QLabel(QString::fromUtf8(texto)), linha, 0);
        valor = new QLabel;
        valor->setObjectName(QLatin1String(nome));
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        valor->setMinimumWidth(valor->fontMetrics().horizontalAdvance(QStringLiteral("0.000.000")) + 8);
        qtdes->addWidget(valor, linha, 1);
    };
    contador(0, "Qtde de pessoas já marcadas:", lblJaMarcadas, "lblJaMarcadas");
    contador(1, "Qtde de pessoas que serão marcadas:", lblSeraoMarcadas, "lblSeraoMarcadas");
    contador(2, "Qtde final de pessoas selecionadas:", lblFinal, "lblFinal");
    contador(3, "Qtde de pessoas não marcadas:", lblNaoMarcadas, "lblNaoMarcadas");
    contador(4, "Qtde Total de Pessoas Cadastradas:", lblTotal, "lblTotal");
    baixo->addLayout(qtdes);
    baixo->addStretch();
    auto* acoes = new QVBoxLayout;
    bttDesmarcar = selBotao(QStringLiteral("Desmarcar Todas"), "bttDesmarcar");
    BitBtn3 = selBotao(QStringLiteral("Recalcular Qtdes"), "BitBtn3");
    bttMarcar_Pessoas = selBotao(QStringLiteral("Marcar Pessoas   "), "bttMarcar_Pessoas");
    bttDesmarcar->setEnabled(false);
    bttMarcar_Pessoas->setEnabled(false);
    acoes->addWidget(bttDesmarcar);
    acoes->addWidget(BitBtn3);
    acoes->addWidget(bttMarcar_Pessoas);
    baixo->addLayout(acoes);
    coluna->addLayout(baixo);

    auto* rodape = new QHBoxLayout;
    lblAguarde = new QLabel(QStringLiteral("Aguarde ..."));
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblAguarde->hide();
    Gauge = new QProgressBar;
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->hide();
    BitBtn1 = selBotao(QStringLiteral("Fechar"), "BitBtn1");
    rodape->addWidget(lblAguarde);
    rodape->addWidget(Gauge, 1);
    rodape->addStretch();
    rodape->addWidget(BitBtn1);
    coluna->addLayout(rodape);

    auto guarda = [this](QPushButton* b, void (TfrmSelecionarPessoas::*acao)()) {
        connect(b, &QPushButton::clicked, this, [this, acao] { shell::runGuarded([this, acao] { (this->*acao)(); }); });
    };
    guarda(BitBtn3, &TfrmSelecionarPessoas::BitBtn3Click);
    guarda(bttMarcar_Pessoas, &TfrmSelecionarPessoas::bttMarcar_PessoasClick);
    guarda(bttDesmarcar, &TfrmSelecionarPessoas::bttDesmarcarClick);
    guarda(btnAtualizarLista, &TfrmSelecionarPessoas::AtualizaLista);
    guarda(BitBtn6, &TfrmSelecionarPessoas::BitBtn6Click);
    guarda(btnConsultarPessoa, &TfrmSelecionarPessoas::consultaPessoa);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { marcaTodaLista(true); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { marcaTodaLista(false); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    connect(pc, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba == 4)
            shell::runGuarded([this] { CarregaPessoasSelecionadas(); });
    });
    connect(cbOrdenacao, &QComboBox::currentIndexChanged, this,
            [this] { shell::runGuarded([this] { CarregaPessoasSelecionadas(); }); });
    mostraQtdes();
}

void TfrmSelecionarPessoas::montaFiltrosGerais(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    ckCateg = new QCheckBox(QStringLiteral("Apenas as Pessoas das Categorias ou Segmentos abaixo"));
    ckCateg->setObjectName(QStringLiteral("ckCateg"));
    l->addWidget(ckCateg);
    gbCategorias = new QGroupBox(QStringLiteral("Categorias da Pessoa"));
    gbCategorias->setObjectName(QStringLiteral("gbCategorias"));
    auto* g = new QGridLayout(gbCategorias);
    const std::pair<Categoria, const char*> principais[] = {
        {Categoria::Cliente, "ckCliente"},         {Categoria::Fabricante, "ckFabricante"},
        {Categoria::NossaEmpresa, "ckEmpresa"},    {Categoria::Vendedor, "ckVendedor"},
        {Categoria::Fornecedor, "ckFornecedor"},   {Categoria::Transportadora, "ckTransportadora"},
        {Categoria::Funcionario, "ckFuncionario"}, {Categoria::Outros, "ckOutros"}};
    int i = 0;
    for (const auto& [c, nome] : principais) {
        auto* ck = new QCheckBox;
        ck->setObjectName(QLatin1String(nome));
        categorias.insert(c, ck);
        g->addWidget(ck, i / 4, i % 4);
        ++i;
    }
    auto* segmentos = new QGroupBox(QStringLiteral("Segmentos de Atuação"));
    auto* gs = new QGridLayout(segmentos);
    for (int s = 0; s < 8; ++s) {
        auto* ck = new QCheckBox;
        ck->setObjectName(QStringLiteral("lblOutros_%1").arg(s + 2));
        categorias.insert(Categoria(int(Categoria::Outros2) + s), ck);
        gs->addWidget(ck, s / 4, s % 4);
    }
    g->addWidget(segmentos, 2, 0, 1, 4);
    l->addWidget(gbCategorias);

    auto* escolhas = new QHBoxLayout;
    auto* gbTipo = new QGroupBox(QStringLiteral("Tipo"));
    rgTipo = selEscolha(this, gbTipo, {QStringLiteral("Física"), QStringLiteral("Jurídica"), QStringLiteral("Todos")}, 2, "rgTipo");
    auto* gbSituacao = new QGroupBox(QStringLiteral("Situação"));
    rgSituacao = selEscolha(this, gbSituacao, {QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Todos")}, 2,
                            "rgSituacao");
    ckApenasCNPJCPF = new QCheckBox(QStringLiteral("Apenas com CPF/CNPJ"));
    ckApenasCNPJCPF->setObjectName(QStringLiteral("ckApenasCNPJCPF"));
    escolhas->addWidget(gbTipo);
    escolhas->addWidget(gbSituacao);
    escolhas->addWidget(ckApenasCNPJCPF);
    escolhas->addStretch();
    l->addLayout(escolhas);

    auto* f = new QGridLayout;
    auto cidade = [&](int linha, const QString& rotulo, QComboBox*& lk, QComboBox*& uf, QLabel*& lblUF, const char* nomeCidade,
                      const char* nomeUF) {
        f->addWidget(new QLabel(rotulo), linha, 0);
        lk = selCombo(nomeCidade);
        f->addWidget(lk, linha, 1);
        lblUF = new QLabel;
        lblUF->setObjectName(QStringLiteral("%1UF").arg(QLatin1String(nomeCidade)));
        lblUF->setMinimumWidth(lblUF->fontMetrics().horizontalAdvance(QStringLiteral("- WW")) + 4);
        f->addWidget(lblUF, linha, 2);
        f->addWidget(new QLabel(QStringLiteral("UF")), linha, 3);
        uf = selCombo(nomeUF);
        uf->setMinimumContentsLength(8);
        f->addWidget(uf, linha, 4);
        connect(lk, &QComboBox::currentIndexChanged, this, [this, lk, lblUF] {
            shell::runGuarded([this, lk, lblUF] { mostraUFCidade(lk, lblUF); });
        });
    };
    cidade(0, QStringLiteral("Cidade Faturamento"), lkCidadeFat, lkEstadoFat, lblUFCidadeFat, "lkCidadeFat", "lkEstadoFat");
    cidade(1, QStringLiteral("Cidade p/ Entrega"), lkCidade, lkEstado, lblUFCidade, "lkCidade", "lkEstado");
    lblSituacaoPessoa = new QLabel(QStringLiteral("Situação da Pessoa"));
    lblSituacaoPessoa->setObjectName(QStringLiteral("lblSituacaoPessoa"));
    f->addWidget(lblSituacaoPessoa, 2, 0);
    lkSituacaoPessoa = selCombo("lkSituacaoPessoa");
    f->addWidget(lkSituacaoPessoa, 2, 1);
    auto periodo = [&](int linha, const QString& rotulo, QCheckBox*& ck, QLineEdit*& de, QLineEdit*& ate, const char* nomeCk,
                       const char* nomeDe, const char* nomeAte) {
        ck = new QCheckBox(rotulo);
        ck->setObjectName(QLatin1String(nomeCk));
        f->addWidget(ck, linha, 0);
        auto* h = new QHBoxLayout;
        de = selData(nomeDe);
        ate = selData(nomeAte);
        h->addWidget(de);
        h->addWidget(new QLabel(QStringLiteral("até")));
        h->addWidget(ate);
        h->addStretch();
        f->addLayout(h, linha, 1);
        connect(ck, &QCheckBox::toggled, this, [this, ck, de, ate] { habilitaPeriodo(ck, de, ate); });
    };
    periodo(3, QStringLiteral("Apenas Cadastradas de "), ckdtCadastrada, dtCadastroIni, dtCadastroFim, "ckdtCadastrada",
            "dtCadastroIni", "dtCadastroFim");
    periodo(4, QStringLiteral("Apenas Alteradas de "), ckDtAlterados, dtAlteracaoIni, dtAlteracaoFim, "ckDtAlterados",
            "dtAlteracaoIni", "dtAlteracaoFim");
    f->setColumnStretch(5, 1);
    l->addLayout(f);
    l->addStretch();
    connect(ckCateg, &QCheckBox::toggled, this, [this] { ckCategClick(); });
}

void TfrmSelecionarPessoas::montaFiltrosComercial(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    auto* f = new QFormLayout;
    lkRegiao = selCombo("lkRegiao");
    f->addRow(QStringLiteral("Região:"), lkRegiao);
    lkAtividade = selCombo("lkAtividade");
    f->addRow(QStringLiteral("Atividade:"), lkAtividade);
    lblVendedor = new QLabel(QStringLiteral("Vendedor:"));
    lkVendedor = selCombo("lkVendedor");
    f->addRow(lblVendedor, lkVendedor);
    lkPotencial = selCombo("lkPotencial");
    f->addRow(QStringLiteral("Potencial:"), lkPotencial);
    lkNatOperacao = selCombo("lkNatOperacao");
    f->addRow(QStringLiteral("Nat. Operação:"), lkNatOperacao);
    auto* tabela = new QHBoxLayout;
    lkTabelaPreco = selCombo("lkTabelaPreco");
    btnConsultarTabelaPreco = selBotao(QStringLiteral("Consultar a Tabela de Preços"), "btnConsultarTabelaPreco");
    tabela->addWidget(lkTabelaPreco);
    tabela->addWidget(btnConsultarTabelaPreco);
    f->addRow(QStringLiteral("Tabela de Preços"), tabela);
    l->addLayout(f);
    auto* gbAplicacao = new QGroupBox(QStringLiteral("Aplicação dos Produtos"));
    rgAplicacao = selEscolha(this, gbAplicacao,
                             {QStringLiteral("Revenda"), QStringLiteral("Consumo Final"), QStringLiteral("Industrialização"),
                              QStringLiteral("Todos")},
                             3, "rgAplicacao");
    l->addWidget(gbAplicacao);
    auto* gbContribuinte = new QGroupBox(QStringLiteral("Opção de Contribuinte do ICMS"));
    rgContribuinte = selEscolha(this, gbContribuinte,
                                {QStringLiteral("Contribuinte"), QStringLiteral("Não Contribuinte"),
                                 QStringLiteral("Não informado"), QStringLiteral("Todos")},
                                3, "rgContribuinte");
    l->addWidget(gbContribuinte);
    auto* sistemas = new QHBoxLayout;
    auto* gbAuvo = new QGroupBox(QStringLiteral("Sistema Auvo"));
    auto* fa = new QFormLayout(gbAuvo);
    cbSituacaoAuvo = selCombo("cbSituacaoAuvo");
    cbSituacaoAuvo->addItems({QStringLiteral("<Todas>"), QStringLiteral("Cadastrado"), QStringLiteral("Não Cadastrado"),
                              QStringLiteral("Cadastro Pendente"), QStringLiteral("Erro no Cadastro")});
    fa->addRow(QStringLiteral("Situação do Cadastro"), cbSituacaoAuvo);
    auto* gbApp = new QGroupBox(QStringLiteral("APP Força de Vendas"));
    auto* fp = new QFormLayout(gbApp);
    lkSituacaoApp = selCombo("lkSituacaoApp");
    fp->addRow(QStringLiteral("Situação no APP"), lkSituacaoApp);
    sistemas->addWidget(gbAuvo);
    sistemas->addWidget(gbApp);
    l->addLayout(sistemas);
    l->addStretch();
    connect(btnConsultarTabelaPreco, &QPushButton::clicked, this, [this] {
        shell::runGuarded([this] {
            const int id = selChave(lkTabelaPreco);
            if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()); menu && id != 0)
                menu->AbreRegistro(QStringLiteral("TfrmTabelaPreco"), QStringLiteral("ID_TABELA_PRECO"), id, false);
        });
    });
}

void TfrmSelecionarPessoas::montaFiltrosFinanceiro(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    auto* f = new QFormLayout;
    lkFormaPagto = selCombo("lkFormaPagto");
    f->addRow(QStringLiteral("Forma de Pagto"), lkFormaPagto);
    lkPlanoPagto = selCombo("lkPlanoPagto");
    f->addRow(QStringLiteral("Plano de Pagto"), lkPlanoPagto);
    lkConta = selCombo("lkConta");
    f->addRow(QStringLiteral("Conta p/ Cobrança"), lkConta);
    lkSituacaoCredito = selCombo("lkSituacaoCredito");
    f->addRow(QStringLiteral("Situação do Crédito"), lkSituacaoCredito);
    lblGrupoFinanceiro = new QLabel(QStringLiteral("Grupo Financeiro"));
    lkGrupoFinanceiro = selCombo("lkGrupoFinanceiro");
    f->addRow(lblGrupoFinanceiro, lkGrupoFinanceiro);
    l->addLayout(f);
    l->addStretch();
}

void TfrmSelecionarPessoas::montaFiltrosAuditoria(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    auto* caixa = new QGroupBox(QStringLiteral("Selecionar apenas as pessoas com as condições marcadas"));
    auto* g = new QGridLayout(caixa);
    const QList<Auditoria>& todas = people::TodasAuditorias();
    const int porColuna = (int(todas.size()) + 1) / 2;
    for (int i = 0; i < todas.size(); ++i) {
        auto* ck = new QCheckBox(people::TextoAuditoria(todas[i]));
        ck->setObjectName(QStringLiteral("ckAuditoria%1").arg(i + 1));
        auditorias.insert(todas[i], ck);
        g->addWidget(ck, i % porColuna, i / porColuna);
    }
    l->addWidget(caixa);
    l->addStretch();
}

void TfrmSelecionarPessoas::montaLista(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    DBGrid1 = new QTableWidget(0, 4);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Nome Completo"), QStringLiteral("Nome Reduzido"), QStringLiteral("Selecionada")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGrid1->verticalHeader()->hide();
    l->addWidget(DBGrid1, 1);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Ordenar por")));
    cbOrdenacao = selCombo("cbOrdenacao");
    cbOrdenacao->setMinimumContentsLength(14);
    cbOrdenacao->addItems({QStringLiteral("Código"), QStringLiteral("Nome Completo"), QStringLiteral("Nome Reduzido")});
    linha->addWidget(cbOrdenacao);
    btnAtualizarLista = selBotao(QStringLiteral("Atualizar a Lista"), "btnAtualizarLista");
    BitBtn2 = selBotao(QStringLiteral("Desmarcar Toda Lista"), "BitBtn2");
    BitBtn4 = selBotao(QStringLiteral("Marcar Toda Lista"), "BitBtn4");
    btnConsultarPessoa = selBotao(QStringLiteral("Consultar Pessoa"), "btnConsultarPessoa");
    for (QPushButton* b : {btnAtualizarLista, BitBtn2, BitBtn4, btnConsultarPessoa})
        linha->addWidget(b);
    linha->addStretch();
    l->addLayout(linha);
    auto* inclui = new QHBoxLayout;
    inclui->addWidget(new QLabel(QStringLiteral("Incluir Pessoa com o Código")));
    edtCodigoPessoa = new QLineEdit;
    edtCodigoPessoa->setObjectName(QStringLiteral("edtCodigoPessoa"));
    edtCodigoPessoa->setMaxLength(15);
    edtCodigoPessoa->setMinimumWidth(edtCodigoPessoa->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 12);
    inclui->addWidget(edtCodigoPessoa);
    BitBtn6 = selBotao(QStringLiteral("Incluir Pessoa na Lista"), "BitBtn6");
    inclui->addWidget(BitBtn6);
    inclui->addStretch();
    l->addLayout(inclui);
    // the ticks live in memory until "Atualizar a Lista"
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int linhaGrade, int colunaGrade) {
        if (colunaGrade == 3)
            alternaMarca(linhaGrade);
    });
    // the space bar ticks and unticks the current row
    auto* espaco = new QShortcut(QKeySequence(Qt::Key_Space), DBGrid1);
    espaco->setContext(Qt::WidgetShortcut);
    connect(espaco, &QShortcut::activated, this, [this] { alternaMarca(DBGrid1->currentRow()); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { shell::runGuarded([this] { consultaPessoa(); }); });
}

void TfrmSelecionarPessoas::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    pc->setCurrentIndex(0);
    ckCategClick();
    habilitaPeriodo(ckdtCadastrada, dtCadastroIni, dtCadastroFim);
    habilitaPeriodo(ckDtAlterados, dtAlteracaoIni, dtAlteracaoFim);
    shell::runGuarded([this] {
        AbreListasAuxiliares();
        const QString nome = people::NomeSituacaoPessoa(selTransacao()).trimmed();
        if (!nome.isEmpty())
            lblSituacaoPessoa->setText(nome);
        BitBtn3Click();
    });
}

void TfrmSelecionarPessoas::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    shell::runGuarded([this] { AbreListasAuxiliares(); });
}

void TfrmSelecionarPessoas::AbreListasAuxiliares()
{
    platform::db::Transaction& tr = selTransacao();
    const people::ListasSelecao l = people::CarregaListasSelecao(tr);
    const QString todas = QStringLiteral("<Todas>");
    const QString todos = QStringLiteral("<Todos>");
    selEnche(lkCidade, todas, l.cidades);
    selEnche(lkCidadeFat, todas, l.cidades);
    selEnche(lkEstado, todos, l.estados);
    selEnche(lkEstadoFat, todos, l.estados);
    selEnche(lkPotencial, todos, l.potenciais);
    selEnche(lkAtividade, todas, l.atividades);
    selEnche(lkRegiao, todas, l.regioes);
    selEnche(lkSituacaoCredito, todas, l.situacoesCredito);
    selEnche(lkVendedor, todos, l.vendedores);
    selEnche(lkNatOperacao, todas, l.naturezas);
    selEnche(lkSituacaoPessoa, todas, l.situacoesPessoa);
    selEnche(lkGrupoFinanceiro, todos, l.gruposEmpresa);
    selEnche(lkFormaPagto, todas, l.formasPagto);
    selEnche(lkPlanoPagto, todos, l.planosPagto);
    selEnche(lkConta, todas, l.contas);
    selEnche(lkTabelaPreco, todas, l.tabelasPreco);
    selEnche(lkSituacaoApp, todas, l.situacoesApp);
    mostraUFCidade(lkCidade, lblUFCidade);
    mostraUFCidade(lkCidadeFat, lblUFCidadeFat);

    const people::QtdesSelecao q = people::ContaMarcadas(tr);
    jaMarcadas_ = q.jaMarcadas;
    naoMarcadas_ = q.naoMarcadas;
    mostraQtdes();

    const std::pair<Categoria, const char*> nomes[] = {
        {Categoria::Cliente, "CLIENTE"},         {Categoria::Fornecedor, "FORNECEDOR"}, {Categoria::Fabricante, "FABRICANTE"},
        {Categoria::Transportadora, "TRANSPORTADORA"}, {Categoria::NossaEmpresa, "NOSSA EMPRESA"},
        {Categoria::Funcionario, "FUNCIONARIO"}, {Categoria::Vendedor, "VENDEDOR"},     {Categoria::Outros, "OUTROS"}};
    for (const auto& [c, chave] : nomes)
        categorias.value(c)->setText(NomeCategoriaPessoa(QLatin1String(chave)));
    for (int s = 0; s < 8; ++s)
        categorias.value(Categoria(int(Categoria::Outros2) + s))->setText(NomeCategoriaPessoa(QStringLiteral("OUTROS %1").arg(s + 2)));
    const QString vendedor = categorias.value(Categoria::Vendedor)->text();
    auditorias.value(Auditoria::SemVendedor)->setText(QStringLiteral("Sem ") + vendedor);
    lblVendedor->setText(vendedor + QLatin1Char(':'));
    lblGrupoFinanceiro->setText(NomeCategoriaPessoa(QStringLiteral("GRUPO")));
}

FiltrosSelecao TfrmSelecionarPessoas::filtros() const
{
    FiltrosSelecao f;
    f.apenasCategorias = ckCateg->isChecked();
    for (auto it = categorias.cbegin(); it != categorias.cend(); ++it)
        if (it.value()->isChecked())
            f.categorias.insert(it.key());
    f.tipo = FiltrosSelecao::Tipo(rgTipo->checkedId());
    f.situacao = FiltrosSelecao::Situacao(rgSituacao->checkedId());
    f.apenasComCnpjCpf = ckApenasCNPJCPF->isChecked();
    f.idCidadeFaturamento = selChave(lkCidadeFat);
    f.ufFaturamento = lkEstadoFat->currentData().toString().trimmed();
    f.idCidadeEntrega = selChave(lkCidade);
    f.ufEntrega = f.idCidadeEntrega ? QString() : lkEstado->currentData().toString().trimmed();
    f.idStPessoa = selChave(lkSituacaoPessoa);
    f.cadastradas = ckdtCadastrada->isChecked();
    f.cadastroDe = dtCadastroIni->text();
    f.cadastroAte = dtCadastroFim->text();
    f.alteradas = ckDtAlterados->isChecked();
    f.alteracaoDe = dtAlteracaoIni->text();
    f.alteracaoAte = dtAlteracaoFim->text();
    f.idRegiao = selChave(lkRegiao);
    f.idAtividade = selChave(lkAtividade);
    f.idVendedor = selChave(lkVendedor);
    f.idPotencial = selChave(lkPotencial);
    f.idNatOperacao = selChave(lkNatOperacao);
    f.idTabelaPreco = selChave(lkTabelaPreco);
    f.aplicacao = FiltrosSelecao::Aplicacao(rgAplicacao->checkedId());
    f.contribuinte = FiltrosSelecao::Contribuinte(rgContribuinte->checkedId());
    f.auvo = FiltrosSelecao::Auvo(cbSituacaoAuvo->currentIndex());
    f.situacaoApp = lkSituacaoApp->currentData().toString();
    f.idTpPagto = selChave(lkFormaPagto);
    f.idPlanoPagto = selChave(lkPlanoPagto);
    f.idConta = selChave(lkConta);
    f.idStCredito = selChave(lkSituacaoCredito);
    f.idGrupoEmpresa = selChave(lkGrupoFinanceiro);
    for (auto it = auditorias.cbegin(); it != auditorias.cend(); ++it)
        if (it.value()->isChecked())
            f.auditorias.insert(it.key());
    return f;
}

void TfrmSelecionarPessoas::BitBtn3Click()
{
    // a refused filter leaves nothing to mark
    aMarcar_.reset();
    mostraQtdes();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lblAguarde->show();
    struct Restaura {
        TfrmSelecionarPessoas* tela;
        ~Restaura()
        {
            tela->lblAguarde->hide();
            QApplication::restoreOverrideCursor();
        }
    } restaura{this};
    const people::QtdesSelecao q = people::RecalculaQtdes(selTransacao(), filtros());
    aMarcar_ = q.aMarcar;
    jaMarcadas_ = q.jaMarcadas;
    naoMarcadas_ = q.naoMarcadas;
    mostraQtdes();
}

void TfrmSelecionarPessoas::bttMarcar_PessoasClick()
{
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Restaura {
            ~Restaura() { QApplication::restoreOverrideCursor(); }
        } restaura;
        people::MarcaPessoas(selTransacao(), filtros());
    }
    if (pc->currentIndex() == 4)
        CarregaPessoasSelecionadas();
    BitBtn3Click();
}

void TfrmSelecionarPessoas::bttDesmarcarClick()
{
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Restaura {
            ~Restaura() { QApplication::restoreOverrideCursor(); }
        } restaura;
        people::DesmarcaTodas(selTransacao());
    }
    if (pc->currentIndex() == 4)
        CarregaPessoasSelecionadas();
    BitBtn3Click();
}

void TfrmSelecionarPessoas::CarregaPessoasSelecionadas()
{
    lista_ = people::CarregaPessoasSelecionadas(selTransacao(), people::OrdemLista(cbOrdenacao->currentIndex()));
    mostraLista();
    if (!lista_.isEmpty())
        DBGrid1->setCurrentCell(0, 0);
}

void TfrmSelecionarPessoas::AtualizaLista()
{
    if (lista_.isEmpty())
        return;
    people::AtualizaLista(selTransacao(), lista_);
    BitBtn3Click();
    CarregaPessoasSelecionadas();
}

void TfrmSelecionarPessoas::alternaMarca(int linha)
{
    if (linha < 0 || linha >= lista_.size())
        return;
    QString& s = lista_[linha].selecionado;
    s = s == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S");
    const int coluna = DBGrid1->currentColumn();
    mostraLista();
    DBGrid1->setCurrentCell(linha, coluna < 0 ? 3 : coluna);
}

void TfrmSelecionarPessoas::marcaTodaLista(bool marca)
{
    for (people::PessoaSelecionada& p : lista_)
        p.selecionado = marca ? QStringLiteral("S") : QStringLiteral("N");
    mostraLista();
    if (!lista_.isEmpty())
        DBGrid1->setCurrentCell(0, 0);
}

void TfrmSelecionarPessoas::BitBtn6Click()
{
    try {
        people::IncluiPessoaNaLista(selTransacao(), edtCodigoPessoa->text());
    } catch (const platform::SilentAbort&) {
        edtCodigoPessoa->setFocus();
        throw;
    }
    // the other unticked rows are written too, and the person is listed at once
    people::AtualizaLista(selTransacao(), lista_);
    BitBtn3Click();
    CarregaPessoasSelecionadas();
    ui::messageBox(QStringLiteral("Pessoa incluída com sucesso"), ui::Icon::Warning);
    edtCodigoPessoa->setFocus();
}

void TfrmSelecionarPessoas::consultaPessoa()
{
    const int linha = DBGrid1->currentRow();
    if (linha < 0 || linha >= lista_.size() || lista_[linha].idPessoa == 0)
        return;
    if (auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        menu->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"), lista_[linha].idPessoa, false);
}

void TfrmSelecionarPessoas::ckCategClick()
{
    const bool ativo = ckCateg->isChecked();
    gbCategorias->setEnabled(ativo);
    for (QCheckBox* ck : std::as_const(categorias))
        ck->setEnabled(ativo);
}

void TfrmSelecionarPessoas::habilitaPeriodo(QCheckBox* ck, QLineEdit* de, QLineEdit* ate)
{
    const bool ativo = ck->isChecked();
    for (QLineEdit* e : {de, ate}) {
        e->setEnabled(ativo);
        if (ativo && e->text().remove(QLatin1Char('/')).trimmed().isEmpty())
            e->setText(shared::hoje().toString(QStringLiteral("dd/MM/yyyy")));
    }
}

void TfrmSelecionarPessoas::mostraUFCidade(QComboBox* cidade, QLabel* uf)
{
    const int id = selChave(cidade);
    uf->setText(id ? QStringLiteral("- ") + people::EstadoDaCidade(selTransacao(), id) : QString());
    uf->setVisible(id != 0);
}

void TfrmSelecionarPessoas::mostraQtdes()
{
    lblJaMarcadas->setText(people::FormataQtde(jaMarcadas_));
    lblSeraoMarcadas->setText(people::FormataQtde(aMarcar_.value_or(0)));
    people::QtdesSelecao q;
    q.aMarcar = aMarcar_;
    q.jaMarcadas = jaMarcadas_;
    q.naoMarcadas = naoMarcadas_;
    lblFinal->setText(people::FormataQtde(q.finalSelecionadas()));
    lblNaoMarcadas->setText(people::FormataQtde(naoMarcadas_));
    lblTotal->setText(people::FormataQtde(q.total()));
    bttMarcar_Pessoas->setEnabled(aMarcar_.value_or(0) >= 1);
    bttDesmarcar->setEnabled(jaMarcadas_.value_or(0) >= 1);
}

void TfrmSelecionarPessoas::mostraLista()
{
    DBGrid1->setRowCount(int(lista_.size()));
    for (int i = 0; i < lista_.size(); ++i) {
        const people::PessoaSelecionada& p = lista_[i];
        const QString valores[] = {p.cdPessoa, p.nmPessoa, p.nmPesquisa};
        for (int c = 0; c < 3; ++c)
            DBGrid1->setItem(i, c, new QTableWidgetItem(valores[c]));
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(p.selecionado == QLatin1String("S") ? Qt::Checked : Qt::Unchecked);
        DBGrid1->setItem(i, 3, marca);
    }
}
