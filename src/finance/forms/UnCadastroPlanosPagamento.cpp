#include "finance/forms/UnCadastroPlanosPagamento.h"

#include "data/UnDmDezeridi.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Layouts.h"
#include "shared/forms/SelecionaAoEntrar.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

bool planoEmEdicao(const DataSet* ds)
{
    return ds && ds->active() && (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert);
}

}  // namespace

TfrmCadastroPlanosPagamento::TfrmCadastroPlanosPagamento(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCadastroPlanosPagamento"), QStringLiteral("Planos de Pagamento"))
{
    if (DmDezeridi)
        NomeDataSet = &DmDezeridi->IBQ_PlanoPagamento;

    // --- 1.Dados Gerais: name, installments and their days ---
    QWidget* p1 = pagina(QStringLiteral("1.Dados Gerais"), "TabSheet1");
    dbNome = campo(p1, "NM_PLANO_PAGTO", QStringLiteral("Nome do Plano de Pagamento:"), true);
    dbParcelas = campo(p1, "QT_PARCELAS", QStringLiteral("Quantidade de Parcelas"));
    dbParcelas->setObjectName(QStringLiteral("dbParcelas"));
    dbParcelas->setValidator(new QIntValidator(0, 999, dbParcelas));
    dbParcelas->setMaximumWidth(80);
    linha(p1, new QLabel(QStringLiteral("(Entre 1 e 999)"), p1), 1);
    auto* prazos = new QGroupBox(QStringLiteral("Prazo das Parcelas"), p1);
    auto* grade = new QGridLayout(prazos);
    for (int k = 1; k <= 24; ++k) {
        auto* ed = new QLineEdit(prazos);
        ed->setObjectName(QStringLiteral("dbDias%1").arg(k));
        ed->setValidator(new QIntValidator(0, 99999, ed));
        // The day shown (often one the plan proposed) gives way to the day typed.
        new shared::forms::SelecionaAoEntrar(ed);
        ed->setMaximumWidth(64);
        ed->setAlignment(Qt::AlignRight);
        binder->bind(ed, QStringLiteral("QT_PRAZO%1").arg(k));
        titulo(QStringLiteral("QT_PRAZO%1").arg(k).toLatin1().constData(), QStringLiteral("Prazo %1ª").arg(k));
        auto* rotulo = new QLabel(QStringLiteral("%1ª").arg(k), prazos);
        rotulo->setBuddy(ed);
        const int linhaGrade = (k - 1) % 6;
        const int coluna = ((k - 1) / 6) * 3;
        grade->addWidget(rotulo, linhaGrade, coluna, Qt::AlignRight);
        grade->addWidget(ed, linhaGrade, coluna + 1);
        grade->addWidget(new QLabel(QStringLiteral("dias"), prazos), linhaGrade, coluna + 2);
        dbDias[std::size_t(k)] = ed;
        connect(ed, &QLineEdit::editingFinished, this, [this, k] { shell::runGuarded([this, k] { dbDiasExit(k); }); });
    }
    for (int c = 0; c < 4; ++c)
        grade->setColumnStretch(c * 3 + 2, 1);
    linha(p1, prazos, 0, 4);
    lblInfoParcelas = new QLabel(p1);
    lblInfoParcelas->setObjectName(QStringLiteral("lblInfoParcelas"));
    lblInfoParcelas->setWordWrap(true);
    linha(p1, lblInfoParcelas, 0, 4);
    connect(dbParcelas, &QLineEdit::textEdited, this, [this] { shell::runGuarded([this] { dbParcelasChange(); }); });
    connect(dbParcelas, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([this] { dbParcelasExit(); }); });

    // --- 2.Outras Opções: group boxes of editors laid out by hand ---
    QWidget* p2 = pagina(QStringLiteral("2.Outras Opções"), "TabSheet2");
    const auto editor = [this](QWidget* pai, const char* nomeCampo, const QString& tituloGrade, int largura = 90) {
        auto* ed = new QLineEdit(pai);
        ed->setObjectName(QLatin1String(nomeCampo));
        ed->setMaximumWidth(largura);
        ed->setAlignment(Qt::AlignRight);
        binder->bind(ed, QLatin1String(nomeCampo));
        titulo(nomeCampo, tituloGrade);
        return ed;
    };
    const auto marca = [this](QWidget* pai, const char* nomeCampo, const QString& texto) {
        auto* c = new QCheckBox(texto, pai);
        c->setObjectName(QLatin1String(nomeCampo));
        binder->bind(c, QLatin1String(nomeCampo));
        titulo(nomeCampo, texto);
        return c;
    };
    const auto rotulado = [](QWidget* pai, const QString& texto, QWidget* ed, const QString& depois = QString()) {
        auto* l = new QHBoxLayout;
        auto* r = new QLabel(texto, pai);
        r->setBuddy(ed);
        l->addWidget(r);
        l->addWidget(ed);
        if (!depois.isEmpty())
            l->addWidget(new QLabel(depois, pai));
        l->addStretch();
        return l;
    };
    auto* g1 = new QGroupBox(QStringLiteral("Cálculo do Primeiro Vencimento"), p2);
    auto* calculo = new QComboBox(g1);
    calculo->setObjectName(QStringLiteral("ID_CALC_VENCTO1"));
    data::forms::encheOpcoesFixas(calculo, {{QStringLiteral("Com dias corridos"), 1},
                                            {QStringLiteral("Fora a semana"), 2},
                                            {QStringLiteral("Fora a quinzena"), 3},
                                            {QStringLiteral("Fora o mês"), 4}});
    binder->bind(calculo, QStringLiteral("ID_CALC_VENCTO1"));
    (new QVBoxLayout(g1))->addWidget(calculo);
    auto* g2 = new QGroupBox(QStringLiteral("Cálculo dos Demais Vencimentos"), p2);
    (new QVBoxLayout(g2))->addWidget(marca(g2, "ST_MESMO_DIA", QStringLiteral("Usar o mesmo dia do mês nos vencimentos mensais")));
    auto* g3 = new QGroupBox(QStringLiteral("Primeira Parcela"), p2);
    auto* l3 = new QVBoxLayout(g3);
    l3->addWidget(marca(g3, "ST_IMPOSTO_ANTEC", QStringLiteral("Incluir o valor dos impostos na primeira parcela")));
    l3->addWidget(marca(g3, "ST_FRETE_ANTECIPADO", QStringLiteral("Incluir o valor do frete na primeira parcela")));
    ckbCalcularValor1 = marca(g3, "ST_CALC_VALOR1", QStringLiteral("Calcular"));
    dbPercentualValor1 = editor(g3, "PO_CALC_VALOR1", QStringLiteral("% Valor 1ª Parcela"));
    auto* l3b = new QHBoxLayout;
    l3b->addWidget(ckbCalcularValor1);
    l3b->addWidget(dbPercentualValor1);
    l3b->addWidget(new QLabel(QStringLiteral("% do valor na primeira parcela"), g3));
    l3b->addStretch();
    l3->addLayout(l3b);
    auto* g4 = new QGroupBox(QStringLiteral("Despesas"), p2);
    auto* l4 = new QVBoxLayout(g4);
    l4->addLayout(rotulado(g4, QStringLiteral("Despesa Financeira"), editor(g4, "PO_DESPESA_FINANC", QString()),
                           QStringLiteral("% a.m  (para apuração do resultado das vendas)")));
    l4->addLayout(rotulado(g4, QStringLiteral("Despesa de Cobrança"), editor(g4, "PO_DESPESA_COBRANCA", QString()),
                           QStringLiteral("%  (para descontar no movimento financeiro)")));
    auto* g5 = new QGroupBox(QStringLiteral("Pagamento de Comissão de Venda"), p2);
    auto* l5 = new QVBoxLayout(g5);
    QLineEdit* credito = editor(g5, "PO_CREDITO_FAT", QString());
    credito->setObjectName(QStringLiteral("DBEdit2"));
    l5->addLayout(rotulado(g5, QString(), credito, QStringLiteral("% do valor da comissão")));
    auto* l5b = new QHBoxLayout;
    l5b->addWidget(marca(g5, "ST_ESTORNA_COMISSAO", QStringLiteral("Estonar comissão antecipada se atrasar mais de")));
    l5b->addWidget(editor(g5, "QT_DIAS_ESTORNA_COMISSAO", QString(), 60));
    l5b->addWidget(new QLabel(QStringLiteral("dias"), g5));
    l5b->addStretch();
    l5->addLayout(l5b);
    auto* g6 = new QGroupBox(QStringLiteral("Disponibilidade"), p2);
    auto* l6 = new QVBoxLayout(g6);
    l6->addWidget(marca(g6, "ST_USO_VENDEDOR", QStringLiteral("Disponível para uso nas Vendas")));
    l6->addWidget(marca(g6, "ST_USO_PDV", QStringLiteral("Disponível para Loja Virtual / APP")));
    auto* grade2 = static_cast<QGridLayout*>(p2->layout());
    grade2->addWidget(g1, 0, 0, 1, 2);
    grade2->addWidget(g2, 0, 2, 1, 2);
    grade2->addWidget(g3, 1, 0, 1, 2);
    grade2->addWidget(g4, 1, 2, 1, 2);
    grade2->addWidget(g5, 2, 0, 1, 2);
    grade2->addWidget(g6, 2, 2, 1, 2);
    connect(ckbCalcularValor1, &QCheckBox::toggled, this, [this](bool marcado) { dbPercentualValor1->setEnabled(marcado); });

    // --- 3. Sugestões p/ Financeiro ---
    QWidget* p3 = pagina(QStringLiteral("3. Sugestões p/ Financeiro"), "TabSheet3");
    lkMotivoRecebimento = lista(p3, "ID_MOTIVO_RECEBTO1", QStringLiteral("Motivo financeiro para recebto da 1ª parcela"),
                                QStringLiteral("motivosRecebimento"));
    lkMotivoPagamento = lista(p3, "ID_MOTIVO_PAGTO1", QStringLiteral("Motivo financeiro para pagto da 1ª parcela"),
                              QStringLiteral("motivosPagamento"));
    caixa(p3, "ST_APLICAR_MOTIVO_TODAS", QStringLiteral("Aplicar o mesmo motivo financeiro para todas parcelas"));
    lkConta1 = lista(p3, "ID_CONTA1", QStringLiteral("C/C para 1ª parcela"), QStringLiteral("contas"));
    lkContaOutras = lista(p3, "ID_CONTA_OUTRAS", QStringLiteral("C/C para demais parcelas"), QStringLiteral("contas"));

    // --- 4. APP Força de Vendas ---
    QWidget* p4 = pagina(QStringLiteral("4. APP Força de Vendas"), "TabSheet4");
    QWidget* somenteLeitura[] = {campo(p4, "ID_APP_FORCA_VENDA", QStringLiteral("ID do APP")),
                                 campo(p4, "DS_RETORNO_API_APP", QStringLiteral("Retorno da API")),
                                 campo(p4, "DS_MENSAGEM_API_APP", QStringLiteral("Mensagem da API")),
                                 lista(p4, "ST_SITUACAO_APP", QStringLiteral("Situação no APP"), QStringLiteral("situacoesApp"))};
    for (QWidget* w : somenteLeitura)
        binder->setReadOnly(w, true);
    btnAtualizarApp = new QPushButton(QStringLiteral("Atualizar no APP"), p4);
    btnAtualizarApp->setObjectName(QStringLiteral("btnAtualizarApp"));
    btnExcluirApp = new QPushButton(QStringLiteral("Excluir no APP"), p4);
    btnExcluirApp->setObjectName(QStringLiteral("btnExcluirApp"));
    linha(p4, platform::ui::row({btnAtualizarApp, btnExcluirApp}), 0, 4);
    connect(btnAtualizarApp, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnAtualizarAppClick(); }); });
    connect(btnExcluirApp, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnExcluirAppClick(); }); });

    // The grid's captions.
    titulo("ST_MESMO_DIA", QStringLiteral("Mesmo Dia"));
    titulo("ST_FRETE_ANTECIPADO", QStringLiteral("Frete Antecipado"));
    titulo("ST_IMPOSTO_ANTEC", QStringLiteral("Imposto Antecipado"));
    titulo("ST_USO_VENDEDOR", QStringLiteral("Uso nas Vendas"));
    titulo("ST_USO_PDV", QStringLiteral("Loja Virtual / APP"));
    titulo("PO_DESPESA_FINANC", QStringLiteral("% Despesa Financeira"));
    titulo("ID_CALC_VENCTO1", QStringLiteral("Cálculo 1º Vencto"));
    titulo("PO_DESPESA_COBRANCA", QStringLiteral("% Despesa de Cobrança"));
    titulo("ID_CALC_VENCTO1", QStringLiteral("Cálculo 1º Vencto"));
    titulo("PO_CREDITO_FAT", QStringLiteral("% Comissão Antecipada"));
    titulo("ST_ESTORNA_COMISSAO", QStringLiteral("Estornar Comissão"));
    titulo("QT_DIAS_ESTORNA_COMISSAO", QStringLiteral("Qtde dias para estorno"));
    titulo("ST_SITUACAO_APP", QStringLiteral("Situação no APP"));

    connect(paginas, &QTabWidget::currentChanged, this, [this](int indice) {
        if (trocandoPagina_)
            return;
        shell::runGuarded([this, indice] {
            if (!salvaEdicao())
                return;
            if (TfrmClassePrincipal* mw = principal())
                mw->MostraBarraRegistro(indice == 0);
        });
    });
    if (dsPadrao)
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
            if (coluna < 0)
                linhaMudou();
        });
    finance::setTelaPlanosPagamento(this);
    resize(900, 560);
}

TfrmCadastroPlanosPagamento::~TfrmCadastroPlanosPagamento() { finance::setTelaPlanosPagamento(nullptr); }

void TfrmCadastroPlanosPagamento::FormShow()
{
    // The lists come again at every activation, also while a plan is
    // typed: what was typed reaches the row first and stays.
    encheListasNaAtivacao([this] {
        for (QComboBox* c : {lkMotivoRecebimento, lkMotivoPagamento, lkConta1, lkContaOutras})
            c->setItemText(0, QStringLiteral("<padrão>"));
    });
    TfrmCadastroFinanceiro::FormShow();
    linhaMudou();
}

void TfrmCadastroPlanosPagamento::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    finance::setTelaPlanosPagamento(this);
}

int TfrmCadastroPlanosPagamento::dia(int k) const { return dbDias[std::size_t(k)]->text().trimmed().toInt(); }

void TfrmCadastroPlanosPagamento::linhaMudou()
{
    const DataSet* ds = NomeDataSet;
    if (!ds || !ds->active())
        return;
    const QString nome = ds->fieldByName(QStringLiteral("NM_PLANO_PAGTO")).asString().trimmed();
    setWindowTitle(nome.isEmpty() ? QStringLiteral("Planos de Pagamento") : QStringLiteral("Planos de Pagamento - ") + nome);
    habilitaDias(std::max(ds->fieldByName(QStringLiteral("QT_PARCELAS")).asInteger(), 1));
    dbPercentualValor1->setEnabled(ds->fieldByName(QStringLiteral("ST_CALC_VALOR1")).asString() == QLatin1String("S"));
    PInfoAcimade25parcela();
    habilitaExcluirApp();
}

void TfrmCadastroPlanosPagamento::habilitaDias(int parcelas)
{
    DataSet* ds = NomeDataSet;
    for (int k = 1; k <= 24; ++k) {
        QLineEdit* ed = dbDias[std::size_t(k)];
        ed->setEnabled(k <= parcelas);
        if (k > parcelas && planoEmEdicao(ds) && ds->fieldByName(QStringLiteral("QT_PRAZO%1").arg(k)).asInteger() != 0) {
            poe(*ds, QStringLiteral("QT_PRAZO%1").arg(k).toLatin1().constData(), 0);
            ed->setText(QStringLiteral("0"));
        }
    }
}

void TfrmCadastroPlanosPagamento::dbParcelasChange()
{
    const QString texto = dbParcelas->text().trimmed();
    if (texto.isEmpty())
        return;
    const int parcelas = texto.toInt();
    if (parcelas < 1) {
        dbParcelas->setFocus();
        platform::ui::refuse(QStringLiteral("Quantidade de parcelas invalida"));
    }
    binder->commitAll();
    habilitaDias(parcelas);
    PInfoAcimade25parcela();
}

void TfrmCadastroPlanosPagamento::dbParcelasExit()
{
    if (dbParcelas->text().trimmed().isEmpty() && planoEmEdicao(NomeDataSet)) {
        dbParcelas->setText(QStringLiteral("1"));
        binder->commitAll();
    }
    dbParcelasChange();
}

void TfrmCadastroPlanosPagamento::dbDiasExit(int k)
{
    // The note follows days 23 and 24, also when leaving day 23 fills day 24.
    struct Nota {
        TfrmCadastroPlanosPagamento* f;
        int k;
        ~Nota()
        {
            if (k == 23 || k == 24)
                f->PInfoAcimade25parcela();
        }
    } nota{this, k};
    if (k >= 24)
        return;
    std::array<int, 25> dias{};
    for (int j = 1; j <= 24; ++j)
        dias[std::size_t(j)] = dia(j);
    const std::optional<int> sugestao = finance::SugestaoPrazoPlano(k, dbParcelas->text().trimmed().toInt(), dias);
    if (!sugestao || dias[std::size_t(k + 1)] != 0)
        return;
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active())
        return;
    binder->commitAll();
    if (ds->state() == DataSetState::Browse)
        ds->edit();
    poe(*ds, QStringLiteral("QT_PRAZO%1").arg(k + 1).toLatin1().constData(), *sugestao);
    dbDias[std::size_t(k + 1)]->setText(QString::number(*sugestao));
}

void TfrmCadastroPlanosPagamento::PInfoAcimade25parcela()
{
    if (!lblInfoParcelas)
        return;
    lblInfoParcelas->setText(finance::NotaPlanoAcima24Parcelas(dbParcelas->text().trimmed().toInt(), dia(23), dia(24)));
}

void TfrmCadastroPlanosPagamento::mostraPagina(int pagina)
{
    trocandoPagina_ = true;
    paginas->setCurrentIndex(pagina);
    trocandoPagina_ = false;
    ExibeFicha();
}

void TfrmCadastroPlanosPagamento::focaCampo(const QString& nome)
{
    if (QWidget* w = findChild<QWidget*>(nome)) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (const int i = paginas->indexOf(p); i >= 0) {
                mostraPagina(i);
                break;
            }
        w->setFocus();
        // A refused day or number is typed again, not added to.
        if (auto* ed = qobject_cast<QLineEdit*>(w))
            shared::forms::SelecionaAoEntrar::seleciona(ed);
    }
}

bool TfrmCadastroPlanosPagamento::salvaEdicao()
{
    if (!planoEmEdicao(NomeDataSet))
        return true;
    binder->commitAll();
    if (TfrmClassePrincipal* mw = principal())
        mw->bttSalvarClick();
    return !planoEmEdicao(NomeDataSet);
}

void TfrmCadastroPlanosPagamento::habilitaExcluirApp()
{
    const DataSet* ds = NomeDataSet;
    const bool enviado = ds && ds->active() && !ds->fieldByName(QStringLiteral("ST_SITUACAO_APP")).asString().trimmed().isEmpty();
    shell::forms::habilitaPorDireito(btnExcluirApp, enviado);
}

void TfrmCadastroPlanosPagamento::btnAtualizarAppClick()
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active() || ds->recordCount() == 0)
        return;
    if (!salvaEdicao())
        return;
    finance::AtualizaPlanoPagamentoApp(ds->fieldByName(QStringLiteral("ID_PLANO_PAGTO")).asInteger());
    ds->refresh();
    habilitaExcluirApp();
}

void TfrmCadastroPlanosPagamento::btnExcluirAppClick()
{
    DataSet* ds = NomeDataSet;
    if (!ds || !ds->active() || ds->recordCount() == 0)
        return;
    if (!salvaEdicao())
        return;
    finance::ExcluiPlanoPagamentoApp(ds->fieldByName(QStringLiteral("ID_PLANO_PAGTO")).asInteger());
    ds->refresh();
    habilitaExcluirApp();
}

namespace finance::forms {

void installCadastroPlanosPagamento()
{
    shell::registerForm(QStringLiteral("TfrmCadastroPlanosPagamento"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroPlanosPagamento(parent); });
}

}  // namespace finance::forms
