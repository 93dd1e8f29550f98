#include "commercial/forms/UnPesquisaOperacaoComercial.h"

#include "commercial/UnDespachoImpressao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnSugestaoData.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using commercial::CriteriosPesquisaOperacao;
using commercial::ListaPesquisa;
using platform::db::MemoryTable;

namespace commercial::forms {

// The grid's view of cdsOperacao: its shown fields with their captions and
// formats, the mark drawn as a check box.
class ModeloListaOperacoes : public QAbstractTableModel {
public:
    ModeloListaOperacoes(MemoryTable& tabela, QObject* parent) : QAbstractTableModel(parent), tabela_(tabela)
    {
        const auto& campos = commercial::CamposOperacao();
        for (size_t i = 0; i < campos.size(); ++i)
            if (campos[i].titulo)
                colunas_.push_back(int(i));
        tabela_.onReset = [this] {
            beginResetModel();
            endResetModel();
        };
        tabela_.onValueChanged = [this](int linha, int coluna) {
            for (size_t c = 0; c < colunas_.size(); ++c)
                if (colunas_[c] == coluna)
                    emit dataChanged(index(linha, int(c)), index(linha, int(c)));
        };
    }
    ~ModeloListaOperacoes() override
    {
        tabela_.onReset = nullptr;
        tabela_.onValueChanged = nullptr;
    }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : tabela_.recordCount(); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(colunas_.size()); }
    int campo(int coluna) const { return colunas_[size_t(coluna)]; }
    bool colunaMarca(int coluna) const
    {
        return coluna >= 0 && coluna < int(colunas_.size())
               && QLatin1String(commercial::CamposOperacao()[size_t(campo(coluna))].nome) == QLatin1String("st_marcado");
    }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid())
            return {};
        const auto& def = commercial::CamposOperacao()[size_t(campo(i.column()))];
        const QVariant v = tabela_.valueAt(i.row(), campo(i.column()));
        if (colunaMarca(i.column())) {
            if (role == Qt::CheckStateRole)
                return v.toString() == QLatin1String("S") ? Qt::Checked : Qt::Unchecked;
            return {};
        }
        if (role == Qt::TextAlignmentRole && def.tipo == platform::db::FieldType::Numeric)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole || !v.isValid() || v.isNull())
            return {};
        switch (def.tipo) {
        case platform::db::FieldType::Numeric:
            return shared::formatMasked(v.value<platform::Decimal>(), QString::fromLatin1(def.formato));
        case platform::db::FieldType::Date:
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case platform::db::FieldType::Time:
            return v.toTime().toString(QStringLiteral("hh:mm"));
        default:
            return v.toString();
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && s >= 0 && s < int(colunas_.size()))
            return QString::fromUtf8(commercial::CamposOperacao()[size_t(campo(s))].titulo);
        return QAbstractTableModel::headerData(s, o, role);
    }

private:
    MemoryTable& tabela_;
    std::vector<int> colunas_;
};

}  // namespace commercial::forms

namespace {

platform::db::Transaction& pesqTransacao() { return shared::mainConnection().IBT_Gen; }

QLineEdit* pesqEdit(const char* nome, int maximo = 0, bool soDigitos = false)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    if (maximo > 0)
        e->setMaxLength(maximo);
    if (soDigitos)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

QLineEdit* pesqData(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setInputMask(QStringLiteral("99/99/9999"));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    e->setMaximumWidth(e->minimumWidth() + 20);
    return e;
}

QComboBox* pesqCombo(const char* nome)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(30);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QComboBox* pesqSeletor(const char* nome, const QStringList& itens)
{
    auto* c = pesqCombo(nome);
    c->addItems(itens);
    return c;
}

QCheckBox* pesqCaixa(const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto);
    c->setObjectName(QLatin1String(nome));
    return c;
}

QPushButton* pesqBotao(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QToolButton* pesqBotaoPequeno(const char* nome, const QString& texto, const QString& dica)
{
    auto* b = new QToolButton;
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

// Fills a lookup keeping its key; the empty entry first.
void pesqEnche(QComboBox* combo, const commercial::OpcoesLista& itens)
{
    QSignalBlocker bloqueio(combo);
    const QVariant atual = combo->currentData();
    combo->clear();
    combo->addItem(QString(), QVariant());
    for (const auto& i : itens)
        combo->addItem(i.texto, i.chave);
    int indice = atual.isValid() ? combo->findData(atual) : 0;
    if (indice < 0) {
        // A key not in the list (a person search given up: -1) stays the key.
        combo->addItem(QString(), atual);
        indice = combo->count() - 1;
    }
    combo->setCurrentIndex(indice);
}

void pesqPoeChave(QComboBox* combo, int chave)
{
    int indice = combo->findData(chave);
    if (indice < 0) {
        combo->addItem(QString(), chave);
        indice = combo->count() - 1;
    }
    combo->setCurrentIndex(indice);
}

std::optional<int> pesqChave(const QComboBox* combo)
{
    const QVariant v = combo->currentData();
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

bool pesqDataVazia(const QLineEdit* e)
{
    QString t = e->text();
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

QDate pesqLeData(const QLineEdit* e, const QString& campo)
{
    if (pesqDataVazia(e))
        return {};
    const QDate d = QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        platform::ui::refuse(QStringLiteral("Data inválida em \"%1\": %2").arg(campo, e->text()));
    return d;
}

void pesqEscreveData(QLineEdit* e, const QDate& d)
{
    if (d.isValid())
        e->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    else
        e->clear();
}

}  // namespace

TfrmPesquisaOperacaoComercial::TfrmPesquisaOperacaoComercial(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmPesquisaOperacaoComercial"));
    setWindowTitle(QStringLiteral("Pesquisar Operações Comerciais"));
    AbrirDataSet = QStringLiteral("N");
    // Wide enough for the first columns of the result at 1366x768.
    resize(1100, 580);
    commercial::PreparaListaOperacoes(cdsOperacao);

    auto* coluna = new QVBoxLayout(this);
    pcPrincipal = new QTabWidget;
    pcPrincipal->setObjectName(QStringLiteral("pcPrincipal"));
    auto* parametros = new QWidget;
    auto* resultado = new QWidget;
    pcPrincipal->addTab(parametros, QStringLiteral("&1. Parâmetros da Pesquisa"));
    pcPrincipal->addTab(resultado, QStringLiteral("&2. Resultado da Pesquisa"));
    coluna->addWidget(pcPrincipal, 1);

    auto* lp = new QVBoxLayout(parametros);
    pcParametros = new QTabWidget;
    pcParametros->setObjectName(QStringLiteral("pcParametros"));
    const char* abas[] = {"&A. Dados Gerais", "&B. Pessoas", "&C. Tipo de Operação", "&D. Situação", "&E. Outras"};
    QList<QWidget*> paginas;
    for (const char* a : abas) {
        auto* p = new QWidget;
        pcParametros->addTab(p, QString::fromUtf8(a));
        paginas << p;
    }
    montaDadosGerais(paginas[0]);
    montaPessoas(paginas[1]);
    montaTipoOperacao(paginas[2]);
    montaSituacao(paginas[3]);
    montaOutras(paginas[4]);
    lp->addWidget(pcParametros, 1);
    auto* botoesParametros = new QHBoxLayout;
    btnNovaPesquisa = pesqBotao("btnNovaPesquisa", QStringLiteral("Limpar Parâmetros"));
    btnPesquisar = pesqBotao("btnPesquisar", QStringLiteral("Pesquisar"));
    botoesParametros->addStretch();
    botoesParametros->addWidget(btnNovaPesquisa);
    botoesParametros->addWidget(btnPesquisar);
    lp->addLayout(botoesParametros);

    montaResultado(resultado);

    auto* rodape = new QHBoxLayout;
    auto* rotuloQtde = new QLabel(QStringLiteral("Qtde de Documentos:"));
    lblQtde = new QLabel(QStringLiteral("0"));
    lblQtde->setObjectName(QStringLiteral("lblQtde"));
    auto* rotuloValor = new QLabel(QStringLiteral("Valor Total:"));
    lblValorTotal = new QLabel(QStringLiteral("0"));
    lblValorTotal->setObjectName(QStringLiteral("lblValorTotal"));
    for (QLabel* l : {lblQtde, lblValorTotal}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("9.999.999.999,99")) + 8);
    }
    btnIncluirDocumento = pesqBotao("btnIncluirDocumento", QStringLiteral("Incluir Nova Operação"));
    btnFechar = pesqBotao("btnFechar", QStringLiteral("&Fechar"));
    rodape->addWidget(rotuloQtde);
    rodape->addWidget(lblQtde);
    rodape->addSpacing(24);
    rodape->addWidget(rotuloValor);
    rodape->addWidget(lblValorTotal);
    rodape->addStretch();
    rodape->addWidget(btnIncluirDocumento);
    rodape->addWidget(btnFechar);
    coluna->addLayout(rodape);

    auto guarda = [this](QAbstractButton* b, auto acao) {
        connect(b, &QAbstractButton::clicked, this, [this, acao] { shell::runGuarded([this, acao] { (this->*acao)(); }); });
    };
    guarda(btnPesquisar, &TfrmPesquisaOperacaoComercial::btnPesquisarClick);
    guarda(btAtualizaPesqui, &TfrmPesquisaOperacaoComercial::btnPesquisarClick);
    guarda(btnNovaPesquisa, &TfrmPesquisaOperacaoComercial::btnNovaPesquisaClick);
    guarda(btnConsultarDocumento, &TfrmPesquisaOperacaoComercial::btnConsultarDocumentoClick);
    guarda(btnOutrasAcoes, &TfrmPesquisaOperacaoComercial::btnOutrasAcoesClick);
    guarda(BitBtn1, &TfrmPesquisaOperacaoComercial::BitBtn1Click);
    guarda(btnIncluirDocumento, &TfrmPesquisaOperacaoComercial::IncluiOperacao);
    connect(btnMarcarTodos, &QPushButton::clicked, this, [this] { MarcaTodos(QStringLiteral("S")); });
    connect(btnDesmarcarTodos, &QPushButton::clicked, this, [this] { MarcaTodos(QStringLiteral("N")); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { close(); });
    connect(cbOrdenacao, &QComboBox::currentIndexChanged, this, [this] { shell::runGuarded([this] { cbOrdenacaoChange(); }); });
    auto* limpar = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_N), this);
    connect(limpar, &QShortcut::activated, this, [this] { shell::runGuarded([this] { btnNovaPesquisaClick(); }); });
}

TfrmPesquisaOperacaoComercial::~TfrmPesquisaOperacaoComercial()
{
    delete modelo_;
    modelo_ = nullptr;
}

void TfrmPesquisaOperacaoComercial::montaDadosGerais(QWidget* aba)
{
    auto* g = new QGridLayout(aba);
    mskSerieDoc = pesqEdit("mskSerieDoc", 3);
    connect(mskSerieDoc, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = mskSerieDoc->cursorPosition();
        mskSerieDoc->setText(t.toUpper());
        mskSerieDoc->setCursorPosition(pos);
    });
    mskNoDoc = pesqEdit("mskNoDoc", 9, true);
    mskID = pesqEdit("mskID", 10, true);
    mskRefCliente = pesqEdit("mskRefCliente", 30);
    mskNossaRef = pesqEdit("mskNossaRef", 30);
    mskNoVolume = pesqEdit("mskNoVolume", 30);
    mskCodigoInternoAuvo = pesqEdit("mskCodigoInternoAuvo", 15, true);
    mskNoSerieEquip = pesqEdit("mskNoSerieEquip", 20);
    mkNrViagem = pesqEdit("mkNrViagem", 9, true);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Série Doc."), mskSerieDoc);
    campos->addRow(QStringLiteral("Nº Documento"), mskNoDoc);
    campos->addRow(QStringLiteral("ID do Documento"), mskID);
    campos->addRow(QStringLiteral("Ref. Cliente / Fornecedor"), mskRefCliente);
    campos->addRow(QStringLiteral("Nossa Ref."), mskNossaRef);
    campos->addRow(QStringLiteral("Nº Volume Transportado"), mskNoVolume);
    campos->addRow(QStringLiteral("Código Interno Auvo"), mskCodigoInternoAuvo);
    campos->addRow(QStringLiteral("Nº Série Equipamento"), mskNoSerieEquip);
    campos->addRow(QStringLiteral("Nº Evento"), mkNrViagem);
    g->addLayout(campos, 0, 0);

    auto* datas = new QGridLayout;
    struct Faixa {
        const char* titulo;
        QLineEdit** inicial;
        const char* nomeInicial;
        QLineEdit** final;
        const char* nomeFinal;
        const char* criar;
        const char* cancelar;
    };
    const Faixa faixas[] = {
        {"Emissão", &dtEmissaoInicial, "dtEmissaoInicial", &dtEmissaoFinal, "dtEmissaoFinal",
         "Criar Período de Emissão", "Cancelar o período de Emissão"},
        {"Entrada/Saída", &dtEntradaSaidaInicial, "dtEntradaSaidaInicial", &dtEntradaSaidaFinal,
         "dtEntradaSaidaFinal", "Criar Período de Entrada/Saída", "Cancelar o período de Entrada/Saída"},
        {"Cancelamento", &dtCancelamentoInicial, "dtCancelamentoInicial", &dtCancelamentoFinal,
         "dtCancelamentoFinal", "Criar Período de Cancelamento", "Cancelar o período de Cancelamento"},
        {"Doc. Origem", &dtDocOrigemInicial, "dtDocOrigemInicial", &dtDocOrigemFinal, "dtDocOrigemFinal",
         "Criar Período de Doc. Origem", "Cancelar o período de Doc. Origem"},
    };
    int linha = 0;
    for (const Faixa& f : faixas) {
        const int numero = linha + 1;
        *f.inicial = pesqData(f.nomeInicial);
        *f.final = pesqData(f.nomeFinal);
        (*f.inicial)->installEventFilter(this);
        (*f.final)->installEventFilter(this);
        auto* sugere = pesqBotaoPequeno(QStringLiteral("btnSugere%1").arg(numero).toLatin1().constData(),
                                        QStringLiteral("..."), QString::fromUtf8(f.criar));
        auto* limpa = pesqBotaoPequeno(QStringLiteral("btnLimpa%1").arg(numero).toLatin1().constData(),
                                       QStringLiteral("X"), QString::fromUtf8(f.cancelar));
        connect(sugere, &QToolButton::clicked, this, [this, numero] { shell::runGuarded([this, numero] { SugerePeriodo(numero); }); });
        connect(limpa, &QToolButton::clicked, this, [this, numero] { LimpaPeriodo(numero); });
        datas->addWidget(new QLabel(QString::fromUtf8(f.titulo)), linha, 0);
        datas->addWidget(*f.inicial, linha, 1);
        datas->addWidget(new QLabel(QStringLiteral("a")), linha, 2);
        datas->addWidget(*f.final, linha, 3);
        datas->addWidget(sugere, linha, 4);
        datas->addWidget(limpa, linha, 5);
        ++linha;
    }
    datas->setRowStretch(linha, 1);
    g->addLayout(datas, 0, 1, Qt::AlignTop);
    g->setColumnStretch(2, 1);
    g->setRowStretch(1, 1);
}

void TfrmPesquisaOperacaoComercial::montaPessoas(QWidget* aba)
{
    auto* g = new QGridLayout(aba);
    struct Pessoa {
        QLabel** rotulo;
        const char* texto;
        QComboBox** combo;
        const char* nome;
        const char* tipo;
        const char* dica;
    };
    QLabel* rotuloRemetente = nullptr;
    const Pessoa pessoas[] = {
        {&lblNossaEmpresa, "Nossa Zodurad", &lkNossaEmpresa, "lkNossaEmpresa", "E", "Pesquisar Nossa Zodurad"},
        {&rotuloRemetente, "Remet./Dest.", &lkRemetenteDestinatario, "lkRemetenteDestinatario", "R",
         "Pesquisar Remetente/Destinatário"},
        {&lblTransportador, "Transportador", &lkTransportador, "lkTransportador", "T", "Pesquisar Transportador"},
        {&lblVendedor, "Vendedor", &lkVendedor, "lkVendedor", "V", "Pesquisar Vendedor"},
    };
    int linha = 0;
    for (const Pessoa& p : pessoas) {
        *p.rotulo = new QLabel(QString::fromUtf8(p.texto));
        *p.combo = pesqCombo(p.nome);
        auto* busca = pesqBotaoPequeno((std::string("btn") + p.nome + "Pesquisa").c_str(), QStringLiteral("..."),
                                       QString::fromUtf8(p.dica));
        QComboBox* combo = *p.combo;
        const QString tipo = QString::fromLatin1(p.tipo);
        connect(busca, &QToolButton::clicked, this, [this, combo, tipo] {
            shell::runGuarded([this, combo, tipo] { pesqPoeChave(combo, PesquisaPessoa(tipo)); });
        });
        g->addWidget(*p.rotulo, linha, 0);
        g->addWidget(combo, linha, 1);
        g->addWidget(busca, linha, 2);
        ++linha;
    }
    g->setColumnStretch(3, 1);
    g->setRowStretch(linha, 1);
}

void TfrmPesquisaOperacaoComercial::montaTipoOperacao(QWidget* aba)
{
    auto* g = new QGridLayout(aba);
    lkNaturezaOperacao = pesqCombo("lkNaturezaOperacao");
    lkClasseOperacao = pesqCombo("lkClasseOperacao");
    lkTipoEntradaSaida = pesqCombo("lkTipoEntradaSaida");
    cbTiposEspeciais = pesqSeletor("cbTiposEspeciais", commercial::TitulosTiposEspeciais());
    auto* busca = pesqBotaoPequeno("btnPesquisaNatureza", QStringLiteral("..."), QStringLiteral("Pesquisar Natureza de Operação"));
    connect(busca, &QToolButton::clicked, this, [this] {
        shell::runGuarded([this] {
            const int id = SelecionaNaturezaOperacao();
            if (id != 0)
                pesqPoeChave(lkNaturezaOperacao, id);
        });
    });
    g->addWidget(new QLabel(QStringLiteral("Natureza Operação")), 0, 0);
    g->addWidget(lkNaturezaOperacao, 0, 1);
    g->addWidget(busca, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Classe de Operação")), 1, 0);
    g->addWidget(lkClasseOperacao, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo de Movimento")), 2, 0);
    g->addWidget(lkTipoEntradaSaida, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipos Especiais")), 3, 0);
    g->addWidget(cbTiposEspeciais, 3, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(4, 1);
}

void TfrmPesquisaOperacaoComercial::montaSituacao(QWidget* aba)
{
    auto* g = new QGridLayout(aba);
    cbSituacaoDocumento = pesqSeletor("cbSituacaoDocumento", commercial::TitulosSituacoes());
    lkFaseProcesso = pesqCombo("lkFaseProcesso");
    ckbPendenteDepto = pesqCaixa("ckbPendenteDepto", QStringLiteral("Pendente no meu Depto"));
    cbLiberadoComercial = pesqSeletor("cbLiberadoComercial", commercial::TitulosLiberacao());
    cbSituacaoCadastroAuvo = pesqSeletor("cbSituacaoCadastroAuvo", commercial::TitulosStatusAuvo());
    g->addWidget(new QLabel(QStringLiteral("Situação do Documento")), 0, 0);
    g->addWidget(cbSituacaoDocumento, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Fase do Processo")), 1, 0);
    g->addWidget(lkFaseProcesso, 1, 1);
    g->addWidget(ckbPendenteDepto, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Liberado Comercial")), 3, 0);
    g->addWidget(cbLiberadoComercial, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Status da Tarefa - Auvo")), 4, 0);
    g->addWidget(cbSituacaoCadastroAuvo, 4, 1);
    g->setColumnStretch(2, 1);
    g->setRowStretch(5, 1);
}

void TfrmPesquisaOperacaoComercial::montaOutras(QWidget* aba)
{
    auto* g = new QGridLayout(aba);
    mskChaveAcesso = pesqEdit("mskChaveAcesso", 44);
    mskChaveAcesso->setMinimumWidth(mskChaveAcesso->fontMetrics().horizontalAdvance(QString(45, QLatin1Char('9'))) + 12);
    ckbNFeEmpresa = pesqCaixa("ckbNFeEmpresa", QStringLiteral("Pesquisar apenas nas NF-e emitidas pelas Nossas Empresas"));
    ckbIgnorarDocCanceladoDentroMes = pesqCaixa("ckbIgnorarDocCanceladoDentroMes",
                                                QStringLiteral("Ignorar os documentos cancelados dentro do mês de emissão"));
    ckbCalcularComissao = pesqCaixa("ckbCalcularComissao", QStringLiteral("Calcular Comissão"));
    ckbPagarComissao = pesqCaixa("ckbPagarComissao", QStringLiteral("Pagar Comissão"));
    ckbDescontarComissao = pesqCaixa("ckbDescontarComissao", QStringLiteral("Descontar Comissão"));
    lkTipoComissao = pesqCombo("lkTipoComissao");
    lkFormaPato = pesqCombo("lkFormaPato");
    cbLiberadoFinanceiro = pesqSeletor("cbLiberadoFinanceiro", commercial::TitulosLiberacao());
    lkLocalSeparacao = pesqCombo("lkLocalSeparacao");
    int l = 0;
    g->addWidget(new QLabel(QStringLiteral("Chave de Acesso")), l, 0);
    g->addWidget(mskChaveAcesso, l++, 1);
    g->addWidget(ckbNFeEmpresa, l++, 1);
    g->addWidget(ckbIgnorarDocCanceladoDentroMes, l++, 1);
    auto* comissoes = new QHBoxLayout;
    comissoes->addWidget(ckbCalcularComissao);
    comissoes->addWidget(ckbPagarComissao);
    comissoes->addWidget(ckbDescontarComissao);
    comissoes->addStretch();
    g->addLayout(comissoes, l++, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo de Comissão")), l, 0);
    g->addWidget(lkTipoComissao, l++, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Forma de Pagto")), l, 0);
    g->addWidget(lkFormaPato, l++, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Liberado Financeiro")), l, 0);
    g->addWidget(cbLiberadoFinanceiro, l++, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Local de Separação")), l, 0);
    g->addWidget(lkLocalSeparacao, l++, 1, Qt::AlignLeft);
    g->setColumnStretch(2, 1);
    g->setRowStretch(l, 1);
}

void TfrmPesquisaOperacaoComercial::montaResultado(QWidget* pagina)
{
    auto* l = new QVBoxLayout(pagina);
    auto* topo = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("Operações Comerciais Selecionadas"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    cbOrdenacao = pesqSeletor("cbOrdenacao", commercial::TitulosOrdenacao());
    cbOrdenacao->setMinimumContentsLength(22);
    topo->addWidget(titulo);
    topo->addStretch();
    topo->addWidget(new QLabel(QStringLiteral("Ordenar por")));
    topo->addWidget(cbOrdenacao);
    l->addLayout(topo);

    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    modelo_ = new commercial::forms::ModeloListaOperacoes(cdsOperacao, nullptr);
    DBGrid1->setModel(modelo_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    for (int c = 0; c < modelo_->columnCount(); ++c) {
        // The caption or a typical value, whichever is wider.
        const QString t = modelo_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        const auto tipo = commercial::CamposOperacao()[size_t(modelo_->campo(c))].tipo;
        const QString amostra = tipo == platform::db::FieldType::Date      ? QStringLiteral("00/00/00000")
                                : tipo == platform::db::FieldType::Numeric ? QStringLiteral("000.000,00")
                                                                           : QString();
        const int largura = std::max(DBGrid1->fontMetrics().horizontalAdvance(t),
                                     DBGrid1->fontMetrics().horizontalAdvance(amostra));
        DBGrid1->setColumnWidth(c, largura + 24);
    }
    DBGrid1->installEventFilter(this);
    // The grid's row is the list's current row.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        if (atual.isValid() && atual.row() < cdsOperacao.recordCount())
            cdsOperacao.moveTo(atual.row());
    });
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] {
        if (!cdsOperacao.eof())
            DBGrid1->setCurrentIndex(modelo_->index(cdsOperacao.currentRow(), 0));
    });
    connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (modelo_->colunaMarca(i.column()))
            AlternaMarcaLinha(i.row());
    });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (!modelo_->colunaMarca(i.column()))
            btnConsultarDocumento->click();  // nothing while the button is off
    });
    l->addWidget(DBGrid1, 1);

    auto* botoes = new QHBoxLayout;
    btAtualizaPesqui = pesqBotao("btAtualizaPesqui", QStringLiteral("Atualizar Pesquisa"));
    btnMarcarTodos = pesqBotao("btnMarcarTodos", QStringLiteral("Marcar Todos"));
    btnDesmarcarTodos = pesqBotao("btnDesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    btnConsultarDocumento = pesqBotao("btnConsultarDocumento", QStringLiteral("Consultar"));
    btnOutrasAcoes = pesqBotao("btnOutrasAcoes", QStringLiteral("Ações Individuais"));
    BitBtn1 = pesqBotao("BitBtn1", QStringLiteral("Ações em Lote"));
    for (QPushButton* b : {btAtualizaPesqui, btnMarcarTodos, btnDesmarcarTodos, btnConsultarDocumento, btnOutrasAcoes, BitBtn1})
        botoes->addWidget(b);
    botoes->addStretch();
    l->addLayout(botoes);
}

// --- lifecycle ----------------------------------------------------------------------------------

void TfrmPesquisaOperacaoComercial::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    pcPrincipal->setCurrentIndex(0);
    pcParametros->setCurrentIndex(0);
    lblNossaEmpresa->setText(NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")));
    lblTransportador->setText(NomeCategoriaPessoa(QStringLiteral("TRANSPORTADORA")));
    lblVendedor->setText(NomeCategoriaPessoa(QStringLiteral("VENDEDOR")));
    AbreTabelasAuxiliares();
    LimpaParametros();
    {
        QSignalBlocker b(cbOrdenacao);
        cbOrdenacao->setCurrentIndex(int(commercial::OrdemPesquisa::DataEmissaoMaior));
    }
    defineBorda(true);
}

void TfrmPesquisaOperacaoComercial::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    shell::runGuarded([this] { AbreTabelasAuxiliares(); });
}

void TfrmPesquisaOperacaoComercial::AbreTabelasAuxiliares()
{
    auto& tr = pesqTransacao();
    const std::pair<QComboBox*, ListaPesquisa> listas[] = {
        {lkNossaEmpresa, ListaPesquisa::Empresas},          {lkRemetenteDestinatario, ListaPesquisa::Pessoas},
        {lkTransportador, ListaPesquisa::Transportadores},  {lkVendedor, ListaPesquisa::Vendedores},
        {lkNaturezaOperacao, ListaPesquisa::Naturezas},     {lkClasseOperacao, ListaPesquisa::ClassesOperacao},
        {lkTipoEntradaSaida, ListaPesquisa::TiposMovimento}, {lkFaseProcesso, ListaPesquisa::FasesProcesso},
        {lkFormaPato, ListaPesquisa::FormasPagto},          {lkLocalSeparacao, ListaPesquisa::LocaisArmazenagem},
        {lkTipoComissao, ListaPesquisa::TiposComissao},
    };
    for (const auto& [combo, lista] : listas)
        pesqEnche(combo, commercial::LeListaPesquisa(tr, lista));
}

bool TfrmPesquisaOperacaoComercial::FormKeyPress(QKeyEvent* e)
{
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier;
    if (enter && pcPrincipal->currentIndex() == 0) {
        if (auto* botao = qobject_cast<QAbstractButton*>(QApplication::focusWidget()); botao && isAncestorOf(botao)) {
            botao->click();
            return true;
        }
        shell::runGuarded([this] { btnPesquisarClick(); });
        return true;
    }
    return TfrmFormPadrao::FormKeyPress(e);
}

bool TfrmPesquisaOperacaoComercial::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QModelIndex atual = DBGrid1->currentIndex();
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            shell::runGuarded([this] { btnConsultarDocumentoClick(); });
            return true;
        }
        if (k->key() == Qt::Key_Space && atual.isValid()) {
            AlternaMarcaLinha(atual.row());
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        for (int f = 1; f <= 4; ++f) {
            const auto [inicial, final] = faixa(f);
            if (watched == inicial)
                saiuData(inicial, final);
            else if (watched == final)
                saiuData(final, inicial);
        }
    }
    return TfrmFormPadrao::eventFilter(watched, event);
}

// --- criteria -----------------------------------------------------------------------------------

std::pair<QLineEdit*, QLineEdit*> TfrmPesquisaOperacaoComercial::faixa(int numero) const
{
    switch (numero) {
    case 1: return {dtEmissaoInicial, dtEmissaoFinal};
    case 2: return {dtEntradaSaidaInicial, dtEntradaSaidaFinal};
    case 3: return {dtCancelamentoInicial, dtCancelamentoFinal};
    default: return {dtDocOrigemInicial, dtDocOrigemFinal};
    }
}

// Leaving one date of a range: an empty one clears the other, and an empty
// other takes this one.
void TfrmPesquisaOperacaoComercial::saiuData(QLineEdit* esta, QLineEdit* outra)
{
    if (pesqDataVazia(esta))
        outra->clear();
    else if (pesqDataVazia(outra))
        outra->setText(esta->text());
}

CriteriosPesquisaOperacao TfrmPesquisaOperacaoComercial::criterios() const
{
    CriteriosPesquisaOperacao c;
    c.serie = mskSerieDoc->text();
    c.refCliente = mskRefCliente->text();
    c.noVolume = mskNoVolume->text();
    c.noDocumento = mskNoDoc->text();
    c.nossaRef = mskNossaRef->text();
    c.codigoAuvo = mskCodigoInternoAuvo->text();
    c.noSerieEquip = mskNoSerieEquip->text();
    c.nrEvento = mkNrViagem->text();
    c.id = mskID->text();
    auto periodo = [](const QLineEdit* i, const QLineEdit* f, const char* nome) {
        return commercial::PeriodoPesquisa{pesqLeData(i, QString::fromUtf8(nome)), pesqLeData(f, QString::fromUtf8(nome))};
    };
    c.emissao = periodo(dtEmissaoInicial, dtEmissaoFinal, "Emissão");
    c.entradaSaida = periodo(dtEntradaSaidaInicial, dtEntradaSaidaFinal, "Entrada/Saída");
    c.cancelamento = periodo(dtCancelamentoInicial, dtCancelamentoFinal, "Cancelamento");
    c.docOrigem = periodo(dtDocOrigemInicial, dtDocOrigemFinal, "Doc. Origem");
    c.nossaEmpresa = pesqChave(lkNossaEmpresa);
    c.remetenteDestinatario = pesqChave(lkRemetenteDestinatario);
    c.transportador = pesqChave(lkTransportador);
    c.vendedor = pesqChave(lkVendedor);
    c.natureza = pesqChave(lkNaturezaOperacao);
    c.classeOperacao = pesqChave(lkClasseOperacao);
    c.tipoMovimento = pesqChave(lkTipoEntradaSaida);
    c.tipoEspecial = commercial::TipoEspecialPesquisa(qMax(0, cbTiposEspeciais->currentIndex()));
    c.situacao = commercial::SituacaoPesquisa(qMax(0, cbSituacaoDocumento->currentIndex()));
    c.faseProcesso = pesqChave(lkFaseProcesso);
    c.pendenteDepto = ckbPendenteDepto->isChecked();
    c.liberadoComercial = commercial::LiberacaoPesquisa(qMax(0, cbLiberadoComercial->currentIndex()));
    c.statusAuvo = qMax(0, cbSituacaoCadastroAuvo->currentIndex());
    c.chaveAcesso = mskChaveAcesso->text();
    c.nfeEmpresa = ckbNFeEmpresa->isChecked();
    c.ignorarCanceladoMes = ckbIgnorarDocCanceladoDentroMes->isChecked();
    c.calcularComissao = ckbCalcularComissao->isChecked();
    c.pagarComissao = ckbPagarComissao->isChecked();
    c.descontarComissao = ckbDescontarComissao->isChecked();
    c.tipoComissao = pesqChave(lkTipoComissao);
    c.formaPagto = pesqChave(lkFormaPato);
    c.liberadoFinanceiro = commercial::LiberacaoPesquisa(qMax(0, cbLiberadoFinanceiro->currentIndex()));
    c.localSeparacao = pesqChave(lkLocalSeparacao);
    c.ordem = commercial::OrdemPesquisa(qMax(0, cbOrdenacao->currentIndex()));
    return c;
}

// --- actions ------------------------------------------------------------------------------------

void TfrmPesquisaOperacaoComercial::recebeEscolhaPainel(const shell::EscolhaPainel&)
{
    ckbPendenteDepto->setChecked(true);
    btnPesquisarClick();
}

void TfrmPesquisaOperacaoComercial::pesquisaDocumentosComissao(int idVendedor, int tipo, const QDate& inicioMes)
{
    const auto escolhe = [](QComboBox* c, int i) {
        if (i >= 0)
            c->setCurrentIndex(i);
    };
    const auto data = [](QLineEdit* e, const QDate& d) { e->setText(d.toString(QStringLiteral("dd/MM/yyyy"))); };
    escolhe(lkVendedor, lkVendedor->findData(idVendedor));
    escolhe(lkTipoComissao, lkTipoComissao->findData(7));
    ckbIgnorarDocCanceladoDentroMes->setChecked(true);
    ckbPagarComissao->setChecked(tipo == 1 || tipo == 2);
    ckbDescontarComissao->setChecked(tipo == 3 || tipo == 4);
    const QDate ultimo = inicioMes.addMonths(1).addDays(-1);
    if (tipo == 1 || tipo == 3) {
        escolhe(cbSituacaoDocumento, cbSituacaoDocumento->findText(QStringLiteral("<Finalizado> (Impresso/Arquivado/Cancelado)")));
        data(dtEmissaoInicial, inicioMes);
        data(dtEmissaoFinal, ultimo);
    } else {
        escolhe(cbSituacaoDocumento, cbSituacaoDocumento->findText(QStringLiteral("CANCELADO")));
        data(dtEmissaoInicial, QDate(1900, 1, 1));
        data(dtEmissaoFinal, inicioMes.addDays(-1));
        data(dtCancelamentoInicial, inicioMes);
        data(dtCancelamentoFinal, ultimo);
    }
    btnPesquisar->click();
}

void TfrmPesquisaOperacaoComercial::btnPesquisarClick()
{
    const CriteriosPesquisaOperacao c = criterios();
    TfrmClassePrincipal* mw = principal();
    auto& tr = pesqTransacao();
    const commercial::UsuarioPesquisa u = commercial::LeUsuarioPesquisa(tr, mw ? mw->codusuario : 0);
    const commercial::TotaisPesquisa t = commercial::PesquisaOperacoes(tr, c, u, cdsOperacao);
    mostraTotais(t.qtde, t.valorTotal);
    pcPrincipal->setCurrentIndex(1);
    if (!cdsOperacao.isEmpty())
        DBGrid1->setCurrentIndex(modelo_->index(0, 0));
    DBGrid1->setFocus();
}

void TfrmPesquisaOperacaoComercial::mostraTotais(qint64 qtde, const platform::Decimal& valor)
{
    lblQtde->setText(shared::formatMasked(platform::Decimal::fromInt64(qtde), QStringLiteral("###,##0")));
    lblValorTotal->setText(shared::formatMasked(valor, QStringLiteral("#,###,##0.00")));
}

void TfrmPesquisaOperacaoComercial::btnNovaPesquisaClick()
{
    LimpaParametros();
    pcParametros->setCurrentIndex(0);
    mskSerieDoc->setFocus();
}

void TfrmPesquisaOperacaoComercial::LimpaParametros()
{
    lblQtde->setText(QStringLiteral("0"));
    lblValorTotal->setText(QStringLiteral("0"));
    for (QLineEdit* e : {mskSerieDoc, mskRefCliente, mskNoVolume, mskNoDoc, mskNossaRef, mskCodigoInternoAuvo,
                         mskNoSerieEquip, mskID, mkNrViagem, mskChaveAcesso})
        e->clear();
    for (int f = 1; f <= 4; ++f)
        LimpaPeriodo(f);
    for (QComboBox* c : {lkNossaEmpresa, lkRemetenteDestinatario, lkTransportador, lkVendedor, lkNaturezaOperacao,
                         lkClasseOperacao, lkTipoEntradaSaida, lkFaseProcesso, lkFormaPato, lkTipoComissao})
        c->setCurrentIndex(0);
    for (QComboBox* c : {cbTiposEspeciais, cbLiberadoComercial, cbSituacaoCadastroAuvo, cbLiberadoFinanceiro,
                         cbSituacaoDocumento}) {
        c->setCurrentIndex(0);
    }
    {
        QSignalBlocker b(cbOrdenacao);
        cbOrdenacao->setCurrentIndex(0);
    }
    for (QCheckBox* c : {ckbNFeEmpresa, ckbIgnorarDocCanceladoDentroMes, ckbCalcularComissao, ckbPagarComissao,
                         ckbDescontarComissao})
        c->setChecked(false);
    cdsOperacao.clearFilter();
    cdsOperacao.emptyTable();
    pcPrincipal->setCurrentIndex(0);
}

void TfrmPesquisaOperacaoComercial::LimpaPeriodo(int numero)
{
    const auto [inicial, final] = faixa(numero);
    inicial->clear();
    final->clear();
}

void TfrmPesquisaOperacaoComercial::SugerePeriodo(int numero)
{
    const auto [inicial, final] = faixa(numero);
    it_iSugestaoData = numero;
    QDate de = pesqLeData(inicial, QString());
    QDate ate = pesqLeData(final, QString());
    shell::forms::SugerePeriodo(de, ate, 1);
    // Whatever way the dialog ended, the dates it gives replace the range's.
    pesqEscreveData(inicial, de);
    pesqEscreveData(final, ate);
    it_iSugestaoData = 0;
}

int TfrmPesquisaOperacaoComercial::PesquisaPessoa(const QString& tipo)
{
    const int id = SelecionaPessoa(tipo);
    return id == 0 ? -1 : id;
}

void TfrmPesquisaOperacaoComercial::MarcaTodos(const QString& valor)
{
    commercial::MarcaTodos(cdsOperacao, valor);
    if (!cdsOperacao.isEmpty())
        DBGrid1->setCurrentIndex(modelo_->index(0, DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : 0));
}

void TfrmPesquisaOperacaoComercial::AlternaMarcaLinha(int linha)
{
    if (linha < 0 || linha >= cdsOperacao.recordCount())
        return;
    cdsOperacao.moveTo(linha);
    commercial::AlternaMarca(cdsOperacao);
}

void TfrmPesquisaOperacaoComercial::cbOrdenacaoChange()
{
    commercial::OrdenaResultado(cdsOperacao, commercial::OrdemPesquisa(qMax(0, cbOrdenacao->currentIndex())));
    if (!cdsOperacao.eof())
        DBGrid1->setCurrentIndex(modelo_->index(cdsOperacao.currentRow(), 0));
}

void TfrmPesquisaOperacaoComercial::btnConsultarDocumentoClick()
{
    if (cdsOperacao.eof())
        return;
    ConsultaOperacaoComercial(cdsOperacao.value(QStringLiteral("id_nf_comercio")).toInt());
}

void TfrmPesquisaOperacaoComercial::ConsultaOperacaoComercial(int iidNfComercio)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu)
        return;
    // An open operation form is only brought forward; a new one opens on
    // the operation.
    menu->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"), iidNfComercio, false);
}

void TfrmPesquisaOperacaoComercial::btnOutrasAcoesClick()
{
    const int id = cdsOperacao.eof() ? 0 : cdsOperacao.value(QStringLiteral("id_nf_comercio")).toInt();
    if (id == 0) {
        platform::ui::messageBox(QStringLiteral("Selecione uma operação comercial"), platform::ui::Icon::Information);
        return;
    }
    commercial::AbreTelaOperacao(QStringLiteral("TfrmOutrasAcoesOperacaoComercial"),
                                 {{QStringLiteral("iId_Nf_Comercio"), id}}, false);
}

void TfrmPesquisaOperacaoComercial::BitBtn1Click()
{
    cdsOperacao.setFilterEquals(QStringLiteral("st_marcado"), QStringLiteral("S"));
    if (cdsOperacao.isEmpty()) {
        cdsOperacao.clearFilter();
        platform::ui::refuse(QStringLiteral("Marque as operações desejadas antes de executar as Ações em Lote"));
    }
    // The dialog works on the list filtered to the marked rows and takes the
    // filter off when it closes.
    const bool aberto = commercial::AbreTelaOperacao(QStringLiteral("TfrmOutrasAcoesEmLoteOperacaoComercial"),
                                                     {{QStringLiteral("pesquisa"), QVariant::fromValue<QObject*>(this)}},
                                                     true);
    if (!aberto)
        cdsOperacao.clearFilter();
}

void TfrmPesquisaOperacaoComercial::IncluiOperacao()
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu)
        return;
    if (menu->VerificaFormAtivo(QStringLiteral("TfrmNFComercio"), QStringLiteral("frmNFComercio")))
        return;
    if (QWidget* tela = menu->AbreTelaRegistrada(QStringLiteral("TfrmNFComercio")))
        if (auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget()))
            sub->move(0, 0);
}

namespace commercial::forms {

void installPesquisaOperacaoComercial()
{
    shell::registerForm(QStringLiteral("TfrmPesquisaOperacaoComercial"),
                        [](QWidget* parent) -> QWidget* { return new TfrmPesquisaOperacaoComercial(parent); });
}

}  // namespace commercial::forms
