#include "people/forms/UnPesquisaPessoaComercio.h"

#include "data/UndmLookUp.h"
#include "people/UnTabelasPessoa.h"
#include "platform/core/Abort.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnFuncoes.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using people::CampoInclusao;

namespace {

QPushButton* botaoPesquisa(const char* nome, const QString& texto, QWidget* pai, const QString& dica = {})
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);  // Enter belongs to the dialog's own search-or-confirm rule
    b->setToolTip(dica);
    return b;
}

QLineEdit* edicao(const char* nome, int tamanho, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    return e;
}

QCheckBox* caixa(const char* nome, const QString& texto, QWidget* pai)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

// Runs an action; a refusal ends it with its message already shown.
template <typename F>
void protegidoPesquisa(F acao)
{
    try {
        acao();
    } catch (const platform::SilentAbort&) {
    }
}

// "###,##0" / "000,000" in the desktop's grouping.
QString formataContagem(int n, bool zeros)
{
    QString texto = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n);
    if (zeros) {
        QString digitos = QString::number(n).rightJustified(6, QLatin1Char('0'));
        texto = digitos.left(digitos.size() - 3) + QLatin1Char('.') + digitos.right(3);
    }
    return texto;
}

}  // namespace

TfrmPesquisaPessoaComercio::TfrmPesquisaPessoaComercio(QWidget* parent)
    : QDialog(parent), IBQ_Pessoas(&shared::mainConnection().IBDezeridi)
{
    setObjectName(QStringLiteral("frmPesquisaPessoaComercio"));
    setWindowTitle(QStringLiteral("Pesquisa de Pessoas"));
    setModal(true);

    pc = new QTabWidget(this);
    pc->setObjectName(QStringLiteral("pc"));
    tsPesquisaPessoa = new QWidget(pc);
    tsPesquisaPessoa->setObjectName(QStringLiteral("tsPesquisaPessoa"));
    tsInclusaoRapidaPJ = new QWidget(pc);
    tsInclusaoRapidaPJ->setObjectName(QStringLiteral("tsInclusaoRapidaPJ"));
    tsInclusaoPessoa = new QWidget(pc);
    tsInclusaoPessoa->setObjectName(QStringLiteral("tsInclusaoPessoa"));
    pc->addTab(tsPesquisaPessoa, QStringLiteral("1. Pesquisa de Pessoas"));
    pc->addTab(tsInclusaoRapidaPJ, QStringLiteral("2. Inclusão Rápida de PJ"));
    pc->addTab(tsInclusaoPessoa, QStringLiteral("3. Inclusão de Pessoas"));

    // --- page 1 ---
    lblLegendaParametro = new QLabel(QStringLiteral("Parâmetros para Pesquisa"), tsPesquisaPessoa);
    lblLegendaParametro->setObjectName(QStringLiteral("lblLegendaParametro"));
    mskParteNome = edicao("mskParteNome", 0, tsPesquisaPessoa);
    mskInicioNome = edicao("mskInicioNome", 0, tsPesquisaPessoa);
    mskCNPJ_CPF = edicao("mskCNPJ_CPF", 0, tsPesquisaPessoa);
    connect(mskCNPJ_CPF, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = mskCNPJ_CPF->cursorPosition();
        mskCNPJ_CPF->setText(t.toUpper());
        mskCNPJ_CPF->setCursorPosition(pos);
    });
    mskCodigo = edicao("mskCodigo", 15, tsPesquisaPessoa);
    mskParteCodigo = edicao("mskParteCodigo", 15, tsPesquisaPessoa);
    lkCidade = new QComboBox(tsPesquisaPessoa);
    lkCidade->setObjectName(QStringLiteral("lkCidade"));
    lkEstado = new QComboBox(tsPesquisaPessoa);
    lkEstado->setObjectName(QStringLiteral("lkEstado"));
    ckbApenasCategoriasAbaixo = caixa("ckbApenasCategoriasAbaixo", QStringLiteral("Apenas Pessoas das Categorias Abaixo"),
                                      tsPesquisaPessoa);
    auto* gbCategorias = new QGroupBox(QStringLiteral("Categoria da Pessoa"), tsPesquisaPessoa);
    ckbCliente = caixa("ckbCliente", QStringLiteral("Cliente"), gbCategorias);
    ckbFornecedor = caixa("ckbFornecedor", QStringLiteral("Fornecedor"), gbCategorias);
    ckbTransportadora = caixa("ckbTransportadora", QStringLiteral("Transportadora"), gbCategorias);
    ckbMotorista = caixa("ckbMotorista", QStringLiteral("Motorista"), gbCategorias);
    ckbNossaEmpresa = caixa("ckbNossaEmpresa", QStringLiteral("Nossa Zodurad"), gbCategorias);
    ckbVendedor = caixa("ckbVendedor", QStringLiteral("Vendedor"), gbCategorias);
    auto* gCat = new QGridLayout(gbCategorias);
    const QList<QCheckBox*> seis{ckbCliente, ckbFornecedor, ckbTransportadora, ckbMotorista, ckbNossaEmpresa, ckbVendedor};
    for (int i = 0; i < seis.size(); ++i) {
        gCat->addWidget(seis[i], i % 3, i / 3);
        seis[i]->setEnabled(false);
    }
    connect(ckbApenasCategoriasAbaixo, &QCheckBox::toggled, this, [seis](bool marcada) {
        for (QCheckBox* c : seis)
            c->setEnabled(marcada);
    });
    ckbPessoasInativas = caixa("ckbPessoasInativas", QStringLiteral("Incluir as Pessoas Inativas"), tsPesquisaPessoa);
    DBGrid1 = new QTableWidget(0, 3, tsPesquisaPessoa);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Nome da Pessoa"), QStringLiteral("CNPJ / CPF"), QStringLiteral("Código")});
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!BitBtn2->isEnabled())
            return;  // "Confirmar"'s way in: nothing while that button is off
        DBGrid1->setFocus();
        protegidoPesquisa([this] { Confirmar(); });
    });
    lblQtdePessoas = new QLabel(QStringLiteral("0"), tsPesquisaPessoa);
    lblQtdePessoas->setObjectName(QStringLiteral("lblQtdePessoas"));
    BitBtn4 = botaoPesquisa("BitBtn4", QStringLiteral("Pesquisar"), tsPesquisaPessoa,
                    QStringLiteral("Pesquisar no cadastro de pessoas (Enter)"));
    BitBtn2 = botaoPesquisa("BitBtn2", QStringLiteral("Confirmar"), tsPesquisaPessoa, QStringLiteral("Confirma a pesquisa (Enter)"));
    connect(BitBtn4, &QPushButton::clicked, this, [this] { protegidoPesquisa([this] { Pesquisar(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        BitBtn2->setFocus();
        protegidoPesquisa([this] { Confirmar(); });
    });

    auto* f1 = new QFormLayout;
    f1->addRow(QStringLiteral("Parte do Nome"), mskParteNome);
    f1->addRow(QStringLiteral("Início do Nome"), mskInicioNome);
    f1->addRow(QStringLiteral("CNPJ / CPF"), mskCNPJ_CPF);
    f1->addRow(QStringLiteral("Código"), mskCodigo);
    f1->addRow(QStringLiteral("Início do Código"), mskParteCodigo);
    f1->addRow(QStringLiteral("Cidade"), lkCidade);
    f1->addRow(QStringLiteral("Estado"), lkEstado);
    auto* resultado = new QHBoxLayout;
    resultado->addWidget(new QLabel(QStringLiteral("Resultado da Pesquisa"), tsPesquisaPessoa));
    resultado->addWidget(lblQtdePessoas);
    resultado->addWidget(new QLabel(QStringLiteral("Pessoas"), tsPesquisaPessoa));
    resultado->addStretch();
    resultado->addWidget(BitBtn4);
    resultado->addWidget(BitBtn2);
    auto* v1 = new QVBoxLayout(tsPesquisaPessoa);
    v1->addWidget(lblLegendaParametro);
    v1->addLayout(f1);
    v1->addWidget(ckbApenasCategoriasAbaixo);
    v1->addWidget(gbCategorias);
    v1->addWidget(ckbPessoasInativas);
    v1->addLayout(resultado);
    v1->addWidget(DBGrid1, 1);

    // --- page 2 ---
    edtIncPJ_CNPJ = edicao("edtIncPJ_CNPJ", 14, tsInclusaoRapidaPJ);
    edtIncPJ_CNPJ->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z]*")), edtIncPJ_CNPJ));
    connect(edtIncPJ_CNPJ, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = edtIncPJ_CNPJ->cursorPosition();
        edtIncPJ_CNPJ->setText(t.toUpper());
        edtIncPJ_CNPJ->setCursorPosition(pos);
    });
    connect(edtIncPJ_CNPJ, &QLineEdit::editingFinished, this,
            [this] { edtIncPJ_CNPJ->setText(people::LimpaCNPJRapido(edtIncPJ_CNPJ->text())); });
    auto* gbPJ = new QGroupBox(QStringLiteral("Categorias da Pessoa"), tsInclusaoRapidaPJ);
    ckbIncPJ_Cliente = caixa("ckbIncPJ_Cliente", QStringLiteral("Cliente"), gbPJ);
    ckbIncPJ_Fornecedor = caixa("ckbIncPJ_Fornecedor", QStringLiteral("Fornecedor"), gbPJ);
    ckbIncPJ_Fabricante = caixa("ckbIncPJ_Fabricante", QStringLiteral("Fabricante"), gbPJ);
    ckbIncPJ_Transportador = caixa("ckbIncPJ_Transportador", QStringLiteral("Transportador"), gbPJ);
    ckbIncPJ_NossaEmpresa = caixa("ckbIncPJ_NossaEmpresa", QStringLiteral("Nossa Zodurad"), gbPJ);
    ckbIncPJ_NossaEmpresa->setEnabled(false);
    ckbIncPJ_Funcionario = caixa("ckbIncPJ_Funcionario", QStringLiteral("Funcionário"), gbPJ);
    ckbIncPJ_Vendedor = caixa("ckbIncPJ_Vendedor", QStringLiteral("Vendedor"), gbPJ);
    ckbIncPJ_Motorista = caixa("ckbIncPJ_Motorista", QStringLiteral("Motorista"), gbPJ);
    auto* gPJ = new QGridLayout(gbPJ);
    const QList<QCheckBox*> oitoPJ{ckbIncPJ_Cliente,     ckbIncPJ_Fornecedor,  ckbIncPJ_Fabricante, ckbIncPJ_Transportador,
                                   ckbIncPJ_NossaEmpresa, ckbIncPJ_Funcionario, ckbIncPJ_Vendedor,   ckbIncPJ_Motorista};
    for (int i = 0; i < oitoPJ.size(); ++i)
        gPJ->addWidget(oitoPJ[i], i % 4, i / 4);
    ckbIncPJ_VerMapa = caixa("ckbIncPJ_VerMapa", QStringLiteral("Ver no mapa após a inclusão"), tsInclusaoRapidaPJ);
    ckbIncPJ_VerMapa->setChecked(LeParametro(QStringLiteral("ST_VER_MAPA_INC_PESSOA")).trimmed() == QLatin1String("S"));
    btnIncPJ = botaoPesquisa("btnIncPJ", QStringLiteral("Capturar os Dados e Incluir a Pessoa"), tsInclusaoRapidaPJ);
    connect(btnIncPJ, &QPushButton::clicked, this, [this] { protegidoPesquisa([this] { IncluiPessoa(2); }); });
    auto* f2 = new QFormLayout;
    f2->addRow(QStringLiteral("CNPJ"), edtIncPJ_CNPJ);
    auto* v2 = new QVBoxLayout(tsInclusaoRapidaPJ);
    v2->addLayout(f2);
    v2->addWidget(gbPJ);
    v2->addWidget(ckbIncPJ_VerMapa);
    v2->addWidget(btnIncPJ);
    v2->addStretch();

    // --- page 3 ---
    auto* gbTipo = new QGroupBox(QStringLiteral("Tipo Pessoa"), tsInclusaoPessoa);
    rbFisica = new QRadioButton(QStringLiteral("Física"), gbTipo);
    rbFisica->setObjectName(QStringLiteral("rbFisica"));
    rbJuridica = new QRadioButton(QStringLiteral("Júridica"), gbTipo);
    rbJuridica->setObjectName(QStringLiteral("rbJuridica"));
    rbFisica->setChecked(true);
    auto* hTipo = new QHBoxLayout(gbTipo);
    hTipo->addWidget(rbFisica);
    hTipo->addWidget(rbJuridica);
    connect(rbFisica, &QRadioButton::toggled, this, [this] { AjustaRotulosTipoPessoa(); });
    lblIncNome = new QLabel(tsInclusaoPessoa);
    lblIncNomePesquisa = new QLabel(tsInclusaoPessoa);
    lblIncCNPJCPF = new QLabel(tsInclusaoPessoa);
    edtIncNome = edicao("edtIncNome", 50, tsInclusaoPessoa);
    edtIncNomePesquisa = edicao("edtIncNomePesquisa", 40, tsInclusaoPessoa);
    edtIncCNPJCPF = edicao("edtIncCNPJCPF", 14, tsInclusaoPessoa);
    edtIncCNPJCPF->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtIncCNPJCPF));
    connect(edtIncNome, &QLineEdit::editingFinished, this, [this] {
        if (edtIncNomePesquisa->text().isEmpty())
            edtIncNomePesquisa->setText(edtIncNome->text().left(40).trimmed());
    });
    connect(edtIncCNPJCPF, &QLineEdit::editingFinished, this,
            [this] { edtIncCNPJCPF->setText(SomenteLetrasNumeros(edtIncCNPJCPF->text().toUpper())); });
    auto* gbInc = new QGroupBox(QStringLiteral("Categorias da Pessoa"), tsInclusaoPessoa);
    ckbInc_Cliente = caixa("ckbInc_Cliente", QStringLiteral("Cliente"), gbInc);
    ckbInc_Fornecedor = caixa("ckbInc_Fornecedor", QStringLiteral("Fornecedor"), gbInc);
    ckbInc_Fabricante = caixa("ckbInc_Fabricante", QStringLiteral("Fabricante"), gbInc);
    ckbInc_Transportador = caixa("ckbInc_Transportador", QStringLiteral("Transportador"), gbInc);
    ckbInc_NossaEmpresa = caixa("ckbInc_NossaEmpresa", QStringLiteral("Nossa Zodurad"), gbInc);
    ckbInc_NossaEmpresa->setEnabled(false);
    ckbInc_Funcionario = caixa("ckbInc_Funcionario", QStringLiteral("Funcionário"), gbInc);
    ckbInc_Vendedor = caixa("ckbInc_Vendedor", QStringLiteral("Vendedor"), gbInc);
    ckbInc_Motorista = caixa("ckbInc_Motorista", QStringLiteral("Motorista"), gbInc);
    auto* gInc = new QGridLayout(gbInc);
    const QList<QCheckBox*> oito{ckbInc_Cliente,     ckbInc_Fornecedor,  ckbInc_Fabricante, ckbInc_Transportador,
                                 ckbInc_NossaEmpresa, ckbInc_Funcionario, ckbInc_Vendedor,   ckbInc_Motorista};
    for (int i = 0; i < oito.size(); ++i)
        gInc->addWidget(oito[i], i % 4, i / 4);
    btnIncPessoa = botaoPesquisa("btnIncPessoa", QStringLiteral("Incluir a Pessoa"), tsInclusaoPessoa);
    connect(btnIncPessoa, &QPushButton::clicked, this, [this] { protegidoPesquisa([this] { IncluiPessoa(3); }); });
    auto* f3 = new QFormLayout;
    f3->addRow(lblIncNome, edtIncNome);
    f3->addRow(lblIncNomePesquisa, edtIncNomePesquisa);
    f3->addRow(lblIncCNPJCPF, edtIncCNPJCPF);
    auto* v3 = new QVBoxLayout(tsInclusaoPessoa);
    v3->addWidget(gbTipo);
    v3->addLayout(f3);
    v3->addWidget(gbInc);
    v3->addWidget(btnIncPessoa);
    v3->addStretch();
    AjustaRotulosTipoPessoa();

    // Ctrl+V in the two document fields pastes only digits and capitals.
    edtIncPJ_CNPJ->installEventFilter(this);
    edtIncCNPJCPF->installEventFilter(this);

    // --- bottom bar ---
    btnFechar = botaoPesquisa("btnFechar", QStringLiteral("&Fechar"), this, QStringLiteral("Fechar a pesquisa (Esc)"));
    btnNovaPesquisa = botaoPesquisa("btnNovaPesquisa", QStringLiteral("&Nova Pesquisa"), this,
                            QStringLiteral("Inicia uma nova pesquisa (Alt + N)"));
    btnInclusaoRapidaPJ = botaoPesquisa("btnInclusaoRapidaPJ", QStringLiteral("Inclusão Rápida de PJ"), this);
    btnInclusaoPessoa = botaoPesquisa("btnInclusaoPessoa", QStringLiteral("Inclusão de Pessoas"), this);
    connect(btnFechar, &QPushButton::clicked, this, [this] { Fechar(); });
    connect(btnNovaPesquisa, &QPushButton::clicked, this, [this] { PreparaPesquisa(); });
    connect(btnInclusaoRapidaPJ, &QPushButton::clicked, this, [this] {
        pc->setCurrentWidget(tsInclusaoRapidaPJ);
        edtIncPJ_CNPJ->setFocus();
    });
    connect(btnInclusaoPessoa, &QPushButton::clicked, this, [this] {
        pc->setCurrentWidget(tsInclusaoPessoa);
        edtIncNome->setFocus();
    });
    connect(pc, &QTabWidget::currentChanged, this, [this](int) {
        if (pc->currentWidget() == tsInclusaoPessoa)
            edtIncNome->setFocus();
    });
    auto* barra = new QHBoxLayout;
    barra->addWidget(btnFechar);
    barra->addWidget(btnNovaPesquisa);
    barra->addStretch();
    barra->addWidget(btnInclusaoRapidaPJ);
    barra->addWidget(btnInclusaoPessoa);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pc, 1);
    layout->addLayout(barra);
    resize(720, 600);
}

int TfrmPesquisaPessoaComercio::usuario() const
{
    TfrmClassePrincipal* mw = frmClassePrincipal();
    return mw ? mw->codusuario : 0;
}

QString TfrmPesquisaPessoaComercio::restricao() const
{
    return people::RestricaoClientePesquisaPessoa(sTipoPesquisa, usuario());
}

void TfrmPesquisaPessoaComercio::carregaListas()
{
    platform::db::Transaction& tr = *shared::mainConnection().IBDezeridi.defaultTransaction();
    const auto enche = [](QComboBox* combo, const QString& vazio, const people::ItensLista& itens) {
        combo->clear();
        combo->addItem(vazio, QVariant());
        for (const people::ItemLista& i : itens)
            combo->addItem(i.texto, i.chave);
    };
    // The city's text is cut to the list's width.
    enche(lkCidade, QStringLiteral("<Todas>"), people::ListaCidadesUF(tr, 35));
    enche(lkEstado, QStringLiteral("<Todos>"), people::ListaEstados(tr));
}

void TfrmPesquisaPessoaComercio::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (preparada_)
        return;
    preparada_ = true;
    carregaListas();
    PreparaPesquisa();
}

void TfrmPesquisaPessoaComercio::PreparaPesquisa()
{
    pc->setCurrentWidget(tsPesquisaPessoa);
    const people::TipoPesquisaPessoa t = people::TipoPesquisaPessoaComercio(sTipoPesquisa);
    lblLegendaParametro->setText(t.legenda);
    if (t.apenasCategorias) {
        ckbApenasCategoriasAbaixo->setChecked(true);
        // Only ever checked here: what the user checked stays checked.
        const std::pair<bool, QCheckBox*> caixas[] = {
            {t.marcadas.cliente, ckbCliente},         {t.marcadas.fornecedor, ckbFornecedor},
            {t.marcadas.transportadora, ckbTransportadora}, {t.marcadas.motorista, ckbMotorista},
            {t.marcadas.nossaEmpresa, ckbNossaEmpresa}, {t.marcadas.vendedor, ckbVendedor},
        };
        for (const auto& [marcada, caixa] : caixas)
            if (marcada)
                caixa->setChecked(true);
    }
    for (QLineEdit* e : {mskParteNome, mskInicioNome, mskCNPJ_CPF, mskCodigo, mskParteCodigo})
        e->clear();
    lkCidade->setCurrentIndex(lkCidade->count() > 0 ? 0 : -1);
    lkEstado->setCurrentIndex(lkEstado->count() > 0 ? 0 : -1);
    IBQ_Pessoas.close();
    DBGrid1->setRowCount(0);
    lblQtdePessoas->setText(QStringLiteral("0"));
    ckbPessoasInativas->setChecked(false);
    mskParteNome->setFocus();
}

people::CategoriasPesquisaPessoa TfrmPesquisaPessoaComercio::categoriasPesquisa() const
{
    people::CategoriasPesquisaPessoa c;
    c.cliente = ckbCliente->isChecked();
    c.fornecedor = ckbFornecedor->isChecked();
    c.transportadora = ckbTransportadora->isChecked();
    c.motorista = ckbMotorista->isChecked();
    c.nossaEmpresa = ckbNossaEmpresa->isChecked();
    c.vendedor = ckbVendedor->isChecked();
    return c;
}

void TfrmPesquisaPessoaComercio::mostraResultado(const QString& formato)
{
    IBQ_Pessoas.fetchAll();
    const int n = IBQ_Pessoas.recordCount();
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(n);
    int linha = 0;
    for (IBQ_Pessoas.first(); !IBQ_Pessoas.eof(); IBQ_Pessoas.next(), ++linha) {
        auto* nome = new QTableWidgetItem(IBQ_Pessoas.fieldByName(QStringLiteral("NM_PESQUISA")).asString());
        nome->setData(Qt::UserRole, IBQ_Pessoas.fieldByName(QStringLiteral("ID_PESSOA")).asInteger());
        DBGrid1->setItem(linha, 0, nome);
        DBGrid1->setItem(linha, 1, new QTableWidgetItem(IBQ_Pessoas.fieldByName(QStringLiteral("NO_CNPJ_CPF")).asString()));
        DBGrid1->setItem(linha, 2, new QTableWidgetItem(IBQ_Pessoas.fieldByName(QStringLiteral("CD_PESSOA")).asString()));
    }
    if (n > 0)
        DBGrid1->setCurrentCell(0, 0);
    lblQtdePessoas->setText(formataContagem(n, formato == QLatin1String("000,000")));
}

void TfrmPesquisaPessoaComercio::Pesquisar()
{
    people::FiltroPesquisaPessoa f;
    f.parteNome = mskParteNome->text();
    f.inicioNome = mskInicioNome->text();
    f.cnpjCpf = mskCNPJ_CPF->text();
    f.codigo = mskCodigo->text();
    f.inicioCodigo = mskParteCodigo->text();
    f.idCidade = lkCidade->currentData().isValid() ? lkCidade->currentData().toInt() : 0;
    f.sgEstado = lkEstado->currentData().isValid() ? lkEstado->currentData().toString() : QString();
    f.apenasCategorias = ckbApenasCategoriasAbaixo->isChecked();
    f.categorias = categoriasPesquisa();
    f.incluirInativas = ckbPessoasInativas->isChecked();
    f.pesquisaExata = LeParametro(QStringLiteral("ST_PESQUISA_EXATA_PESSOA")).trimmed() == QLatin1String("S");
    f.restricao = restricao();
    people::MontaPesquisaPessoaComercio(f).aplica(IBQ_Pessoas);
    IBQ_Pessoas.open();
    mostraResultado(QStringLiteral("###,##0"));
    DBGrid1->setFocus();
}

void TfrmPesquisaPessoaComercio::Confirmar()
{
    QWidget* foco = focusWidget();
    if (foco == DBGrid1 || foco == BitBtn2) {
        const int linha = DBGrid1->currentRow();
        if (linha < 0 || !DBGrid1->item(linha, 0))
            return;
        if (DBGrid1->item(linha, 0)->text().isEmpty())
            return;
        iidPessoa = DBGrid1->item(linha, 0)->data(Qt::UserRole).toInt();
        accept();
        return;
    }
    if (mskCodigo->text().trimmed().isEmpty())
        return;
    const int id = people::ConfirmaPessoaPorCodigo(IBQ_Pessoas, mskCodigo->text(), ckbApenasCategoriasAbaixo->isChecked(),
                                                   categoriasPesquisa(), restricao());
    mostraResultado(QStringLiteral("000,000"));
    if (id != 0) {
        iidPessoa = id;
        accept();
        return;
    }
    mskCodigo->selectAll();
    mskCodigo->setFocus();
}

people::CategoriasRapidas TfrmPesquisaPessoaComercio::categoriasInclusao(int tipo) const
{
    people::CategoriasRapidas c;
    const bool pj = tipo == 2;
    c.cliente = (pj ? ckbIncPJ_Cliente : ckbInc_Cliente)->isChecked();
    c.fornecedor = (pj ? ckbIncPJ_Fornecedor : ckbInc_Fornecedor)->isChecked();
    c.fabricante = (pj ? ckbIncPJ_Fabricante : ckbInc_Fabricante)->isChecked();
    c.transportador = (pj ? ckbIncPJ_Transportador : ckbInc_Transportador)->isChecked();
    c.nossaEmpresa = (pj ? ckbIncPJ_NossaEmpresa : ckbInc_NossaEmpresa)->isChecked();
    c.funcionario = (pj ? ckbIncPJ_Funcionario : ckbInc_Funcionario)->isChecked();
    c.vendedor = (pj ? ckbIncPJ_Vendedor : ckbInc_Vendedor)->isChecked();
    c.motorista = (pj ? ckbIncPJ_Motorista : ckbInc_Motorista)->isChecked();
    return c;
}

void TfrmPesquisaPessoaComercio::IncluiPessoa(int tipo)
{
    people::NovaPessoaComercio p;
    p.rapida = tipo == 2;
    p.categorias = categoriasInclusao(tipo);
    CampoInclusao recusado = CampoInclusao::Nenhum;
    if (p.rapida) {
        QString cnpj = edtIncPJ_CNPJ->text();
        recusado = people::ValidaInclusaoRapidaPJ(cnpj, p.categorias);
        edtIncPJ_CNPJ->setText(cnpj);
        p.documento = cnpj;
        if (QClipboard* area = QApplication::clipboard())
            p.textoClipboard = area->text();
    } else {
        QString documento = edtIncCNPJCPF->text();
        p.juridica = rbJuridica->isChecked();
        recusado = people::ValidaInclusaoPessoa(edtIncNome->text(), documento, p.juridica, p.categorias);
        edtIncCNPJCPF->setText(documento);
        p.nome = edtIncNome->text();
        p.nomePesquisa = edtIncNomePesquisa->text();
        p.documento = documento;
    }
    switch (recusado) {
    case CampoInclusao::Nenhum:
        break;
    case CampoInclusao::Documento:
        (p.rapida ? edtIncPJ_CNPJ : edtIncCNPJCPF)->setFocus();
        return;
    case CampoInclusao::Nome:
        edtIncNome->setFocus();
        return;
    case CampoInclusao::Categorias:
        (p.rapida ? ckbIncPJ_Cliente : ckbInc_Cliente)->setFocus();
        return;
    }
    iidPessoa = people::IncluiPessoaComercio(p, ckbIncPJ_VerMapa->isChecked(), usuario());
    Fechar();
}

void TfrmPesquisaPessoaComercio::AjustaRotulosTipoPessoa()
{
    const bool fisica = rbFisica->isChecked();
    lblIncNome->setText(fisica ? QStringLiteral("Nome Completo") : QStringLiteral("Razão Social"));
    lblIncNomePesquisa->setText(fisica ? QStringLiteral("Nome Social") : QStringLiteral("Nome Fantasia"));
    lblIncCNPJCPF->setText(fisica ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
}

void TfrmPesquisaPessoaComercio::Fechar()
{
    // Other screens' people lists see a person included here.
    if (dmLookUp)
        dmLookUp->Reabre(QStringLiteral("IBQ_Pessoas"));
    done(iidPessoa != 0 ? QDialog::Accepted : QDialog::Rejected);
}

void TfrmPesquisaPessoaComercio::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();  // closed on release
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && pc->currentWidget() == tsPesquisaPessoa) {
        if (focusWidget() == DBGrid1)
            protegidoPesquisa([this] { Confirmar(); });
        else
            protegidoPesquisa([this] { Pesquisar(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmPesquisaPessoaComercio::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        Fechar();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

bool TfrmPesquisaPessoaComercio::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        auto* campo = qobject_cast<QLineEdit*>(watched);
        if (campo && tecla->matches(QKeySequence::Paste)) {
            QClipboard* area = QApplication::clipboard();
            QString texto = area ? SomenteLetrasNumeros(area->text().toUpper()) : QString();
            if (campo == edtIncCNPJCPF)
                texto.remove(QRegularExpression(QStringLiteral("[^0-9]")));
            campo->insert(texto);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

namespace people::forms {

int SelecionaPessoaComercio(const QString& tipoPesquisa)
{
    TfrmPesquisaPessoaComercio dialogo(QApplication::activeWindow());
    dialogo.iidPessoa = 0;
    dialogo.sTipoPesquisa = tipoPesquisa;
    platform::ui::execDialog(dialogo);
    return dialogo.iidPessoa;
}

void installPesquisaPessoaComercio() { shared::setPersonSearchLauncher(&SelecionaPessoaComercio); }

}  // namespace people::forms
