// Tabs "2.Produtos" and "6.Detalhes Técnicos" of the operation form: the
// item lines and the equipment serial numbers. The widgets bind
// commercial::ItensOperacao and commercial::SeriesOperacao, which hold the
// rules; these handlers only route clicks, keys and focus.

#include "commercial/forms/UnNFComercio.h"
#include "shell/forms/Aberturas.h"
#include "commercial/forms/UnDialogosOperacao.h"
#include "commercial/forms/UnEspecificacoesProdutoNF.h"
#include "commercial/forms/UnEquipCliente.h"
#include "commercial/forms/UnNFComercioComponentes.h"

#include "data/UnDmNotaFiscal.h"
#include "data/UnDmProdutos.h"
#include "commercial/UnControleNFComercio.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/BotoesTela.h"
#include "platform/ui/Messages.h"
#include "platform/core/Abort.h"
#include "platform/db/DataSet.h"
#include "commercial/UnListasNFComercio.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnValoresPessoa.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnDireitos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <memory>
#include <tuple>
#include <QBoxLayout>
#include <QCompleter>
#include <QSet>
#include <QStandardItemModel>
#include <QPointer>
#include <QTimer>
#include <QDialog>
#include <QGroupBox>
#include <QRegularExpressionValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using commercial::Aba;
using platform::db::DataSet;
using platform::db::DataSetState;

struct TfrmNFComercio::DetalhesItensSeries : commercial::TelaItensOperacao, commercial::TelaSeriesOperacao {
    explicit DetalhesItensSeries(TfrmNFComercio& f) : form(f), itens(*dmProdutos, *this), series(*dmNotaFiscal, *this) {}

    TfrmNFComercio& form;
    commercial::ItensOperacao itens;
    commercial::SeriesOperacao series;
    platform::ui::FieldBinder* binderItens = nullptr;
    // The serial numbers' source and binder go before the rules let go of
    // the module's dataset.
    std::unique_ptr<platform::db::DataSource> dsNoSerie;
    std::unique_ptr<platform::ui::FieldBinder> binderSerie;

    // --- commercial::TelaItensOperacao ---
    void focaProduto() override
    {
        if (form.RxDBLookupCombo11->isEnabled())
            form.RxDBLookupCombo11->setFocus();
    }
    void focaQuantidade() override { form.DBEdit16->setFocus(); }
    void focaUnitario() override { form.DBEdit17->setFocus(); }
    void mostraContagemItens(int n) override { form.lblItens->setText(QStringLiteral("Itens: %1").arg(n)); }
    void habilitaGradeLinhas(bool sim) override
    {
        form.RxDBGrid1->setEnabled(sim);
        form.RxDBGrid1->viewport()->update();
    }
    void mostraUnidade(const QString& u) override { form.lblUnidade->setText(u); }
    void quantidadeRapida(const QString& t) override
    {
        if (form.MaskEdit2)
            form.MaskEdit2->setText(t);
    }

    // --- commercial::TelaSeriesOperacao ---
    void mostraPosicao(const QString& t) override
    {
        if (form.lblPosicaoSerie)
            form.lblPosicaoSerie->setText(t);
    }
    void focaEquipamento() override
    {
        if (form.RxDBLookupCombo14->isEnabled())
            form.RxDBLookupCombo14->setFocus();
    }
    void mostraAbaSeries() override { form.pc->setCurrentIndex(5); }
};

using namespace commercial::forms::componentes;

namespace {

QPushButton* botaoDetalhe(const char* nome, const QString& texto)
{
    auto* b = botao(nome, texto);
    b->setEnabled(false);
    return b;
}




}  // namespace

commercial::ItensOperacao& TfrmNFComercio::itens() { return detalhes_->itens; }
commercial::SeriesOperacao& TfrmNFComercio::series() { return detalhes_->series; }

void TfrmNFComercio::montaAbasItensSeries(QWidget* abaItens, QWidget* abaSeries)
{
    detalhes_ = std::make_shared<DetalhesItensSeries>(*this);
    DetalhesItensSeries& d = *detalhes_;
    if (!shared::displayMasks().sMascaraValor.isEmpty())
        d.itens.mascaraValor = shared::displayMasks().sMascaraValor;

    // Tab 2: the lines of the document.
    dsPadrao1 = new platform::db::DataSource(this);
    dsPadrao1->setDataSet(&dmProdutos->IBQ_NF_Comercio_Item);
    d.binderItens = new platform::ui::FieldBinder(dsPadrao1, this);
    RxDBLookupCombo11 = new QComboBox;
    RxDBLookupCombo11->setObjectName(QStringLiteral("RxDBLookupCombo11"));
    // The product is found by typing its name: the list holds the lines'
    // products and a page of those whose name starts with what is typed,
    // read again after a pause in the typing (FiltraProdutosNatureza).
    RxDBLookupCombo11->setEditable(true);
    RxDBLookupCombo11->setInsertPolicy(QComboBox::NoInsert);
    // The matches are offered under the name as it is typed; the one chosen
    // becomes the list's choice, as a click in the list would make it.
    auto* sugestoes = new QCompleter(new QStandardItemModel(RxDBLookupCombo11), RxDBLookupCombo11);
    sugestoes->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    RxDBLookupCombo11->setCompleter(nullptr);
    RxDBLookupCombo11->lineEdit()->setCompleter(sugestoes);
    connect(sugestoes, qOverload<const QModelIndex&>(&QCompleter::activated), this, [this](const QModelIndex& i) {
        const int id = i.data(Qt::UserRole).toInt();
        const int linha = RxDBLookupCombo11->findData(id);
        if (id <= 0 || linha < 0)
            return;
        RxDBLookupCombo11->setCurrentIndex(linha);
        emit RxDBLookupCombo11->activated(linha);
    });
    DBEdit14 = edit("DBEdit14");
    DBEdit14->setMaxLength(120);
    DBEdit16 = edit("DBEdit16");
    DBEdit17 = edit("DBEdit17");
    DBEdit18 = edit("DBEdit18");
    lblUnidade = new QLabel;
    lblUnidade->setObjectName(QStringLiteral("lblUnidade"));
    lblItens = new QLabel;
    lblItens->setObjectName(QStringLiteral("lblItens"));
    btnIncluirItem = botaoDetalhe("btnIncluirItem", QStringLiteral("Incluir (1)"));
    btnSalvarItem = botaoDetalhe("btnSalvarItem", QStringLiteral("Salvar (1)"));
    btnExcluirItem = botaoDetalhe("btnExcluirItem", QStringLiteral("Excluir (1)"));
    RxDBGrid1 = new QTableView;
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    (new platform::ui::DataSetModel(dsPadrao1, RxDBGrid1))->attach(RxDBGrid1);

    d.binderItens->bind(RxDBLookupCombo11, QStringLiteral("ID_PRODUTO"));
    d.binderItens->bind(DBEdit14, QStringLiteral("NM_PRODUTO"));
    d.binderItens->bind(DBEdit16, QStringLiteral("QT_PRODUTO"));
    d.binderItens->bind(DBEdit17, QStringLiteral("VL_UNITARIO"));
    d.binderItens->bind(DBEdit18, QStringLiteral("VL_TOTAL"));

    // The line's price, commission and fiscal marks: what the user fixes
    // against the calculation, and the taxes it gave, shown read only.
    mskManterValorUnitario = new QCheckBox(QStringLiteral("Fixar o valor unitário"));
    mskManterValorUnitario->setObjectName(QStringLiteral("mskManterValorUnitario"));
    ckbManterComissao = new QCheckBox(QStringLiteral("Fixar comissão de venda"));
    ckbManterComissao->setObjectName(QStringLiteral("ckbManterComissao"));
    DBEdit33 = edit("DBEdit33");
    DBEdit33->setProperty("papelTrava", QStringLiteral("valor"));
    DBEdit24 = edit("DBEdit24");
    DBEdit36 = edit("DBEdit36");
    // the CST takes digits only
    DBEdit36->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), DBEdit36));
    DBEdit22 = edit("DBEdit22");
    DBEdit50 = edit("DBEdit50");
    DBEdit50->setMaxLength(3);
    DBEdit50->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), DBEdit50));
    DBEdit90 = edit("DBEdit90");
    DBEdit90->setMaxLength(4);
    DBEdit90->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), DBEdit90));
    ckbFixarCFOP = new QCheckBox(QStringLiteral("Fixar CFOP"));
    ckbFixarCFOP->setObjectName(QStringLiteral("ckbFixarCFOP"));
    RxDBLookupCombo21 = new QComboBox;
    RxDBLookupCombo21->setObjectName(QStringLiteral("RxDBLookupCombo21"));
    RxDBLookupCombo21->addItem(QStringLiteral("<Informar>"), QString());
    RxDBLookupCombo21->addItem(QStringLiteral("Consumo Final"), QStringLiteral("C"));
    RxDBLookupCombo21->addItem(QStringLiteral("Industrialização"), QStringLiteral("I"));
    RxDBLookupCombo21->addItem(QStringLiteral("Revenda"), QStringLiteral("R"));
    DBEdit49 = edit("DBEdit49");
    for (QLineEdit* e : {DBEdit24, DBEdit36, DBEdit22, DBEdit49}) {
        e->setReadOnly(true);
        e->setProperty("semTrava", true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    for (QLineEdit* e : {DBEdit33, DBEdit24, DBEdit36, DBEdit22, DBEdit50, DBEdit90}) {
        e->setMinimumWidth(70);
        e->setMaximumWidth(90);
    }
    d.binderItens->bind(mskManterValorUnitario, QStringLiteral("ST_MANTER_PRECO"));
    d.binderItens->bind(ckbManterComissao, QStringLiteral("ST_MANTER_COMISSAO"));
    d.binderItens->bind(DBEdit33, QStringLiteral("PO_COMISSAO"));
    d.binderItens->bind(DBEdit24, QStringLiteral("VL_IPI"));
    d.binderItens->bind(DBEdit36, QStringLiteral("CD_SITUACAO_TRIBUTARIA"));
    d.binderItens->bind(DBEdit22, QStringLiteral("PO_ALIQ_ICMS"));
    d.binderItens->bind(DBEdit50, QStringLiteral("CD_CSOSN"));
    d.binderItens->bind(DBEdit90, QStringLiteral("CD_CFOP"));
    d.binderItens->bind(ckbFixarCFOP, QStringLiteral("ST_FIXAR_CFOP"));
    d.binderItens->bind(RxDBLookupCombo21, QStringLiteral("CT_REVENDEDOR"));
    for (QLineEdit* e : {DBEdit24, DBEdit36, DBEdit22})
        d.binderItens->setReadOnly(e, true);
    binder_->bind(DBEdit49, QStringLiteral("VL_PRODUTOS"));
    binder_->setReadOnly(DBEdit49, true);

    // "Dados do Produto": the line's editors in three columns beside the
    // quick inclusion, so that the grid below keeps most of the page.
    auto* linha = new QFormLayout;
    // The line's product in its register, or a new product.
    btnConsultarProduto = botao("btnConsultarProduto", QStringLiteral("Consultar"));
    btnConsultarProduto->setToolTip(QStringLiteral("Consultar Produto"));
    Btn_Produto = botao("Btn_Produto", QStringLiteral("+"));
    Btn_Produto->setToolTip(QStringLiteral("Incluir um novo Produto"));
    for (QPushButton* b : {btnConsultarProduto, Btn_Produto})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 2 * b->fontMetrics().horizontalAdvance(QLatin1Char('M')));
    auto* produto = new QHBoxLayout;
    produto->setContentsMargins(0, 0, 0, 0);
    produto->addWidget(RxDBLookupCombo11, 1);
    produto->addWidget(Btn_Produto);
    produto->addWidget(btnConsultarProduto);
    linha->addRow(QStringLiteral("Produto"), produto);
    linha->addRow(QStringLiteral("Descrição p/ NF"), DBEdit14);
    auto* qtde = new QHBoxLayout;
    qtde->addWidget(DBEdit16);
    qtde->addWidget(lblUnidade);
    linha->addRow(QStringLiteral("Quantidade"), qtde);
    // Tab goes from the quantity to the unit price and its total, then to
    // the marks.
    auto* valores = new QFormLayout;
    valores->addRow(QStringLiteral("Valor Unitário"), DBEdit17);
    valores->addRow(QStringLiteral("Valor Total"), DBEdit18);
    valores->addRow(QString(), mskManterValorUnitario);
    auto* comissao = new QHBoxLayout;
    comissao->addWidget(DBEdit33);
    comissao->addWidget(ckbManterComissao);
    lblOrigemComissao = new QLabel;
    lblOrigemComissao->setObjectName(QStringLiteral("lblOrigemComissao"));
    comissao->addWidget(lblOrigemComissao);
    valores->addRow(QStringLiteral("% Comissão"), comissao);
    auto* fiscal = new QFormLayout;
    auto* icms = new QHBoxLayout;
    icms->addWidget(DBEdit36);
    icms->addWidget(new QLabel(QStringLiteral("% ICMS")));
    icms->addWidget(DBEdit22);
    fiscal->addRow(QStringLiteral("CST"), icms);
    // The IPI value beside the CSOSN: four rows, as the values beside them,
    // leave the lines grid its height at 1366x768.
    auto* csosn = new QHBoxLayout;
    csosn->addWidget(DBEdit50);
    auto* rotuloIpi = new QLabel(QStringLiteral("Valor IPI"));
    rotuloIpi->setBuddy(DBEdit24);
    csosn->addWidget(rotuloIpi);
    csosn->addWidget(DBEdit24);
    fiscal->addRow(QStringLiteral("CSOSN"), csosn);
    auto* cfop = new QHBoxLayout;
    cfop->addWidget(DBEdit90);
    cfop->addWidget(ckbFixarCFOP);
    fiscal->addRow(QStringLiteral("CFOP"), cfop);
    fiscal->addRow(QStringLiteral("Uso"), RxDBLookupCombo21);
    auto* dadosProduto = new QGroupBox(QStringLiteral("Dados do Produto"));
    dadosProduto->setObjectName(QStringLiteral("grpDadosProduto"));
    auto* colunas = new QHBoxLayout(dadosProduto);
    colunas->addLayout(linha, 3);
    colunas->addLayout(valores, 2);
    colunas->addLayout(fiscal, 2);
    auto* botoes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{btnIncluirItem, btnSalvarItem, btnExcluirItem, lblItens})
        botoes->addWidget(w);
    botoes->addWidget(new QLabel(QStringLiteral("Total de Produtos")));
    botoes->addWidget(DBEdit49);
    botoes->addStretch();
    auto* v = new QVBoxLayout(abaItens);
    // "INCLUSÃO RÁPIDA": a code and a quantity, Enter makes or tops up the line.
    auto* rapida = new QGroupBox(QStringLiteral("INCLUSÃO RÁPIDA"));
    Edit3 = edit("Edit3");
    MaskEdit2 = edit("MaskEdit2");
    MaskEdit2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,6}")), MaskEdit2));
    MaskEdit2->setText(QStringLiteral("1"));
    auto* fr = new QFormLayout(rapida);
    fr->addRow(QStringLiteral("Código do Produto (F12)"), Edit3);
    fr->addRow(QStringLiteral("Qtde (F11)"), MaskEdit2);
    btnExcluirProdutos = new QPushButton(QStringLiteral("Excluir todos os produtos"));
    btnExcluirProdutos->setObjectName(QStringLiteral("btnExcluirProdutos"));
    botoes->insertWidget(3, btnExcluirProdutos);
    auto* topo = new QHBoxLayout;
    topo->addWidget(dadosProduto, 1);
    topo->addWidget(rapida, 0, Qt::AlignTop);
    v->addLayout(topo);
    v->addLayout(botoes);
    montaEtiquetasItens(botoes);
    v->addWidget(RxDBGrid1, 1);
    // Rows as high as their text: a dozen lines or more show at once.
    RxDBGrid1->verticalHeader()->setDefaultSectionSize(RxDBGrid1->fontMetrics().height() + 8);
    // The quantity takes at most eight characters and the unit price twelve.
    DBEdit16->setMaxLength(8);
    DBEdit17->setMaxLength(12);
    connect(RxDBGrid1, &QTableView::doubleClicked, this, [this] { RxDBGrid1DblClick(); });
    connect(btnExcluirProdutos, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnExcluirProdutosClick(); }); });

    connect(btnIncluirItem, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnIncluirItemClick(); }); });
    connect(btnSalvarItem, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSalvarItemClick(); }); });
    connect(btnExcluirItem, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnExcluirItemClick(); }); });
    connect(RxDBLookupCombo11, &QComboBox::activated, this, [this](int i) {
        const int id = RxDBLookupCombo11->itemData(i).toInt();
        shell::runGuarded([&] { itens().ProdutoEscolhido(id); });
    });
    auto* pausaDigitacao = new QTimer(RxDBLookupCombo11);
    pausaDigitacao->setSingleShot(true);
    pausaDigitacao->setInterval(250);
    connect(RxDBLookupCombo11->lineEdit(), &QLineEdit::textEdited, pausaDigitacao, qOverload<>(&QTimer::start));
    connect(pausaDigitacao, &QTimer::timeout, this, [this] {
        shell::runGuarded([this] { ProcuraProdutoDigitado(RxDBLookupCombo11->lineEdit()->text()); });
    });
    // Each line shows its product, whatever the page the list holds; a name
    // typed and left without a choice gives way to the line's product.
    connect(dsPadrao1, &platform::db::DataSource::dataChanged, this, [this] { mostraProdutoDaLinha(); });
    connect(dsPadrao1, &platform::db::DataSource::stateChanged, this, [this] { mostraProdutoDaLinha(); });
    connect(RxDBLookupCombo11->lineEdit(), &QLineEdit::editingFinished, this, [this, pausaDigitacao] {
        pausaDigitacao->stop();
        mostraProdutoDaLinha(true);
    });
    // Leaving the quantity brings the total along; leaving the unit price
    // runs its checks too.
    connect(DBEdit16, &QLineEdit::editingFinished, this, [this] {
        shell::runGuarded([this] {
            detalhes_->binderItens->runOnRow([this] { itens().SaidaQuantidade(); });
        });
    });
    connect(DBEdit18, &QLineEdit::editingFinished, this, [this] {
        shell::runGuarded([this] {
            detalhes_->binderItens->runOnRow([this] { itens().SaidaTotal(); });
        });
    });
    connect(DBEdit17, &QLineEdit::editingFinished, this, [this] {
        shell::runGuarded([this] {
            detalhes_->binderItens->commitAll();
            DBEdit17Exit();
        });
    });

    // Tab 6: the equipment serial numbers.
    d.dsNoSerie = std::make_unique<platform::db::DataSource>(nullptr);
    d.dsNoSerie->setDataSet(&d.series.IBQ_NoSerie);
    d.binderSerie = std::make_unique<platform::ui::FieldBinder>(d.dsNoSerie.get(), nullptr);
    RxDBLookupCombo14 = new QComboBox;
    RxDBLookupCombo14->setObjectName(QStringLiteral("RxDBLookupCombo14"));
    // The same equipment found by either of its codes.
    lkCodigoEquipamento = new QComboBox;
    lkCodigoEquipamento->setObjectName(QStringLiteral("lkCodigoEquipamento"));
    lkCodigoFabricanteEquipamento = new QComboBox;
    lkCodigoFabricanteEquipamento->setObjectName(QStringLiteral("lkCodigoFabricanteEquipamento"));
    edtNoSerie = edit("DBEdit61");
    edtNoSerie->setMaxLength(20);
    lblPosicaoSerie = new QLabel(QStringLiteral("0 de 0"));
    lblPosicaoSerie->setObjectName(QStringLiteral("lblPosicaoSerie"));
    bttIncluirSerie = botaoDetalhe("bttIncluirSerie", QStringLiteral("Incluir (5)"));
    bttSalvarSerie = botaoDetalhe("bttSalvarSerie", QStringLiteral("Salvar (5)"));
    bttExcluirSerie = botaoDetalhe("bttExcluirSerie", QStringLiteral("Excluir (5)"));
    gradeSerie = new QTableView;
    gradeSerie->setObjectName(QStringLiteral("RxDBGrid6"));
    (new platform::ui::DataSetModel(d.dsNoSerie.get(), gradeSerie))->attach(gradeSerie);
    platform::ui::keepColumnOrder(gradeSerie, {QStringLiteral("lkCD_Produto"), QStringLiteral("DS_PRODUTO"),
                                               QStringLiteral("NO_SERIE")});
    for (QComboBox* c : {RxDBLookupCombo14, lkCodigoEquipamento, lkCodigoFabricanteEquipamento})
        d.binderSerie->bind(c, QStringLiteral("ID_PRODUTO"));
    d.binderSerie->bind(edtNoSerie, QStringLiteral("NO_SERIE"));
    // What the equipment's product filled in stays open to typing.
    const std::tuple<QLineEdit**, const char*, const char*, int> textos[] = {
        {&edtDescricaoEquipamento, "edtDescricaoEquipamento", "DS_PRODUTO", 120},
        {&edtModelo, "edtModelo", "NM_MODELO", 20},
        {&edtVoltagem, "edtVoltagem", "DS_VOLTAGEM", 6},
        {&edtAcessorios, "edtAcessorios", "DS_ACESSORIOS", 80},
    };
    for (const auto& [editor, nome, coluna, tamanho] : textos) {
        *editor = edit(nome);
        (*editor)->setMaxLength(tamanho);
        d.binderSerie->bind(*editor, QLatin1String(coluna));
    }
    auto* serie = new QFormLayout;
    serie->addRow(QStringLiteral("Equipamento"), RxDBLookupCombo14);
    auto* codigos = new QHBoxLayout;
    codigos->setContentsMargins(0, 0, 0, 0);
    codigos->addWidget(lkCodigoEquipamento, 1);
    auto* rotuloFabricante = new QLabel(QStringLiteral("Código Fabricante"));
    rotuloFabricante->setBuddy(lkCodigoFabricanteEquipamento);
    codigos->addWidget(rotuloFabricante);
    codigos->addWidget(lkCodigoFabricanteEquipamento, 1);
    serie->addRow(QStringLiteral("Código Interno"), codigos);
    serie->addRow(QStringLiteral("Descrição do Equipamento"), edtDescricaoEquipamento);
    auto* modelo = new QHBoxLayout;
    modelo->setContentsMargins(0, 0, 0, 0);
    modelo->addWidget(edtModelo, 2);
    modelo->addWidget(new QLabel(QStringLiteral("Nº Série")));
    modelo->addWidget(edtNoSerie, 2);
    modelo->addWidget(new QLabel(QStringLiteral("Voltagem")));
    modelo->addWidget(edtVoltagem, 1);
    serie->addRow(QStringLiteral("Modelo"), modelo);
    serie->addRow(QStringLiteral("Acessórios"), edtAcessorios);
    auto* botoesSerie = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{bttIncluirSerie, bttSalvarSerie, bttExcluirSerie, lblPosicaoSerie})
        botoesSerie->addWidget(w);
    botoesSerie->addStretch();
    auto* vs = new QVBoxLayout(abaSeries);
    vs->addLayout(serie);
    vs->addLayout(botoesSerie);
    vs->addWidget(gradeSerie, 1);
    connect(bttIncluirSerie, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { bttIncluirSerieClick(); }); });
    connect(bttSalvarSerie, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { bttSalvarSerieClick(); }); });
    connect(bttExcluirSerie, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { bttExcluirSerieClick(); }); });
    // Whichever lookup chose it, the row is filled from the product and
    // the three show the same equipment.
    for (QComboBox* c : {RxDBLookupCombo14, lkCodigoEquipamento, lkCodigoFabricanteEquipamento})
        connect(c, &QComboBox::activated, this, [this, c](int i) {
            const int id = c->itemData(i).toInt();
            shell::runGuarded([&] { series().ProdutoEscolhido(id); });
            detalhes_->binderSerie->refresh();
        });
    // Tab goes through the equipment's fields as they read on the tab.
    QWidget* const ordemSerie[] = {RxDBLookupCombo14, lkCodigoEquipamento, lkCodigoFabricanteEquipamento,
                                   edtDescricaoEquipamento, edtModelo, edtNoSerie, edtVoltagem, edtAcessorios};
    for (size_t i = 1; i < std::size(ordemSerie); ++i)
        setTabOrder(ordemSerie[i - 1], ordemSerie[i]);
    montaAcoesItensSeries(botoes, vs);
    montaSugestaoProdutos(botoes);
}

void TfrmNFComercio::reparteAcoesItens()
{
    auto* v = qobject_cast<QBoxLayout*>(pc->widget(1)->layout());
    if (!v)
        return;
    for (int i = 0; i < v->count(); ++i) {
        auto* linha = qobject_cast<QBoxLayout*>(v->itemAt(i)->layout());
        if (!linha || linha->indexOf(btnIncluirItem) < 0)
            continue;
        auto* acoes = new QHBoxLayout;
        for (QWidget* w : std::initializer_list<QWidget*>{btnPesquisaProduto, btnEspecificacoes, btnDetalhesArmazenagem, BitBtn6,
                                                          btnSugerirComissao, btnSugerirProduto})
            if (w && linha->indexOf(w) >= 0) {
                linha->removeWidget(w);
                acoes->addWidget(w);
            }
        acoes->addStretch();
        v->insertLayout(i + 1, acoes);
        return;
    }
}

// --- buttons ---------------------------------------------------------------------------------------

void TfrmNFComercio::btnIncluirItemClick()
{
    detalhes_->binderItens->runOnRow([this] { itens().Incluir(); });
}

void TfrmNFComercio::btnSalvarItemClick()
{
    detalhes_->binderItens->runOnRow([this] { itens().Salvar(); });
}

void TfrmNFComercio::btnExcluirItemClick()
{
    itens().Excluir();
    detalhes_->binderItens->refresh();
}

void TfrmNFComercio::bttIncluirSerieClick()
{
    detalhes_->binderSerie->runOnRow([this] { series().Incluir(); });
}

void TfrmNFComercio::bttSalvarSerieClick()
{
    detalhes_->binderSerie->runOnRow([this] { series().Salvar(); });
}

void TfrmNFComercio::bttExcluirSerieClick()
{
    series().Excluir();
    detalhes_->binderSerie->refresh();
}

bool TfrmNFComercio::enterItens()
{
    QWidget* foco = QApplication::focusWidget();
    if (foco == Edit3) {
        Edit3KeyPress();
        return true;
    }
    if (foco == MaskEdit2) {
        Edit3->setFocus();
        return true;
    }
    // The line editors confirm their field; at their limit even Enter is
    // ignored (the quantity takes eight characters, the unit price twelve).
    const struct {
        QLineEdit* edit;
        const char* campo;
        int limite;
    } editores[] = {{DBEdit16, "QT_PRODUTO", 7},
                    {DBEdit17, "VL_UNITARIO", 11},
                    {DBEdit18, "VL_TOTAL", 0},
                    {DBEdit23, "PO_ALIQ_IPI", 0},
                    {DBEdit33, "PO_COMISSAO", 0}};
    for (const auto& ed : editores) {
        if (foco != ed.edit)
            continue;
        if (ed.limite == 0 || ed.edit->text().size() <= ed.limite)
            ConfirmaCampoItem(QLatin1String(ed.campo));
        return true;
    }
    if (foco == RxDBGrid1 || (foco && RxDBGrid1->isAncestorOf(foco))) {
        RxDBGrid1KeyPress();
        return true;
    }
    return false;
}

void TfrmNFComercio::Edit3KeyPress()
{
    if (MaskEdit2->text().trimmed().isEmpty())
        MaskEdit2->setText(QStringLiteral("1"));
    shell::runGuarded([this] {
        detalhes_->binderItens->commitAll();
        itens().InclusaoRapida(Edit3->text(), MaskEdit2->text());
    });
    // Whatever happened, the next code can be typed at once.
    detalhes_->binderItens->refresh();
    detalhes_->mostraContagemItens(itens().contagem());
    Edit3->clear();
    if (Edit3->isEnabled())
        Edit3->setFocus();
}

void TfrmNFComercio::ConfirmaCampoItem(const QString& campo)
{
    // The grid shows the confirmed field as its selected column.
    RxDBGrid1->setEnabled(true);
    if (auto* modelo = qobject_cast<platform::ui::DataSetModel*>(RxDBGrid1->model())) {
        const auto& defs = dmProdutos->IBQ_NF_Comercio_Item.fieldDefs();
        for (int c = 0; c < modelo->columnCount(); ++c) {
            const int i = modelo->datasetColumn(c);
            if (i >= 0 && i < int(defs.size()) && defs[size_t(i)].name.compare(campo, Qt::CaseInsensitive) == 0) {
                const int linha = RxDBGrid1->currentIndex().isValid() ? RxDBGrid1->currentIndex().row() : 0;
                RxDBGrid1->setCurrentIndex(modelo->index(linha, c));
                break;
            }
        }
    }
    shell::runGuarded([&] {
        detalhes_->binderItens->commitAll();
        itens().ConfirmaCampoItem(campo);
    });
    detalhes_->binderItens->refresh();
    if (RxDBGrid1->isEnabled())
        RxDBGrid1->setFocus();
}

namespace {

// The field of the grid's current column, by the model's own column name:
// the grid's columns follow the order the grid shows, not the declared one.
QString campoDaColuna(QTableView* grade)
{
    auto* modelo = qobject_cast<platform::ui::DataSetModel*>(grade->model());
    const int coluna = grade->currentIndex().isValid() ? grade->currentIndex().column() : -1;
    if (!modelo || coluna < 0)
        return QString();
    return modelo->columnName(coluna).toUpper();
}

}  // namespace

void TfrmNFComercio::RxDBGrid1KeyPress()
{
    const int s = itens().situacao();
    if (s != 1 && s != 3)
        return;
    focaEditorDaColunaItens();
}

void TfrmNFComercio::focaEditorDaColunaItens()
{
    const QString campo = campoDaColuna(RxDBGrid1);
    const std::pair<const char*, QWidget*> editores[] = {
        {"NM_PRODUTO", DBEdit14},  {"QT_PRODUTO", DBEdit16},     {"VL_UNITARIO", DBEdit17},
        {"VL_TOTAL", DBEdit18},    {"PO_COMISSAO", DBEdit33},    {"PO_ALIQ_IPI", DBEdit23},
        {"CD_CSOSN", DBEdit50},    {"CD_CFOP", DBEdit90},        {"CT_REVENDEDOR", RxDBLookupCombo21},
    };
    for (const auto& [nome, editor] : editores)
        if (editor && campo == QLatin1String(nome) && editor->isEnabled()) {
            editor->setFocus();
            return;
        }
}

void TfrmNFComercio::RxDBGrid1DblClick()
{
    const int s = itens().situacao();
    if (s != 1 && s != 6)
        return;
    focaEditorDaColunaItens();
}

void TfrmNFComercio::btnExcluirProdutosClick()
{
    detalhes_->binderItens->runOnRow([this] { itens().ExcluirTodos(); });
    detalhes_->mostraContagemItens(itens().contagem());
}

// --- keys and enabling -------------------------------------------------------------------------------

bool TfrmNFComercio::teclaDetalhe(QKeyEvent* e)
{
    if (teclaAltItens(e))
        return true;
    if (e->modifiers() != Qt::NoModifier || AbrirDataSet == QLatin1String("N"))
        return false;
    const int aba = pc->currentIndex();
    auto aciona = [](QPushButton* b, bool foca) {
        if (b->isEnabled()) {
            if (foca)
                b->setFocus();
            b->click();
        }
        return true;
    };
    if (aba == 1 && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter))
        return enterItens();
    if (aba == 1) {
        switch (e->key()) {
        case Qt::Key_F11:
        case Qt::Key_F12:
            // The line being edited is saved, then the quick inclusion.
            if (linhaPendente(Aba::Itens))
                shell::runGuarded([this] { btnSalvarItemClick(); });
            if (e->key() == Qt::Key_F12) {
                Edit3->clear();
                Edit3->setFocus();
            } else {
                MaskEdit2->setText(QStringLiteral("1"));
                MaskEdit2->setFocus();
            }
            return true;
        case Qt::Key_F2: return aciona(btnIncluirItem, true);
        case Qt::Key_F3: return aciona(btnSalvarItem, true);
        case Qt::Key_F5: return aciona(btnExcluirItem, false);
        default: return false;
        }
    }
    if (aba == 5) {
        switch (e->key()) {
        case Qt::Key_F2:
            aciona(bttIncluirSerie, false);
            detalhes_->focaEquipamento();
            return true;
        case Qt::Key_F3: return aciona(bttSalvarSerie, false);
        case Qt::Key_F5: {
            TfrmClassePrincipal* mw = principal();
            if (!mw || mw->bttExcluir->isEnabled())
                aciona(bttExcluirSerie, false);
            return true;
        }
        default: return false;
        }
    }
    return false;
}

void TfrmNFComercio::HabilitaBotoesDetalhe()
{
    if (!detalhes_)
        return;
    DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    const bool temLinha = nf.active() && (!nf.isEmpty() || nf.state() == DataSetState::Insert);
    const int situacao = temLinha ? nf.fieldByName(QStringLiteral("ID_ST_NF")).asInteger() : 0;
    const bool editavel = temLinha && commercial::permiteEditarLinhas(commercial::situacaoDe(situacao));
    const bool temId = temLinha && nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger() > 0;
    // Only where the group holds the button (the base form's tag 1).
    auto permite = [](QPushButton* b) { return shell::TagComponente(b) == 1; };
    btnExcluirProdutos->setEnabled(editavel && permite(btnExcluirProdutos));
    // The situation first, then the state of the line refines tab 2.
    HabilitaBotoesSituacao();
    for (QPushButton* b : {bttIncluirSerie, bttSalvarSerie, bttExcluirSerie, btnIncluirProdutoDetalheTecnico,
                           btnExcluiTodosrEquipamentos})
        if (!temId)
            b->setEnabled(false);
    dsPadrao1StateChange();
    habilitaBotoesServicosDespesas();
}

void TfrmNFComercio::btnConsultarProdutoClick()
{
    if (linhaPendente(Aba::Itens))
        salvaLinha(Aba::Itens);
    const DataSet& ds = dmProdutos->IBQ_NF_Comercio_Item;
    const int produto = temLinha(ds) ? campoInteiro(ds, "ID_PRODUTO") : 0;
    if (produto == 0)
        return;
    abreCadastro("TfrmCadastroProdutos", cadastroAberto("TfrmCadastroProdutos"), "ID_PRODUTO", produto);
}

// --- what the controller asks of the tabs -----------------------------------------------------------

bool TfrmNFComercio::linhaPendente(Aba aba)
{
    if (aba == Aba::Parcelas)
        return parcelaPendente();
    if (aba == Aba::Servicos || aba == Aba::Despesas)
        return servicoOuDespesaPendente(aba);
    if (!detalhes_)
        return false;
    if (aba == Aba::Itens)
        return emEdicao(dmProdutos->IBQ_NF_Comercio_Item) && btnSalvarItem->isEnabled();
    if (aba == Aba::InfTecnicas)
        return emEdicao(series().IBQ_NoSerie) && bttSalvarSerie->isEnabled();
    return false;
}

void TfrmNFComercio::salvaLinha(Aba aba)
{
    if (aba == Aba::Parcelas)
        return btnSalvarDuplicataClick();
    if (aba == Aba::Servicos)
        return Btn_SalvarServicoClick();
    if (aba == Aba::Despesas)
        return btnSalvarDespesaClick();
    if (aba == Aba::Itens)
        btnSalvarItemClick();
    else if (aba == Aba::InfTecnicas)
        bttSalvarSerieClick();
}

void TfrmNFComercio::descartaLinha(Aba aba)
{
    if (aba == Aba::Parcelas)
        return descartaParcela();
    DataSet* linha = nullptr;
    if (detalhes_ && aba == Aba::Itens)
        linha = &dmProdutos->IBQ_NF_Comercio_Item;
    else if (detalhes_ && aba == Aba::InfTecnicas)
        linha = &series().IBQ_NoSerie;
    else if (aba == Aba::Servicos)
        linha = &dmProdutos->IBQ_Comercio_Servico;
    else if (aba == Aba::Despesas)
        linha = &dmProdutos->IBQ_NF_Comercio_Despesa;
    if (linha && emEdicao(*linha))
        linha->cancel();
}

void TfrmNFComercio::preparaAba(Aba aba)
{
    if (aba == Aba::Parcelas) {
        abreParcelas(true);
        return habilitaBotoesParcelas();
    }
    if (aba == Aba::Servicos || aba == Aba::Despesas)
        return preparaAbaServicosDespesas(aba);
    if (!detalhes_)
        return;
    DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    if (aba == Aba::Itens) {
        // The product list of the document's operation type.
        const int natureza = nf.active() && !nf.isEmpty() ? nf.fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger() : 0;
        FiltraProdutosNatureza(natureza);
        if (situacaoPermiteLinhas())
            HabilitaValoresItem(!PermiteEditarPrecoOperacao(controle_->codusuario));
        itens().StartTabela();
        detalhes_->mostraContagemItens(itens().contagem());
        detalhes_->binderItens->refresh();
    } else if (aba == Aba::InfTecnicas) {
        const std::pair<QComboBox*, commercial::ListaOperacao> equipamentos[] = {
            {RxDBLookupCombo14, commercial::ListaOperacao::Equipamentos},
            {lkCodigoEquipamento, commercial::ListaOperacao::EquipamentosPorCodigo},
            {lkCodigoFabricanteEquipamento, commercial::ListaOperacao::EquipamentosPorCodigoFabricante},
        };
        for (const auto& [combo, lista] : equipamentos)
            carregaLista(combo, commercial::LeLista(commercial::transacaoTelas(), lista));
        series().Abre(operacaoMostrada());
        detalhes_->binderSerie->refresh();
    }
    HabilitaBotoesDetalhe();
}

void TfrmNFComercio::habilitaGradeItens(bool sim)
{
    if (RxDBGrid1)
        detalhes_->habilitaGradeLinhas(sim);
}

// --- enabling by situation and state, product search, details, equipment actions ---------------------


void TfrmNFComercio::montaAcoesItensSeries(QBoxLayout* botoesItens, QBoxLayout* abaSeries)
{
    btnPesquisaProduto = botao("btnPesquisaProduto", QStringLiteral("Pesquisar Produto (Alt + P)"));
    btnEspecificacoes = botao("btnEspecificacoes", QStringLiteral("Detalhes"));
    btnEspecificacoes->setEnabled(false);
    botoesItens->insertWidget(3, btnPesquisaProduto);
    botoesItens->insertWidget(4, btnEspecificacoes);
    BitBtn6 = botao("BitBtn6", QStringLiteral("Sugerir o Valor Unitário (Alt + V)"));
    botoesItens->insertWidget(5, BitBtn6);
    connect(BitBtn6, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn6Click(); }); });
    montaSugestaoComissao(botoesItens);
    connect(btnPesquisaProduto, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnPesquisaProdutoClick(); }); });
    connect(btnConsultarProduto, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConsultarProdutoClick(); }); });
    // A new product: the same register the equipment's "Novo" opens.
    connect(Btn_Produto, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn7Click(); }); });
    connect(btnEspecificacoes, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnEspecificacoesClick(); }); });
    // A click or F2 on "Incluir (1)" opens the product search for the new
    // line; the quick inclusion clears the mark.
    connect(btnIncluirItem, &QPushButton::pressed, this, [this] { itens().bMostrarPesquisaProduto = true; });

    btnPesquisarEquipamento = botao("btnPesquisarEquipamento", QStringLiteral("Pesquisar Equipamento"));
    btnIncluirProdutoDetalheTecnico =
        botao("btnIncluirProdutoDetalheTecnico", QStringLiteral("Incluir os equipamentos para rastreamento"));
    btnExcluiTodosrEquipamentos = botao("btnExcluiTodosrEquipamentos", QStringLiteral("Excluir todos os equipamentos"));
    btMostraEquip = botao("btMostraEquip", QStringLiteral("Mostrar os equipamentos do cliente"));
    btnAlterarNoSerie = botao("btnAlterarNoSerie", QStringLiteral("Alterar Nº de Série"));
    auto* linha = new QHBoxLayout;
    for (QPushButton* b : {btnPesquisarEquipamento, btnIncluirProdutoDetalheTecnico, btnExcluiTodosrEquipamentos, btMostraEquip,
                           btnAlterarNoSerie})
        linha->addWidget(b);
    linha->addStretch();
    abaSeries->insertLayout(2, linha);
    montaTextosEquipamento(abaSeries);
    gradeResumoProdutos = new QTableView;
    gradeResumoProdutos->setObjectName(QStringLiteral("gradeResumoProdutos"));
    auto* dsResumo = new platform::db::DataSource(this);
    dsResumo->setDataSet(&series().ibqResumoProdutos);
    gradeResumoProdutos->setModel(new platform::ui::DataSetModel(dsResumo, gradeResumoProdutos));
    platform::ui::keepColumnTitlesWhole(gradeResumoProdutos);
    gradeResumoProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    abaSeries->addWidget(gradeResumoProdutos);
    const std::pair<QPushButton*, void (TfrmNFComercio::*)()> acoes[] = {
        {btnPesquisarEquipamento, &TfrmNFComercio::btnPesquisarEquipamentoClick},
        {btnIncluirProdutoDetalheTecnico, &TfrmNFComercio::btnIncluirProdutoDetalheTecnicoClick},
        {btnExcluiTodosrEquipamentos, &TfrmNFComercio::btnExcluiTodosrEquipamentosClick},
        {btMostraEquip, &TfrmNFComercio::btMostraEquipClick},
        {btnAlterarNoSerie, &TfrmNFComercio::btnAlterarNoSerieClick},
    };
    for (const auto& [b, acao] : acoes)
        connect(b, &QPushButton::clicked, this, [this, acao = acao] { shell::runGuarded([this, acao] { (this->*acao)(); }); });

    dsPadrao1->OnStateChange = [this](platform::db::DataSource&) { dsPadrao1StateChange(); };
    dsPadrao1->OnDataChange = [this](platform::db::DataSource&, int coluna) { dsPadrao1DataChange(coluna); };
    connect(this, &QObject::destroyed, dsPadrao1, [ds = dsPadrao1] {
        ds->OnStateChange = nullptr;
        ds->OnDataChange = nullptr;
    });
}

// --- enabling -----------------------------------------------------------------------------------------

bool TfrmNFComercio::situacaoPermiteLinhas() const
{
    const int situacao = campoInteiro(dmProdutos->IBQ_NF_Comercio, "ID_ST_NF");
    return commercial::permiteEditarLinhas(commercial::situacaoDe(situacao));
}

void TfrmNFComercio::HabilitaBotaoSituacao(QAbstractButton* b) const
{
    if (!b)
        return;
    if (!situacaoPermiteLinhas() || (b == btnSugerirComissao && !sugerirComissaoNatureza))
        b->setEnabled(false);
    else if (permitido(b))
        b->setEnabled(true);
}

void TfrmNFComercio::aplicaNaturezaLinhas(const commercial::AdaptacaoNatureza& a)
{
    // The item's taxes are typed only under a type that does not calculate
    // them; the commission only where the type pays and lets it be altered.
    const auto editavel = [this](QLineEdit* e, bool sim) {
        if (!e || !detalhes_)
            return;
        detalhes_->binderItens->setReadOnly(e, !sim);
        e->setProperty("semTrava", !sim);
        e->setFocusPolicy(sim ? Qt::StrongFocus : Qt::NoFocus);
    };
    for (QLineEdit* e : {DBEdit36, DBEdit50, DBEdit24, DBEdit22})
        editavel(e, !a.impostosItemSomenteLeitura);
    // The IPI rate, on its own binder beside the list, follows the same rule.
    if (DBEdit23 && binderItemIPI_) {
        const bool sim = !a.impostosItemSomenteLeitura;
        binderItemIPI_->setReadOnly(DBEdit23, !sim);
        DBEdit23->setProperty("semTrava", !sim);
        DBEdit23->setFocusPolicy(sim ? Qt::StrongFocus : Qt::NoFocus);
    }
    editavel(DBEdit33, a.comissaoItemEditavel);
    // The rate shown 0,00 says where the type takes it from.
    if (lblOrigemComissao) {
        lblOrigemComissao->setText(QLatin1Char('(') + a.origemComissaoItem + QLatin1Char(')'));
        lblOrigemComissao->setToolTip(a.origemComissaoItemDica);
    }
    if (DBEdit33)
        DBEdit33->setToolTip(a.origemComissaoItemDica);
    const auto conforme = [this](QPushButton* b, bool sim) {
        if (b)
            b->setEnabled(sim && permitido(b));
    };
    conforme(btnImprimirDuplicata, a.duplicatas);
    conforme(btnDetalhesArmazenagem, a.armazenagem);
    sugerirComissaoNatureza = a.sugerirComissao;
    HabilitaBotaoSituacao(btnSugerirComissao);
    if (lkPesquisaMercado && a.canalPesquisa)
        lkPesquisaMercado->setEnabled(*a.canalPesquisa);
    mostraAcoesControle();
}

void TfrmNFComercio::HabilitaBotoesSituacao()
{
    if (!detalhes_)
        return;
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             btnIncluirItem, btnSalvarItem, btnExcluirItem, bttIncluirSerie, bttSalvarSerie, bttExcluirSerie,
             btnIncluirProdutoDetalheTecnico, btnExcluiTodosrEquipamentos, btnSugerirComissao})
        HabilitaBotaoSituacao(b);
}

void TfrmNFComercio::HabilitaValoresItem(bool sim)
{
    DBEdit17->setEnabled(sim);
    DBEdit18->setEnabled(sim);
}

void TfrmNFComercio::dsPadrao1StateChange()
{
    if (!detalhes_)
        return;
    itens().bConfEntrada = false;
    const DataSet& ds = dmProdutos->IBQ_NF_Comercio_Item;
    const bool temDescricao = temLinha(ds) && !ds.fieldByName(QStringLiteral("NM_PRODUTO")).asString().trimmed().isEmpty();
    const commercial::HabilitacaoItens h = commercial::HabilitaBotoesItens(
        campoInteiro(dmProdutos->IBQ_NF_Comercio, "ID_ST_NF"), ds.state(), ds.active() && !ds.isEmpty(), temDescricao);
    // Each button goes on only where the group holds it.
    const std::pair<QPushButton*, bool> botoes[] = {
        {btnIncluirItem, h.incluir}, {btnSalvarItem, h.salvar}, {btnExcluirItem, h.excluir}, {btnEspecificacoes, h.detalhes}};
    for (const auto& [b, ligar] : botoes)
        b->setEnabled(ligar && permitido(b));
}

void TfrmNFComercio::dsPadrao1DataChange(int coluna)
{
    if (!detalhes_ || campoInteiro(dmProdutos->IBQ_NF_Comercio, "ID_NF_COMERCIO") <= 0)
        return;
    HabilitaBotoesSituacao();
    const DataSet& ds = dmProdutos->IBQ_NF_Comercio_Item;
    const bool temDescricao = temLinha(ds) && !ds.fieldByName(QStringLiteral("NM_PRODUTO")).asString().trimmed().isEmpty();
    if (temDescricao && permitido(btnEspecificacoes))
        btnEspecificacoes->setEnabled(true);
    const int produto = campoInteiro(ds, "ID_PRODUTO");
    iIdItemNF = produto;
    // The unit is read when another line or product is shown, not on every
    // keystroke of the line.
    if (produto > 0 && (coluna < 0 || coluna == ds.fieldIndex(QStringLiteral("ID_PRODUTO")))) {
        if (const auto unidade = commercial::UnidadeProduto(commercial::transacaoTelas(), produto))
            lblUnidade->setText(*unidade);
    }
}

// --- product list and search --------------------------------------------------------------------------

namespace {

// The products the line's list reads at a time.
constexpr int kPaginaProdutos = 50;

}  // namespace

void TfrmNFComercio::FiltraProdutosNatureza(int idNatOperacao, const QString& nome)
{
    auto& tr = commercial::transacaoTelas();
    commercial::OpcoesLista opcoes =
        commercial::ProdutosDaNatureza(tr, idNatOperacao, controle_->codusuario, nome, kPaginaProdutos);
    if (const int documento = operacaoMostrada(); documento > 0 && nome.trimmed().isEmpty()) {
        QSet<int> lidos;
        for (const commercial::OpcaoLista& o : opcoes)
            lidos.insert(o.chave.toInt());
        for (commercial::OpcaoLista& o : commercial::ProdutosDasLinhas(tr, documento))
            if (!lidos.contains(o.chave.toInt()))
                opcoes.push_back(std::move(o));
    }
    carregaLista(RxDBLookupCombo11, opcoes);
    mostraProdutoDaLinha();
}

void TfrmNFComercio::ProcuraProdutoDigitado(const QString& nome)
{
    DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    const int natureza = nf.active() && !nf.isEmpty() ? nf.fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger() : 0;
    QLineEdit* texto = RxDBLookupCombo11->lineEdit();
    const int cursor = texto->cursorPosition();
    FiltraProdutosNatureza(natureza, nome);
    // The list read again leaves the name as typed, its matches offered.
    texto->setText(nome);
    texto->setCursorPosition(cursor);
    QCompleter* sugestoes = texto->completer();
    auto* modelo = static_cast<QStandardItemModel*>(sugestoes->model());
    modelo->clear();
    if (nome.trimmed().isEmpty())
        return;
    // The matches only (the line's own product stays in the list, not here).
    for (int i = 1; i < RxDBLookupCombo11->count(); ++i) {
        if (!RxDBLookupCombo11->itemText(i).startsWith(nome.trimmed(), Qt::CaseInsensitive))
            continue;
        auto* item = new QStandardItem(RxDBLookupCombo11->itemText(i));
        item->setData(RxDBLookupCombo11->itemData(i), Qt::UserRole);
        modelo->appendRow(item);
    }
    if (RxDBLookupCombo11->hasFocus() && modelo->rowCount() > 0)
        sugestoes->complete();
}

void TfrmNFComercio::mostraProdutoDaLinha(bool refazLista)
{
    DataSet& ds = dmProdutos->IBQ_NF_Comercio_Item;
    const bool temLinha = ds.active() && !ds.isEmpty() && ds.fieldIndex(QStringLiteral("ID_PRODUTO")) >= 0;
    const QVariant produto = temLinha ? ds.fieldByName(QStringLiteral("ID_PRODUTO")).value() : QVariant();
    if (refazLista && RxDBLookupCombo11->currentText() != RxDBLookupCombo11->itemText(RxDBLookupCombo11->currentIndex()))
        RxDBLookupCombo11->setCurrentIndex(RxDBLookupCombo11->currentIndex());
    if (!produto.isValid() || produto.isNull())
        return;
    const int id = produto.toInt();
    int i = RxDBLookupCombo11->findData(id);
    if (i < 0) {
        const QString nome = commercial::NomeProduto(commercial::transacaoTelas(), id);
        RxDBLookupCombo11->blockSignals(true);
        RxDBLookupCombo11->addItem(nome, id);
        RxDBLookupCombo11->blockSignals(false);
        i = RxDBLookupCombo11->count() - 1;
    }
    if (RxDBLookupCombo11->currentIndex() != i || refazLista) {
        RxDBLookupCombo11->blockSignals(true);
        RxDBLookupCombo11->setCurrentIndex(i);
        RxDBLookupCombo11->setEditText(RxDBLookupCombo11->itemText(i));
        RxDBLookupCombo11->blockSignals(false);
    }
}

void TfrmNFComercio::btnPesquisaProdutoClick()
{
    detalhes_->binderItens->runOnRow([this] { itens().PesquisaProduto(); });
    detalhes_->mostraContagemItens(itens().contagem());
}

void TfrmNFComercio::btnEspecificacoesClick()
{
    DataSet& ds = dmProdutos->IBQ_NF_Comercio_Item;
    if (ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert)
        btnSalvarItemClick();
    const int linha = campoInteiro(ds, "ID_NF_COMERCIO_ITEM");
    if (linha <= 0)
        return;
    // The editor refreshes the lines through AtualizaItemDetalhes when it closes.
    auto detalhes = shell::forms::criaTela<TfrmEspecificacoesProdutoNF>(QStringLiteral("TfrmEspecificacoesProdutoNF"), this);
    if (!detalhes)
        return;
    detalhes->iidNFComercioItem = linha;
    detalhes->iidStNf = itens().situacao();
    detalhes->sAbaAtiva = QStringLiteral("TabSheet1");
    detalhes->SCampoFocus.clear();
    detalhes->frmNFComercio = this;
    detalhes->setWindowTitle(QStringLiteral("Detalhes do Produto - ") + ds.fieldByName(QStringLiteral("NM_PRODUTO")).asString());
    platform::ui::execDialog(*detalhes);
}

void TfrmNFComercio::AtualizaItemDetalhes(int idItem, bool recarregaLista, bool recarregaCabecalho)
{
    // The line's own refresh and the list's reload both reopen the lines on
    // the line, so every change the editor wrote to the kit shows.
    Q_UNUSED(recarregaLista);
    itens().Kit.idItem = idItem;
    itens().AtualizaGrid();
    detalhes_->binderItens->refresh();
    if (recarregaCabecalho)
        RecarregaOperacao();
}

bool TfrmNFComercio::teclaAltItens(QKeyEvent* e)
{
    if (e->modifiers() != Qt::AltModifier || pc->currentIndex() != 1)
        return false;
    if (e->key() == Qt::Key_P) {
        shell::runGuarded([this] { btnPesquisaProdutoClick(); });
        return true;
    }
    if (e->key() == Qt::Key_E) {
        shell::runGuarded([this] { btnEspecificacoesClick(); });
        return true;
    }
    if (e->key() == Qt::Key_V) {
        shell::runGuarded([this] { BitBtn6Click(); });
        return true;
    }
    if (e->key() == Qt::Key_S) {
        shell::runGuarded([this] { btnSugerirComissaoClick(); });
        return true;
    }
    return false;
}

// --- equipment ----------------------------------------------------------------------------------------

void TfrmNFComercio::btnPesquisarEquipamentoClick()
{
    const DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    detalhes_->binderSerie->runOnRow(
        [&] { series().PesquisaEquipamento(campoInteiro(nf, "ID_ST_NF"), campoInteiro(nf, "ID_NAT_OPERACAO")); });
}

void TfrmNFComercio::btnIncluirProdutoDetalheTecnicoClick()
{
    detalhes_->binderSerie->runOnRow([this] { series().IncluirEquipamentosRastreados(); });
}

void TfrmNFComercio::btnExcluiTodosrEquipamentosClick()
{
    detalhes_->binderSerie->runOnRow([this] { series().ExcluirTodos(); });
}

void TfrmNFComercio::btMostraEquipClick()
{
    detalhes_->binderSerie->commitAll();
    series().SalvaPendente();
    const int cliente = campoInteiro(dmProdutos->IBQ_NF_Comercio, "ID_DESTINATARIO_REMETENTE");
    const shell::FormFactory fabrica = shell::formFactory(QStringLiteral("TfrmEquipCliente"));
    if (!fabrica) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    std::unique_ptr<QWidget> tela(fabrica(this));
    auto* equipamentos = qobject_cast<TfrmEquipCliente*>(tela.get());
    if (!equipamentos)
        return;
    equipamentos->itIdCLiente = cliente;
    platform::ui::execDialog(*equipamentos);
    // "Incluir o Equipamento": a new equipment line with the chosen product
    // (none when the customer has no equipment), left for the user to save.
    if (!equipamentos->incluir)
        return;
    detalhes_->binderSerie->runOnRow([&] {
        series().Incluir();
        series().ProdutoEscolhido(equipamentos->idProdutoEscolhido);
    });
    detalhes_->binderSerie->refresh();
}

void TfrmNFComercio::btnAlterarNoSerieClick()
{
    detalhes_->binderSerie->commitAll();
    series().SalvaPendente();
    const int linha = campoInteiro(series().IBQ_NoSerie, "ID_NF_COMERCIO_SERIE");
    if (linha <= 0)
        return;
    if (auto serie = shell::forms::criaTela<TfrmAlterarSerieDetalhesTecnicos>(QStringLiteral("TfrmAlterarSerieDetalhesTecnicos"), this)) {
        serie->idNfComercioSerie = linha;
        platform::ui::execDialog(*serie);
    }
    series().Abre(series().documento());
    series().IBQ_NoSerie.locate(QStringLiteral("ID_NF_COMERCIO_SERIE"), linha);
    detalhes_->binderSerie->refresh();
}

void TfrmNFComercio::AtualizaResumoProdutos()
{
    if (series().documento() <= 0)
        return;
    series().AtualizaResumoProdutos();
    detalhes_->binderSerie->refresh();
    if (btnAbrir->isEnabled())
        btnAbrir->click();
}
