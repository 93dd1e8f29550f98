#include "stock/forms/UnConsultarHistoricoMovimento.h"
#include "shared/UnDatas.h"
#include "stock/forms/UnEstoqueDisponivel.h"
#include "stock/forms/UnSaidasHistoricoMovimento.h"

#include "platform/core/Messages.h"
#include "platform/ui/ElidedLabel.h"
#include "shared/MainConnection.h"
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
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using platform::Decimal;
using stock::TabelaHistorico;
using stock::TipoPesquisaHistorico;

namespace stock::forms {
// A column of a result grid: the statement's column, its title and how its
// value is shown (d date, v value mask, q quantity mask, t "###,##0.00",
// f "###,##0.0000", anything else as text).
struct ColunaGrade {
    const char* campo;
    const char* titulo;
    char formato;
};
}  // namespace stock::forms

namespace {

// The result tabs, by their place in the page control.
enum Aba { AbaParametros = 0, AbaDocumentos = 1, AbaProdutos = 2, AbaServicos = 3, AbaEquipamentos = 4 };

using stock::forms::ColunaGrade;

const std::vector<ColunaGrade> kColunasDocumentos{
    {"DT_EMISSAO", "Data", 'd'},           {"DS_SERIE_NF", "Série", ' '},
    {"NR_NOTA_FISCAL", "Documento", ' '},  {"NM_PESQUISA", "Cliente", ' '},
    {"DS_CLASSE_OPERACAO", "Classe de Operação", ' '}, {"DS_SITUACAO_ORCAMENTO", "Fase do Processo", ' '},
    {"VL_TOTAL_NF", "Valor Total", 't'},   {"NM_ST_NF", "Situação", ' '},
    {"DS_PEDIDO_CLIENTE", "Referência do Cliente", ' '}, {"ST_DEVOLVIDO", "Devolvido", ' '},
    {"DT_SITUACAO_ORCAMENTO", "Data da Fase", 'd'}, {"DS_MOTIVO_FINALIZACAO", "Observações da Fase", ' '},
};
const std::vector<ColunaGrade> kColunasProdutos{
    {"DT_EMISSAO", "Data", 'd'},          {"DS_CLASSE_OPERACAO", "Classe de Operação", ' '},
    {"NM_PRODUTO", "Produto", ' '},       {"QT_PRODUTO", "Quantidade", 'q'},
    {"DS_UNIDADE", "Unid.", ' '},         {"VL_UNITARIO", "Preço Unitário", 'v'},
    {"VL_FRETE_UNIT", "Frete Unitário", 'f'}, {"DS_PRAZO_ENTREGA", "Prazo p/ Entrega", ' '},
};
const std::vector<ColunaGrade> kColunasServicos{
    {"DT_EMISSAO", "Data", 'd'},  {"DS_CLASSE_OPERACAO", "Classe de Operação", ' '},
    {"NM_SERVICO", "Serviço", ' '}, {"QT_SERVICO", "Quantidade", 'q'},
    {"DS_UNIDADE", "Unid.", ' '}, {"VL_UNITARIO", "Preço Unitário", 'v'},
};
const std::vector<ColunaGrade> kColunasEquipamentos{
    {"DT_EMISSAO", "Data", 'd'},
    {"DS_CLASSE_OPERACAO", "Classe de Operação", ' '},
    {"DS_SITUACAO_ORCAMENTO", "Fase do Processo", ' '},
    {"NM_PRODUTO", "Equipamento", ' '},
    {"NM_MODELO", "Modelo", ' '},
};

QString hMascaraOu(const QString& m, const char* padrao) { return m.trimmed().isEmpty() ? QLatin1String(padrao) : m.trimmed(); }

QString hFormata(const QVariant& v, char formato, const stock::ParametrosHistorico& par)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Decimal>()) {
        const Decimal d = v.value<Decimal>();
        switch (formato) {
        case 'v':
            return shared::formatMasked(d, hMascaraOu(par.mascaraValor, "#,##0.00"));
        case 'q':
            return shared::formatMasked(d, hMascaraOu(par.mascaraQuantidade, "#,##0.000"));
        case 't':
            return shared::formatMasked(d, QStringLiteral("###,##0.00"));
        case 'f':
            return shared::formatMasked(d, QStringLiteral("###,##0.0000"));
        default:
            return d.toBrazilian(4, false);
        }
    }
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    return v.toString().trimmed();
}

QLineEdit* hEditData(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setInputMask(QStringLiteral("99/99/9999"));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    e->setMaximumWidth(e->minimumWidth() + 20);
    return e;
}

bool hDataVazia(const QLineEdit* e)
{
    QString t = e->text();
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

QDate hLeData(const QLineEdit* e, const QString& campo)
{
    if (hDataVazia(e))
        return {};
    const QDate d = QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        platform::ui::refuse(QStringLiteral("Data inválida em \"%1\": %2").arg(campo, e->text()));
    return d;
}

void hEscreveData(QLineEdit* e, const QDate& d)
{
    if (d.isValid())
        e->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    else
        e->clear();
}

QComboBox* hCombo(const char* nome, int largura = 30)
{
    auto* c = new stock::forms::LookupHistorico;
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(largura);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QToolButton* hBotaoBusca(const char* nome, const QString& dica)
{
    auto* b = new QToolButton;
    b->setObjectName(QLatin1String(nome));
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    return b;
}

QPushButton* hBotao(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Fills a lookup with its empty text first (no key), keeping the key chosen.
void hEnche(QComboBox* c, const QList<stock::ItemLista>& itens, const QString& vazio)
{
    const QSignalBlocker b(c);
    const QVariant atual = c->currentData();
    c->clear();
    c->addItem(vazio, QVariant());
    for (const stock::ItemLista& i : itens)
        c->addItem(i.nome, i.id);
    const int indice = atual.isValid() ? c->findData(atual) : 0;
    c->setCurrentIndex(indice < 0 ? 0 : indice);
}

// Puts a key on a lookup; a key not in its list (a person search given up:
// -1) stays the key and matches nothing.
void hPoeChave(QComboBox* c, int chave)
{
    int indice = c->findData(chave);
    if (indice < 0) {
        c->addItem(QString(), chave);
        indice = c->count() - 1;
    }
    c->setCurrentIndex(indice);
}

std::optional<int> hChave(const QComboBox* c)
{
    const QVariant v = c->currentData();
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

QTableView* hNovaGrade(const char* nome)
{
    auto* g = new QTableView;
    g->setObjectName(QLatin1String(nome));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    g->setTabKeyNavigation(false);
    return g;
}

QTableWidget* hNovoResumo(const char* nome, const QStringList& linhas)
{
    auto* t = new QTableWidget(int(linhas.size()), 3);
    t->setObjectName(QLatin1String(nome));
    t->setHorizontalHeaderLabels({QStringLiteral("Operações"), QStringLiteral("Qtde. Total"), QStringLiteral("Valor Total")});
    t->setVerticalHeaderLabels(linhas);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setFocusPolicy(Qt::NoFocus);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
    const int largura = t->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 16;
    for (int c = 0; c < 3; ++c)
        t->setColumnWidth(c, largura);
    t->setMinimumWidth(largura * 3 + t->verticalHeader()->sizeHint().width() + 8);
    t->setMinimumHeight(t->horizontalHeader()->sizeHint().height() + int(linhas.size()) * t->verticalHeader()->defaultSectionSize() + 6);
    t->setMaximumHeight(t->minimumHeight());
    for (int l = 0; l < linhas.size(); ++l)
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setItem(l, c, item);
        }
    return t;
}

}  // namespace

namespace stock::forms {

// A result grid's view of a search's rows.
class ModeloHistorico : public QAbstractTableModel {
public:
    ModeloHistorico(const TabelaHistorico& tabela, const std::vector<ColunaGrade>& colunas,
                    const stock::ParametrosHistorico& parametros, QObject* parent)
        : QAbstractTableModel(parent), tabela_(tabela), colunas_(colunas), parametros_(parametros)
    {
    }
    void recarrega()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : tabela_.size(); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(colunas_.size()); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid())
            return {};
        const ColunaGrade& c = colunas_[size_t(i.column())];
        const QVariant v = tabela_.valor(i.row(), QLatin1String(c.campo));
        if (role == Qt::TextAlignmentRole && v.metaType() == QMetaType::fromType<Decimal>())
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        return hFormata(v, c.formato, parametros_);
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && s >= 0 && s < int(colunas_.size()))
            return QString::fromUtf8(colunas_[size_t(s)].titulo);
        return QAbstractTableModel::headerData(s, o, role);
    }
    void larguras(QTableView* g) const
    {
        for (int c = 0; c < columnCount(); ++c) {
            const QString t = QString::fromUtf8(colunas_[size_t(c)].titulo);
            const char f = colunas_[size_t(c)].formato;
            const QString amostra = f == 'd' ? QStringLiteral("00/00/00000")
                                    : f == ' ' ? QStringLiteral("XXXXXXXXXXXXXXXX")
                                               : QStringLiteral("000.000,0000");
            g->setColumnWidth(c, std::max(g->fontMetrics().horizontalAdvance(t), g->fontMetrics().horizontalAdvance(amostra)) + 20);
        }
    }

private:
    const TabelaHistorico& tabela_;
    const std::vector<ColunaGrade>& colunas_;
    const stock::ParametrosHistorico& parametros_;
};

}  // namespace stock::forms

using stock::forms::ModeloHistorico;

void stock::forms::LookupHistorico::setKeyValue(const QVariant& chave) { hPoeChave(this, chave.toInt()); }

TfrmConsultarHistoricoMovimento::TfrmConsultarHistoricoMovimento(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmConsultarHistoricoMovimento"));
    setWindowTitle(QStringLiteral("Consultar Histórico Comercial"));
    AbrirDataSet = QStringLiteral("N");
    // The grids and the summaries side by side need more than the old
    // 790 x 545; still inside 1366 x 768.
    resize(1080, 600);

    auto* coluna = new QVBoxLayout(this);
    pc = new QTabWidget;
    pc->setObjectName(QStringLiteral("pc"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    montaParametros(TabSheet1);
    pc->addTab(TabSheet1, QStringLiteral("&1.Parâmetros para Pesquisa"));
    pc->addTab(montaDocumentos(), QStringLiteral("&2.Histórico de Documentos"));
    pc->addTab(montaProdutos(), QStringLiteral("&3.Histórico de Produtos"));
    pc->addTab(montaServicos(), QStringLiteral("&4.Histórico de Serviços"));
    pc->addTab(montaEquipamentos(), QStringLiteral("&5.Histórico Técnico"));
    coluna->addWidget(pc, 1);

    auto* rodape = new QHBoxLayout;
    sbPesquisar = hBotao("sbPesquisar", QStringLiteral("Pesquisar Histórico"));
    BitBtn15 = hBotao("BitBtn15", QStringLiteral("Consultar Docume&nto"));
    Gauge = new QProgressBar;
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setRange(0, 5);
    Gauge->setVisible(false);
    lblAguarde = new QLabel(QStringLiteral("Aguarde"));
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblAguarde->setVisible(false);
    rodape->addWidget(lblAguarde);
    rodape->addWidget(Gauge, 1);
    rodape->addStretch();
    rodape->addWidget(sbPesquisar);
    rodape->addWidget(BitBtn15);
    coluna->addLayout(rodape);

    const auto clique = [this](QAbstractButton* b, std::function<void()> acao) { shell::forms::aoClicar(this, b, std::move(acao)); };
    clique(sbPesquisar, [this] { sbPesquisarClick(); });
    clique(BitBtn15, [this] { ConsultaDocumento(pc->currentIndex()); });
    connect(pc, &QTabWidget::currentChanged, this, [this](int i) { mudouAba(i); });
    mudouAba(0);
}

TfrmConsultarHistoricoMovimento::~TfrmConsultarHistoricoMovimento() = default;

void TfrmConsultarHistoricoMovimento::montaParametros(QWidget* aba)
{
    auto* grade = new QGridLayout(aba);
    auto* esquerda = new QGridLayout;
    int l = 0;
    const auto linha = [&](const QString& rotulo, QWidget* w, QWidget* extra = nullptr, QLabel** guarda = nullptr) {
        auto* r = new QLabel(rotulo);
        r->setBuddy(w);
        if (guarda)
            *guarda = r;
        esquerda->addWidget(r, l, 0);
        esquerda->addWidget(w, l, 1);
        if (extra)
            esquerda->addWidget(extra, l, 2);
        ++l;
    };

    // The period, with its suggestion and its cancel.
    Dt_Inicial = hEditData("Dt_Inicial");
    Dt_Final = hEditData("Dt_Final");
    Dt_Inicial->installEventFilter(this);
    Dt_Final->installEventFilter(this);
    auto* btnSugerirDataEmissao = hBotaoBusca("btnSugerirDataEmissao", QStringLiteral("Criar Período de Emissão"));
    auto* btnApagarPeriodoEmissao = hBotaoBusca("btnApagarPeriodoEmissao", QStringLiteral("Cancelar o período de Emissão"));
    btnApagarPeriodoEmissao->setText(QStringLiteral("X"));
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(Dt_Inicial);
    periodo->addWidget(new QLabel(QStringLiteral("a")));
    periodo->addWidget(Dt_Final);
    periodo->addWidget(btnSugerirDataEmissao);
    periodo->addWidget(btnApagarPeriodoEmissao);
    periodo->addStretch();
    auto* rotuloPeriodo = new QLabel(QStringLiteral("Perío&do:"));
    rotuloPeriodo->setBuddy(Dt_Inicial);
    esquerda->addWidget(rotuloPeriodo, l, 0);
    esquerda->addLayout(periodo, l++, 1, 1, 2);
    shell::forms::aoClicar(this, btnSugerirDataEmissao, [this] { sugerePeriodo(); });
    connect(btnApagarPeriodoEmissao, &QToolButton::clicked, this, [this] {
        Dt_Inicial->clear();
        Dt_Final->clear();
    });

    const auto pessoa = [this](QComboBox* c, const QString& tipo) {
        return [this, c, tipo] {
            const int id = SelecionaPessoa(tipo);
            hPoeChave(c, id == 0 ? -1 : id);
        };
    };
    Lk_Dest_Remetente = hCombo("Lk_Dest_Remetente");
    auto* btnPesquisaPessoa = hBotaoBusca("btnPesquisaPessoa", QStringLiteral("Pesquisar Remetente/Destinatário"));
    shell::forms::aoClicar(this, btnPesquisaPessoa, pessoa(Lk_Dest_Remetente, QStringLiteral("CF")));
    linha(QStringLiteral("&Remetente/Destinatário:"), Lk_Dest_Remetente, btnPesquisaPessoa);
    Lk_Empresa = hCombo("Lk_Empresa");
    auto* btnPesquisaNossaEmpresa = hBotaoBusca("btnPesquisaNossaEmpresa", QStringLiteral("Pesquisar Nossa Zodurad"));
    shell::forms::aoClicar(this, btnPesquisaNossaEmpresa, pessoa(Lk_Empresa, QStringLiteral("E")));
    linha(QStringLiteral("Nossa Zodurad:"), Lk_Empresa, btnPesquisaNossaEmpresa, &lblEmpresa);
    Lk_Operacao = hCombo("Lk_Operacao");
    auto* btnPesquisarNaturezaOperacao = hBotaoBusca("btnPesquisarNaturezaOperacao", QStringLiteral("Pesquisar Natureza de Operação"));
    shell::forms::aoClicar(this, btnPesquisarNaturezaOperacao, [this] {
        if (const int id = SelecionaNaturezaOperacao(); id != 0)
            hPoeChave(Lk_Operacao, id);
    });
    linha(QStringLiteral("Natureza de &Operação:"), Lk_Operacao, btnPesquisarNaturezaOperacao);
    lkTipoMovimento = hCombo("lkTipoMovimento");
    linha(QStringLiteral("&Tipo de Movimento:"), lkTipoMovimento);
    lkClasseOperacao = hCombo("lkClasseOperacao");
    linha(QStringLiteral("&Classe de Operação:"), lkClasseOperacao);
    edtRefCliente = new QLineEdit;
    edtRefCliente->setObjectName(QStringLiteral("edtRefCliente"));
    edtRefCliente->setMaxLength(30);
    linha(QStringLiteral("Re&ferência do Cliente:"), edtRefCliente);
    edtNossaRef = new QLineEdit;
    edtNossaRef->setObjectName(QStringLiteral("edtNossaRef"));
    edtNossaRef->setMaxLength(30);
    linha(QStringLiteral("Nossa Refer&ência:"), edtNossaRef);
    LK_Vendedor = hCombo("LK_Vendedor");
    auto* btnPesquisaVendedor = hBotaoBusca("btnPesquisaVendedor", QStringLiteral("Pesquisar Vendedor"));
    shell::forms::aoClicar(this, btnPesquisaVendedor, pessoa(LK_Vendedor, QStringLiteral("V")));
    linha(QStringLiteral("Vendedor:"), LK_Vendedor, btnPesquisaVendedor, &lblVendedor);
    lkFaseProcesso = hCombo("lkFaseProcesso");
    linha(QStringLiteral("Fase do Proc&esso:"), lkFaseProcesso);
    cbOrdenarPor = hCombo("cbOrdenarPor", 22);
    cbOrdenarPor->addItems(stock::OrdensHistorico());
    cbOrdenarPor->setCurrentIndex(-1);
    cbOrdenarPor->setPlaceholderText(QStringLiteral("Data"));
    linha(QStringLiteral("Orde&nar por:"), cbOrdenarPor);
    esquerda->setRowStretch(l, 1);
    esquerda->setColumnStretch(1, 1);
    grade->addLayout(esquerda, 0, 0);

    auto* direita = new QVBoxLayout;
    // What to search besides the documents, each optionally one item.
    auto* detalhes = new QGroupBox(QStringLiteral("Pesquisar também"));
    auto* gd = new QGridLayout(detalhes);
    const auto caixa = [&](int linhaCaixa, QCheckBox*& ck, const char* nomeCk, const QString& texto, QComboBox*& c,
                           const char* nomeCombo, QToolButton*& b, const char* nomeBotao, const QString& dica) {
        ck = new QCheckBox(texto);
        ck->setObjectName(QLatin1String(nomeCk));
        c = hCombo(nomeCombo, 26);
        b = hBotaoBusca(nomeBotao, dica);
        gd->addWidget(ck, linhaCaixa, 0);
        gd->addWidget(c, linhaCaixa, 1);
        gd->addWidget(b, linhaCaixa, 2);
        QComboBox* lk = c;
        QToolButton* bt = b;
        c->setEnabled(false);
        b->setEnabled(false);
        connect(ck, &QCheckBox::toggled, this, [lk, bt](bool on) {
            lk->setEnabled(on);
            shell::forms::habilitaPorDireito(bt, on);
        });
    };
    caixa(0, ckbProdutos, "ckbProdutos", QStringLiteral("&Produto"), Lk_Produto, "Lk_Produto", btnPesquisaProduto,
          "btnPesquisaProduto", QStringLiteral("Pesquisar Produto"));
    caixa(1, ckbServico, "ckbServico", QStringLiteral("&Serviço"), lkServico, "lkServico", btnPesquisaServico,
          "btnPesquisaServico", QStringLiteral("Pesquisar Serviço"));
    caixa(2, ckbInformacoesTecnicas, "ckbInformacoesTecnicas", QStringLiteral("E&quipamento"), lkInformacoesTecnicas,
          "lkInformacoesTecnicas", btnHistoricoTecnico, "btnHistoricoTecnico", QStringLiteral("Pesquisar Equipamento"));
    gd->setColumnStretch(1, 1);
    shell::forms::aoClicar(this, btnPesquisaProduto, [this] {
        if (const int id = SelecionaProduto(true, false, 0); id != 0)
            hPoeChave(Lk_Produto, id);
    });
    shell::forms::aoClicar(this, btnPesquisaServico, [this] {
        if (const int id = SelecionaServico(); id != 0)
            hPoeChave(lkServico, id);
    });
    shell::forms::aoClicar(this, btnHistoricoTecnico, [this] {
        if (const int id = SelecionaProduto(true, false, 0); id != 0)
            hPoeChave(lkInformacoesTecnicas, id);
    });
    direita->addWidget(detalhes);

    auto* situacao = new QGroupBox(QStringLiteral("Situação do Documento"));
    auto* gs = new QGridLayout(situacao);
    const char* nomes[stock::kSituacoesHistorico] = {"ckbSituacaoAberto",   "ckbSituacaoEmEdicao", "ckbSituacaoFechado",
                                                     "ckbSituacaoImpresso", "ckbSituacaoArquivado", "ckbSituacaoCancelado",
                                                     "ckbSituacaoExcluido"};
    const char* textos[stock::kSituacoesHistorico] = {"Aberto", "Em Edição", "Calculado", "Impresso", "Arquivado", "Cancelado", "Excluído"};
    for (int i = 0; i < stock::kSituacoesHistorico; ++i) {
        ckbSituacao[i] = new QCheckBox(QString::fromUtf8(textos[i]));
        ckbSituacao[i]->setObjectName(QLatin1String(nomes[i]));
        ckbSituacao[i]->setChecked(true);
        gs->addWidget(ckbSituacao[i], i / 4, i % 4);
    }
    ckbSituacaoDevolvido = new QCheckBox(QStringLiteral("Devolvido"));
    ckbSituacaoDevolvido->setObjectName(QStringLiteral("ckbSituacaoDevolvido"));
    ckbSituacaoDevolvido->setChecked(true);
    gs->addWidget(ckbSituacaoDevolvido, 1, 3);
    direita->addWidget(situacao);

    auto* lote = new QGroupBox(QStringLiteral("Lote de Produtos"));
    auto* gl = new QFormLayout(lote);
    edtLoteFabricacao = new QLineEdit;
    edtLoteFabricacao->setObjectName(QStringLiteral("edtLoteFabricacao"));
    edtLoteFabricacao->setMaxLength(20);
    edtLoteVenda = new QLineEdit;
    edtLoteVenda->setObjectName(QStringLiteral("edtLoteVenda"));
    edtLoteVenda->setMaxLength(20);
    gl->addRow(QStringLiteral("Lote de Fabricação:"), edtLoteFabricacao);
    gl->addRow(QStringLiteral("Lote de Venda:"), edtLoteVenda);
    direita->addWidget(lote);

    // The searches of one kind, and the ready searches of pending movements.
    auto* prontas = new QGridLayout;
    BitBtn14 = hBotao("BitBtn14", QStringLiteral("Pesquisar Documentos"));
    BitBtn9 = hBotao("BitBtn9", QStringLiteral("Pesquisar Produtos"));
    BitBtn10 = hBotao("BitBtn10", QStringLiteral("Pesquisar Serviços"));
    BitBtn11 = hBotao("BitBtn11", QStringLiteral("Pesquisar Equipamentos"));
    BitBtn13 = hBotao("BitBtn13", QStringLiteral("Saídas Pendentes dos Produtos"));
    btnEntradaPendenteProduto = hBotao("btnEntradaPendenteProduto", QStringLiteral("Entradas Pendentes dos Produtos"));
    prontas->addWidget(BitBtn14, 0, 0);
    prontas->addWidget(BitBtn9, 0, 1);
    prontas->addWidget(BitBtn10, 1, 0);
    prontas->addWidget(BitBtn11, 1, 1);
    prontas->addWidget(BitBtn13, 2, 0);
    prontas->addWidget(btnEntradaPendenteProduto, 2, 1);
    direita->addLayout(prontas);
    direita->addStretch();
    grade->addLayout(direita, 0, 1);
    grade->setColumnStretch(0, 1);

    const auto so = [this](QCheckBox* ck, void (TfrmConsultarHistoricoMovimento::*pesquisa)(), int aba) {
        return [this, ck, pesquisa, aba] {
            if (ck && !ck->isChecked())
                ck->setChecked(true);
            (this->*pesquisa)();
            pc->setCurrentIndex(aba);
        };
    };
    shell::forms::aoClicar(this, BitBtn14, so(nullptr, &TfrmConsultarHistoricoMovimento::PesquisaDocumentos, AbaDocumentos));
    shell::forms::aoClicar(this, BitBtn9, so(ckbProdutos, &TfrmConsultarHistoricoMovimento::PesquisaProdutos, AbaProdutos));
    shell::forms::aoClicar(this, BitBtn10, so(ckbServico, &TfrmConsultarHistoricoMovimento::PesquisaServicos, AbaServicos));
    shell::forms::aoClicar(this, BitBtn11,
                           so(ckbInformacoesTecnicas, &TfrmConsultarHistoricoMovimento::PesquisaEquipamentos, AbaEquipamentos));
    shell::forms::aoClicar(this, BitBtn13, [this] { SaidasPendentes(); });
    shell::forms::aoClicar(this, btnEntradaPendenteProduto, [this] { EntradasPendentes(); });
}

QWidget* TfrmConsultarHistoricoMovimento::montaDocumentos()
{
    TabSheet6 = new QWidget;
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    auto* l = new QVBoxLayout(TabSheet6);
    DBGrid4 = hNovaGrade("DBGrid4");
    modeloDocumentos_ = new ModeloHistorico(documentos_, kColunasDocumentos, parametros_, this);
    DBGrid4->setModel(modeloDocumentos_);
    modeloDocumentos_->larguras(DBGrid4);
    DBGrid4->installEventFilter(this);
    connect(DBGrid4, &QTableView::doubleClicked, this, [this] { shell::runGuarded([this] { ConsultaDocumento(AbaDocumentos); }); });
    l->addWidget(DBGrid4, 1);
    auto* baixo = new QHBoxLayout;
    lblQtdeDocumento = new QLabel;
    lblQtdeDocumento->setObjectName(QStringLiteral("lblQtdeDocumento"));
    lblQtdeDocumento->setVisible(false);
    btnGerarExcelDocumento = hBotao("btnGerarExcelDocumento", QStringLiteral("Gerar planilha do histórico de documentos"));
    baixo->addWidget(lblQtdeDocumento);
    baixo->addStretch();
    baixo->addWidget(btnGerarExcelDocumento);
    l->addLayout(baixo);
    shell::forms::aoClicar(this, btnGerarExcelDocumento, [this] { stock::forms::GeraPlanilhaHistorico(this, false); });
    return TabSheet6;
}

namespace {

// A panel of captions and values; the values elide rather than widen it.
struct HPainel {
    QGroupBox* caixa;
    QFormLayout* form;
};

HPainel hNovoPainel(const QString& titulo)
{
    auto* caixa = new QGroupBox(titulo);
    auto* form = new QFormLayout(caixa);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setVerticalSpacing(2);
    return {caixa, form};
}

}  // namespace

QWidget* TfrmConsultarHistoricoMovimento::montaProdutos()
{
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* l = new QVBoxLayout(TabSheet3);
    DBGrid_Pesquisa = hNovaGrade("DBGrid_Pesquisa");
    modeloProdutos_ = new ModeloHistorico(produtos_, kColunasProdutos, parametros_, this);
    DBGrid_Pesquisa->setModel(modeloProdutos_);
    modeloProdutos_->larguras(DBGrid_Pesquisa);
    DBGrid_Pesquisa->installEventFilter(this);
    connect(DBGrid_Pesquisa->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { shell::runGuarded([this] { mostraDetalhe(AbaProdutos); }); });
    l->addWidget(DBGrid_Pesquisa, 1);

    auto* baixo = new QHBoxLayout;
    HPainel p = hNovoPainel(QStringLiteral("Documento"));
    const auto campo = [&](const QString& rotulo, const char* coluna, QLabel** guarda = nullptr, QLabel** valor = nullptr) {
        auto* v = new platform::ui::ElidedLabel;
        auto* r = new QLabel(rotulo);
        if (guarda)
            *guarda = r;
        if (valor)
            *valor = v;
        p.form->addRow(r, v);
        if (coluna)
            detalhes_.push_back({AbaProdutos, v, coluna});
        return r;
    };
    rotulosEmpresa_ << campo(QStringLiteral("Nossa Zodurad:"), "NM_PESQUISA");
    campo(QStringLiteral("Remetente:"), "NOMEDESTINATARIO", &lblRemetenteProduto);
    campo(QStringLiteral("Natureza:"), "NM_NATUREZA_INTERNO");
    campo(QStringLiteral("Série:"), "DS_SERIE_NF");
    campo(QStringLiteral("Número:"), "NR_NOTA_FISCAL");
    campo(QStringLiteral("Emissão:"), "DT_EMISSAO");
    rotulosVendedor_ << campo(QStringLiteral("Comprador:"), "NM_VENDEDOR", &lblCompradorProduto);
    rotulosTransportador_ << campo(QStringLiteral("Transportadora:"), "NOMETRANSPORTADOR");
    campo(QStringLiteral("Cidade:"), nullptr, nullptr, &lblCidade_);
    campo(QStringLiteral("Bairro:"), nullptr, nullptr, &lblBairro_);
    campo(QStringLiteral("UF:"), nullptr, nullptr, &lblEstado_);
    baixo->addWidget(p.caixa, 1);

    auto* resumo = new QGroupBox(QStringLiteral("Resumo das Operações Comerciais"));
    auto* lr = new QVBoxLayout(resumo);
    gridResumoProdutos = hNovoResumo("gridResumoProdutos",
                                    {QStringLiteral("Compras"), QStringLiteral("Outras Entradas"), QStringLiteral("Vendas"),
                                     QStringLiteral("Outras Saídas"), QStringLiteral("Sem Movimento"), QStringLiteral("Total")});
    lr->addWidget(gridResumoProdutos);
    lr->addStretch();
    baixo->addWidget(resumo);

    auto* botoes = new QGridLayout;
    btnConsultarDocumento1 = hBotao("btnConsultarDocumento1", QStringLiteral("Consultar Documento (1)"));
    BtnConsultarDestinatario = hBotao("BtnConsultarDestinatario", QStringLiteral("Consultar Remetente/Destinatário"));
    BtnConsultarDestinatario->setToolTip(QStringLiteral("Consultar Remetente/Destinatário do Produto"));
    BtnConsultarCompVend = hBotao("BtnConsultarCompVend", QStringLiteral("Consultar Comprador/Vendedor"));
    btnTransportador = hBotao("btnTransportador", QStringLiteral("Consultar Transportadora"));
    BitBtn4 = hBotao("BitBtn4", QStringLiteral("Consultar Natureza de Operação"));
    BitBtn4->setToolTip(QStringLiteral("Consultar Natureza de Operação do Produto"));
    btnAlteraQtde = hBotao("btnAlteraQtde", QStringLiteral("Alterar &Qtde"));
    btnEstoqueDisponivel = hBotao("btnEstoqueDisponivel", QStringLiteral("E&stoque Disponível"));
    BitBtn12 = hBotao("BitBtn12", QStringLiteral("Imprimir o Histórico"));
    btnGeraPlanilha = hBotao("btnGeraPlanilha", QStringLiteral("Gerar planilha"));
    btnGeraPlanilha->setToolTip(QStringLiteral("Gerar planilha do histórico de produtos"));
    const QList<QPushButton*> lista{btnConsultarDocumento1, BtnConsultarDestinatario, BtnConsultarCompVend, btnTransportador,
                                    BitBtn4, btnAlteraQtde, btnEstoqueDisponivel, BitBtn12, btnGeraPlanilha};
    for (int i = 0; i < lista.size(); ++i)
        botoes->addWidget(lista[i], i, 0);
    botoes->setRowStretch(int(lista.size()), 1);
    baixo->addLayout(botoes);
    l->addLayout(baixo);

    shell::forms::aoClicar(this, btnConsultarDocumento1, [this] { ConsultaDocumento(AbaProdutos); });
    shell::forms::aoClicar(this, BtnConsultarDestinatario, [this] { abrePessoa(AbaProdutos, "ID_PESSOA", true); });
    shell::forms::aoClicar(this, BtnConsultarCompVend, [this] { abrePessoa(AbaProdutos, "ID_VENDEDOR", false); });
    shell::forms::aoClicar(this, btnTransportador, [this] { abrePessoa(AbaProdutos, "ID_TRANSPORTADORA", false); });
    shell::forms::aoClicar(this, BitBtn4, [this] { abreNatureza(AbaProdutos); });
    shell::forms::aoClicar(this, btnAlteraQtde, [this] { btnAlteraQtdeClick(); });
    shell::forms::aoClicar(this, btnEstoqueDisponivel, [this] { stock::forms::MostraEstoqueDisponivel(this); });
    shell::forms::aoClicar(this, BitBtn12, [this] { stock::forms::ImprimeHistorico(this); });
    shell::forms::aoClicar(this, btnGeraPlanilha, [this] { stock::forms::GeraPlanilhaHistorico(this, true); });
    return TabSheet3;
}

QWidget* TfrmConsultarHistoricoMovimento::montaServicos()
{
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    auto* l = new QVBoxLayout(TabSheet4);
    DBGrid2 = hNovaGrade("DBGrid2");
    modeloServicos_ = new ModeloHistorico(servicos_, kColunasServicos, parametros_, this);
    DBGrid2->setModel(modeloServicos_);
    modeloServicos_->larguras(DBGrid2);
    DBGrid2->installEventFilter(this);
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { shell::runGuarded([this] { mostraDetalhe(AbaServicos); }); });
    l->addWidget(DBGrid2, 1);
    auto* baixo = new QHBoxLayout;
    HPainel p = hNovoPainel(QStringLiteral("Documento"));
    const auto campo = [&](const QString& rotulo, const char* coluna) {
        auto* v = new platform::ui::ElidedLabel;
        auto* r = new QLabel(rotulo);
        p.form->addRow(r, v);
        detalhes_.push_back({AbaServicos, v, coluna});
        return r;
    };
    rotulosEmpresa_ << campo(QStringLiteral("Nossa Zodurad:"), "NM_PESQUISA");
    campo(QStringLiteral("Destinatário:"), "NOMEDESTINATARIO");
    campo(QStringLiteral("Natureza:"), "NM_NATUREZA_INTERNO");
    campo(QStringLiteral("Série:"), "DS_SERIE_NF");
    campo(QStringLiteral("Número:"), "NR_NOTA_FISCAL");
    campo(QStringLiteral("Emissão:"), "DT_EMISSAO");
    rotulosVendedor_ << campo(QStringLiteral("Vendedor:"), "NM_VENDEDOR");
    baixo->addWidget(p.caixa, 1);
    auto* resumo = new QGroupBox(QStringLiteral("Resumo dos Serviços"));
    auto* lr = new QVBoxLayout(resumo);
    gridResumoServicos = hNovoResumo("gridResumoServicos", {QStringLiteral("Serviços Prestados"),
                                                           QStringLiteral("Serviços Requisitados"), QStringLiteral("Outros")});
    lr->addWidget(gridResumoServicos);
    lr->addStretch();
    baixo->addWidget(resumo);
    auto* botoes = new QVBoxLayout;
    btnConsultarDocumento2 = hBotao("btnConsultarDocumento2", QStringLiteral("Consultar Documento (2)"));
    BitBtn2 = hBotao("BitBtn2", QStringLiteral("Consultar Remetente/Destinatário"));
    BitBtn2->setToolTip(QStringLiteral("Consultar Remetente/Destinatário do Serviço"));
    BitBtn5 = hBotao("BitBtn5", QStringLiteral("Consultar Comprador/Vendedor"));
    BitBtn6 = hBotao("BitBtn6", QStringLiteral("Consultar Natureza de Operação"));
    BitBtn6->setToolTip(QStringLiteral("Consultar Natureza de Operação do Serviço"));
    for (QPushButton* b : {btnConsultarDocumento2, BitBtn2, BitBtn5, BitBtn6})
        botoes->addWidget(b);
    botoes->addStretch();
    baixo->addLayout(botoes);
    l->addLayout(baixo);
    shell::forms::aoClicar(this, btnConsultarDocumento2, [this] { ConsultaDocumento(AbaServicos); });
    shell::forms::aoClicar(this, BitBtn2, [this] { abrePessoa(AbaServicos, "ID_PESSOA", false); });
    shell::forms::aoClicar(this, BitBtn5, [this] { abrePessoa(AbaServicos, "ID_VENDEDOR", false); });
    shell::forms::aoClicar(this, BitBtn6, [this] { abreNatureza(AbaServicos); });
    return TabSheet4;
}

QWidget* TfrmConsultarHistoricoMovimento::montaEquipamentos()
{
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    auto* l = new QVBoxLayout(TabSheet5);
    DBGrid3 = hNovaGrade("DBGrid3");
    modeloEquipamentos_ = new ModeloHistorico(equipamentos_, kColunasEquipamentos, parametros_, this);
    DBGrid3->setModel(modeloEquipamentos_);
    modeloEquipamentos_->larguras(DBGrid3);
    DBGrid3->installEventFilter(this);
    connect(DBGrid3->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { shell::runGuarded([this] { mostraDetalhe(AbaEquipamentos); }); });
    l->addWidget(DBGrid3, 1);
    auto* baixo = new QHBoxLayout;
    HPainel p = hNovoPainel(QStringLiteral("Documento"));
    HPainel t = hNovoPainel(QStringLiteral("Informações Técnicas"));
    const auto campo = [&](HPainel& painel, const QString& rotulo, const char* coluna) {
        auto* v = new platform::ui::ElidedLabel;
        auto* r = new QLabel(rotulo);
        painel.form->addRow(r, v);
        detalhes_.push_back({AbaEquipamentos, v, coluna});
        return r;
    };
    rotulosEmpresa_ << campo(p, QStringLiteral("Nossa Zodurad:"), "NM_PESQUISA");
    campo(p, QStringLiteral("Destinatário:"), "NOMEDESTINATARIO");
    campo(p, QStringLiteral("Natureza:"), "NM_NATUREZA_INTERNO");
    campo(p, QStringLiteral("Série:"), "DS_SERIE_NF");
    campo(p, QStringLiteral("Número:"), "NR_NOTA_FISCAL");
    campo(p, QStringLiteral("Emissão:"), "DT_EMISSAO");
    rotulosVendedor_ << campo(p, QStringLiteral("Vendedor:"), "NM_VENDEDOR");
    campo(t, QStringLiteral("Técnico Orçamento:"), "TECNICOORCAMENTO");
    campo(t, QStringLiteral("Tipo Operação:"), "DS_TP_OPERACAO");
    campo(t, QStringLiteral("Técnico Conserto:"), "TECNICOCONSERTO");
    campo(t, QStringLiteral("Horas Trabalhadas:"), "QT_HORAS_TRABALHADAS");
    campo(t, QStringLiteral("Nº NF de Peças:"), "NO_NF_PECAS");
    campo(t, QStringLiteral("Data NF:"), "DT_EMISSAO_NF");
    campo(t, QStringLiteral("Nº NF de Serviços:"), "NO_NF_SERVICOS");
    campo(t, QStringLiteral("Entrega:"), "DT_ENTREGA");
    baixo->addWidget(p.caixa, 1);
    baixo->addWidget(t.caixa, 1);
    auto* botoes = new QVBoxLayout;
    btnConsultarDocumento3 = hBotao("btnConsultarDocumento3", QStringLiteral("Consultar Documento (3)"));
    BitBtn3 = hBotao("BitBtn3", QStringLiteral("Consultar Remetente/Destinatário"));
    BitBtn3->setToolTip(QStringLiteral("Consultar Remetente/Destinatário do Equipamento"));
    BitBtn7 = hBotao("BitBtn7", QStringLiteral("Consultar Comprador/Vendedor"));
    BitBtn8 = hBotao("BitBtn8", QStringLiteral("Consultar Natureza de Operação"));
    BitBtn8->setToolTip(QStringLiteral("Consultar Natureza de Operação do Equipamento"));
    for (QPushButton* b : {btnConsultarDocumento3, BitBtn3, BitBtn7, BitBtn8})
        botoes->addWidget(b);
    botoes->addStretch();
    baixo->addLayout(botoes);
    l->addLayout(baixo);
    shell::forms::aoClicar(this, btnConsultarDocumento3, [this] { ConsultaDocumento(AbaEquipamentos); });
    shell::forms::aoClicar(this, BitBtn3, [this] { abrePessoa(AbaEquipamentos, "ID_PESSOA", false); });
    shell::forms::aoClicar(this, BitBtn7, [this] { abrePessoa(AbaEquipamentos, "ID_VENDEDOR", false); });
    shell::forms::aoClicar(this, BitBtn8, [this] { abreNatureza(AbaEquipamentos); });
    return TabSheet5;
}

// --- lifecycle ----------------------------------------------------------------------------------

void TfrmConsultarHistoricoMovimento::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    parametros_ = stock::LeParametrosHistorico();
    rotulaCategorias();
    abreListas();
    bCalcEstoque = true;
    pc->setCurrentIndex(AbaParametros);
    mudouAba(AbaParametros);
    habilitaBotoes();
    habilitaCadastros(false);
    defineBorda(true);
    Dt_Inicial->setFocus();
}

void TfrmConsultarHistoricoMovimento::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    shell::runGuarded([this] { abreListas(); });
}

bool TfrmConsultarHistoricoMovimento::FormClose()
{
    if (!TfrmFormPadrao::FormClose())
        return false;
    habilitaCadastros(true);
    return true;
}

void TfrmConsultarHistoricoMovimento::habilitaCadastros(bool ligar)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu)
        return;
    for (QWidget* w : menu->listaFormularios())
        if (w != this
            && (w->objectName() == QLatin1String("frmCadastroProdutos") || w->objectName() == QLatin1String("frmCadastroPessoas")))
            w->setEnabled(ligar);
}

void TfrmConsultarHistoricoMovimento::rotulaCategorias()
{
    const QString empresa = NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")) + QLatin1Char(':');
    const QString vendedor = NomeCategoriaPessoa(QStringLiteral("VENDEDOR")) + QLatin1Char(':');
    const QString transportador = NomeCategoriaPessoa(QStringLiteral("TRANSPORTADORA")) + QLatin1Char(':');
    lblEmpresa->setText(empresa);
    for (QLabel* l : rotulosEmpresa_)
        l->setText(empresa);
    for (QLabel* l : rotulosVendedor_)
        if (l != lblCompradorProduto)
            l->setText(vendedor);
    for (QLabel* l : rotulosTransportador_)
        l->setText(transportador);
    const QString representante = parametros_.nomeRepresentante;
    lblVendedor->setText(representante.isEmpty() ? QStringLiteral("Vendedor:") : representante + QLatin1Char(':'));
    const QString nome = representante.isEmpty() ? QStringLiteral("Vendedor") : representante;
    BtnConsultarCompVend->setToolTip(nome + QStringLiteral(" do Produto"));
    BitBtn5->setToolTip(nome + QStringLiteral(" do Serviço"));
    BitBtn7->setToolTip(nome + QStringLiteral(" do Equipamento"));
}

void TfrmConsultarHistoricoMovimento::abreListas()
{
    hEnche(Lk_Dest_Remetente, stock::ListaPessoasHistorico(), QStringLiteral("<TODOS>"));
    hEnche(Lk_Empresa, stock::ListaEmpresasProprias(), QStringLiteral("<TODAS>"));
    hEnche(Lk_Operacao, stock::ListaNaturezasHistorico(), QStringLiteral("<TODOS>"));
    hEnche(lkTipoMovimento, stock::ListaTiposMovimentoHistorico(), QStringLiteral("<TODOS>"));
    hEnche(lkClasseOperacao, stock::ListaClassesOperacaoHistorico(), QStringLiteral("<TODAS>"));
    hEnche(LK_Vendedor, stock::ListaVendedoresHistorico(), QStringLiteral("<TODOS>"));
    hEnche(lkFaseProcesso, stock::ListaFasesProcessoHistorico(), QStringLiteral("<TODAS>"));
    const QList<stock::ItemLista> produtos = stock::ListaProdutosHistorico();
    hEnche(Lk_Produto, produtos, QStringLiteral("<TODOS>"));
    hEnche(lkInformacoesTecnicas, produtos, QStringLiteral("<TODOS>"));
    hEnche(lkServico, stock::ListaServicosHistorico(), QStringLiteral("<TODOS>"));
}

bool TfrmConsultarHistoricoMovimento::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier;
        for (int aba : {AbaDocumentos, AbaProdutos, AbaServicos, AbaEquipamentos})
            if (watched == grade(aba) && enter) {
                shell::runGuarded([this, aba] { ConsultaDocumento(aba); });
                return true;
            }
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == Dt_Inicial)
            saiuData(Dt_Inicial, Dt_Final);
        else if (watched == Dt_Final)
            saiuData(Dt_Final, Dt_Inicial);
    }
    return TfrmFormPadrao::eventFilter(watched, event);
}

// Leaving one date of the period: an empty one clears the other, and an
// empty other takes this one.
void TfrmConsultarHistoricoMovimento::saiuData(QLineEdit* esta, QLineEdit* outra)
{
    if (hDataVazia(esta))
        outra->clear();
    else if (hDataVazia(outra))
        outra->setText(esta->text());
}

void TfrmConsultarHistoricoMovimento::sugerePeriodo()
{
    it_iSugestaoData = 1;
    QDate de = hLeData(Dt_Inicial, QStringLiteral("Período"));
    QDate ate = hLeData(Dt_Final, QStringLiteral("Período"));
    const QDate antesDe = de, antesAte = ate;
    shell::forms::SugerePeriodo(de, ate, 1);
    hEscreveData(Dt_Inicial, de.isValid() ? de : antesDe);
    hEscreveData(Dt_Final, ate.isValid() ? ate : antesAte);
    it_iSugestaoData = 0;
}

// --- filters and searches -------------------------------------------------------------------------

stock::FiltrosHistorico TfrmConsultarHistoricoMovimento::filtros() const
{
    stock::FiltrosHistorico f;
    f.inicial = hLeData(Dt_Inicial, QStringLiteral("Período"));
    f.final = hLeData(Dt_Final, QStringLiteral("Período"));
    f.destinatario = hChave(Lk_Dest_Remetente);
    f.empresa = hChave(Lk_Empresa);
    f.natureza = hChave(Lk_Operacao);
    f.tipoMovimento = hChave(lkTipoMovimento);
    f.classeOperacao = hChave(lkClasseOperacao);
    f.vendedor = hChave(LK_Vendedor);
    f.faseProcesso = hChave(lkFaseProcesso);
    f.refCliente = edtRefCliente->text();
    f.nossaRef = edtNossaRef->text();
    f.loteFabricacao = edtLoteFabricacao->text();
    f.loteVenda = edtLoteVenda->text();
    for (int i = 0; i < stock::kSituacoesHistorico; ++i)
        f.situacoes[size_t(i)] = ckbSituacao[i]->isChecked();
    f.devolvido = ckbSituacaoDevolvido->isChecked();
    f.produtos = ckbProdutos->isChecked();
    f.produto = hChave(Lk_Produto);
    f.servicos = ckbServico->isChecked();
    f.servico = hChave(lkServico);
    f.equipamentos = ckbInformacoesTecnicas->isChecked();
    f.equipamento = hChave(lkInformacoesTecnicas);
    f.ordem = stock::OrdemHistorico(cbOrdenarPor->currentIndex());
    f.pendente = bPesquisaPendente;
    return f;
}

void TfrmConsultarHistoricoMovimento::passo(int posicao)
{
    Gauge->setValue(posicao);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmConsultarHistoricoMovimento::sbPesquisarClick()
{
    Gauge->setValue(1);
    Gauge->setVisible(true);
    lblAguarde->setVisible(true);
    // The gauge goes on every path, a failed step included.
    struct Fim {
        TfrmConsultarHistoricoMovimento* t;
        ~Fim()
        {
            t->bPesquisaPendente = false;
            t->Gauge->setVisible(false);
            t->lblAguarde->setVisible(false);
        }
    } fim{this};
    passo(1);
    PesquisaDocumentos();
    passo(2);
    const auto limpa = [](TabelaHistorico& t, ModeloHistorico* m) {
        t = {};
        m->recarrega();
    };
    if (ckbProdutos->isChecked())
        PesquisaProdutos();
    else {
        limpa(produtos_, modeloProdutos_);
        resumoProdutos_ = {};
        mostraResumoProdutos();
    }
    passo(3);
    if (ckbServico->isChecked())
        PesquisaServicos();
    else {
        limpa(servicos_, modeloServicos_);
        resumoServicos_ = {};
        mostraResumoServicos();
    }
    passo(4);
    if (ckbInformacoesTecnicas->isChecked())
        PesquisaEquipamentos();
    else
        limpa(equipamentos_, modeloEquipamentos_);
    passo(5);
    habilitaBotoes();
    const int aba = ckbProdutos->isChecked()              ? AbaProdutos
                    : ckbServico->isChecked()             ? AbaServicos
                    : ckbInformacoesTecnicas->isChecked() ? AbaEquipamentos
                                                          : AbaDocumentos;
    pc->setCurrentIndex(aba);
    grade(aba)->setFocus();
}

void TfrmConsultarHistoricoMovimento::PesquisaDocumentos()
{
    documentos_ = stock::PesquisaHistoricoAtualizada(TipoPesquisaHistorico::Documentos, filtros(), principal() ? principal()->codusuario : 0, false);
    modeloDocumentos_->recarrega();
    if (!documentos_.isEmpty())
        DBGrid4->setCurrentIndex(modeloDocumentos_->index(0, 0));
    lblQtdeDocumento->setText(QString::number(documentos_.size()) + QStringLiteral(" Documentos"));
    lblQtdeDocumento->setVisible(true);
    habilitaBotoes();
}

void TfrmConsultarHistoricoMovimento::PesquisaProdutos()
{
    produtos_ = stock::PesquisaHistoricoAtualizada(TipoPesquisaHistorico::Produtos, filtros(),
                                                   principal() ? principal()->codusuario : 0, bCalcEstoque);
    bCalcEstoque = true;
    resumoProdutos_ = stock::ResumoProdutos(produtos_);
    modeloProdutos_->recarrega();
    mostraResumoProdutos();
    if (!produtos_.isEmpty())
        DBGrid_Pesquisa->setCurrentIndex(modeloProdutos_->index(0, 0));
    mostraDetalhe(AbaProdutos);
    habilitaBotoes();
}

void TfrmConsultarHistoricoMovimento::PesquisaServicos()
{
    servicos_ = stock::PesquisaHistoricoAtualizada(TipoPesquisaHistorico::Servicos, filtros(), principal() ? principal()->codusuario : 0, false);
    resumoServicos_ = stock::ResumoServicos(servicos_);
    modeloServicos_->recarrega();
    mostraResumoServicos();
    if (!servicos_.isEmpty())
        DBGrid2->setCurrentIndex(modeloServicos_->index(0, 0));
    mostraDetalhe(AbaServicos);
    habilitaBotoes();
}

void TfrmConsultarHistoricoMovimento::PesquisaEquipamentos()
{
    equipamentos_ = stock::PesquisaHistoricoAtualizada(TipoPesquisaHistorico::Equipamentos, filtros(),
                                                       principal() ? principal()->codusuario : 0, false);
    modeloEquipamentos_->recarrega();
    if (!equipamentos_.isEmpty())
        DBGrid3->setCurrentIndex(modeloEquipamentos_->index(0, 0));
    mostraDetalhe(AbaEquipamentos);
    habilitaBotoes();
}

void TfrmConsultarHistoricoMovimento::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    if (escolha.pessoa > 0)
        hPoeChave(Lk_Dest_Remetente, escolha.pessoa);
    const bool equipamento = escolha.idMenu == 37;
    (equipamento ? ckbInformacoesTecnicas : ckbProdutos)->setChecked(true);
    if (escolha.produto > 0)
        hPoeChave(equipamento ? lkInformacoesTecnicas : Lk_Produto, escolha.produto);
    sbPesquisar->setFocus();
}

void TfrmConsultarHistoricoMovimento::SaidasPendentes()
{
    hPoeChave(lkTipoMovimento, 4);
    ckbProdutos->setChecked(true);
    bPesquisaPendente = true;
    sbPesquisarClick();
}

void TfrmConsultarHistoricoMovimento::EntradasPendentes()
{
    hPoeChave(lkTipoMovimento, 3);
    ckbProdutos->setChecked(true);
    for (int i = 0; i < stock::kSituacoesHistorico; ++i) {
        const auto s = stock::SituacaoHistorico(i);
        ckbSituacao[i]->setChecked(s != stock::SituacaoHistorico::Cancelado && s != stock::SituacaoHistorico::Excluido);
    }
    ckbSituacaoDevolvido->setChecked(false);
    bPesquisaPendente = true;
    sbPesquisarClick();
}

void TfrmConsultarHistoricoMovimento::HistoricoProduto(int idProduto, int idClasseOperacao)
{
    shell::runGuarded([&] {
        ckbProdutos->setChecked(true);
        hPoeChave(Lk_Produto, idProduto);
        hPoeChave(lkClasseOperacao, idClasseOperacao);
        sbPesquisarClick();
    });
}

void TfrmConsultarHistoricoMovimento::HistoricoPessoa(int idPessoa)
{
    shell::runGuarded([&] {
        hPoeChave(Lk_Dest_Remetente, idPessoa);
        hEscreveData(Dt_Inicial, shared::hoje().addDays(-120));
        // Only the start: the period's end stays open.
        Dt_Final->clear();
        sbPesquisarClick();
    });
}

// --- the result tabs -----------------------------------------------------------------------------

const TabelaHistorico& TfrmConsultarHistoricoMovimento::tabela(int aba) const
{
    switch (aba) {
    case AbaProdutos: return produtos_;
    case AbaServicos: return servicos_;
    case AbaEquipamentos: return equipamentos_;
    default: return documentos_;
    }
}

QTableView* TfrmConsultarHistoricoMovimento::grade(int aba) const
{
    switch (aba) {
    case AbaProdutos: return DBGrid_Pesquisa;
    case AbaServicos: return DBGrid2;
    case AbaEquipamentos: return DBGrid3;
    default: return DBGrid4;
    }
}

int TfrmConsultarHistoricoMovimento::linhaAtual(QTableView* g) const
{
    const QModelIndex i = g->currentIndex();
    return i.isValid() && i.row() < g->model()->rowCount() ? i.row() : -1;
}

void TfrmConsultarHistoricoMovimento::mudouAba(int indice)
{
    sbPesquisar->setVisible(indice == AbaParametros);
    BitBtn15->setVisible(indice != AbaParametros);
    if (indice != AbaParametros)
        shell::forms::habilitaPorDireito(BitBtn15, !tabela(indice).isEmpty());
}

void TfrmConsultarHistoricoMovimento::habilitaBotoes()
{
    const auto liga = [](std::initializer_list<QPushButton*> botoes, bool on) {
        for (QPushButton* b : botoes)
            shell::forms::habilitaPorDireito(b, on);
    };
    liga({btnGerarExcelDocumento}, !documentos_.isEmpty());
    liga({btnAlteraQtde, BitBtn12, btnConsultarDocumento1, btnEstoqueDisponivel, btnGeraPlanilha}, !produtos_.isEmpty());
    liga({btnConsultarDocumento2}, !servicos_.isEmpty());
    liga({btnConsultarDocumento3}, !equipamentos_.isEmpty());
    mudouAba(pc->currentIndex());
    for (int aba : {AbaProdutos, AbaServicos, AbaEquipamentos})
        mostraDetalhe(aba);
}

void TfrmConsultarHistoricoMovimento::mostraDetalhe(int aba)
{
    const TabelaHistorico& t = tabela(aba);
    const int linha = linhaAtual(grade(aba));
    for (const Detalhe& d : detalhes_)
        if (d.aba == aba)
            d.valor->setText(linha < 0 ? QString() : hFormata(t.valor(linha, QLatin1String(d.coluna)), 'q', parametros_));
    const auto temTexto = [&](const char* coluna) { return linha >= 0 && !t.texto(linha, QLatin1String(coluna)).isEmpty(); };
    if (aba == AbaProdutos) {
        // The person's billing address, and the captions of the row's side.
        stock::EnderecoFaturaHistorico e;
        if (linha >= 0) {
            platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
            e = stock::LeEnderecoFatura(tr, t.inteiro(linha, QStringLiteral("ID_PESSOA")));
        }
        lblCidade_->setText(e.cidade);
        lblBairro_->setText(e.bairro);
        lblEstado_->setText(e.estado);
        const int tipo = linha >= 0 ? t.inteiro(linha, QStringLiteral("ID_TP_MOV_ESTOQUE")) : 0;
        if (tipo == 1) {
            lblCompradorProduto->setText(QStringLiteral("Comprador:"));
            lblRemetenteProduto->setText(QStringLiteral("Remetente:"));
        } else if (tipo == 2) {
            lblCompradorProduto->setText(NomeCategoriaPessoa(QStringLiteral("VENDEDOR")) + QLatin1Char(':'));
            lblRemetenteProduto->setText(QStringLiteral("Destinatário:"));
        }
        shell::forms::habilitaPorDireito(btnConsultarDocumento1, temTexto("NR_NOTA_FISCAL"));
        shell::forms::habilitaPorDireito(BtnConsultarDestinatario, temTexto("NOMEDESTINATARIO"));
        shell::forms::habilitaPorDireito(BtnConsultarCompVend, temTexto("NM_VENDEDOR"));
        shell::forms::habilitaPorDireito(btnTransportador, temTexto("NOMETRANSPORTADOR"));
        shell::forms::habilitaPorDireito(BitBtn4, temTexto("NM_NATUREZA_INTERNO"));
    } else if (aba == AbaServicos) {
        shell::forms::habilitaPorDireito(btnConsultarDocumento2, temTexto("NR_NOTA_FISCAL"));
        shell::forms::habilitaPorDireito(BitBtn2, temTexto("NOMEDESTINATARIO"));
        shell::forms::habilitaPorDireito(BitBtn5, temTexto("NM_VENDEDOR"));
        shell::forms::habilitaPorDireito(BitBtn6, temTexto("NM_NATUREZA_INTERNO"));
    } else if (aba == AbaEquipamentos) {
        shell::forms::habilitaPorDireito(btnConsultarDocumento3, temTexto("NR_NOTA_FISCAL"));
        shell::forms::habilitaPorDireito(BitBtn3, temTexto("NOMEDESTINATARIO"));
        shell::forms::habilitaPorDireito(BitBtn7, temTexto("NM_VENDEDOR"));
        shell::forms::habilitaPorDireito(BitBtn8, temTexto("NM_NATUREZA_INTERNO"));
    }
}

namespace {

void hLinhaResumo(QTableWidget* t, int linha, const stock::LinhaResumoHistorico& r, const QString& mascaraQtde,
                 const QString& mascaraValor)
{
    t->item(linha, 0)->setText(QString::number(r.operacoes));
    t->item(linha, 1)->setText(shared::formatMasked(r.quantidade, mascaraQtde));
    t->item(linha, 2)->setText(shared::formatMasked(r.valor, mascaraValor));
}

}  // namespace

void TfrmConsultarHistoricoMovimento::mostraResumoProdutos()
{
    const QString qtde = hMascaraOu(parametros_.mascaraQuantidade, "#,##0.000");
    const QString total = QStringLiteral("###,###,##0.00");
    const QString valor = hMascaraOu(parametros_.mascaraValor, "#,##0.00");
    const stock::ResumoProdutosHistorico& r = resumoProdutos_;
    hLinhaResumo(gridResumoProdutos, 0, r.compras, qtde, total);
    hLinhaResumo(gridResumoProdutos, 1, r.outrasEntradas, qtde, valor);
    hLinhaResumo(gridResumoProdutos, 2, r.vendas, qtde, total);
    hLinhaResumo(gridResumoProdutos, 3, r.outrasSaidas, qtde, valor);
    hLinhaResumo(gridResumoProdutos, 4, r.semMovimento, qtde, valor);
    gridResumoProdutos->item(5, 0)->setText(QString::number(r.operacoes));
    gridResumoProdutos->item(5, 1)->setText(shared::formatMasked(r.saldo, qtde));
    gridResumoProdutos->item(5, 2)->setText(QString());
}

void TfrmConsultarHistoricoMovimento::mostraResumoServicos()
{
    const QString qtde = hMascaraOu(parametros_.mascaraQuantidade, "#,##0.000");
    const QString total = QStringLiteral("###,###,##0.00");
    hLinhaResumo(gridResumoServicos, 0, resumoServicos_.prestados, qtde, total);
    hLinhaResumo(gridResumoServicos, 1, resumoServicos_.requisitados, qtde, total);
    hLinhaResumo(gridResumoServicos, 2, resumoServicos_.outros, qtde, total);
}

// --- what a row opens ---------------------------------------------------------------------------

void TfrmConsultarHistoricoMovimento::ConsultaDocumento(int aba)
{
    if (aba == AbaParametros)
        return;
    const int linha = linhaAtual(grade(aba));
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (linha < 0 || !menu)
        return;
    // An open operation form is only brought forward.
    menu->AbreRegistro(QStringLiteral("TfrmNFComercio"), QStringLiteral("id_nf_comercio"),
                       tabela(aba).inteiro(linha, QStringLiteral("ID_NF_COMERCIO")), false);
}

void TfrmConsultarHistoricoMovimento::abrePessoa(int aba, const char* coluna, bool reaproveita)
{
    const int linha = linhaAtual(grade(aba));
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (linha < 0 || !menu)
        return;
    const int id = tabela(aba).inteiro(linha, QLatin1String(coluna));
    if (id <= 0)
        return;
    menu->AbreRegistro(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa"), id, false);
    // The register this screen turned off comes back on for the user.
    Q_UNUSED(reaproveita);
    for (QWidget* w : menu->listaFormularios())
        if (w->objectName() == QLatin1String("frmCadastroPessoas"))
            w->setEnabled(true);
}

void TfrmConsultarHistoricoMovimento::abreNatureza(int aba)
{
    const int linha = linhaAtual(grade(aba));
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (linha < 0 || !menu)
        return;
    menu->AbreRegistro(QStringLiteral("TfrmNaturezaOperacao"), QStringLiteral("id_nat_operacao"),
                       tabela(aba).inteiro(linha, QStringLiteral("ID_NAT_OPERACAO")), false);
}

void TfrmConsultarHistoricoMovimento::btnAlteraQtdeClick()
{
    const int linha = linhaAtual(DBGrid_Pesquisa);
    if (linha < 0)
        return;
    {
        platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
        if (!stock::PermiteAlterarQuantidade(tr, produtos_.inteiro(linha, QStringLiteral("ID_NF_COMERCIO")))) {
            platform::ui::showWarning(QStringLiteral("Este documento não pode ser alterado."));
            return;
        }
    }
    stock::forms::AlteraQuantidadeHistorico(this);
}

namespace stock::forms {

void installConsultarHistoricoMovimento()
{
    shell::registerForm(QStringLiteral("TfrmConsultarHistoricoMovimento"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConsultarHistoricoMovimento(parent); });
}

}  // namespace stock::forms
