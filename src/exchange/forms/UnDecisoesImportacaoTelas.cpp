#include "exchange/forms/UnDecisoesImportacaoTelas.h"

#include "exchange/UnConversaoImportacao.h"
#include "exchange/UnItensCapturaNFe.h"
#include "exchange/UnPessoasImportacao.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "products/UnPesquisaProduto.h"
#include "products/forms/CamposPesquisaProduto.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QRegularExpressionValidator>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

QLineEdit* filtro(QWidget* pai, const char* nome, int tamanho, bool maiusculas)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(tamanho);
    if (maiusculas)
        e->setValidator(new Maiusculas(e));
    return e;
}

QLineEdit* somenteLeitura(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// "Informações do XML": one label a line, with extra lines after.
QGroupBox* informacoes(QWidget* pai, const QStringList& linhas)
{
    auto* gb = new QGroupBox(QStringLiteral("Informações do XML"), pai);
    gb->setObjectName(QStringLiteral("gbInformacoes"));
    auto* l = new QVBoxLayout(gb);
    l->setSpacing(2);
    for (const QString& t : linhas) {
        auto* lb = new QLabel(t, gb);
        lb->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->addWidget(lb);
    }
    return gb;
}

QWidget* janelaAtiva() { return QApplication::activeWindow(); }

class DecisoesTelas : public exchange::DecisoesImportacao {
public:
    exchange::Resposta<int> naturezaOperacao(const exchange::PedidoNatureza& pedido) override
    {
        TfrmPesquisaConverteNat f(pedido, janelaAtiva());
        if (platform::ui::execDialog(f) == QDialog::Accepted && f.idNatOperacao != 0)
            return exchange::Resposta<int>::escolha(f.idNatOperacao);
        return exchange::Resposta<int>::aborta();
    }
    exchange::Resposta<QString> cfop(const exchange::PedidoCfop& pedido) override
    {
        TfrmConversaoCfopNfe f(pedido, janelaAtiva());
        if (platform::ui::execDialog(f) == QDialog::Accepted && !f.cfopItem.isEmpty())
            return exchange::Resposta<QString>::escolha(f.cfopItem);
        return exchange::Resposta<QString>::aborta();
    }
    exchange::Resposta<exchange::EscolhaProduto> produto(const exchange::PedidoProduto& pedido) override
    {
        TfPesquisaProduto f(pedido, janelaAtiva());
        const exchange::EscolhaProduto& e = f.escolha;
        if (platform::ui::execDialog(f) == QDialog::Accepted && (e.generico || e.idProduto != 0 || !e.nomeNovo.isEmpty()))
            return exchange::Resposta<exchange::EscolhaProduto>::escolha(e);
        return exchange::Resposta<exchange::EscolhaProduto>::aborta();
    }
    exchange::Resposta<int> destinatario(const exchange::PedidoDestinatario& pedido) override
    {
        TfrmPesquisarPessoaImportacaoXML f(pedido, janelaAtiva());
        if (platform::ui::execDialog(f) == QDialog::Accepted && f.iidDestinatario != 0)
            return exchange::Resposta<int>::escolha(f.iidDestinatario);
        return exchange::Resposta<int>::aborta();
    }
};

}  // namespace

// --- nature ------------------------------------------------------------------

TfrmPesquisaConverteNat::TfrmPesquisaConverteNat(const exchange::PedidoNatureza& pedido, QWidget* parent)
    : TfrmPesquisaRegistro(QStringLiteral("Conversão da Natureza de Operação"),
                           {{QStringLiteral("CD_INTERNO"), QStringLiteral("Código")},
                            {QStringLiteral("NM_NATUREZA_INTERNO"), QStringLiteral("Descrição Interna")},
                            {QStringLiteral("CD_CFOP"), QStringLiteral("CFOP 1")},
                            {QStringLiteral("CD_CFOP2"), QStringLiteral("CFOP 2")},
                            {QStringLiteral("CD_CFOP4"), QStringLiteral("CFOP 4")},
                            {QStringLiteral("CD_CFOP5"), QStringLiteral("CFOP 5")}},
                           QStringLiteral("ID_NAT_OPERACAO"), parent),
      pedido_(pedido)
{
    setObjectName(QStringLiteral("frmPesquisaConverteNat"));
    QStringList linhas = exchange::LinhasInformacoesXML(pedido.xml, true);
    linhas << QStringLiteral("Natureza da Operação do Emitente: ") + pedido.natureza
           << QStringLiteral("CFOP do Primeiro Produto da NF-e: ") + pedido.cfopPrimeiroItem;
    gbInformacoes = informacoes(this, linhas);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, gbInformacoes);
    gbParametros->setTitle(QStringLiteral("Parâmetros para Pesquisa da Natureza de Operação"));
    gbResultado->setTitle(QStringLiteral("Naturezas de Operação Encontradas"));
    meCodigo = filtro(this, "meCodigo", 4, true);
    mePalavraChave = filtro(this, "mePalavraChave", 60, true);
    meCFOP = filtro(this, "meCFOP", 4, false);
    filtros()->addRow(QStringLiteral("Código Interno"), meCodigo);
    filtros()->addRow(QStringLiteral("Parte da Descrição"), mePalavraChave);
    filtros()->addRow(QStringLiteral("CFOP"), meCFOP);
    lblDica = new QLabel(exchange::DicaPesquisaNaturezasImportacao(pedido.tipo, pedido.cfopPrimeiroItem), this);
    lblDica->setObjectName(QStringLiteral("lblDica"));
    lblDica->setWordWrap(true);
    lblDica->setVisible(!lblDica->text().isEmpty());
    filtros()->addRow(lblDica);
    formatoQtde_ = QStringLiteral("###,##0");
    btnConfirmar->setText(QStringLiteral("Confirmar a Natureza de Operação"));
    btnFechar->setText(QStringLiteral("Abortar a Importação desta NF-e"));
    btnFechar->setObjectName(QStringLiteral("BitBtn1"));
    grdResultado->horizontalHeader()->setStretchLastSection(false);
    grdResultado->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int c : {0, 2, 3, 4, 5})
        grdResultado->setColumnWidth(c, 80);
    connect(grdResultado, &QTableWidget::cellDoubleClicked, this, [this] { Confirmar(); });
    resize(760, 600);
}

shell::PesquisaSql TfrmPesquisaConverteNat::montaSql()
{
    return exchange::SqlPesquisaNaturezasImportacao({meCodigo->text(), mePalavraChave->text(), meCFOP->text()}, pedido_.tipo,
                                                    pedido_.cfopPrimeiroItem);
}

void TfrmPesquisaConverteNat::showEvent(QShowEvent* event)
{
    TfrmPesquisaRegistro::showEvent(event);
    // Once, with the empty filters.
    if (!mostrado_) {
        mostrado_ = true;
        Pesquisar();
    }
}

void TfrmPesquisaConverteNat::NovaPesquisa()
{
    meCodigo->clear();
    mePalavraChave->clear();
    meCFOP->clear();
    limpaResultado();
    meCodigo->setFocus();
}

void TfrmPesquisaConverteNat::Confirmar()
{
    const int id = chaveAtual();
    if (quantidade() == 0 || id == 0) {
        platform::ui::messageBox(QStringLiteral("Pesquise e selecione a Natureza de Operação correspondente"),
                                 platform::ui::Icon::Warning);
        meCodigo->setFocus();
        return;
    }
    idNatOperacao = id;
    fecha();
}

// --- CFOP --------------------------------------------------------------------

TfrmConversaoCfopNfe::TfrmConversaoCfopNfe(const exchange::PedidoCfop& pedido, QWidget* parent)
    : QDialog(parent), pedido_(pedido)
{
    setObjectName(QStringLiteral("frmConversaoCfopNfe"));
    setWindowTitle(QStringLiteral("Conversão do CFOP"));
    auto* layout = new QVBoxLayout(this);
    QStringList linhas = exchange::LinhasInformacoesXML(pedido.xml, false);
    linhas << QStringLiteral("Código do Produto: ") + pedido.codigoProduto << QStringLiteral("Descrição: ") + pedido.descricao
           << QStringLiteral("NCM: ") + pedido.ncm << QStringLiteral("Preço Unitário: ") + pedido.precoUnitario
           << QStringLiteral("Unidade: ") + pedido.unidade;
    gbInformacoes = informacoes(this, linhas);
    layout->addWidget(gbInformacoes);

    const QString grupoFornecedor = exchange::RetornaGrupoCFOP(pedido.cfopFornecedor);
    const QString grupoNosso = exchange::RetornaGrupoCFOPEspelho(pedido.cfopFornecedor);
    auto ajuda = [this](const char* nome, const QString& grupo) {
        auto* b = new QPushButton(QStringLiteral("Para consultar a lista completa dos CFOP deste grupo, clique aqui"), this);
        b->setObjectName(QLatin1String(nome));
        b->setFlat(true);
        b->setAutoDefault(false);
        const QString endereco = exchange::EnderecoAjudaGrupoCFOP(grupo);
        b->setVisible(!endereco.isEmpty());
        connect(b, &QPushButton::clicked, this, [endereco] { shared::openDesktopUrl(QUrl(endereco)); });
        return b;
    };

    auto* gbEmitente = new QGroupBox(QStringLiteral("CFOP Usado pelo Emitente"), this);
    auto* fe = new QFormLayout(gbEmitente);
    meCodigo = somenteLeitura(gbEmitente, "meCodigo");
    meCodigo->setText(pedido.cfopFornecedor);
    mePalavraChave = somenteLeitura(gbEmitente, "mePalavraChave");
    mePalavraChave->setText(grupoFornecedor);
    fe->addRow(QStringLiteral("CFOP"), meCodigo);
    fe->addRow(QStringLiteral("Grupo"), mePalavraChave);
    Label2 = ajuda("Label2", grupoFornecedor);
    fe->addRow(QString(), Label2);
    layout->addWidget(gbEmitente);

    auto* gbNosso = new QGroupBox(QStringLiteral("CFOP a Ser Utilizado na Nossa Zodurad"), this);
    auto* fn = new QFormLayout(gbNosso);
    meGrupoCFOPEmpresa = somenteLeitura(gbNosso, "meGrupoCFOPEmpresa");
    meGrupoCFOPEmpresa->setText(grupoNosso);
    meCFOPEmpresa = new QLineEdit(gbNosso);
    meCFOPEmpresa->setObjectName(QStringLiteral("meCFOPEmpresa"));
    meCFOPEmpresa->setMaxLength(4);
    meCFOPEmpresa->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), meCFOPEmpresa));
    fn->addRow(QStringLiteral("Grupo"), meGrupoCFOPEmpresa);
    fn->addRow(QStringLiteral("Nosso CFOP"), meCFOPEmpresa);
    Label6 = ajuda("Label6", grupoNosso);
    fn->addRow(QString(), Label6);
    layout->addWidget(gbNosso);
    layout->addStretch();

    auto* botoes = new QHBoxLayout;
    btCOnfirma = new QPushButton(QStringLiteral("Confirmar o CFOP"), this);
    btCOnfirma->setObjectName(QStringLiteral("btCOnfirma"));
    BitBtn1 = new QPushButton(QStringLiteral("Abortar a Importação desta NF-e"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // A supplier's CFOP of no group takes no CFOP of ours: only the abort.
    btCOnfirma->setEnabled(!grupoNosso.isEmpty());
    meCFOPEmpresa->setEnabled(!grupoNosso.isEmpty());
    botoes->addStretch();
    botoes->addWidget(btCOnfirma);
    botoes->addWidget(BitBtn1);
    layout->addLayout(botoes);
    btCOnfirma->setDefault(true);
    connect(btCOnfirma, &QPushButton::clicked, this, [this] { btCOnfirmaClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(meCFOPEmpresa, &QLineEdit::returnPressed, this, [this] { btCOnfirmaClick(); });
    resize(640, 520);
    if (!grupoNosso.isEmpty())
        meCFOPEmpresa->setFocus();
    else
        BitBtn1->setFocus();
}

void TfrmConversaoCfopNfe::btCOnfirmaClick()
{
    const QString nosso = meCFOPEmpresa->text().trimmed();
    if (const QString erro = exchange::ValidaNossoCfop(pedido_.cfopFornecedor, nosso); !erro.isEmpty()) {
        platform::ui::messageBox(erro, platform::ui::Icon::Warning);
        meCFOPEmpresa->setFocus();
        return;
    }
    cfopItem = nosso;
    accept();
}

// --- recipient ---------------------------------------------------------------

TfrmPesquisarPessoaImportacaoXML::TfrmPesquisarPessoaImportacaoXML(const exchange::PedidoDestinatario& pedido, QWidget* parent)
    : TfrmPesquisaRegistro(QStringLiteral("Remetente / Destinatário Não Identificado"),
                           {{QStringLiteral("NM_PESQUISA"), QStringLiteral("Nome da Pessoa")},
                            {QStringLiteral("NO_CNPJ_CPF"), QStringLiteral("CNPJ / CPF")},
                            {QStringLiteral("CD_PESSOA"), QStringLiteral("Código")}},
                           QStringLiteral("ID_PESSOA"), parent)
{
    setObjectName(QStringLiteral("frmPesquisarPessoaImportacaoXML"));
    gbInformacoes = informacoes(this, exchange::LinhasInformacoesXML(pedido.xml, false));
    auto* l = static_cast<QVBoxLayout*>(layout());
    l->insertWidget(0, gbInformacoes);
    auto* linha = new QFormLayout;
    edtDestinatarioXml = somenteLeitura(this, "edtDestinatarioXml");
    edtDestinatarioXml->setText(pedido.nomeXml);
    linha->addRow(QStringLiteral("Remetente / Destinatário do XML"), edtDestinatarioXml);
    l->insertLayout(1, linha);
    mskParteNome = filtro(this, "mskParteNome", 50, true);
    mskInicioNome = filtro(this, "mskInicioNome", 50, true);
    mskCNPJ_CPF = filtro(this, "mskCNPJ_CPF", 18, true);
    mskCodigo = filtro(this, "mskCodigo", 15, true);
    mskParteCodigo = filtro(this, "mskParteCodigo", 15, true);
    filtros()->addRow(QStringLiteral("Parte do Nome"), mskParteNome);
    filtros()->addRow(QStringLiteral("Início do Nome"), mskInicioNome);
    filtros()->addRow(QStringLiteral("CNPJ / CPF"), mskCNPJ_CPF);
    filtros()->addRow(QStringLiteral("Código"), mskCodigo);
    filtros()->addRow(QStringLiteral("Início do Código"), mskParteCodigo);
    formatoQtde_ = QStringLiteral("###,##0");
    btnFechar->setText(QStringLiteral("Abortar a Importação desta NF-e"));
    btnNovaPesquisa->hide();
    // A person of the very name in the file is proposed, never taken.
    if (pedido.idProposto != 0)
        mskInicioNome->setText(pedido.nomeXml.toUpper());
    grdResultado->horizontalHeader()->setStretchLastSection(false);
    grdResultado->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdResultado->setColumnWidth(1, 140);
    grdResultado->setColumnWidth(2, 120);
    connect(grdResultado, &QTableWidget::cellDoubleClicked, this, [this] { Confirmar(); });
    resize(700, 600);
}

void TfrmPesquisarPessoaImportacaoXML::showEvent(QShowEvent* event)
{
    exata_ = exchange::PesquisaExataPessoa(shared::mainConnection().IBT_Gen);
    TfrmPesquisaRegistro::showEvent(event);
    if (!mskInicioNome->text().isEmpty() && Pesquisar() && quantidade() > 0)
        grdResultado->setFocus();
    else
        mskParteNome->setFocus();
}

shell::PesquisaSql TfrmPesquisarPessoaImportacaoXML::montaSql()
{
    exchange::FiltroPessoaImportacao f;
    f.parteNome = mskParteNome->text();
    f.inicioNome = mskInicioNome->text();
    f.cnpjCpf = mskCNPJ_CPF->text();
    f.codigo = mskCodigo->text();
    f.inicioCodigo = mskParteCodigo->text();
    return exchange::SqlPesquisaPessoasImportacao(f, exata_);
}

void TfrmPesquisarPessoaImportacaoXML::NovaPesquisa() { limpaResultado(); }

void TfrmPesquisarPessoaImportacaoXML::teclaEnter()
{
    if (grdResultado->hasFocus())
        Confirmar();
    else if (Pesquisar() && quantidade() > 0)
        grdResultado->setFocus();
}

void TfrmPesquisarPessoaImportacaoXML::Confirmar()
{
    const int id = chaveAtual();
    if (quantidade() == 0 || id == 0) {
        platform::ui::messageBox(QStringLiteral("Selecione uma pessoa para Remetente / Destinatário"), platform::ui::Icon::Error);
        return;
    }
    iidDestinatario = id;
    fecha();
}

// --- product ----------------------------------------------------------------

TfPesquisaProduto::TfPesquisaProduto(const exchange::PedidoProduto& pedido, QWidget* parent)
    : TfrmPesquisaRegistro(QStringLiteral("Pesquisa de Produto Não Identificado"),
                           {{QStringLiteral("CD_PRODUTO"), QStringLiteral("Código Interno")},
                            {QStringLiteral("CD_PRODUTO_FAB"), QStringLiteral("Cód. Fabr.")},
                            {QStringLiteral("NM_PRODUTO"), QStringLiteral("Descrição Produto")},
                            {QStringLiteral("VL_VENDA"), QStringLiteral("Valor Unit."), true}},
                           QStringLiteral("ID_PRODUTO"), parent)
{
    setObjectName(QStringLiteral("fPesquisaProduto"));
    tr_ = pedido.tr;
    QStringList linhas = exchange::LinhasInformacoesXML(pedido.xml, true);
    linhas << QStringLiteral("Código do Produto: ") + pedido.codigo << QStringLiteral("NCM: ") + pedido.ncm
           << QStringLiteral("Preço Unitário: ") + pedido.precoUnitario << QStringLiteral("Unidade: ") + pedido.unidade;
    gbInformacoes = informacoes(this, linhas);
    auto* l = static_cast<QVBoxLayout*>(layout());
    l->insertWidget(0, gbInformacoes);
    auto* linha = new QFormLayout;
    edtDescricaoXml = somenteLeitura(this, "edtDescricaoXml");
    edtDescricaoXml->setText(pedido.descricao);
    linha->addRow(QStringLiteral("Descrição"), edtDescricaoXml);
    l->insertLayout(1, linha);
    gbParametros->setTitle(QStringLiteral("Parâmetros para Pesquisa do Produto"));
    gbResultado->setTitle(QStringLiteral("Produtos Encontrados"));
    meCodigo = filtro(this, "meCodigo", 13, true);
    meCodigoInterno = filtro(this, "meCodigoInterno", 13, true);
    mePalavraChave = filtro(this, "mePalavraChave", 13, true);
    meProduto = filtro(this, "meProduto", 13, true);
    meCodigoFabricante = filtro(this, "meCodigoFabricante", 13, true);
    auto lista = [this](const char* nome) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        c->setMinimumContentsLength(24);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return c;
    };
    cbFabricante = lista("cbFabricante");
    cbTipoProduto = lista("cbTipoProduto");
    cbGrupoProduto = lista("cbGrupoProduto");
    cbAplicacaoProduto = lista("cbAplicacaoProduto");
    // Two columns: the typed filters on the left, the lists on the right, so
    // the result keeps its rows at 1366x768. Tab runs through the edits, then
    // the lists.
    struct Linha {
        const char* rotulo;
        QLineEdit* edit;
        const char* rotuloLista;
        QComboBox* combo;
    };
    const Linha filtrosLinhas[] = {{"Código Interno", meCodigo, "Fabricante:", cbFabricante},
                                   {"Início do Código:", meCodigoInterno, "Tipo de Produto:", cbTipoProduto},
                                   {"Parte do Nome:", mePalavraChave, "Grupo de Produto:", cbGrupoProduto},
                                   {"Início do Nome:", meProduto, "Aplicação do Produto:", cbAplicacaoProduto},
                                   {"Código Fabr.", meCodigoFabricante, nullptr, nullptr}};
    int larguraRotulo = 0;
    for (const Linha& li : filtrosLinhas)
        if (li.rotuloLista)
            larguraRotulo = std::max(larguraRotulo, fontMetrics().horizontalAdvance(QString::fromUtf8(li.rotuloLista)) + 12);
    for (const Linha& li : filtrosLinhas) {
        li.edit->setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('W')) * 13);
        auto* h = new QHBoxLayout;
        h->addWidget(li.edit);
        h->addSpacing(16);
        if (li.combo) {
            auto* rotulo = new QLabel(QString::fromUtf8(li.rotuloLista), this);
            rotulo->setFixedWidth(larguraRotulo);
            rotulo->setBuddy(li.combo);
            h->addWidget(rotulo);
            h->addWidget(li.combo, 1);
        } else {
            h->addStretch(1);
        }
        filtros()->addRow(QString::fromUtf8(li.rotulo), h);
    }
    formatoQtde_ = QStringLiteral("###,##0");

    gbNovoProduto = new QGroupBox(QStringLiteral("Parâmetros para Inclusão do Novo Produto"), this);
    gbNovoProduto->setObjectName(QStringLiteral("gbNovoProduto"));
    auto* fn = new QFormLayout(gbNovoProduto);
    edtDescricaoNovo = new QLineEdit(gbNovoProduto);
    edtDescricaoNovo->setObjectName(QStringLiteral("edtDescricaoNovo"));
    edtDescricaoNovo->setMaxLength(120);
    fn->addRow(QStringLiteral("Descrição"), edtDescricaoNovo);
    auto* bn = new QHBoxLayout;
    btnIncluirProduto = new QPushButton(QStringLiteral("Incluir Produto"), gbNovoProduto);
    btnCancelarInclusao = new QPushButton(QStringLiteral("Cancelar a Inclusão"), gbNovoProduto);
    for (QPushButton* b : {btnIncluirProduto, btnCancelarInclusao}) {
        b->setAutoDefault(false);
        bn->addWidget(b);
    }
    fn->addRow(bn);
    l->insertWidget(l->count() - 1, gbNovoProduto);
    gbNovoProduto->hide();

    auto* extra = new QHBoxLayout;
    btnIncluirNovo = new QPushButton(QStringLiteral("Incluir Novo Produto"), this);
    btnGenerico = new QPushButton(QStringLiteral("Usar Produto Genérico"), this);
    ckbFixarEmitente = new QCheckBox(QStringLiteral("Fixar para este Emitente"), this);
    ckbFixarEmitente->setObjectName(QStringLiteral("ckbFixarEmitente"));
    btnGenerico->setEnabled(pedido.existeGenerico);
    ckbFixarEmitente->setEnabled(pedido.existeGenerico);
    for (QPushButton* b : {btnIncluirNovo, btnGenerico})
        b->setAutoDefault(false);
    extra->addWidget(btnIncluirNovo);
    extra->addStretch();
    extra->addWidget(ckbFixarEmitente);
    extra->addWidget(btnGenerico);
    l->insertLayout(l->count() - 1, extra);
    btnConfirmar->setText(QStringLiteral("Confirmar o Produto"));
    btnFechar->setText(QStringLiteral("Abortar a Importação desta NF-e"));
    grdResultado->horizontalHeader()->setStretchLastSection(false);
    grdResultado->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grdResultado->setColumnWidth(0, 110);
    grdResultado->setColumnWidth(1, 110);
    grdResultado->setColumnWidth(3, 100);
    connect(grdResultado, &QTableWidget::cellDoubleClicked, this, [this] { Confirmar(); });
    connect(btnIncluirNovo, &QPushButton::clicked, this, [this] { IncluirNovoProduto(); });
    connect(btnIncluirProduto, &QPushButton::clicked, this, [this] { IncluirProduto(); });
    connect(btnCancelarInclusao, &QPushButton::clicked, this, [this] { mostraNovoProduto(false); });
    connect(btnGenerico, &QPushButton::clicked, this, [this] { UsarGenerico(); });
    resize(760, 680);
}

void TfPesquisaProduto::showEvent(QShowEvent* event)
{
    TfrmPesquisaRegistro::showEvent(event);
    mePalavraChave->setFocus();
}

platform::db::Transaction* TfPesquisaProduto::transacao() { return tr_ ? tr_ : TfrmPesquisaRegistro::transacao(); }

shell::PesquisaSql TfPesquisaProduto::montaSql()
{
    exchange::FiltroProdutoImportacao f;
    f.codigo = meCodigo->text();
    f.inicioCodigo = meCodigoInterno->text();
    f.parteNome = mePalavraChave->text();
    f.inicioNome = meProduto->text();
    f.codigoFabricante = meCodigoFabricante->text();
    f.idFabricante = chaveLista(cbFabricante);
    f.idTipoProduto = chaveLista(cbTipoProduto);
    f.idGrupoProduto = chaveLista(cbGrupoProduto);
    f.idAtividade = chaveLista(cbAplicacaoProduto);
    return exchange::SqlPesquisaProdutosImportacao(f);
}

// The manufacturers, product types, groups and applications, read whole
// each time the picker shows.
void TfPesquisaProduto::reabreListas()
{
    using products::ListaPesquisaProduto;
    platform::db::Transaction& tr = *transacao();
    for (const auto& [combo, lista] : {std::pair{cbFabricante, ListaPesquisaProduto::Fabricantes},
                                       std::pair{cbTipoProduto, ListaPesquisaProduto::TiposProduto},
                                       std::pair{cbGrupoProduto, ListaPesquisaProduto::GruposProduto},
                                       std::pair{cbAplicacaoProduto, ListaPesquisaProduto::Aplicacoes}})
        products::forms::preencheLista(combo, products::OpcoesPesquisaProduto(tr, lista));
}

void TfPesquisaProduto::teclaEnter()
{
    if (gbNovoProduto->isVisible())
        IncluirProduto();
    else if (grdResultado->hasFocus())
        Confirmar();
    else if (Pesquisar() && quantidade() > 0)
        grdResultado->setFocus();
}

void TfPesquisaProduto::limpaFiltros()
{
    for (QLineEdit* e : {meCodigo, meCodigoInterno, mePalavraChave, meProduto, meCodigoFabricante})
        e->clear();
    for (QComboBox* c : {cbFabricante, cbTipoProduto, cbGrupoProduto, cbAplicacaoProduto})
        c->setCurrentIndex(0);
}

void TfPesquisaProduto::NovaPesquisa()
{
    limpaFiltros();
    limpaResultado();
    meCodigo->setFocus();
}

void TfPesquisaProduto::Confirmar()
{
    const int id = chaveAtual();
    if (quantidade() == 0 || id == 0)
        return;
    escolha = {};
    escolha.idProduto = id;
    fecha();
}

void TfPesquisaProduto::mostraNovoProduto(bool mostra)
{
    gbNovoProduto->setVisible(mostra);
    gbParametros->setEnabled(!mostra);
    gbResultado->setEnabled(!mostra);
    if (mostra)
        btnIncluirProduto->setFocus();
    else
        mePalavraChave->setFocus();
}

void TfPesquisaProduto::IncluirNovoProduto()
{
    edtDescricaoNovo->setText(edtDescricaoXml->text().left(100));
    mostraNovoProduto(true);
}

void TfPesquisaProduto::IncluirProduto()
{
    const QString nome = edtDescricaoNovo->text();
    if (const QString erro = exchange::ValidaNomeNovoProduto(*transacao(), nome); !erro.isEmpty()) {
        mostraProdutoComNome(nome);
        platform::ui::messageBox(erro, platform::ui::Icon::Warning);
        edtDescricaoNovo->setFocus();
        return;
    }
    escolha = {};
    escolha.nomeNovo = nome.trimmed();
    fecha();
}

// The product that already holds the name, found by its code in the search
// beside the new product's page, ready to be confirmed once the inclusion is
// cancelled. A code the search cannot take as typed (longer than its field,
// or in small letters, which it compares in capitals) is left to the
// refusal's text.
void TfPesquisaProduto::mostraProdutoComNome(const QString& nome)
{
    const auto codigo = exchange::CodigoProdutoComNome(*transacao(), nome);
    if (!codigo || codigo->isEmpty() || codigo->size() > meCodigo->maxLength() || *codigo != codigo->toUpper())
        return;
    limpaFiltros();
    meCodigo->setText(*codigo);
    Pesquisar();
}

void TfPesquisaProduto::UsarGenerico()
{
    escolha = {};
    escolha.generico = true;
    escolha.fixarGenerico = ckbFixarEmitente->isChecked();
    fecha();
}

namespace exchange::forms {

void installDecisoesImportacao() { exchange::setDecisoesImportacao(std::make_shared<DecisoesTelas>()); }

}  // namespace exchange::forms
