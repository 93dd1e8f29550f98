#include "stock/forms/UnAvaliacaoDemanda.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/ui/Messages.h"
#include "platform/workbook/Workbook.h"
#include "products/UnFotoAnexoProduto.h"
#include "products/forms/UnFotoAnexoProdutoAbas.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnLog.h"
#include "shared/UnProgresso.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"
#include "stock/UnFuncoesEstoque.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

using platform::Decimal;
using platform::ui::Icon;

QString inteiroAvaliacao(const Decimal& v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(qlonglong(v.rounded(0).toScaled(0)));
}

QLabel* painelAvaliacao(QWidget* pai, const char* nome, const QString& dica = QString())
{
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    l->setToolTip(dica);
    return l;
}

QCheckBox* caixaAvaliacao(QWidget* pai, const QString& texto, const char* nome, bool marcada)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(marcada);
    return c;
}

void encheOpcoesAvaliacao(QComboBox* c, int tabela, const QString& vazio)
{
    const QSignalBlocker b(c);
    c->clear();
    c->addItem(vazio, 0);
    for (const stock::OpcaoLista& o : stock::OpcoesTabela(tabela))
        c->addItem(o.nome, o.id);
}

}  // namespace

TfrmAvaliacaoDemanda::TfrmAvaliacaoDemanda(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmAvaliacaoDemanda"));
    setWindowTitle(QStringLiteral("Histórico de Demanda do Produto"));
    AbrirDataSet = QStringLiteral("N");
    auto* raiz = new QVBoxLayout(this);

    // The product.
    auto* cab = new QGridLayout;
    const auto campo = [&](const QString& rotulo, const char* nome, int linha, int col) {
        auto* v = new QLabel(this);
        v->setObjectName(QLatin1String(nome));
        v->setFrameShape(QFrame::Panel);
        v->setFrameShadow(QFrame::Sunken);
        cab->addWidget(new QLabel(rotulo, this), linha, col);
        cab->addWidget(v, linha, col + 1);
        return v;
    };
    lblCodigo = campo(QStringLiteral("Código Interno:"), "lblCodigo", 0, 0);
    lblCodigoFab = campo(QStringLiteral("Código Fabricante:"), "lblCodigoFab", 0, 2);
    lblUnidade = campo(QStringLiteral("Unidade:"), "lblUnidade", 0, 4);
    lblClasseAbc = campo(QStringLiteral("Classificação ABC:"), "lblClasseAbc", 0, 6);
    lblNome = campo(QStringLiteral("Nome do Produto:"), "lblNome", 1, 0);
    cab->removeWidget(lblNome);
    cab->addWidget(lblNome, 1, 1, 1, 7);
    cab->setColumnStretch(1, 1);
    cab->setColumnStretch(3, 1);
    auto* foto = new QLabel(this);
    foto->setObjectName(QStringLiteral("imgFoto"));
    foto->setFixedSize(64, 48);
    foto->setAlignment(Qt::AlignCenter);
    cab->addWidget(new QLabel(QStringLiteral("Foto:"), this), 0, 8);
    cab->addWidget(foto, 0, 9, 2, 1);
    raiz->addLayout(cab);

    auto* meio = new QHBoxLayout;
    // Left: the stock, the evaluation and the settings.
    auto* esquerda = new QVBoxLayout;
    auto* situacao = new QGroupBox(QStringLiteral("Situação do Estoque"), this);
    auto* ls = new QGridLayout(situacao);
    // Ten rows of panels share the window's height with the history: kept
    // close so that each keeps its text's height at 1366x768.
    ls->setVerticalSpacing(2);
    pnA = painelAvaliacao(situacao, "pnA");
    pnB = painelAvaliacao(situacao, "pnB");
    pnC = painelAvaliacao(situacao, "pnC", QStringLiteral("C = A - B"));
    pnD = painelAvaliacao(situacao, "pnD");
    pnE = painelAvaliacao(situacao, "pnE", QStringLiteral("E = C + D"));
    const std::pair<const char*, QLabel*> ps[] = {{"A- Estoque Atual", pnA}, {"B- Saídas Pendentes", pnB},
                                                  {"C- Disponível", pnC}, {"D- Entradas Pendentes", pnD},
                                                  {"E- Estoque Final", pnE}};
    int i = 0;
    for (const auto& [t, p] : ps) {
        ls->addWidget(new QLabel(QString::fromUtf8(t), situacao), i, 0);
        ls->addWidget(p, i++, 1);
    }
    esquerda->addWidget(situacao);
    auto* avaliacao = new QGroupBox(QStringLiteral("Avaliação do Estoque"), this);
    auto* la = new QGridLayout(avaliacao);
    la->setVerticalSpacing(2);
    pnF = painelAvaliacao(avaliacao, "pnF");
    pnG = painelAvaliacao(avaliacao, "pnG");
    pnH = painelAvaliacao(avaliacao, "pnH", QStringLiteral("Quantidade do produto em orçamentos pendentes"));
    pnI = painelAvaliacao(avaliacao, "pnI", QStringLiteral("Demanda prevista para o período solicitado"));
    pnJ = painelAvaliacao(avaliacao, "pnJ", QStringLiteral("J = E - F - I"));
    const std::pair<const char*, QLabel*> pa[] = {{"F- Estoque Mínimo", pnF}, {"G- Estoque Máximo", pnG},
                                                  {"H- Orçamentos Pendentes", pnH}, {"I- Demanda Prevista", pnI},
                                                  {"J- Estoque Previsto", pnJ}};
    i = 0;
    for (const auto& [t, p] : pa) {
        la->addWidget(new QLabel(QString::fromUtf8(t), avaliacao), i, 0);
        la->addWidget(p, i++, 1);
    }
    esquerda->addWidget(avaliacao);
    auto* resultado = new QGroupBox(QStringLiteral("Resultado da Avaliação"), this);
    auto* lr = new QGridLayout(resultado);
    edtDiasProvisao = new QLineEdit(resultado);
    edtDiasProvisao->setObjectName(QStringLiteral("edtDiasProvisao"));
    edtDiasProvisao->setMaximumWidth(70);
    edtDiasProvisao->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edtDiasProvisao));
    auto* lp = new QLabel(QStringLiteral("&Provisionar Estoque p/"), resultado);
    lp->setBuddy(edtDiasProvisao);
    lr->addWidget(lp, 0, 0);
    lr->addWidget(edtDiasProvisao, 0, 1);
    lr->addWidget(new QLabel(QStringLiteral("dias"), resultado), 0, 2);
    pnDiasEstoque = painelAvaliacao(resultado, "pnDiasEstoque", QStringLiteral("999 dias = Tempo Indeterminado"));
    lr->addWidget(new QLabel(QStringLiteral("Estoque Suficiente p/"), resultado), 1, 0);
    lr->addWidget(pnDiasEstoque, 1, 1);
    lr->addWidget(new QLabel(QStringLiteral("dias"), resultado), 1, 2);
    pnSugestao = painelAvaliacao(resultado, "pnSugestao");
    lblUnidadeSugestao = new QLabel(resultado);
    lr->addWidget(new QLabel(QStringLiteral("Sugestão de Compra"), resultado), 2, 0);
    lr->addWidget(pnSugestao, 2, 1);
    lr->addWidget(lblUnidadeSugestao, 2, 2);
    lblAcao = new QLabel(resultado);
    lblAcao->setObjectName(QStringLiteral("lblAcao"));
    QFont negrito = lblAcao->font();
    negrito.setBold(true);
    lblAcao->setFont(negrito);
    lr->addWidget(lblAcao, 3, 0, 1, 3);
    esquerda->addWidget(resultado);
    auto* config = new QGridLayout;
    lkTipoDemanda = new QComboBox(this);
    lkTipoDemanda->setObjectName(QStringLiteral("lkTipoDemanda"));
    lkPrevisaoDemanda = new QComboBox(this);
    lkPrevisaoDemanda->setObjectName(QStringLiteral("lkPrevisaoDemanda"));
    auto* lt = new QLabel(QStringLiteral("Tipo de &Demanda"), this);
    lt->setBuddy(lkTipoDemanda);
    auto* lm = new QLabel(QStringLiteral("&Método p/ Previsão"), this);
    lm->setBuddy(lkPrevisaoDemanda);
    config->addWidget(lt, 0, 0);
    config->addWidget(lkTipoDemanda, 0, 1);
    config->addWidget(lm, 1, 0);
    config->addWidget(lkPrevisaoDemanda, 1, 1);
    esquerda->addLayout(config);
    esquerda->addStretch(1);
    meio->addLayout(esquerda);

    // Right: the years and months, the grid.
    auto* direita = new QVBoxLayout;
    auto* selecao = new QGridLayout;
    lbProximo = new QLabel(this);
    lbAtual = new QLabel(this);
    lbAnterior1 = new QLabel(this);
    lbAnterior2 = new QLabel(this);
    chkPrevProximo = caixaAvaliacao(this, QStringLiteral("Prev."), "chkPrevProximo", true);
    chkPrevAtual = caixaAvaliacao(this, QStringLiteral("Prev."), "chkPrevAtual", true);
    chkRealAtual = caixaAvaliacao(this, QStringLiteral("Real."), "chkRealAtual", true);
    chkPrevAnterior1 = caixaAvaliacao(this, QStringLiteral("Prev."), "chkPrevAnterior1", true);
    chkRealAnterior1 = caixaAvaliacao(this, QStringLiteral("Real."), "chkRealAnterior1", true);
    chkPrevAnterior2 = caixaAvaliacao(this, QStringLiteral("Prev."), "chkPrevAnterior2", false);
    chkRealAnterior2 = caixaAvaliacao(this, QStringLiteral("Real."), "chkRealAnterior2", false);
    QLabel* anosLbl[4] = {lbProximo, lbAtual, lbAnterior1, lbAnterior2};
    QCheckBox* prev[4] = {chkPrevProximo, chkPrevAtual, chkPrevAnterior1, chkPrevAnterior2};
    QCheckBox* real[4] = {nullptr, chkRealAtual, chkRealAnterior1, chkRealAnterior2};
    for (int k = 0; k < 4; ++k) {
        selecao->addWidget(anosLbl[k], 0, k * 2, 1, 2, Qt::AlignCenter);
        selecao->addWidget(prev[k], 1, k * 2);
        if (real[k])
            selecao->addWidget(real[k], 1, k * 2 + 1);
    }
    direita->addLayout(selecao);
    auto* meses = new QHBoxLayout;
    meses->addWidget(new QLabel(QStringLiteral("Mês"), this));
    for (int m = 0; m < 12; ++m) {
        chkMes[m] = caixaAvaliacao(this, QStringLiteral("%1").arg(m + 1, 2, 10, QLatin1Char('0')),
                                   QStringLiteral("chkMes%1").arg(m + 1).toLatin1().constData(), true);
        meses->addWidget(chkMes[m]);
    }
    meses->addStretch(1);
    direita->addLayout(meses);
    auto* ordem = new QHBoxLayout;
    cboOrdemDemanda = new QComboBox(this);
    cboOrdemDemanda->setObjectName(QStringLiteral("cboOrdemDemanda"));
    cboOrdemDemanda->addItems({QStringLiteral("Ano + Mês"), QStringLiteral("Mês + Ano")});
    auto* lo = new QLabel(QStringLiteral("&Ordenar por"), this);
    lo->setBuddy(cboOrdemDemanda);
    sbPesquisar = new QPushButton(QStringLiteral("At&ualizar"), this);
    sbPesquisar->setObjectName(QStringLiteral("sbPesquisar"));
    ordem->addWidget(lo);
    ordem->addWidget(cboOrdemDemanda);
    ordem->addWidget(sbPesquisar);
    ordem->addStretch(1);
    direita->addLayout(ordem);
    grdDemanda = new QTableWidget(0, 4, this);
    grdDemanda->setObjectName(QStringLiteral("grdDemanda"));
    grdDemanda->setHorizontalHeaderLabels({QStringLiteral("Ano"), QStringLiteral("Mês"), QStringLiteral("Prev."),
                                           QStringLiteral("Real.")});
    grdDemanda->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDemanda->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDemanda->verticalHeader()->hide();
    grdDemanda->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdDemanda->setTabKeyNavigation(false);
    direita->addWidget(grdDemanda, 1);
    meio->addLayout(direita, 1);
    raiz->addLayout(meio, 1);

    auto* botoes = new QHBoxLayout;
    btnAvaliarEstoque = new QPushButton(QStringLiteral("A&valiar Estoque"), this);
    btnAvaliarEstoque->setObjectName(QStringLiteral("btnAvaliarEstoque"));
    btnGeraPlanilha = new QPushButton(QStringLiteral("&Gerar Planilha"), this);
    btnGeraPlanilha->setObjectName(QStringLiteral("btnGeraPlanilha"));
    btnMostrarFotoProduto = new QPushButton(QStringLiteral("Mostrar Fo&to"), this);
    btnMostrarFotoProduto->setObjectName(QStringLiteral("btnMostrarFotoProduto"));
    btnComprar = new QPushButton(QStringLiteral("&Comprar"), this);
    btnComprar->setObjectName(QStringLiteral("btnComprar"));
    btnFazerPromocao = new QPushButton(QStringLiteral("Fa&zer Promoção"), this);
    btnFazerPromocao->setObjectName(QStringLiteral("btnFazerPromocao"));
    btnSair = new QPushButton(QStringLiteral("&Fechar"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    botoes->addWidget(btnAvaliarEstoque);
    botoes->addWidget(btnGeraPlanilha);
    botoes->addWidget(btnMostrarFotoProduto);
    botoes->addWidget(btnComprar);
    botoes->addWidget(btnFazerPromocao);
    botoes->addStretch(1);
    botoes->addWidget(btnSair);
    raiz->addLayout(botoes);
    setMinimumSize(1000, 560);

    const auto guardado = [this](auto f) { return [this, f] { shell::runGuarded([this, f] { (this->*f)(); }); }; };
    connect(btnAvaliarEstoque, &QPushButton::clicked, this, guardado(&TfrmAvaliacaoDemanda::btnAvaliarEstoqueClick));
    connect(sbPesquisar, &QPushButton::clicked, this, guardado(&TfrmAvaliacaoDemanda::sbPesquisarClick));
    connect(btnGeraPlanilha, &QPushButton::clicked, this, guardado(&TfrmAvaliacaoDemanda::btnGeraPlanilhaClick));
    connect(btnComprar, &QPushButton::clicked, this, guardado(&TfrmAvaliacaoDemanda::btnComprarClick));
    connect(btnFazerPromocao, &QPushButton::clicked, this, guardado(&TfrmAvaliacaoDemanda::btnFazerPromocaoClick));
    connect(btnSair, &QPushButton::clicked, this, [this] {
        if (QWidget* w = parentWidget(); w && w->inherits("QMdiSubWindow"))
            w->close();
        else
            close();
    });
    connect(cboOrdemDemanda, &QComboBox::currentIndexChanged, this, [this] { mostraGrade(); });
    connect(lkTipoDemanda, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_)
            shell::runGuarded([this] { salva(); });
    });
    connect(lkPrevisaoDemanda, &QComboBox::currentIndexChanged, this, [this] {
        if (!carregando_)
            shell::runGuarded([this] { salva(); });
    });
    // The program's photo window, modal, at the photo's size.
    connect(btnMostrarFotoProduto, &QPushButton::clicked, this, [this] {
        if (products::ArquivoFotoProduto(products::PastaFotosProdutos(), cabecalho_.codigoFabricante).isEmpty())
            return;
        TfrmFotoProduto foto(this);
        foto.mostra(cabecalho_.codigoFabricante);
        platform::ui::execDialog(foto);
    });
}

void TfrmAvaliacaoDemanda::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (TfrmClassePrincipal* mw = principal(); mw && !mw->ProcuraRegistro.isEmpty()) {
        const QStringList partes = mw->ProcuraRegistro.split(QLatin1Char(','));
        if (partes.size() == 2 && partes[0].trimmed().compare(QLatin1String("id_produto"), Qt::CaseInsensitive) == 0)
            F_ID_PRODUTO = partes[1].trimmed();
        mw->ProcuraRegistro.clear();
    }
    if (!F_ID_PRODUTO.isEmpty())
        shell::runGuarded([this] { Main(); });
}

bool TfrmAvaliacaoDemanda::FormClose()
{
    if (!TfrmFormPadrao::FormClose())
        return false;
    shell::runGuarded([this] { salva(); });
    return true;
}

int TfrmAvaliacaoDemanda::anoDe(int indice) const { return shared::hoje().year() + 1 - indice; }

void TfrmAvaliacaoDemanda::Main()
{
    carregando_ = true;
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{carregando_};
    encheOpcoesAvaliacao(lkTipoDemanda, 59, QStringLiteral("<NENHUM>"));
    encheOpcoesAvaliacao(lkPrevisaoDemanda, 61, QString());
    const int id = idProduto();
    cabecalho_ = stock::LeCabecalhoDemanda(id);
    if (cabecalho_.existe)
        stock::RecalculaEstoqueCustoMedio(id, shared::hoje());
    posicao_ = cabecalho_.existe ? stock::PosicaoProdutoDemanda(id) : stock::PosicaoDemanda{};
    mostraPosicao();
    QLabel* anosLbl[4] = {lbProximo, lbAtual, lbAnterior1, lbAnterior2};
    for (int k = 0; k < 4; ++k)
        anosLbl[k]->setText(QString::number(anoDe(k)));
    lblCodigo->setText(cabecalho_.codigo);
    lblCodigoFab->setText(cabecalho_.codigoFabricante);
    lblUnidade->setText(cabecalho_.unidade);
    lblNome->setText(cabecalho_.nome);
    lblClasseAbc->setText(cabecalho_.classeAbc);
    lblUnidadeSugestao->setText(cabecalho_.unidade);
    lkTipoDemanda->setCurrentIndex(std::max(0, lkTipoDemanda->findData(cabecalho_.tipoDemanda)));
    lkPrevisaoDemanda->setCurrentIndex(std::max(0, lkPrevisaoDemanda->findData(cabecalho_.metodoPrevisao)));
    edtDiasProvisao->setText(QString::number(cabecalho_.diasProvisao));
    pnF->setText(inteiroAvaliacao(cabecalho_.estoqueMinimo));
    pnG->setText(inteiroAvaliacao(cabecalho_.estoqueMaximo));
    pnH->setText(inteiroAvaliacao(cabecalho_.existe ? stock::QuantidadeOrcamentosPendentes(id) : Decimal(0)));
    sugestao_ = cabecalho_.sugestaoCompra;
    btnComprar->setEnabled(cabecalho_.existe);
    btnFazerPromocao->setEnabled(cabecalho_.existe);
    pnI->setText(QStringLiteral("0"));
    pnJ->setText(inteiroAvaliacao(posicao_.estoqueFinal - cabecalho_.estoqueMinimo));
    pnDiasEstoque->setText(cabecalho_.diasEstoque > 0 ? QString::number(cabecalho_.diasEstoque) : QStringLiteral("0"));
    pnSugestao->setText(inteiroAvaliacao(cabecalho_.sugestaoCompra));
    lblAcao->setText(cabecalho_.descricaoAcao);
    const QString arquivoFoto = products::ArquivoFotoProduto(products::PastaFotosProdutos(), cabecalho_.codigoFabricante);
    const bool temFoto = !arquivoFoto.isEmpty();
    btnMostrarFotoProduto->setEnabled(temFoto);
    if (auto* foto = findChild<QLabel*>(QStringLiteral("imgFoto"))) {
        const QPixmap p = temFoto ? QPixmap(arquivoFoto) : QPixmap();
        foto->setPixmap(p.isNull() ? QPixmap() : p.scaled(foto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    if (!cabecalho_.existe)
        return;
    carregaGrade();
    carregando_ = false;
    btnAvaliarEstoqueClick();
}

void TfrmAvaliacaoDemanda::mostraPosicao()
{
    pnA->setText(inteiroAvaliacao(posicao_.estoque));
    pnB->setText(inteiroAvaliacao(posicao_.saidaPendente));
    pnC->setText(inteiroAvaliacao(posicao_.disponivel));
    pnD->setText(inteiroAvaliacao(posicao_.entradaPendente));
    pnE->setText(inteiroAvaliacao(posicao_.estoqueFinal));
}

void TfrmAvaliacaoDemanda::salva()
{
    if (!cabecalho_.existe)
        return;
    const int tipo = lkTipoDemanda->currentData().toInt();
    const int metodo = lkPrevisaoDemanda->currentData().toInt();
    const int dias = edtDiasProvisao->text().toInt();
    stock::GravaConfiguracaoDemanda(idProduto(), cabecalho_, tipo, metodo, dias);
    cabecalho_.tipoDemanda = tipo;
    cabecalho_.metodoPrevisao = metodo;
    cabecalho_.diasProvisao = dias;
}

std::vector<int> TfrmAvaliacaoDemanda::anos(bool previsto) const
{
    std::vector<int> out;
    QCheckBox* const prev[4] = {chkPrevProximo, chkPrevAtual, chkPrevAnterior1, chkPrevAnterior2};
    QCheckBox* const real[4] = {nullptr, chkRealAtual, chkRealAnterior1, chkRealAnterior2};
    for (int k = 0; k < 4; ++k) {
        QCheckBox* c = previsto ? prev[k] : real[k];
        if (c && c->isChecked())
            out.push_back(anoDe(k));
    }
    return out;
}

void TfrmAvaliacaoDemanda::carregaGrade()
{
    std::vector<int> meses;
    for (int m = 0; m < 12; ++m)
        if (chkMes[m]->isChecked())
            meses.push_back(m + 1);
    // A year with only its forecast checked still lists its history months,
    // with the history left empty.
    std::vector<int> anosReais = anos(false);
    for (int a : anos(true))
        if (std::find(anosReais.begin(), anosReais.end(), a) == anosReais.end())
            anosReais.push_back(a);
    linhas_ = stock::CarregaDemandas(idProduto(), anos(true), anosReais, meses);
    const std::vector<int> reais = anos(false);
    for (stock::LinhaDemanda& l : linhas_)
        if (std::find(reais.begin(), reais.end(), l.ano) == reais.end())
            l.realizado.reset();
    mostraGrade();
}

void TfrmAvaliacaoDemanda::mostraGrade()
{
    std::vector<stock::LinhaDemanda> v = linhas_;
    if (cboOrdemDemanda->currentIndex() == 1)
        std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
            return std::pair(a.mes, a.ano) < std::pair(b.mes, b.ano);
        });
    grdDemanda->setRowCount(int(v.size()));
    const auto texto = [](const std::optional<Decimal>& d) { return d ? inteiroAvaliacao(*d) : QString(); };
    for (int r = 0; r < int(v.size()); ++r) {
        const QString celulas[4] = {QString::number(v[size_t(r)].ano),
                                    QStringLiteral("%1").arg(v[size_t(r)].mes, 2, 10, QLatin1Char('0')),
                                    texto(v[size_t(r)].previsto), texto(v[size_t(r)].realizado)};
        for (int c = 0; c < 4; ++c) {
            auto* it = new QTableWidgetItem(celulas[c]);
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdDemanda->setItem(r, c, it);
        }
    }
}

void TfrmAvaliacaoDemanda::btnAvaliarEstoqueClick()
{
    const QString dias = edtDiasProvisao->text().trimmed();
    if (dias.isEmpty() || dias.toInt() == 0) {
        platform::ui::messageBox(QStringLiteral("Informe a quantidade de dias para provisionar !"), Icon::Warning);
        return;
    }
    salva();
    const stock::AvaliacaoProduto r = stock::AvaliaProduto(idProduto(), dias.toInt(), true);
    posicao_ = r.posicao;
    mostraPosicao();
    if (r.avaliacao.demandaPrevista < 0) {
        platform::ui::messageBox(QStringLiteral("Não existem informações suficientes para o período solicitado !"),
                                 Icon::Warning);
        pnI->clear();
        pnJ->clear();
    } else {
        pnI->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(r.avaliacao.demandaPrevista));
        pnJ->setText(inteiroAvaliacao(*r.avaliacao.estoquePrevisto));
    }
    pnDiasEstoque->setText(QString::number(r.avaliacao.diasEstoque));
    pnSugestao->setText(inteiroAvaliacao(r.avaliacao.sugestaoCompra));
    sugestao_ = r.avaliacao.sugestaoCompra;
    pnH->setText(inteiroAvaliacao(stock::QuantidadeOrcamentosPendentes(idProduto())));
    QString acao;
    for (const stock::OpcaoLista& o : stock::OpcoesTabela(62))
        if (o.id == r.avaliacao.acao)
            acao = o.nome;
    lblAcao->setText(acao);
}

void TfrmAvaliacaoDemanda::sbPesquisarClick()
{
    salva();
    grdDemanda->setRowCount(0);
    QLabel* anosLbl[4] = {lbProximo, lbAtual, lbAnterior1, lbAnterior2};
    for (int k = 0; k < 4; ++k)
        anosLbl[k]->setText(QString::number(anoDe(k)));
    cabecalho_ = stock::LeCabecalhoDemanda(idProduto());
    if (!cabecalho_.existe)
        return;
    carregaGrade();
    const stock::AvaliacaoProduto r = stock::AvaliaProduto(idProduto(), cabecalho_.diasProvisao, false);
    if (r.avaliacao.demandaPrevista < 0) {
        pnI->clear();
        pnJ->clear();
    } else {
        pnI->setText(QString::number(r.avaliacao.demandaPrevista));
        pnJ->setText(inteiroAvaliacao(*r.avaliacao.estoquePrevisto));
    }
}

std::vector<stock::LinhaPlanilhaDemanda> TfrmAvaliacaoDemanda::linhasPlanilha() const
{
    std::vector<stock::LinhaPlanilhaDemanda> out;
    const auto linha = [&](bool previsto, int ano) {
        stock::LinhaPlanilhaDemanda l;
        l.titulo = (previsto ? QStringLiteral("Prev ") : QStringLiteral("Real ")) + QString::number(ano);
        for (const stock::LinhaDemanda& d : linhas_)
            if (d.ano == ano && chkMes[d.mes - 1]->isChecked()) {
                const std::optional<Decimal>& v = previsto ? d.previsto : d.realizado;
                if (v)
                    l.meses[size_t(d.mes - 1)] = inteiroAvaliacao(*v);
            }
        out.push_back(l);
    };
    const std::pair<QCheckBox*, int> ordem[] = {{chkPrevAnterior2, 3}, {chkRealAnterior2, 3}, {chkPrevAnterior1, 2},
                                                {chkRealAnterior1, 2}, {chkPrevAtual, 1},     {chkRealAtual, 1},
                                                {chkPrevProximo, 0}};
    for (const auto& [c, k] : ordem)
        if (c->isChecked())
            linha(c->text() == QLatin1String("Prev."), anoDe(k));
    return out;
}

QString TfrmAvaliacaoDemanda::caminhoPlanilha() const
{
    return shared::workbookPath(platform::programFolder(), QStringLiteral("Histórico de Demanda-") + cabecalho_.codigo);
}

void TfrmAvaliacaoDemanda::btnGeraPlanilhaClick()
{
    if (grdDemanda->rowCount() == 0) {
        platform::ui::messageBox(QStringLiteral("Nenhum registro encontrado !"), Icon::Warning);
        return;
    }
    const QString caminho = caminhoPlanilha();
    if (QFile::exists(caminho) && !QFile::remove(caminho)) {
        platform::ui::messageBox(QStringLiteral("Não foi possivel deletar o arquivo ") + QDir::toNativeSeparators(caminho)
                                     + QStringLiteral("\nFeche este arquivo caso esteja em uso."),
                                 Icon::Warning);
        return;
    }
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    try {
        const std::vector<stock::LinhaPlanilhaDemanda> linhas = linhasPlanilha();
        // The shared progress window, a step per row, closed however the
        // writing ends.
        MostraProgresso();
        IniciaProgresso(QStringLiteral("Aviso Sistema"), QStringLiteral("Processando..."), QString(), 0, int(linhas.size()));
        struct Fecha {
            ~Fecha() { FechaProgresso(); }
        } fecha;
        stock::GravaPlanilhaDemanda(caminho, linhas, [] { IncrementaProgresso(); });
    } catch (const platform::workbook::WorkbookError&) {
        platform::ui::messageBox(QStringLiteral("Houve um erro durante o processamento !"), Icon::Error);
        return;
    }
    shared::entregaPlanilha(caminho,
                            QStringLiteral("O arquivo \"") + QFileInfo(caminho).fileName() + QStringLiteral("\" foi gravado na pasta ")
                                + QDir::toNativeSeparators(QFileInfo(caminho).absolutePath() + QLatin1Char('/')),
                            Icon::Warning);
}

void TfrmAvaliacaoDemanda::btnComprarClick()
{
    if (!cabecalho_.existe)
        return;
    if (sugestao_ <= Decimal(0)) {
        platform::ui::messageBox(QStringLiteral("Não há sugestão de compra para este produto."), Icon::Warning);
        return;
    }
    const QString qtde = inteiroAvaliacao(sugestao_);
    if (!platform::ui::askYesNo(QStringLiteral("Criar uma tarefa para o setor de Compras comprar ") + qtde + QLatin1Char(' ')
                                + cabecalho_.unidade + QStringLiteral(" deste produto?")))
        return;
    stock::CriaTarefaCompraProduto(idProduto(), shared::logUser(), sugestao_, shared::agoraEmpresa());
    platform::ui::messageBox(QStringLiteral("A tarefa de compra foi criada para o setor de Compras."), Icon::Information);
}

void TfrmAvaliacaoDemanda::btnFazerPromocaoClick()
{
    if (!cabecalho_.existe)
        return;
    TfrmPromocaoProduto d(idProduto(), cabecalho_.codigo + QStringLiteral(" - ") + cabecalho_.nome, this);
    platform::ui::execDialog(d);
}

TfrmPromocaoProduto::TfrmPromocaoProduto(int idProduto, const QString& produto, QWidget* parent)
    : QDialog(parent), idProduto_(idProduto)
{
    setObjectName(QStringLiteral("frmPromocaoProduto"));
    setWindowTitle(QStringLiteral("Fazer Promoção"));
    auto* raiz = new QVBoxLayout(this);
    auto* nome = new QLabel(produto, this);
    nome->setObjectName(QStringLiteral("lblProduto"));
    QFont negrito = nome->font();
    negrito.setBold(true);
    nome->setFont(negrito);
    raiz->addWidget(nome);
    auto* grade = new QGridLayout;
    edtPrecoPromocional = new QLineEdit(this);
    edtPrecoPromocional->setObjectName(QStringLiteral("edtPrecoPromocional"));
    edtPrecoPromocional->setAlignment(Qt::AlignRight);
    edtPrecoPromocional->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}([,][0-9]{0,4})?")), edtPrecoPromocional));
    dtInicioPromocao = new QDateEdit(this);
    dtInicioPromocao->setObjectName(QStringLiteral("dtInicioPromocao"));
    dtFimPromocao = new QDateEdit(this);
    dtFimPromocao->setObjectName(QStringLiteral("dtFimPromocao"));
    for (QDateEdit* e : {dtInicioPromocao, dtFimPromocao}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* lp = new QLabel(QStringLiteral("&Preço Promocional"), this);
    lp->setBuddy(edtPrecoPromocional);
    auto* lv = new QLabel(QStringLiteral("&Validade de"), this);
    lv->setBuddy(dtInicioPromocao);
    grade->addWidget(lp, 0, 0);
    grade->addWidget(edtPrecoPromocional, 0, 1);
    grade->addWidget(lv, 1, 0);
    grade->addWidget(dtInicioPromocao, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("a"), this), 1, 2);
    grade->addWidget(dtFimPromocao, 1, 3);
    raiz->addLayout(grade);
    auto* botoes = new QHBoxLayout;
    btnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    btnGravar->setObjectName(QStringLiteral("btnGravar"));
    btnGravar->setDefault(true);
    btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addStretch(1);
    botoes->addWidget(btnGravar);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);

    // The promotion in force, or today and the next 30 days.
    const stock::PromocaoProduto atual = stock::LePromocaoProduto(idProduto);
    const QDate hoje = shared::hoje();
    if (atual.preco > Decimal(0))
        edtPrecoPromocional->setText(atual.preco.toBrazilian(2, false));
    dtInicioPromocao->setDate(atual.inicio.isValid() && atual.fim.isValid() && atual.fim >= hoje ? atual.inicio : hoje);
    dtFimPromocao->setDate(atual.fim.isValid() && atual.fim >= hoje ? atual.fim : hoje.addDays(30));

    connect(btnGravar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnGravarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPromocaoProduto::btnGravarClick()
{
    stock::PromocaoProduto p;
    p.preco = platform::Decimal::parseBrazilian(edtPrecoPromocional->text().trimmed()).value_or(platform::Decimal(0));
    p.inicio = dtInicioPromocao->date();
    p.fim = dtFimPromocao->date();
    if (const std::optional<QString> erro = stock::GravaPromocaoProduto(idProduto_, p)) {
        platform::ui::messageBox(*erro, Icon::Warning);
        (p.preco <= platform::Decimal(0) ? static_cast<QWidget*>(edtPrecoPromocional) : dtFimPromocao)->setFocus();
        return;
    }
    accept();
}
